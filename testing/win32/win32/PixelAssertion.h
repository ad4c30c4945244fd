#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"

namespace wintest {

// "RGB(255, 0, 0)", or "no colour" for CLR_INVALID.
std::string describeColour(COLORREF colour);

// For gtest: EXPECT_TRUE(pixelIs(canvas, 20, 10, RGB(255, 0, 0))); on failure
// it says which colour the pixel has instead.
::testing::AssertionResult pixelIs(const MemoryCanvas& canvas, int x, int y, COLORREF colour);

}  // namespace wintest
