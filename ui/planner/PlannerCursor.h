#pragma once
#include <afxwin.h>

// Where the planner reads the mouse position, in screen coordinates.
using PlannerCursorReader = CPoint (*)();

CPoint PlannerCursorPos();
// Sets the reader (null for the system's) and returns the one it replaces.
PlannerCursorReader PlannerSetCursorReader(PlannerCursorReader reader);
