#pragma once
#include "testing/win32/win32/MemoryCanvas.h"

// True when two canvases of one size hold the same pixels.
bool SamePixels(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b);
