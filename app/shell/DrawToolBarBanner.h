#pragma once
#include <afxwin.h>

// The program's banner in the bottom right corner of a bar's client area,
// over a strip stretched to its left, in the colours of the look in force;
// nothing when a picture is missing.
void DrawToolBarBanner(CDC* pDC, const CRect& area);
