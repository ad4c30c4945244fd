/*
 * Draws the buttons of a colour bar: a swatch for a plain cell, a row of text for the others.
 * OnDraw selects the bar's palette, lets the current look fill and border the button, then draws
 * the swatch or leaves the text to DrawTextRow, and frames the result. The style, palette, font
 * and text settings changed on the way are put back, as the device context is the caller's.
 */
#include "ui/pickers/CDovoToolBarColorButton.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CDovoColorBar.h"

IMPLEMENT_SERIAL(CDovoToolBarColorButton, CDovoToolbarButton, 1)

CDovoToolBarColorButton::CDovoToolBarColorButton()
    : CDovoToolBarColorButton(static_cast<COLORREF>(-1), FALSE, FALSE, nullptr) {}

CDovoToolBarColorButton::CDovoToolBarColorButton(COLORREF color, BOOL automatic, BOOL other, LPCTSTR text, BOOL label,
                                                 BOOL document, BOOL custom)
    : m_Color(color),
      m_bIsAutomatic(automatic),
      m_bIsOther(other),
      m_bIsLabel(label),
      m_bIsDocument(document),
      m_bIsCustom(custom) {
  m_strText = text;
  m_bLocked = TRUE;
}

void CDovoToolBarColorButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarButton::OnChangeParentWnd(parent);
  // Set anew at each change of parent, so OnDraw does not ask a former bar for its palette.
  m_pParentBar = dynamic_cast<CDovoColorBar*>(parent);
}

// The second frame lies one pixel right and down with the colours swapped, which makes the lines
// look engraved. It also reaches one pixel past the rectangle's right and bottom edges.
void DovoDrawEtchedFrame(CDC& dc, const CRect& rect) {
  CRect frame = rect;
  dc.Draw3dRect(frame, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorBtnHighlight);
  frame.OffsetRect(1, 1);
  dc.Draw3dRect(frame, dovoGlobalData.m_colorBtnHighlight, dovoGlobalData.m_colorShadow);
}

namespace {

// A colour filled and outlined in the button shadow; relative to the
// palette the bar selected, on displays that have one.
void DrawSwatch(CDC& dc, const CRect& rect, COLORREF color) {
  CBrush brush(PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)));
  CPen pen(PS_SOLID, 1, dovoGlobalData.m_colorShadow);
  CBrush* oldBrush = dc.SelectObject(&brush);
  CPen* oldPen = dc.SelectObject(&pen);
  dc.Rectangle(rect);
  // The brush and pen are deselected before they go out of scope, since a GDI object must not be
  // deleted while it is selected.
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

}  // namespace

void CDovoToolBarColorButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* /*pImages*/, BOOL bHorz,
                                     BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                     BOOL /*bGrayDisabledButtons*/) {
  CPalette* oldPalette = m_pParentBar != nullptr ? m_pParentBar->SelectPalette(pDC) : nullptr;
  const BOOL disabled = (m_nStyle & TBBS_DISABLED) != 0;
  const UINT savedStyle = m_nStyle;
  // The look is handed this button and can read its style, so the selection is shown as a checked
  // state for this drawing only; the saved style returns at the end.
  if (m_bSelected) m_nStyle |= TBBS_CHECKED;

  CRect button = rect;
  if (m_bIsOther) button.DeflateRect(0, 1);

  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CDovoVisualManager::CDovoButtonState state = CDovoVisualManager::ButtonsIsRegular;
  // The fill puts the highlight before the pressed state, the border below the other way round: a
  // selected cell under the pointer gets a highlighted fill inside a pressed border.
  if (bHighlight && !m_bIsLabel) {
    state = CDovoVisualManager::ButtonsIsHighlighted;
  } else if ((m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) != 0) {
    state = CDovoVisualManager::ButtonsIsPressed;
  }
  look->OnFillButtonInterior(pDC, this, button, state);
  if (!disabled && !m_bIsLabel && bDrawBorder && !bCustomizeMode) {
    if ((m_nStyle & (TBBS_CHECKED | TBBS_PRESSED)) != 0) {
      look->OnDrawButtonBorder(pDC, this, button, CDovoVisualManager::ButtonsIsPressed);
    } else if (bHighlight && (m_nStyle & TBBS_INDETERMINATE) == 0) {
      look->OnDrawButtonBorder(pDC, this, button, CDovoVisualManager::ButtonsIsHighlighted);
    }
  }

  CRect inner = button;
  inner.DeflateRect(2, 2);
  if (!IsPlainCell()) {
    DrawTextRow(*pDC, button, inner, disabled, bHorz);
  } else if (!disabled) {
    // A disabled cell gets no swatch, only the etched frame below. Here the swatch stops one pixel
    // short at the right and bottom, inside the frame drawn next.
    CRect swatch = inner;
    swatch.right--;
    swatch.bottom--;
    DrawSwatch(*pDC, swatch, m_Color);
  }
  // The automatic button is framed like a cell; the other button and the caption are not.
  if (!m_bIsOther && !m_bIsLabel) {
    if (disabled) {
      DovoDrawEtchedFrame(*pDC, inner);
    } else {
      pDC->Draw3dRect(inner, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorShadow);
    }
  }

  m_nStyle = savedStyle;
  if (oldPalette != nullptr) pDC->SelectPalette(oldPalette, FALSE);
}

void CDovoToolBarColorButton::DrawTextRow(CDC& dc, const CRect& rect, const CRect& inner, BOOL disabled, BOOL bHorz) {
  CRect text = rect;
  // An automatic button without a colour (-1) has no swatch, and its text keeps the whole width.
  if (m_bIsAutomatic && m_Color != static_cast<COLORREF>(-1)) {
    CRect swatch = inner;
    swatch.DeflateRect(3, 3);
    // The swatch is made square from its height: an inner rectangle of (2, 2, 98, 18) gives (5, 5,
    // 15, 15), and the text starts at 17.
    swatch.right = swatch.left + swatch.Height();
    if (disabled) {
      DovoDrawEtchedFrame(dc, swatch);
    } else {
      DrawSwatch(dc, swatch, m_Color);
    }
    text.left = swatch.right + 2;
  }
  // A caption keeps the normal text colour even when disabled.
  const COLORREF color = disabled && !m_bIsLabel ? dovoGlobalData.m_colorGrayText
                                                 : CDovoVisualManager::GetInstance()->GetToolbarButtonTextColor(
                                                       this, CDovoVisualManager::ButtonsIsRegular);
  // Only a vertical bar selects a font here; a horizontal one draws with the font already in the
  // device context, and null then means there is nothing to restore.
  CFont* oldFont = !bHorz ? dc.SelectObject(&dovoGlobalData.m_fontMain) : nullptr;
  const COLORREF oldColor = dc.SetTextColor(color);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const UINT align = m_bIsLabel ? DT_LEFT : DT_CENTER;
  dc.DrawText(m_strText, text, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldColor);
  if (oldFont != nullptr) dc.SelectObject(oldFont);
}
