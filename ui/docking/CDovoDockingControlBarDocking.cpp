#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/DovoRegisteredMessages.h"

BOOL CDovoDockingControlBar::OnPressCloseButton() {
  // One receiver for every place of the pane, floating and tabbed too: the
  // frame the pane docks in.
  if (CFrameWnd* site = GetDockSite()) {
    if (site->SendMessage(DOVO_WM_ON_PRESS_CLOSE_BUTTON, 0, reinterpret_cast<LPARAM>(this)) != 0) return FALSE;
  }
  ShowControlBar(FALSE, FALSE, FALSE);
  AdjustDockingLayout();
  return TRUE;
}

DovoDockingStatus CDovoDockingControlBar::GetDockingStatus(CPoint point, int sensitivity) {
  CRect tabTop;
  CRect tabBottom;
  GetTabArea(tabTop, tabBottom);
  if (HitTest(point, TRUE) == HTCAPTION || tabTop.PtInRect(point) || tabBottom.PtInRect(point)) {
    return kDockingStatusTab;
  }
  CRect body;
  GetWindowRect(body);
  body.top += GetCaptionHeight();
  if (!tabTop.IsRectEmpty()) body.top = tabTop.bottom;
  if (!tabBottom.IsRectEmpty()) body.bottom = tabBottom.top;
  if (!body.PtInRect(point)) return kDockingStatusNone;
  if (sensitivity == -1) return kDockingStatusBeside;
  CRect inner = body;
  inner.DeflateRect(sensitivity, sensitivity);
  return inner.PtInRect(point) ? kDockingStatusNone : kDockingStatusBeside;
}
