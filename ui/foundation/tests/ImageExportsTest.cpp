/*
 * Takes images out of a CDovoToolBarImages strip as icons, image lists, regions and clipboard
 * content, and checks their pixels. The fixture fills the strip with the two pictures of TwoImages
 * and makes magenta transparent, so index 0 is red with one clear pixel and index 1 is plain blue.
 * The right-to-left test builds its own strip, because mirroring happens while images are added.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "testing/win32/win32/BitmapPixel.h"
#include "testing/win32/win32/ClipboardContent.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Two 8 x 8 images: a red one with a magenta corner pixel, then a blue one.
HBITMAP TwoImages() {
  void* bits = nullptr;
  HBITMAP bitmap = CDovoDrawManager::CreateBitmap24(CSize(16, 8), &bits);
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  for (int y = 0; y < 8; ++y) {
    // Columns 0 to 7 make up the first image and columns 8 to 15 the second.
    for (int x = 0; x < 16; ++x) ::SetPixelV(dc, x, y, x < 8 ? RGB(200, 0, 0) : RGB(0, 0, 200));
  }
  ::SetPixelV(dc, 0, 0, kMagenta);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return bitmap;
}

class ImageExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_strip.SetImageSize(CSize(8, 8));
    // The strip keeps pixels of its own, so the source bitmap can be deleted once it has been
    // added.
    HBITMAP bitmap = TwoImages();
    m_strip.AddImage(bitmap, TRUE);
    ::DeleteObject(bitmap);
    m_strip.SetTransparentColor(kMagenta);
  }
  CDovoToolBarImages m_strip;
};

TEST_F(ImageExportsTest, IconsAndImageListsCarryTheImages) {
  // Valid indices are 0 and 1, so these two lie just outside either end.
  EXPECT_EQ(m_strip.ExtractIcon(-1), nullptr);
  EXPECT_EQ(m_strip.ExtractIcon(2), nullptr);
  HICON icon = m_strip.ExtractIcon(1);
  ASSERT_NE(icon, nullptr);
  ICONINFO info = {};
  ASSERT_TRUE(::GetIconInfo(icon, &info));
  EXPECT_EQ(wintest::bitmapPixel(info.hbmColor, 4, 4), RGB(0, 0, 200));
  ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  ::DestroyIcon(icon);

  CImageList list;
  ASSERT_TRUE(m_strip.ExportToImageList(list));
  EXPECT_EQ(list.GetImageCount(), 2);
  // A second strip made from the list shows that both the image size and the count survive the way
  // there and back.
  CDovoToolBarImages back;
  ASSERT_TRUE(back.CreateFromImageList(list));
  EXPECT_EQ(back.GetImageSize(), CSize(8, 8));
  EXPECT_EQ(back.GetCount(), 2);
}

// The region covers the whole 16 x 8 bitmap and not a single image. Just the magenta pixel at (0,
// 0) is left out; (15, 7) is the last pixel inside, and x = 16 is already past the edge.
TEST_F(ImageExportsTest, RegionsLeaveOutTheTransparentPixels) {
  HRGN region = CDovoToolBarImages::CreateRegionFromImage(m_strip.GetImageWell(), kMagenta);
  ASSERT_NE(region, nullptr);
  EXPECT_FALSE(::PtInRegion(region, 0, 0));
  EXPECT_TRUE(::PtInRegion(region, 1, 0));
  EXPECT_TRUE(::PtInRegion(region, 15, 7));
  EXPECT_FALSE(::PtInRegion(region, 16, 0));
  ::DeleteObject(region);
}

TEST_F(ImageExportsTest, TheClipboardReceivesTheImage) {
  ASSERT_TRUE(m_strip.CopyImageToClipboard(1));
  const wintest::MemoryCanvas pasted = wintest::clipboardBitmap(nullptr);
  ASSERT_TRUE(pasted.valid());
  EXPECT_EQ(pasted.pixel(4, 4), RGB(0, 0, 200));
}

TEST_F(ImageExportsTest, SingleImagesAndUpdates) {
  EXPECT_FALSE(m_strip.UpdateImage(0, m_strip.GetImageWell())) << "only strips loaded from files";
  // The strip now counts as one image as large as its bitmap: two of 8 x 8 become one of 16 x 8.
  m_strip.SetSingleImage(FALSE);
  EXPECT_EQ(m_strip.GetImageSize(), CSize(16, 8));
  EXPECT_EQ(m_strip.GetCount(), 1);
}

TEST(ImageRightToLeftTest, AddedImagesAreMirrored) {
  // The setting is shared by all strips, so it is switched off again before the checks and does
  // not reach later tests.
  CDovoToolBarImages::EnableRTL(TRUE);
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(8, 8));
  HBITMAP bitmap = TwoImages();
  strip.AddImage(bitmap, TRUE);
  CDovoToolBarImages::EnableRTL(FALSE);
  // Each image is mirrored within its own 8 columns, so the magenta pixel goes from x = 0 to x =
  // 7. Mirroring the bitmap as a whole would take it to x = 15.
  EXPECT_EQ(wintest::bitmapPixel(strip.GetImageWell(), 7, 0), kMagenta);
  EXPECT_EQ(wintest::bitmapPixel(strip.GetImageWell(), 0, 0), RGB(200, 0, 0));
  EXPECT_EQ(wintest::bitmapPixel(bitmap, 0, 0), kMagenta) << "the caller's bitmap is left as it was";
  ::DeleteObject(bitmap);
}

}  // namespace
