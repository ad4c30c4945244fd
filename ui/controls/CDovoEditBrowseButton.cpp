/*
 * Draws the edit's frame and button and follows the mouse over the button, which lies outside the
 * client area. OnNcHitTest reports the strip as border, so hovering reaches OnNcMouseMove; the
 * capture taken there turns further mouse input into client messages, and a release inside the
 * strip calls OnBrowse. OnNcPaint and OnPrint share DrawBorder and DoDrawBrowseButton, and the
 * latter also refreshes m_rectBtn, which the mouse handlers test. The hot and pressed flags set by
 * the mouse decide how the button is drawn.
 */
#include <algorithm>

#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);

}  // namespace

// RDW_FRAME has an effect only together with RDW_INVALIDATE, so the client area is invalidated
// along with the frame.
void CDovoEdit::RedrawFrame() { RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE); }

LRESULT CDovoEdit::OnNcHitTest(CPoint point) {
  CPoint client = point;
  ScreenToClient(&client);
  if (m_Mode != BrowseMode_None && m_rectBtn.PtInRect(client)) return HTBORDER;
  return CDovoLookFlagsCtrl<CEdit>::OnNcHitTest(point);
}

void CDovoEdit::OnNcMouseMove(UINT nHitTest, CPoint point) {
  CPoint client = point;
  ScreenToClient(&client);
  // Capturing on hover lets OnMouseMove notice the pointer leaving and brings the click in as
  // OnLButtonDown. m_bIsButtonCaptured stays FALSE here; it stands for a held press, not for
  // hovering.
  if (!m_bIsButtonCaptured && m_rectBtn.PtInRect(client)) {
    SetCapture();
    m_bIsButtonHighlighted = TRUE;
    RedrawFrame();
  }
  CDovoLookFlagsCtrl<CEdit>::OnNcMouseMove(nHitTest, point);
}

void CDovoEdit::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_bIsButtonCaptured) {
    // While the mouse button is held, the strip looks pressed just as long as the pointer is over
    // it, and it is redrawn only when that changes.
    const BOOL pressed = m_rectBtn.PtInRect(point);
    if (pressed != m_bIsButtonPressed) {
      m_bIsButtonPressed = pressed;
      RedrawFrame();
    }
    return;
  }
  // Hovering has ended, so its capture is given back; otherwise the edit would go on taking mouse
  // input meant for other windows.
  if (m_bIsButtonHighlighted && !m_rectBtn.PtInRect(point)) {
    m_bIsButtonHighlighted = FALSE;
    ReleaseCapture();
    RedrawFrame();
  }
  CDovoLookFlagsCtrl<CEdit>::OnMouseMove(nFlags, point);
}

void CDovoEdit::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_Mode == BrowseMode_None || !m_rectBtn.PtInRect(point)) {
    CDovoLookFlagsCtrl<CEdit>::OnLButtonDown(nFlags, point);
    return;
  }
  SetFocus();
  m_bIsButtonPressed = TRUE;
  m_bIsButtonCaptured = TRUE;
  // With the capture held, the release arrives even when the pointer has left the edit, so the
  // pressed state cannot get stuck.
  SetCapture();
  RedrawFrame();
}

void CDovoEdit::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!m_bIsButtonCaptured) {
    CDovoLookFlagsCtrl<CEdit>::OnLButtonUp(nFlags, point);
    return;
  }
  // The capture and the flags are reset and the button redrawn before OnBrowse, which may run a
  // dialog for a long time. A release outside the strip cancels the click.
  ReleaseCapture();
  m_bIsButtonPressed = FALSE;
  m_bIsButtonHighlighted = FALSE;
  m_bIsButtonCaptured = FALSE;
  RedrawFrame();
  if (m_rectBtn.PtInRect(point)) OnBrowse();
}

void CDovoEdit::OnCancelMode() {
  CDovoLookFlagsCtrl<CEdit>::OnCancelMode();
  CloseAutocompleteList();
  // The capture may belong to another window by now, so it is released only if this edit holds it.
  if (IsWindowEnabled() && ::GetCapture() == m_hWnd) ReleaseCapture();
  m_bIsButtonPressed = FALSE;
  m_bIsButtonHighlighted = FALSE;
  m_bIsButtonCaptured = FALSE;
  RedrawFrame();
}

void CDovoEdit::OnNcLButtonDblClk(UINT /*nHitTest*/, CPoint /*point*/) {}

