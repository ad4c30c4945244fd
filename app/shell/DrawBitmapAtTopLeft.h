#pragma once
#include <afxwin.h>

// Draws a banner's picture in the colours of the look in force at the DC's
// origin, at the picture's own size; a missing picture draws nothing.
void DrawBitmapAtTopLeft(CDC& dc, UINT bitmapId);
