/*
 * Keeps the caption and scroll buttons of a pane: creates them, finds them by hit code or screen
 * point, lights them under the cursor and carries out their clicks. Mouse moves set the hot button
 * and take or release the capture, while a cancel clears both hot and pressed state. The hot and
 * pressed fields hold hit codes, with 0 for no button.
 */
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/DovoFrameCloseCheck.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

constexpr UINT kScrollRepeatTimer = 6;

}  // namespace

// The pane owns these buttons; the old ones are deleted first, so a repeated call does not leave
// duplicates.
void CDovoDockingControlBar::SetupCaptionButtons() {
  DeleteCaptionButtons();
  // Right-aligned in this order: close is the rightmost.
  m_captionButtons.Add(new CDovoCaptionButton(CDovoCaptionButton::kHitClose));
  m_captionButtons.Add(new CDovoCaptionButton(CDovoCaptionButton::kHitPin));
  m_captionButtons.Add(new CDovoCaptionButton(CDovoCaptionButton::kHitMenu));
}

void CDovoDockingControlBar::DeleteCaptionButtons() {
  for (int i = 0; i < GetCaptionButtonCount(); ++i) delete GetCaptionButton(i);
  m_captionButtons.RemoveAll();
}

CDovoCaptionButton* CDovoDockingControlBar::FindButtonByHit(UINT nHit) const {
  for (int i = 0; i < GetCaptionButtonCount(); ++i) {
    if (GetCaptionButton(i)->m_nHit == nHit) return GetCaptionButton(i);
  }
  for (CDovoDockingBarScrollButton* button : m_scrollButtons) {
    if (button->m_nHit == nHit) return button;
  }
  return nullptr;
}

void CDovoDockingControlBar::EnableButton(UINT nHit, BOOL bEnable) {
  if (CDovoCaptionButton* button = FindButtonByHit(nHit)) button->m_bEnabled = bEnable;
}

// Takes a screen point, while button rectangles count from the window's corner. With the window at
// (300, 200), a caption button at (180, 4) is tested at (480, 204). Scroll buttons also move up by
// the vertical offset: with an offset of 20, one at top 50 is tested at 230.
CDovoCaptionButton* CDovoDockingControlBar::FindButtonAtPoint(CPoint point) const {
  CRect window;
  GetWindowRect(window);
  for (int i = 0; i < GetCaptionButtonCount(); ++i) {
    CRect rect = GetCaptionButton(i)->GetRect();
    rect.OffsetRect(window.TopLeft());
    if (rect.PtInRect(point)) return GetCaptionButton(i);
  }
  for (CDovoDockingBarScrollButton* button : m_scrollButtons) {
    CRect rect = button->GetRect();
    rect.OffsetRect(window.left, window.top - m_buttonVerticalOffset);
    if (rect.PtInRect(point)) return button;
  }
  return nullptr;
}

void CDovoDockingControlBar::RedrawButton(const CDovoCaptionButton* pButton) {
  if (pButton == nullptr || !pButton->m_bEnabled) return;
  // SendMessage returns only after WM_NCPAINT is handled, so the clip applies to that one paint
  // and is empty again for later ones.
  m_redrawClip = pButton->GetRect();
  SendMessage(WM_NCPAINT);
  m_redrawClip.SetRectEmpty();
  UpdateWindow();
}

void CDovoDockingControlBar::TrackCaptionButtons(CPoint point) {
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return;
  const int oldHot = m_hotHit;
  CDovoCaptionButton* button = FindButtonAtPoint(point);
  m_hotHit = button != nullptr ? static_cast<int>(button->m_nHit) : 0;
  // While a button is held down, no other button lights up as the cursor passes over it.
  if (button != nullptr && m_pressedHit == 0) button->m_bFocused = TRUE;
  if (m_hotHit != oldHot) {
    RedrawButton(button);
    if (CDovoCaptionButton* old = FindButtonByHit(oldHot)) {
      old->m_bFocused = FALSE;
      RedrawButton(old);
    }
  }
  // During a press the capture stays as it is, whatever the cursor is over.
  if (m_pressedHit != 0) return;
  // Capture changes only on entering or leaving the buttons as a whole. From close to pin both
  // codes are nonzero, so it is kept; from pin to empty caption the new code is 0 and it is
  // released.
  if (m_hotHit == 0 && oldHot != 0) {
    ReleaseCapture();
    m_trackingCapture = FALSE;
  } else if (m_hotHit != 0 && oldHot == 0) {
    SetCapture();
    m_trackingCapture = TRUE;
  }
}

void CDovoDockingControlBar::StopCaptionButtonsTracking() {
  if (CDovoCaptionButton* pressed = FindButtonByHit(m_pressedHit)) {
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once, so a handler already
    // sees no pressed button.
    m_pressedHit = 0;
    pressed->m_bPushed = FALSE;
    RedrawButton(pressed);
    ReleaseCapture();
    KillTimer(kScrollRepeatTimer);
  }
  if (CDovoCaptionButton* hot = FindButtonByHit(m_hotHit)) {
    m_hotHit = 0;
    hot->m_bFocused = FALSE;
    RedrawButton(hot);
    ReleaseCapture();
  }
  m_trackingCapture = FALSE;
}

void CDovoDockingControlBar::OnNcMouseMove(UINT nHitTest, CPoint point) {
  if (!m_dragPending) TrackCaptionButtons(point);
  CDovoControlBar::OnNcMouseMove(nHitTest, point);
}

void CDovoDockingControlBar::OnCancelMode() {
  StopCaptionButtonsTracking();
  m_dragPending = FALSE;
  CDovoControlBar::OnCancelMode();
}

BOOL CDovoDockingControlBar::OnCaptionButtonClicked(UINT nHit) {
  switch (nHit) {
    case CDovoCaptionButton::kHitMenu:
      // With the caption menu button off, the click goes on to OnPressCaptionButton like an
      // unknown code.
      if (!m_captionMenuButton) break;
      DropDownCaptionMenu(*FindButtonByHit(nHit));
      return FALSE;
    case CDovoCaptionButton::kHitPin:
      // A negative key state means Ctrl is down, which extends the pin to the panes sharing the
      // slider.
      if (::GetKeyState(VK_CONTROL) < 0 && IsAutoHideAllEnabled()) {
        ToggleAutoHideAll();
      } else {
        ToggleAutoHide();
      }
      return FALSE;
    case CDovoCaptionButton::kHitClose:
      if (DovoFrameLetsPaneClose(GetDockSite(), this)) OnPressCloseButton();
      return TRUE;
    default:
      break;
  }
  OnPressCaptionButton(nHit);
  return TRUE;
}

void CDovoDockingControlBar::DropDownCaptionMenu(CDovoCaptionButton& button) {
  button.m_bDroppedDown = TRUE;
  RedrawButton(&button);
  CRect window;
  GetWindowRect(window);
  CRect rect = button.GetRect();
  rect.OffsetRect(window.TopLeft());
  const BOOL rightToLeft = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  const HWND self = GetSafeHwnd();
  // The menu opens one pixel below the button, at its left edge, or its right edge in a mirrored
  // window. A button spanning 480 to 496 with bottom 218 gives (480, 219), or (496, 219) when
  // mirrored.
  ShowDockingContextMenu(CPoint(rightToLeft ? rect.right : rect.left, rect.bottom + 1));
  // A command of the menu may have closed the pane.
  if (!::IsWindow(self)) return;
  button.m_bDroppedDown = FALSE;
  RedrawButton(&button);
}
