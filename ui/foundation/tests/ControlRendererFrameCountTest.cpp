/*
 * Checks how many frames a control renderer counts, for states stacked in one image and for images
 * side by side. Each row builds a bitmap, creates a renderer from it and compares GetFrameCount.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoDrawManager.h"

namespace {

struct FrameCountCase {
  const char* name;
  SIZE bitmap;  // no bitmap when empty
  CRect image;
  int frames;
};

// Only whole states count: 20 / 9 gives 2, and the 2 rows left over are ignored.
const FrameCountCase kFrameCountCases[] = {
    {"states stacked in one image", {9, 27}, CRect(0, 0, 9, 9), 3},
    {"a partial state at the bottom is not one", {9, 20}, CRect(0, 0, 9, 9), 2},
    {"images side by side", {27, 9}, CRect(0, 0, 9, 9), 3},
    {"an image without height has no states", {9, 27}, CRect(0, 0, 9, 0), 0},
    {"no bitmap", {0, 0}, CRect(0, 0, 9, 9), 0},
};

TEST(ControlRendererFrameCountTest, CountsStackedStatesOrStripImages) {
  for (const FrameCountCase& c : kFrameCountCases) {
    // A zero width stands for "no bitmap".
    HBITMAP bitmap =
        c.bitmap.cx > 0 ? CDovoDrawManager::CreateBitmap32(CSize(c.bitmap.cx, -c.bitmap.cy), nullptr) : nullptr;
    CDovoControlRenderer renderer;
    renderer.Create(CDovoControlRendererParams(bitmap, CLR_DEFAULT, c.image, CRect(2, 2, 2, 2), CRect(), CRect()));
    EXPECT_EQ(renderer.GetFrameCount(), c.frames) << c.name;
    if (bitmap != nullptr) ::DeleteObject(bitmap);
  }
}

}  // namespace
