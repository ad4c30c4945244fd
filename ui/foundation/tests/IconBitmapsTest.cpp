/*
 * Checks how icons become 32-bit bitmaps and images of a strip, and how CMemoryDC holds on to its
 * bitmap. The icon tests share HalfTransparentIcon, whose caller destroys the icon; the results
 * are read straight from the DIB section's memory or from the strip's counts.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/CMemoryDC.h"

namespace {

// A 16 x 16 icon without alpha: a colour picture and a mask whose right
// half is transparent.
HICON HalfTransparentIcon() {
  // Each row: one byte of clear bits (opaque), then one of set bits.
  WORD maskRows[16];
  // A WORD is stored low byte first, so 0xFF00 puts 0x00 over columns 0 to 7 and 0xFF over columns
  // 8 to 15.
  for (WORD& row : maskRows) row = 0xFF00;
  HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, maskRows);
  HDC screen = ::GetDC(nullptr);
  HBITMAP colour = ::CreateCompatibleBitmap(screen, 16, 16);
  HDC dc = ::CreateCompatibleDC(screen);
  HGDIOBJ old = ::SelectObject(dc, colour);
  const RECT left = {0, 0, 8, 16};
  // The transparent half is black because an icon's colours are XORed with the screen where the
  // mask is set; another colour would alter the background.
  const RECT right = {8, 0, 16, 16};
  HBRUSH red = ::CreateSolidBrush(RGB(200, 0, 0));
  ::FillRect(dc, &left, red);
  ::FillRect(dc, &right, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::DeleteObject(red);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  ICONINFO info = {TRUE, 0, 0, mask, colour};
  HICON icon = ::CreateIconIndirect(&info);
  ::DeleteObject(mask);
  ::DeleteObject(colour);
  return icon;
}

TEST(IconBitmapsTest, AnIconWithoutAlphaTakesItFromItsMask) {
  HICON icon = HalfTransparentIcon();
  ASSERT_NE(icon, nullptr);
  HBITMAP bitmap = CDovoDrawManager::CreateBitmapFromIcon(icon);
  ASSERT_NE(bitmap, nullptr);
  DIBSECTION section = {};
  ASSERT_EQ(::GetObject(bitmap, sizeof(section), &section), static_cast<int>(sizeof(section)));
  EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
  const DWORD* pixels = static_cast<const DWORD*>(section.dsBm.bmBits);
  // Row 8, column 2 is in the opaque half: alpha 0xFF, then red 0xC8, which is 200. Column 12 is
  // in the masked half, where only the alpha matters.
  EXPECT_EQ(pixels[8 * 16 + 2], 0xFFC80000u) << "opaque red";
  EXPECT_EQ(pixels[8 * 16 + 12] >> 24, 0u) << "transparent";
  ::DeleteObject(bitmap);
  ::DestroyIcon(icon);
  EXPECT_EQ(CDovoDrawManager::CreateBitmapFromIcon(nullptr), nullptr);
}

TEST(IconBitmapsTest, IconsJoinAStrip) {
  HICON icon = HalfTransparentIcon();
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(16, 16));
  // AddIcon returns the index of the new image, so the two calls give 0 and 1. The same icon can
  // be added twice, as the caller still owns it.
  EXPECT_EQ(strip.AddIcon(icon, TRUE), 0);
  EXPECT_EQ(strip.GetBitsPerPixel(), 32);
  EXPECT_EQ(strip.AddIcon(icon, FALSE), 1);
  EXPECT_EQ(strip.GetCount(), 2);
  ::DestroyIcon(icon);
}

TEST(MemoryDCTest, KeepsOneBitmapPerSize) {
  CMemoryDC memory;
  memory.SetSize(CSize(10, 4));
  const HBITMAP first = memory.GetBitmap();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(::GetCurrentObject(memory.GetDC(), OBJ_BITMAP), first);
  // Asking for the same size again must keep the bitmap, while the 3 x 3 request below needs a new
  // one.
  memory.SetSize(CSize(10, 4));
  EXPECT_EQ(memory.GetBitmap(), first);
  memory.SetSize(CSize(3, 3));
  BITMAP info = {};
  ::GetObject(memory.GetBitmap(), sizeof(info), &info);
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmBitsPixel, 32);
}

}  // namespace
