/*
 * Reads the mouse position through a replaceable function, or from the system while none is set.
 */
#include "ui/planner/PlannerCursor.h"

namespace {

PlannerCursorReader s_reader = nullptr;

}  // namespace

CPoint PlannerCursorPos() {
  if (s_reader != nullptr) return s_reader();
  // Zeroed so that a failed GetCursorPos gives (0, 0).
  POINT point = {};
  ::GetCursorPos(&point);
  return point;
}

PlannerCursorReader PlannerSetCursorReader(PlannerCursorReader reader) {
  const PlannerCursorReader previous = s_reader;
  s_reader = reader;
  return previous;
}
