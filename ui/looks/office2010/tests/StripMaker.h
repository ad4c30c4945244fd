#pragma once
#include <afxwin.h>

#include <functional>

#include "ui/foundation/CDovoToolBarImages.h"

// Remakes a strip as one opaque image of the given size whose pixel (x, y)
// has the colour the function gives: a probe then tells where a pixel came from.
void MakeStrip(CDovoToolBarImages& strip, SIZE size, const std::function<COLORREF(int x, int y)>& colour);
