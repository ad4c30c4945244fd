/*
 * Creates and runs the two buttons that scroll the active page. They are made hidden with the
 * window, ShowScrollButtons shows and enables them, and the layout places them by cutting room out
 * of page buttons. A click comes back through OnCommand, which passes the direction to the parent
 * bar.
 */
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoOutlookBar.h"
#include "ui/frames/CDovoOutlookWnd.h"

namespace {

constexpr int kGlyphUp = 24;
constexpr int kGlyphDown = 13;
constexpr int kAutoRepeatMs = 100;

BOOL CreateScrollButton(CDovoOutlookSrcrollButton& button, CWnd& parent, int glyph) {
  // Both buttons share the id -1, so OnCommand tells them apart by window handle. They start
  // hidden and without size until they are shown and laid out.
  if (!button.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 0, 0), &parent, static_cast<UINT>(-1))) {
    return FALSE;
  }
  button.m_nFlatStyle = CDovoButton::BUTTONSTYLE_SEMIFLAT;
  button.SetDrawText(FALSE, FALSE);
  button.SetStdImage(glyph);
  button.SetAutoRepeatDelay(kAutoRepeatMs);
  return TRUE;
}

void EnableScrollButton(CDovoOutlookSrcrollButton& button, int glyph, BOOL enable) {
  button.EnableWindow(enable);
  button.SetStdImage(glyph, enable ? CDovoGlyphImages::kBase : CDovoGlyphImages::kGray);
}

}  // namespace

int CDovoOutlookWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Returning -1 from here makes the window's creation fail.
  if (CDovoBaseTabWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (!CreateScrollButton(m_btnScrollUp, *this, kGlyphUp) || !CreateScrollButton(m_btnScrollDown, *this, kGlyphDown)) {
    return -1;
  }
  return CreateToolbar() ? 0 : -1;
}

void CDovoOutlookWnd::ShowScrollButtons(BOOL bShow, BOOL bEnableUp, BOOL bEnableDown) {
  if (IsNavigationPaneMode()) bShow = FALSE;
  const BOOL wasShown = m_bScrollButtons;
  m_bScrollButtons = bShow;
  if (bShow) {
    EnableScrollButton(m_btnScrollUp, kGlyphUp, bEnableUp);
    EnableScrollButton(m_btnScrollDown, kGlyphDown, bEnableDown);
  }
  for (CDovoOutlookSrcrollButton* button : {&m_btnScrollUp, &m_btnScrollDown}) {
    button->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    button->RedrawWindow();
  }
  // Only showing or hiding changes the room left for the page buttons; a mere change of the
  // enabled state needs no new layout.
  if (wasShown != bShow) RecalcLayout();
}

void CDovoOutlookWnd::PlaceScrollButton(CDovoOutlookSrcrollButton& button, CRect& pageButton) {
  const int height = m_nTabsHeight;
  // A page button from 0 to 200 with a height of 30 shrinks to 170, and the square scroll button
  // takes 170 to 200.
  pageButton.right -= height;
  button.SetWindowPos(nullptr, pageButton.right, pageButton.top, height, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDovoOutlookWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const HWND from = reinterpret_cast<HWND>(lParam);
  const BOOL up = from != nullptr && from == m_btnScrollUp.GetSafeHwnd();
  const BOOL down = from != nullptr && from == m_btnScrollDown.GetSafeHwnd();
  auto* bar = dynamic_cast<CDovoOutlookBar*>(GetParent());
  if ((!up && !down) || bar == nullptr) return CDovoBaseTabWnd::OnCommand(wParam, lParam);
  bar->OnScroll(down);
  // A button the scroll just disabled cannot keep the focus.
  if (!::IsWindowEnabled(from)) SetFocus();
  return TRUE;
}
