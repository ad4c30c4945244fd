#pragma once
#include <windows.h>

// Registered messages of the grid, registered by name when the program starts.
// Posted by the grid to itself once per batch of row changes.
extern const UINT DOVO_GRID_ADJUST_LAYOUT;
// Sent to the owner after every selection change; lParam is the grid.
extern const UINT DOVO_GRID_SEL_CHANGED;
