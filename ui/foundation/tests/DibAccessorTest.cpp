/*
 * Checks that an alpha edit given in screen coordinates reaches the right stored row of a 32-bit
 * bitmap, for bottom-up and top-down sections alike.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoDibAccessor.h"
#include "ui/foundation/CDovoDrawManager.h"

namespace {

struct RowOrderCase {
  const char* name;
  bool topDown;
  bool uniform;
};

// Whatever the rows hold, an edit of the top row on screen reaches the top
// row, whether the section stores it first or last.
TEST(DibAccessorTest, TheTopRowIsTheTopRowOnScreen) {
  const RowOrderCase cases[] = {
      {"bottom-up, uniform", false, true},
      {"top-down, uniform", true, true},
      {"bottom-up, rows differ", false, false},
      {"top-down, rows differ", true, false},
  };
  const int width = 5;
  const int height = 4;
  for (const RowOrderCase& test : cases) {
    SCOPED_TRACE(test.name);
    void* bits = nullptr;
    // A negative height asks for a top-down section.
    HBITMAP bitmap = CDovoDrawManager::CreateBitmap32(CSize(width, test.topDown ? -height : height), &bits);
    ASSERT_NE(bitmap, nullptr);
    DWORD* pixels = static_cast<DWORD*>(bits);
    // The quotient i / width is the stored row number, so differing rows vary by 0 to 3 in the
    // lowest byte.
    for (int i = 0; i < width * height; ++i) pixels[i] = test.uniform ? 0x00102030 : 0x00102030 + i / width;
    EXPECT_EQ(CDovoDibAccessor::IsBottomUp(bitmap), !test.topDown);
    CDovoDrawManager::SetAlphaChannel(CRect(0, 0, width, 1), bitmap, 0x80);
    // Bottom-up storage puts the top screen row last: with height 4 that is stored row 3.
    const int topStored = test.topDown ? 0 : height - 1;
    for (int row = 0; row < height; ++row) {
      EXPECT_EQ(pixels[row * width] >> 24, row == topStored ? 0x80u : 0u) << "stored row " << row;
      EXPECT_EQ(pixels[row * width] & 0xFFFFFF, test.uniform ? 0x102030u : 0x102030u + row) << "stored row " << row;
    }
    ::DeleteObject(bitmap);
  }
}

}  // namespace
