#pragma once
#include <afxwin.h>

#include "ui/docking/DovoDockLayoutRecord.h"

// A stored layout comes back only when it can come back whole: every pane
// has one place in it (one place in a tree, one floating frame, one tab, one
// auto-hide button), every list names a pane once, a tab record's active
// tab is one of its tabs, and a floating frame is no child window. The
// block is outside input; one that fails is refused before anything moves.
BOOL DovoIsDockLayoutWhole(const DovoDockLayoutRecord& layout);
