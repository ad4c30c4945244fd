#pragma once
#include <afxwin.h>

class CDovoDockingControlBar;

// The bar's title, padded with a blank at each end, over its gripper; the
// opaque text background clears what lies beneath. The DC is left as found.
void DrawDockingBarTitle(CDC* pDC, const CRect& rectGripper, BOOL bHorz, CDovoDockingControlBar& bar, COLORREF clrText);
