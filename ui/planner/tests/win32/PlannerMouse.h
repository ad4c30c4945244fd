#pragma once
#include <afxwin.h>

#include "ui/planner/PlannerCursor.h"

// Mouse messages to the planner at client points; while it lives the
// planner reads the cursor where the last message was sent.
struct PlannerMouse {
  explicit PlannerMouse(CWnd& target) : wnd(target), previous(PlannerSetCursorReader(&Cursor)) {}
  ~PlannerMouse() { PlannerSetCursorReader(previous); }
  PlannerMouse(const PlannerMouse&) = delete;
  PlannerMouse& operator=(const PlannerMouse&) = delete;

  static CPoint& Screen() {
    static CPoint point;
    return point;
  }
  static CPoint Cursor() { return Screen(); }
  void Put(CPoint point) const {
    Screen() = point;
    wnd.ClientToScreen(&Screen());
  }
  void Send(UINT message, CPoint point, UINT flags = 0) const {
    Put(point);
    wnd.SendMessage(message, flags, MAKELPARAM(point.x, point.y));
  }
  void Click(CPoint point, UINT flags = 0) const {
    Send(WM_LBUTTONDOWN, point, flags | MK_LBUTTON);
    Send(WM_LBUTTONUP, point, flags);
  }
  CWnd& wnd;
  PlannerCursorReader previous;
};