void CDovoEdit::DoDrawBrowseButton(CDC* pDC, BOOL bNoClip) {
  CRect rectWindow;
  GetWindowRect(rectWindow);
  CRect rectClient;
  GetClientRect(rectClient);
  ClientToScreen(rectClient);
  // The strip begins where the client area ends, and a window DC counts from the window's corner.
  // With the window's left at 100, the client's right at 278 and a width of 20, the strip runs
  // from 278 to 298 on the screen and from 178 to 198 in the DC.
  CRect rectButton(rectClient.right, rectClient.top, rectClient.right + m_nBrowseButtonWidth, rectClient.bottom);
  rectButton.OffsetRect(-rectWindow.left, -rectWindow.top);
  CRgn clip;
  if (!bNoClip) {
    clip.CreateRectRgnIndirect(rectButton);
    pDC->SelectClipRgn(&clip);
  }
  OnDrawBrowseButton(pDC, rectButton, m_bIsButtonPressed, m_bIsButtonHighlighted);
  pDC->SelectClipRgn(nullptr);
  // The same strip goes back through screen to client coordinates, the form in which the mouse
  // handlers compare points.
  m_rectBtn = rectButton;
  m_rectBtn.OffsetRect(rectWindow.TopLeft());
  ScreenToClient(m_rectBtn);
}

CBrush& CDovoEdit::BackgroundBrush() {
  if (m_brBackground.GetSafeHandle() != nullptr) return m_brBackground;
  return CDovoVisualManager::GetInstance()->GetEditBackgroundBrush(this);
}

void CDovoEdit::FillButtonBackground(CDC* pDC, CRect rect) {
  const BOOL enabled = IsWindowEnabled();
  // Plain GDI fills write no alpha, which glass needs, so the fill goes through the draw manager
  // there. Elsewhere the edit's own brush comes before the look's.
  if (m_bOnGlass) {
    CDovoDrawManager(*pDC).DrawRect(rect, enabled ? dovoGlobalData.m_colorWindow : dovoGlobalData.m_colorFace,
                                    kNoColor);
  } else if (m_brBackground.GetSafeHandle() != nullptr) {
    pDC->FillRect(rect, &m_brBackground);
  } else if (m_bVisualManagerStyle) {
    pDC->FillRect(rect, &CDovoVisualManager::GetInstance()->GetEditBackgroundBrush(this));
  } else {
    pDC->FillRect(rect, enabled ? &dovoGlobalData.m_brushWindow : &dovoGlobalData.m_brushFace);
  }
}

void CDovoEdit::DrawImageCentred(CDovoToolBarImages& images, CDC* pDC, CRect rect, int index) {
  if (IsWindowEnabled()) {
    images.DrawEx(pDC, rect, index, 1, 1);
    return;
  }
  const CSize size = images.GetImageSize();
  // A 16 pixel image in a 20 pixel strip starts 2 pixels in; one wider than the strip starts at
  // its left edge instead of before it.
  const int x = rect.left + std::max(0, static_cast<int>(rect.Width() - size.cx) / 2);
  const int y = rect.top + std::max(0, static_cast<int>(rect.Height() - size.cy) / 2);
  CDovoImageDrawRecord record;
  images.PrepareDrawImage(record);
  images.Draw(pDC, x, y, index, FALSE, TRUE);
  images.EndDrawImage(record);
}

void CDovoEdit::OnDrawBrowseButton(CDC* pDC, CRect rect, BOOL bIsButtonPressed, BOOL bIsButtonHot) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // The magnifier is drawn on a plain background without asking the look for a button face, so it
  // shows no hot or pressed state.
  if (m_bSearchMode && m_ImageSearch.GetCount() > 0 && m_bTextIsEmpty) {
    FillButtonBackground(pDC, rect);
    DrawImageCentred(m_ImageSearch, pDC, rect, 0);
    return;
  }
  // A pressed button counts as pressed even when it is hot as well.
  const int state = bIsButtonPressed ? 1 : (bIsButtonHot ? 2 : 0);
  COLORREF clrText = m_bVisualManagerStyle ? dovoGlobalData.m_colorBarText : dovoGlobalData.m_colorBtnText;
  if (!IsWindowEnabled() && !dovoGlobalData.IsHighContrast()) clrText = dovoGlobalData.m_colorGrayText;
  // A look that returns FALSE ends the drawing here, and no image or label is added.
  if (!look->OnDrawBrowseButton(pDC, rect, this, state, clrText)) return;

  CRect rectImage = rect;
  if (bIsButtonPressed && look->IsOffsetPressedButton()) {
    rectImage.left++;
    rectImage.top++;
  }
  if (m_bSearchMode && m_ImageClear.GetCount() > 0 && !m_bTextIsEmpty) {
    DrawImageCentred(m_ImageClear, pDC, rectImage, 0);
  } else if (m_Mode == BrowseMode_PopupDialog) {
    CDovoToolbarComboBoxButton button;
    look->OnDrawComboDropButton(pDC, rect, !IsWindowEnabled(), bIsButtonPressed, bIsButtonHot, &button);
  } else if (m_ImageBrowse.GetCount() > 0) {
    int index = 0;
    // The default images are picked by mode: 2 for the calculator, 1 for a file and 0 for the
    // rest.
    if (m_bDefaultImage) index = m_Mode == BrowseMode_Calculator ? 2 : (m_Mode == BrowseMode_File ? 1 : 0);
    if (m_bOnGlass) m_ImageBrowse.ConvertTo32Bits();
    DrawImageCentred(m_ImageBrowse, pDC, rectImage, index);
  } else if (!m_strLabel.IsEmpty()) {
    CFont* oldFont = static_cast<CFont*>(pDC->SelectStockObject(DEFAULT_GUI_FONT));
    CRect rectText = rect;
    rectText.DeflateRect(1, 2);
    // A strip of (0, 0, 20, 18) shrinks to (1, 2, 19, 16) and moves up to (1, 0, 19, 14); pressed,
    // it becomes (2, 1, 20, 15).
    rectText.OffsetRect(0, -2);
    if (bIsButtonPressed) rectText.OffsetRect(1, 1);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (m_bOnGlass) {
      look->DrawTextOnGlass(pDC, m_strLabel, rectText, format, 0, clrText);
    } else {
      pDC->SetTextColor(clrText);
      pDC->SetBkMode(TRANSPARENT);
      pDC->DrawText(m_strLabel, rectText, format);
    }
    pDC->SelectObject(oldFont);
  }
}

