#pragma once
#include <afxwin.h>

// Draws a bitmap resource at the DC's origin, at the bitmap's own size; a
// missing bitmap draws nothing.
void DrawBitmapAtTopLeft(CDC& dc, UINT bitmapId);
