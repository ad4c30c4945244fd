/*
 * Turns mouse and key input into highlights, clicks and selection, with HitTest as the one judge
 * of which row or pin is meant. A press stores its row, and the release reports a click only if it
 * ends on that same row. Keys go to the platform first, and a selection that lands on a caption is
 * then moved on.
 */
#include "ui/controls/CDovoListBox.h"
#include "ui/menus/DovoTrackMouseLeave.h"

// Mouse and keyboard: hot rows and pins, presses on captions, and the
// keyboard stepping over captions.

void CDovoListBox::OnMouseMove(UINT nFlags, CPoint point) {
  CListBox::OnMouseMove(nFlags, point);
  if ((GetStyle() & LBS_NOSEL) != 0) return;
  BOOL bPin = FALSE;
  BOOL bCheck = FALSE;
  const int nItem = HitTest(point, &bPin, &bCheck);
  if (!m_bTracked) {
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
    TrackMouseLeave(&track);
    // The platform reports one leave per request, so OnMouseLeave clears the flag and the next
    // move asks again.
    m_bTracked = TRUE;
  }
  if (nItem == m_nHighlightedItem && bPin == m_bIsPinHighlighted && bCheck == m_bIsCheckHighlighted) return;
  CRect rect;
  if (m_nHighlightedItem >= 0 && m_nHighlightedItem != nItem && GetItemRect(m_nHighlightedItem, rect) != LB_ERR) {
    InvalidateRect(rect, TRUE);
  }
  m_nHighlightedItem = nItem;
  m_bIsPinHighlighted = bPin;
  m_bIsCheckHighlighted = bCheck;
  if (m_nHighlightedItem >= 0 && GetItemRect(m_nHighlightedItem, rect) != LB_ERR) InvalidateRect(rect, TRUE);
  UpdateWindow();
}

LRESULT CDovoListBox::OnMouseLeave(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_bTracked = FALSE;
  m_bIsPinHighlighted = FALSE;
  m_bIsCheckHighlighted = FALSE;
  if (m_nHighlightedItem >= 0) {
    const int nItem = m_nHighlightedItem;
    // Cleared before RedrawItem, which paints at once and would otherwise still see the row as
    // highlighted.
    m_nHighlightedItem = -1;
    RedrawItem(nItem);
  }
  return 0;
}

void CDovoListBox::OnLButtonDown(UINT nFlags, CPoint point) {
  if ((GetStyle() & LBS_NOSEL) != 0) {
    CListBox::OnLButtonDown(nFlags, point);
    return;
  }
  const int nItem = HitTest(point);
  // A press on a caption selects nothing.
  if (!m_lstCaptionIndexes.IsEmpty() && nItem < 0) return;
  CListBox::OnLButtonDown(nFlags, point);
  m_nClickedItem = nItem;
}

void CDovoListBox::OnLButtonUp(UINT nFlags, CPoint point) {
  if ((GetStyle() & LBS_NOSEL) != 0) {
    CListBox::OnLButtonUp(nFlags, point);
    return;
  }
  // Handlers run by the base call may destroy the window, so its handle is saved to test that
  // before any member is used.
  const HWND hWnd = GetSafeHwnd();
  CListBox::OnLButtonUp(nFlags, point);
  if (!::IsWindow(hWnd)) return;
  const int nClicked = m_nClickedItem;
  // Cleared before the click handlers run, so no old press is left over for the next release.
  m_nClickedItem = -1;
  if (nClicked < 0 || IsCaptionItem(nClicked)) return;
  BOOL bPin = FALSE;
  if (HitTest(point, &bPin) != nClicked) return;
  if (bPin) {
    OnClickPin(nClicked);
  } else {
    OnClickItem(nClicked);
  }
}

void CDovoListBox::OnCancelMode() {
  CListBox::OnCancelMode();
  m_nClickedItem = -1;
}

void CDovoListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const int nPrevious = GetCurSel();
  CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
  if ((GetStyle() & LBS_NOSEL) != 0 || m_lstCaptionIndexes.IsEmpty()) return;
  const int nCurrent = GetCurSel();
  if (!IsCaptionItem(nCurrent) || nCurrent == nPrevious) return;
  // Home counts as forward because it lands at the top, where a normal row can only lie below.
  const BOOL bForward = nChar == VK_NEXT || nChar == VK_HOME || nChar == VK_DOWN;
  int nFound = -1;
  if (bForward) {
    for (int i = nCurrent + 1; i < GetCount() && nFound < 0; i++) nFound = IsCaptionItem(i) ? -1 : i;
  } else {
    for (int i = nCurrent - 1; i >= 0 && nFound < 0; i--) nFound = IsCaptionItem(i) ? -1 : i;
  }
  // With captions 0 and 3, Up from 4 lands on 3 and moves on to 2. Up from 1 lands on 0, finds
  // nothing above and returns to 1.
  SetCurSel(nFound >= 0 ? nFound : nPrevious);
  RedrawAll();
}

BOOL CDovoListBox::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  if (!CListBox::OnMouseWheel(nFlags, zDelta, pt)) return FALSE;
  RedrawAll();
  return TRUE;
}

void CDovoListBox::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  CListBox::OnVScroll(nSBCode, nPos, pScrollBar);
  RedrawAll();
}

void CDovoListBox::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  CListBox::OnHScroll(nSBCode, nPos, pScrollBar);
  RedrawAll();
}

BOOL CDovoListBox::OnSelChange() {
  RedrawAll();
  // FALSE lets the notification go on to the parent.
  return FALSE;
}
