/*
 * Splits the mouse between the splitter and the page buttons. A press on the splitter starts
 * tracking, which takes the moves and the release until StopTracking ends it; other input goes to
 * the base class, with a held detachable page made ready to float.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoOutlookWnd.h"

void CDovoOutlookWnd::OnLButtonDown(UINT nFlags, CPoint point) {
  if (m_rectSplitter.PtInRect(point)) {
    m_bIsTracking = TRUE;
    SetCapture();
    return;
  }
  CDovoBaseTabWnd::OnLButtonDown(nFlags, point);
  if (m_iPressed < 0 || m_iPressed != GetTabFromPoint(point) || !IsTabDetachable(m_iPressed)) return;
  // The held page floats once the mouse leaves the buttons.
  m_bReadyToDetach = TRUE;
  // With the capture held, moves keep arriving after the cursor has left this window.
  SetCapture();
  ::GetCursorPos(&m_ptHot);
}

void CDovoOutlookWnd::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bIsTracking) {
    CDovoBaseTabWnd::OnMouseMove(nFlags, point);
    return;
  }
  TrackSplitter(point);
}

void CDovoOutlookWnd::TrackSplitter(CPoint point) {
  const int height = m_nTabsHeight;
  if (height <= 0 || m_nVisiblePageButtons == -1) return;
  // Each whole button height between the splitter and the cursor above it
  // is one large button more; below it, one fewer.
  const int steps = (m_rectSplitter.top - point.y) / height;
  // With buttons 30 high, the splitter at 220 and the cursor at 155, 65 / 30 gives 2 steps, so 3
  // large buttons become 5. The division drops the remainder both ways, so less than a whole
  // button changes nothing.
  const int wanted = std::clamp(m_nVisiblePageButtons + steps, 0, GetVisibleTabsNum());
  if (wanted == m_nVisiblePageButtons) return;
  ChangePageButtons(wanted - m_nVisiblePageButtons);
  // The cursor stays on the splitter, which moved by whole buttons.
  CPoint onSplitter(point.x, m_rectSplitter.CenterPoint().y);
  ClientToScreen(&onSplitter);
  ::SetCursorPos(onSplitter.x, onSplitter.y);
}

void CDovoOutlookWnd::OnLButtonUp(UINT nFlags, CPoint point) {
  // The release that ends a splitter drag must not reach the base class as a click on a page
  // button.
  if (StopTracking()) return;
  CDovoBaseTabWnd::OnLButtonUp(nFlags, point);
}

void CDovoOutlookWnd::OnCancelMode() {
  StopTracking();
  CDovoBaseTabWnd::OnCancelMode();
}

BOOL CDovoOutlookWnd::StopTracking() {
  if (!m_bIsTracking) return FALSE;
  m_bIsTracking = FALSE;
  ReleaseCapture();
  return TRUE;
}

BOOL CDovoOutlookWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (nHitTest == HTCLIENT) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (m_bIsTracking || m_rectSplitter.PtInRect(point)) {
      ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
      return TRUE;
    }
    if (!(m_bIgnoreSingleTabMouse && GetTabsNum() == 1) && GetTabFromPoint(point) >= 0) {
      ::SetCursor(dovoGlobalData.GetHandCursor());
      return TRUE;
    }
  }
  return CDovoBaseTabWnd::OnSetCursor(pWnd, nHitTest, message);
}
