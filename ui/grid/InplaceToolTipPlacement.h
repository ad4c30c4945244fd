#pragma once
#include <afxwin.h>

// Keeps a tip inside a work area, each axis by itself: a tip wider (or
// taller) than the area spans it; one that crosses an edge is moved back
// in. A tip moved vertically takes its measured height, even where it was
// stretched to the height of the text it covers.
CRect KeepToolTipInWorkArea(CRect tip, const CRect& area, int measuredHeight);