HBRUSH CDovoEdit::CtlColor(CDC* pDC, UINT /*nCtlColor*/) {
  // A null brush hands the choice of colours on to the parent, as for an edit without any settings
  // of its own.
  if (!m_bVisualManagerStyle && m_clrText == kNoColor && m_brBackground.GetSafeHandle() == nullptr) return nullptr;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CBrush& brush = BackgroundBrush();
  LOGBRUSH info = {};
  brush.GetLogBrush(&info);
  // The text background takes the brush's colour, so the letters do not stand on boxes of another
  // shade.
  pDC->SetBkColor(info.lbColor);
  // The edit's own text colour applies only while it is enabled and not read-only.
  if (!IsWindowEnabled()) {
    pDC->SetTextColor(look->GetEditTextColor(this));
  } else if ((GetStyle() & ES_READONLY) != 0) {
    pDC->SetTextColor(dovoGlobalData.m_colorBarText);
  } else {
    pDC->SetTextColor(m_clrText != kNoColor ? m_clrText : look->GetEditTextColor(this));
  }
  return static_cast<HBRUSH>(brush.GetSafeHandle());
}

void CDovoEdit::DrawBorder(CDC* pDC, CRect rectWindow, BOOL bPrint) {
  const COLORREF clrBorder =
      (::GetFocus() == m_hWnd && m_clrBorderFocused != kNoColor) ? m_clrBorderFocused : m_clrBorder;
  const BOOL hasBorder = (GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0;
  if (!hasBorder || !(m_bVisualManagerStyle || m_bOnGlass || clrBorder != kNoColor)) return;
  if (clrBorder == kNoColor) {
    // The look reads the glass flag while it draws the border, and the scope restores the previous
    // value on return.
    CDovoDrawOnGlass onGlass(m_bOnGlass);
    if (bPrint) {
      CDovoVisualManager::GetInstance()->OnDrawControlBorder(pDC, rectWindow, this, m_bOnGlass);
    } else {
      CDovoVisualManager::GetInstance()->OnDrawWindowBorder(this);
    }
    return;
  }
  CDovoDrawManager draw(*pDC);
  draw.DrawRect(rectWindow, kNoColor, clrBorder);
  // The second line, one pixel further in, takes the background colour, so the border looks one
  // pixel wide.
  rectWindow.DeflateRect(1, 1);
  draw.DrawRect(rectWindow, kNoColor, m_clrBackground != kNoColor ? m_clrBackground : dovoGlobalData.m_colorWindow);
}

void CDovoEdit::OnNcPaint() {
  const COLORREF clrBorder =
      (::GetFocus() == m_hWnd && m_clrBorderFocused != kNoColor) ? m_clrBorderFocused : m_clrBorder;
  const BOOL scrolls = (GetStyle() & (WS_VSCROLL | WS_HSCROLL)) != 0;
  // Scroll bars are part of the frame and are painted by the platform, so the base class runs
  // first and the border is drawn over its result.
  if (scrolls || (!m_bVisualManagerStyle && !m_bOnGlass && clrBorder == kNoColor)) {
    CDovoLookFlagsCtrl<CEdit>::OnNcPaint();
  }
  CWindowDC dc(this);
  CRect rectWindow;
  GetWindowRect(rectWindow);
  rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
  DrawBorder(&dc, rectWindow, FALSE);
  if (m_Mode != BrowseMode_None) DoDrawBrowseButton(&dc, FALSE);
}

LRESULT CDovoEdit::OnPrint(WPARAM wParam, LPARAM lParam) {
  // The caller's DC replaces the window DC, and the border and button are drawn into it before
  // Default passes the message on.
  if ((lParam & PRF_NONCLIENT) != 0) {
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    CRect rectWindow;
    GetWindowRect(rectWindow);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    DrawBorder(pDC, rectWindow, TRUE);
    if (m_Mode != BrowseMode_None) DoDrawBrowseButton(pDC, TRUE);
  }
  return Default();
}
