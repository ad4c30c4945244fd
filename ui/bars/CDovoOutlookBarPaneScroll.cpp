/*
 * Lays the pane's buttons out in one centred column and scrolls that column by arrow button,
 * timer, wheel or pan gesture. The scroll position is held twice, as a pixel offset and as the
 * index of the first visible button, and both must change together. Each scroll step updates the
 * pair, then calls AdjustLocations, which turns the offset into button rectangles and works out
 * whether more lies below, and then Redraw.
 */
#include <algorithm>

#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Between a scroll button and the pane's corner.
constexpr int kScrollButtonMargin = 5;

int ButtonHeight(const CDovoToolbarButton* button) { return button != nullptr ? button->m_rect.Height() : 0; }

}  // namespace

// The up button's size stands for both arrows. With a 20 pixel wide arrow, a client area narrower
// than 25 hides them both.
BOOL CDovoOutlookBarPane::IsTooSmallForScrollButtons(const CRect& client) const {
  CRect button;
  m_btnUp.GetWindowRect(button);
  return client.Width() < button.Width() + kScrollButtonMargin ||
         client.Height() < button.Height() + kScrollButtonMargin;
}

void CDovoOutlookBarPane::PlaceScrollButton(CDovoButton& button, BOOL show, CPoint topLeft, BOOL topmost) {
  if (!show) {
    button.ShowWindow(SW_HIDE);
    return;
  }
  // SWP_NOSIZE makes the two zero sizes ignored, and SWP_NOACTIVATE keeps the focus where it is
  // while the pane scrolls.
  button.SetWindowPos(topmost ? &wndTop : nullptr, topLeft.x, topLeft.y, 0, 0,
                      SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW | (topmost ? 0 : SWP_NOZORDER));
}

void CDovoOutlookBarPane::AdjustLocations() {
  if (GetSafeHwnd() == nullptr || m_btnUp.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  CRect arrow;
  m_btnUp.GetWindowRect(arrow);
  CClientDC dc(this);
  CFont* oldFont = SelectDefaultFont(&dc);

  const CSize imageSize = ButtonImages().GetImageSize();
  CSize defaultSize(client.Width() - 2, imageSize.cy);
  if (AllowLookButtonPadding()) defaultSize += CDovoVisualManager::GetInstance()->GetButtonExtraBorder();

  const BOOL tooSmall = IsTooSmallForScrollButtons(client);
  PlaceScrollButton(m_btnUp, m_firstVisibleButton >= 1 && !tooSmall,
                    CPoint(client.right - arrow.Width() - kScrollButtonMargin, client.top + kScrollButtonMargin),
                    FALSE);

  const int columnWidth = client.Width() - 1;
  // The scroll offset shifts the whole column up: with offset 60, spacing 4 and a client top of 0,
  // the first button starts at -56.
  int y = client.top - m_scrollOffset + m_nButtonSpacing;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* button = m_Buttons.GetNext(position);
    button->m_bTextBelow = m_bTextLabels;
    if (auto* outlookButton = dynamic_cast<CDovoOutlookButton*>(button)) outlookButton->m_sizeImage = imageSize;
    CSize size = button->OnCalculateSize(&dc, defaultSize, FALSE);
    size.cx = std::min<int>(size.cx, columnWidth);
    const int left = client.left + (columnWidth - size.cx) / 2;
    const CRect rect(CPoint(left, y), size);
    // OnMove is called just for buttons whose rectangle changed, so a repeated layout costs them
    // nothing.
    if (rect != button->m_rect) {
      button->m_rect = rect;
      button->OnMove();
    }
    y = rect.bottom + m_nButtonSpacing;
  }
  // Here y is the last button's bottom plus one spacing, so that gap must fit too before scrolling
  // down is ruled out.
  m_canScrollDown = y > client.bottom;
  PlaceScrollButton(
      m_btnDown, m_canScrollDown && !tooSmall,
      CPoint(client.right - arrow.Width() - kScrollButtonMargin, client.bottom - arrow.Height() - kScrollButtonMargin),
      TRUE);

  dc.SelectObject(oldFont);
  for (CDovoButton* scroll : {&m_btnUp, &m_btnDown}) {
    scroll->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  // The buttons may have moved from under the cursor, so the hover state and the tooltip areas are
  // brought up to date.
  OnMouseLeave();
  UpdateTooltips();
}

void CDovoOutlookBarPane::Redraw() {
  if (GetSafeHwnd() == nullptr) return;
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoOutlookBarPane::ScrollUp() {
  // At the top the position is reset and the repeat timer stopped, without a new layout.
  if (m_scrollOffset < 1 || m_firstVisibleButton < 1) {
    m_scrollOffset = m_firstVisibleButton = 0;
    KillTimer(kScrollUpTimer);
    return;
  }
  m_scrollOffset -= ButtonHeight(GetButton(m_firstVisibleButton)) + m_nButtonSpacing;
  // Reaching the first button snaps the offset to 0, so no remainder is left above it.
  if (--m_firstVisibleButton == 0 || m_scrollOffset < 0) m_scrollOffset = 0;
  AdjustLocations();
  Redraw();
}

void CDovoOutlookBarPane::ScrollDown() {
  if (!m_canScrollDown || m_firstVisibleButton + 1 >= GetCount()) {
    KillTimer(kScrollDownTimer);
    return;
  }
  // The height is read before the index moves on: a first button 48 high with spacing 4 takes the
  // offset from 0 to 52.
  m_scrollOffset += ButtonHeight(GetButton(m_firstVisibleButton)) + m_nButtonSpacing;
  ++m_firstVisibleButton;
  AdjustLocations();
  Redraw();
}

// A negative deltaY moves the content up. At the lower end the whole delta is reported as
// over-pan; at the top the offset is clamped to 0 and the excess reported: offset 30 with deltaY
// 50 gives -20, so the offset becomes 0 and overPan -20. FALSE means nothing moved, and overPan is
// then left untouched.
BOOL CDovoOutlookBarPane::OnGesturePan(int deltaY, int& overPan) {
  if (!m_canScrollDown && deltaY < 0) {
    overPan = deltaY;
    return TRUE;
  }
  int offset = m_scrollOffset - deltaY;
  const int over = std::min(offset, 0);
  offset -= over;
  if (offset == m_scrollOffset) return FALSE;
  overPan = over;
  const int moved = m_scrollOffset - offset;
  m_scrollOffset = offset;
  CRect client;
  GetClientRect(client);
  m_firstVisibleButton = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++m_firstVisibleButton) {
    // The rectangles still hold the old layout, so the distance moved is added to find where each
    // button will be. The first one at or below the top edge, with one pixel of tolerance, becomes
    // the first visible.
    if (m_Buttons.GetNext(position)->m_rect.top + moved >= client.top - 1) break;
  }
  AdjustLocations();
  Redraw();
  return TRUE;
}

BOOL CDovoOutlookBarPane::OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) {
  int overPan = 0;
  const BOOL handled = OnGesturePan(ptTo.y - ptFrom.y, overPan);
  sizeOverPan.cy = overPan;
  return handled;
}

