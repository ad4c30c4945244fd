#pragma once
#include <afxwin.h>

#include <initializer_list>

#include "ui/foundation/CDovoControlRenderer.h"

// Remakes a skin as solid frames stacked one under another, frame N in the
// Nth colour, with one-pixel corners and sides: a probe tells the frame.
void MakeStackedSkin(CDovoControlRenderer& skin, std::initializer_list<COLORREF> frames);
