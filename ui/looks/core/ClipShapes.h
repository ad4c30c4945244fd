#pragma once
#include <afxwin.h>

// Clip regions live in device units while the looks draw in logical ones:
// these take a shape in the DC's logical coordinates, convert it through the
// DC's mapping (origins, extents, mirroring) and combine it with the clip.
// mode is RGN_AND to stay within the caller's clip, RGN_COPY to replace it.
int ClipToPolygon(CDC* pDC, const POINT* points, int count, int fillMode, int mode = RGN_AND);
int ClipToRoundRect(CDC* pDC, const CRect& rect, int cornerWidth, int cornerHeight, int mode = RGN_AND);
