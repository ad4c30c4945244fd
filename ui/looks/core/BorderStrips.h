#pragma once
#include <afxwin.h>

// A two-ring border whose four sides have widths of their own: outer strips
// of rectBorderSize's widths in `outer`, then, 2 pixels in and 2 pixels
// wider, inner strips in `inner` that stop a pixel short of each corner.
// Both brushes are copied with PatBlt; the DC gets its brush back.
void DrawBorderStrips(CDC* pDC, CRect rectBorder, CRect rectBorderSize, CBrush* outer, CBrush* inner);
