/*
 * Paints the button in layers: background or look, border, content and finally the focus
 * rectangle. OnPaint, DrawItem and OnPrintClient all lead to OnDraw, which chooses between a check
 * mark, a push button drawn by the visual manager and the classic face. Each stage shrinks the
 * shared rectangle by what it has used, so the order of the calls decides where the text and
 * picture end up. PlaceVertically is shared by mark, text and focus rectangle to keep them in
 * line.
 */
#include <algorithm>

#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

}  // namespace

void CDovoButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  OnDraw(pDC, CRect(lpDIS->rcItem), lpDIS->itemState);
}

// Reports the background as erased without touching it, since OnDraw paints it anyway and a
// separate erase would flicker.
BOOL CDovoButton::OnEraseBkgnd(CDC*) { return TRUE; }

void CDovoButton::OnPaint() {
  // Radio buttons and three-state boxes keep a type the system cannot draw.
  if (!m_b3State && !(m_bRadioButton && !m_bAutoCheck)) {
    Default();
    return;
  }
  CPaintDC dc(this);
  CRect rectClient;
  GetClientRect(rectClient);
  OnDraw(&dc, rectClient, GetFocus() == this ? ODS_FOCUS : 0);
}

LRESULT CDovoButton::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  // Here wParam carries the device context and lParam the PRF_ flags. Only three-state boxes that
  // are asked for their client area are drawn by hand.
  if (!m_b3State || (lParam & PRF_CLIENT) == 0) return Default();
  CRect rectClient;
  GetClientRect(rectClient);
  OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), rectClient, GetFocus() == this ? ODS_FOCUS : 0);
  return 0;
}

// Gap in pixels between mark and text: 96 dpi gives 2, 120 dpi gives 1.25 cut to 1 plus 2, so 3,
// and 192 dpi gives 4.
int CDovoButton::CheckTextSpacing(int logPixelsX) {
  const double ratio = logPixelsX / 96.0;
  return ratio <= 1.1 ? 2 : static_cast<int>(ratio) + 2;
}

// Centres a block of the given height: 13 in a rectangle from 0 to 30 lands at 9 to 22. For
// multi-line styles BS_TOP moves it to 0 to 13 and BS_BOTTOM to 17 to 30.
void CDovoButton::PlaceVertically(CRect& rect, int height, DWORD dwStyle) {
  int top = (rect.top + rect.bottom) / 2 - height / 2;
  if (dwStyle & BS_MULTILINE) {
    // BS_VCENTER is BS_TOP and BS_BOTTOM combined, so it serves as the mask. Both bits or neither
    // leave the block centred.
    const DWORD vertical = dwStyle & BS_VCENTER;
    if (vertical == BS_BOTTOM) top = rect.bottom - height;
    if (vertical == BS_TOP) top = rect.top;
  }
  rect.top = top;
  rect.bottom = top + height;
}

void CDovoButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState) {
  CDovoMemDC memDC(*pDC, this);
  CDC* pDrawDC = &memDC.GetDrawDC();
  CRect rectInside = rect;
  // Forgets the colour from the previous paint, so that OnDrawContent does not reuse it when the
  // look sets none.
  m_clrText = kNoColor;
  BOOL defaultDraw = TRUE;
  if ((m_bVisualManagerStyle || IsCheckOrRadio()) && !m_bTransparent) {
    if (IsCheckOrRadio()) {
      DrawCheckMark(pDrawDC, rectInside, pDC->GetDeviceCaps(LOGPIXELSX));
      defaultDraw = FALSE;
    } else if (DrawPushButtonThroughLook(pDrawDC, rectInside, uiState)) {
      defaultDraw = FALSE;
    }
  }
  if (defaultDraw) {
    OnFillBackground(pDrawDC, rectInside);
    OnDrawBorder(pDrawDC, rectInside, uiState);
  }
  OnDrawContent(pDrawDC, rectInside, uiState);
  if ((uiState & ODS_FOCUS) && !(uiState & ODS_NOFOCUSRECT) && m_bDrawFocus) OnDrawFocusRect(pDrawDC, rectInside);
}

