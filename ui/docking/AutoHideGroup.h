#pragma once
#include <vector>

class CDovoAutoHideToolBar;

// The toolbars of the toolbar's group, in the order of its row: back to the
// nearest one that begins a group, then forward up to the first one that
// ends a group. Empty for a toolbar in no row.
std::vector<CDovoAutoHideToolBar*> GetAutoHideGroup(const CDovoAutoHideToolBar& toolBar);