BOOL CDovoOutlookBarPane::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
  int overPan = 0;
  // Multiplying before dividing keeps partial notches: with a row height of 40, a delta of 30 pans
  // by 10 pixels.
  return OnGesturePan(zDelta * GetRowHeight() / WHEEL_DELTA, overPan);
}

CDovoButton* CDovoOutlookBarPane::ScrollButtonAt(CPoint point) {
  for (CDovoButton* button : {&m_btnDown, &m_btnUp}) {
    // A hidden arrow must not catch clicks meant for the toolbar button at the same place.
    if (button->GetSafeHwnd() == nullptr || !button->IsWindowVisible()) continue;
    CRect rect;
    button->GetWindowRect(rect);
    ScreenToClient(rect);
    if (rect.PtInRect(point)) return button;
  }
  return nullptr;
}

BOOL CDovoOutlookBarPane::PreTranslateMessage(MSG* pMsg) {
  const UINT message = pMsg->message;
  if (pMsg->hwnd == GetSafeHwnd() &&
      (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)) {
    // Releasing the button over the pane ends the repeat, whether or not the cursor is still on an
    // arrow.
    if (message == WM_LBUTTONUP) {
      KillTimer(kScrollUpTimer);
      KillTimer(kScrollDownTimer);
    }
    // The casts to short keep the sign, since client coordinates can be negative.
    const CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    if (CDovoButton* arrow = ScrollButtonAt(point)) {
      CPoint inButton = point;
      MapWindowPoints(arrow, &inButton, 1);
      arrow->SendMessage(message, pMsg->wParam, MAKELPARAM(inButton.x, inButton.y));
      if (message == WM_LBUTTONDOWN) {
        const BOOL down = arrow == &m_btnDown;
        // The timer is started before the first step, so that a step which finds nothing left to
        // scroll can stop it again.
        SetTimer(down ? kScrollDownTimer : kScrollUpTimer, kScrollRepeatMs, nullptr);
        if (down)
          ScrollDown();
        else
          ScrollUp();
      }
    }
  }
  return CDovoToolBar::PreTranslateMessage(pMsg);
}

void CDovoOutlookBarPane::OnTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case kScrollUpTimer:
      // A tick is skipped while the arrow is not pressed, but the timer runs on.
      if (m_btnUp.IsPressed()) ScrollUp();
      break;
    case kScrollDownTimer:
      if (m_btnDown.IsPressed()) ScrollDown();
      break;
    default:
      CDovoToolBar::OnTimer(nIDEvent);
  }
}

void CDovoOutlookBarPane::OnSize(UINT nType, int cx, int cy) {
  CDovoToolBar::OnSize(nType, cx, cy);
  if (m_bSizedByOutlookWnd)
    AdjustLocations();
  else
    AdjustLayout();
  // No empty space stays under the last button while buttons are hidden above.
  while (m_scrollOffset > 0 && GetCount() > 0 && GetButton(GetCount() - 1)->m_rect.bottom < cy) {
    // Guards against an endless loop should a step leave the offset as it was.
    const int offset = m_scrollOffset;
    ScrollUp();
    if (m_scrollOffset == offset) break;
  }
}

void CDovoOutlookBarPane::OnLButtonUp(UINT nFlags, CPoint point) {
  CDovoToolBar::OnLButtonUp(nFlags, point);
  // Handling the click may have destroyed the window, so the handle is tested again.
  if (GetSafeHwnd() != nullptr) OnMouseLeave();
}