// Draws the mark and narrows rect to the space left for the text. With a rectangle from 0 to 100,
// a mark 13 wide and a gap of 2, the text starts at 15; with m_bLeftText the mark takes 87 to 100
// and the text 2 to 85.
void CDovoButton::DrawCheckMark(CDC* pDC, CRect& rect, int logPixelsX) {
  dovoGlobalData.DrawParentBackground(this, pDC);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const CSize sizeMark = look->GetCheckRadioDefaultSize();
  CRect rectMark = rect;
  if (m_bLeftText) {
    rectMark.left = rectMark.right - sizeMark.cx;
  } else {
    rectMark.right = rectMark.left + sizeMark.cx;
  }
  PlaceVertically(rectMark, sizeMark.cy, GetStyle());

  const BOOL enabled = IsWindowEnabled();
  const BOOL hot = m_bHighlighted && enabled;
  const BOOL pressed = IsPressed() && hot;
  if (m_bCheckButton) {
    // Indeterminate is tested first because m_bChecked is set in that state as well.
    const int state = m_b3State && m_bIndeterminate ? 2 : m_bChecked ? 1 : 0;
    // The two look calls take hot, state, enabled and pressed in different orders. The values are
    // all int or BOOL, so mixing them up would compile without complaint.
    if (m_bVisualManagerStyle || !look->DrawCheckBox(pDC, rectMark, hot, state, enabled, pressed)) {
      look->OnDrawCheckBox(pDC, rectMark, state, hot, pressed, enabled);
    }
  } else {
    // A radio button already shows its dot while it is held down under the pointer.
    const BOOL on = m_bChecked || pressed;
    if (m_bVisualManagerStyle || !look->DrawRadioButton(pDC, rectMark, hot, on, enabled, pressed)) {
      look->OnDrawRadioButton(pDC, rectMark, on, hot, pressed, enabled);
    }
  }

  const int spacing = CheckTextSpacing(logPixelsX);
  if (m_bLeftText) {
    rect.right = rectMark.left - spacing;
    rect.left += spacing;
  } else {
    rect.left = rectMark.right + spacing;
  }
}

BOOL CDovoButton::DrawPushButtonThroughLook(CDC* pDC, CRect& rect, UINT uiState) {
  if (!CDovoVisualManager::GetInstance()->OnDrawPushButton(pDC, rect, this, m_clrText)) return FALSE;
  // The face colour goes over what the look has drawn, and an active button gets a wider inset
  // that leaves more of its edge visible.
  if (m_clrFace != kNoColor && dovoGlobalData.m_bitsPerPixel > 8) {
    const BOOL active = m_bHighlighted || IsPressed() || m_bChecked || (uiState & ODS_FOCUS);
    const int inset = active ? 2 : m_bOnGlass ? 1 : 0;
    CRect rectFace = rect;
    rectFace.DeflateRect(inset, inset);
    CDovoDrawManager(*pDC).HighlightRect(rectFace, active ? 20 : 50, kNoColor, 0, m_clrFace);
  }
  rect.DeflateRect(2, 2);
  return TRUE;
}

void CDovoButton::OnFillBackground(CDC* pDC, const CRect& rectClient) {
  if (m_bTransparent) {
    dovoGlobalData.DrawParentBackground(this, pDC);
  } else if (m_clrFace == kNoColor) {
    pDC->FillRect(rectClient, &dovoGlobalData.m_brushFace);
  } else {
    pDC->FillSolidRect(rectClient, m_clrFace);
  }
  if (m_bChecked && m_bHighlightChecked && !IsPressed()) CDovoDrawManager(*pDC).HighlightRect(rectClient);
}

void CDovoButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) {
  if (m_nFlatStyle == BUTTONSTYLE_NOBORDERS) {
    rectClient.DeflateRect(2, 2);
    return;
  }
  const CDovoGlobalData& global = dovoGlobalData;
  const BOOL themed =
      IsThemed() && CDovoVisualManager::GetInstance()->DrawPushButtonWinXP(pDC, rectClient, this, uiState);
  if (IsPressed() || (uiState & ODS_SELECTED) || m_bChecked) {
    if (themed) {
      rectClient.DeflateRect(2, 2);
    } else {
      // Dark at the top left and light at the bottom right looks sunken; the raised border further
      // down swaps the two.
      pDC->Draw3dRect(rectClient, global.m_colorDarkShadow, global.m_colorBtnHighlight);
      rectClient.DeflateRect(1, 1);
      if (m_nFlatStyle != BUTTONSTYLE_FLAT) {
        pDC->Draw3dRect(rectClient, global.m_colorShadow, global.m_colorLight);
        rectClient.DeflateRect(1, 1);
      }
    }
    // The theme shows pressing itself, except in high contrast.
    if (!IsThemed() || dovoGlobalData.IsHighContrast()) {
      // Only the left and top edges move, so centred content shifts by half the offset.
      rectClient.left += m_sizePushOffset.cx;
      rectClient.top += m_sizePushOffset.cy;
    }
    return;
  }
  if (themed || (m_nFlatStyle == BUTTONSTYLE_FLAT && !m_bHighlighted)) {
    rectClient.DeflateRect(2, 2);
    return;
  }
  pDC->Draw3dRect(rectClient, global.m_colorBtnHighlight, global.m_colorDarkShadow);
  rectClient.DeflateRect(1, 1);
  if (m_nFlatStyle == BUTTONSTYLE_3D || (m_nFlatStyle == BUTTONSTYLE_SEMIFLAT && m_bHighlighted)) {
    pDC->Draw3dRect(rectClient, global.m_colorLight, global.m_colorShadow);
    rectClient.DeflateRect(1, 1);
  }
}

void CDovoButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient) {
  CRect rect = rectClient;
  if (IsCheckOrRadio()) {
    CString text = GetDrawnText();
    // DrawText hides the mnemonic marker, but GetTextExtent would count its width.
    text.Remove(L'&');
    HFONT oldFont = SelectFont(pDC);
    const DWORD style = GetStyle();
    if (style & BS_MULTILINE) {
      CRect rectMeasured = rect;
      pDC->DrawText(text, rectMeasured, DT_CALCRECT | DT_WORDBREAK);
      PlaceVertically(rect, rectMeasured.Height(), style);
      rect.right = rect.left + rectMeasured.Width();
      rect.left--;
      if ((style & BS_BOTTOM) == 0) rect.bottom++;
    } else {
      const CSize extent = pDC->GetTextExtent(text);
      int width = extent.cx;
      // Text 40 wide with a picture of 16 and a margin of 10 gives 61. Centred in a rectangle from
      // 15 to 100, the frame then runs from 27 to 88 before it is inflated.
      if (m_sizeImage.cx != 0) width += GetImageHorzMargin() / 2 + m_sizeImage.cx;
      if (m_nAlignStyle == ALIGN_RIGHT) {
        rect.left = rect.right - width;
      } else if (m_nAlignStyle == ALIGN_CENTER) {
        rect.left += (rect.Width() - width) / 2;
        rect.right = rect.left + width;
      } else {
        rect.right = rect.left + width;
      }
      // A style of 0 always centres, matching the single-line text.
      PlaceVertically(rect, extent.cy, 0);
      rect.InflateRect(2, 1);
    }
    // Inflating may push the frame past the top or bottom of the area, so it is cut back there.
    rect.top = std::max(rect.top, rectClient.top);
    rect.bottom = std::min(rect.bottom, rectClient.bottom);
    const COLORREF color = m_bVisualManagerStyle ? dovoGlobalData.m_colorBarText : dovoGlobalData.m_colorBtnText;
    CDovoDrawManager(*pDC).DrawFocusRect(rect, color);
    pDC->SelectObject(oldFont);
    return;
  }
  if (m_bVisualManagerStyle && !CDovoVisualManager::GetInstance()->IsDrawFocusRectOnPushButton(this)) return;
  rect.DeflateRect(1, 1);
  if (m_bOnGlass) {
    CDovoDrawManager(*pDC).DrawFocusRect(rect, RGB(0x7F, 0x7F, 0x7F));
    return;
  }
  if (!IsThemed()) {
    rect.DeflateRect(1, 1);
    const COLORREF face = m_clrFace == kNoColor ? dovoGlobalData.m_colorFace : m_clrFace;
    // DrawFocusRect inverts the pixels beneath it, so a plain line in the face colour is laid down
    // first to give it an even base.
    pDC->Draw3dRect(rect, face, face);
  }
  pDC->DrawFocusRect(rect);
}

void CDovoButton::OnDrawParentBackground(CDC* pDC, CRect rect) { dovoGlobalData.DrawParentBackground(this, pDC, rect); }
