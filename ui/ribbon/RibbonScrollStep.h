#pragma once
#include <afxwin.h>

// Where a scroll code moves the position of a scroll bar described by info:
// lines of nLineStep, pages, the ends, and for the thumb codes nThumbPosition
// or nTrackPosition. The result stays between 0 and max - page.
int RibbonScrolledPosition(const SCROLLINFO& info, UINT nCode, int nLineStep, int nThumbPosition, int nTrackPosition);
