/*
 * Obtains the grid's message numbers from Windows by name at start-up.
 */
#include "ui/grid/DovoGridMessages.h"

const UINT DOVO_GRID_ADJUST_LAYOUT = ::RegisterWindowMessageW(L"ZURE_GRID_ADJUST_LAYOUT");
const UINT DOVO_GRID_SEL_CHANGED = ::RegisterWindowMessageW(L"ZURE_GRID_SEL_CHANGED");
