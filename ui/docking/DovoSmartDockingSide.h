#pragma once
#include <afxwin.h>

class CDovoDockManager;

// While the smart-docking markers show, a lit side marker names where the
// dragged pane docks, whatever band the cursor is in: an edge of the docking
// area (markers 0 to 3, `outerEdge` TRUE) or a side of the pane or area
// under the central group (4 to 7). FALSE when no side marker is lit.
BOOL DovoSmartMarkerSide(const CDovoDockManager* manager, DWORD& alignment, BOOL& outerEdge);

// The centre marker of the group is lit: the pane docks as a tab.
BOOL DovoSmartCentreMarkerLit(const CDovoDockManager* manager);
