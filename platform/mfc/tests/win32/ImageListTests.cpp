/*
 * These tests check CImageList by what it draws and not just by what its calls return. The fixture
 * gives each test a fresh masked list made from a painted strip, with image 0 red around a magenta
 * square and image 1 blue. A helper draws one image onto a grey memory canvas and reads two pixels
 * back, so grey in the result means that the image let the ground through. The tests then change
 * the list, or start a drag from it, and compare colours, counts and handle ownership.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "testing/win32/win32/MemoryCanvas.h"

namespace {

constexpr int kSize = 16;
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF green = RGB(0, 255, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF yellow = RGB(255, 255, 0);
constexpr COLORREF magenta = RGB(255, 0, 255);
constexpr COLORREF grey = RGB(128, 128, 128);

// A bitmap of `images` images side by side, each drawn by `paint` (given
// the DC and the image's left edge).
void PaintBitmap(CBitmap& bitmap, int images, UINT bitsPerPixel, const std::function<void(CDC&, int)>& paint) {
  // A failed ASSERT leaves just this helper and not the calling test, so the caller goes on with
  // whatever the bitmap then holds.
  ASSERT_TRUE(bitmap.CreateBitmap(images * kSize, kSize, 1, bitsPerPixel, nullptr));
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap* pOld = dc.SelectObject(&bitmap);
  for (int i = 0; i < images; ++i) paint(dc, i * kSize);
  // The bitmap has to leave the DC before the caller passes it to the image list, because a bitmap
  // still selected into a DC cannot be used there.
  dc.SelectObject(pOld);
}

// Image 0: red with a magenta square in the middle; image 1: blue.
void PaintRedAndBlue(CBitmap& bitmap) {
  PaintBitmap(bitmap, 2, 32, [](CDC& dc, int left) {
    if (left == 0) {
      dc.FillSolidRect(0, 0, kSize, kSize, red);
      // The square covers 4 to 11 in both directions, so the sample point (8, 8) lies inside it
      // and (1, 1) outside.
      dc.FillSolidRect(4, 4, 8, 8, magenta);
    } else {
      dc.FillSolidRect(left, 0, kSize, kSize, blue);
    }
  });
}

// The colour at the middle and at a corner of image `nImage` drawn at the
// canvas's left edge over grey.
struct Drawn {
  COLORREF middle;
  COLORREF corner;
};

Drawn DrawOverGrey(CImageList& list, int nImage, UINT nStyle) {
  // Each call gets its own canvas, so an earlier drawing cannot show through a transparent part.
  wintest::MemoryCanvas canvas({kSize, kSize});
  CDC* pDC = CDC::FromHandle(canvas.dc());
  pDC->FillSolidRect(0, 0, kSize, kSize, grey);
  EXPECT_TRUE(list.Draw(pDC, nImage, CPoint(0, 0), nStyle));
  return {canvas.pixel(8, 8), canvas.pixel(1, 1)};
}

class ImageList : public ::testing::Test {
 protected:
  void SetUp() override {
    // ILC_MASK gives the list the mask that the transparency tests depend on. Room for four images
    // is set aside first, and the list grows by four.
    ASSERT_TRUE(m_list.Create(kSize, kSize, ILC_COLOR24 | ILC_MASK, 4, 4));
    CBitmap strip;
    PaintRedAndBlue(strip);
    // The strip is 32 pixels wide and an image 16, so this adds images 0 and 1. The list copies
    // the pixels, which lets the strip go at the end of SetUp. Magenta becomes the masked colour.
    ASSERT_EQ(m_list.Add(&strip, magenta), 0) << "the index of the first image added";
  }
  // Wrappers from FromHandle stay in the thread's temporary map until idle time. No message loop
  // runs here, so they are dropped by hand.
  void TearDown() override { AfxDeleteTempMaps(); }

  CImageList m_list;
};

TEST_F(ImageList, CreatedListsAreTheObjectsOfTheirHandles) {
  EXPECT_EQ(CImageList::FromHandlePermanent(m_list.m_hImageList), &m_list);
  int cx = 0;
  int cy = 0;
  ASSERT_TRUE(m_list.GetIconSize(&cx, &cy));
  EXPECT_EQ(cx, kSize);
  EXPECT_EQ(cy, kSize);

  CImageList copy;
  ASSERT_TRUE(copy.Create(&m_list));
  EXPECT_NE(copy.m_hImageList, m_list.m_hImageList);
  EXPECT_EQ(copy.GetImageCount(), 2);
  EXPECT_EQ(DrawOverGrey(copy, 1, ILD_NORMAL).middle, blue);

  // Detach takes the object out of the permanent map and hands the list to the caller, which is
  // why the raw handle is destroyed explicitly below.
  const HIMAGELIST hList = copy.Detach();
  EXPECT_EQ(CImageList::FromHandlePermanent(hList), nullptr);
  EXPECT_FALSE(copy.DeleteImageList()) << "nothing left to delete";
  EXPECT_TRUE(ImageList_Destroy(hList));
}

TEST_F(ImageList, MaskColourBecomesTransparent) {
  EXPECT_EQ(m_list.GetImageCount(), 2) << "one image per image width of the bitmap";
  const Drawn first = DrawOverGrey(m_list, 0, ILD_TRANSPARENT);
  EXPECT_EQ(first.corner, red);
  EXPECT_EQ(first.middle, grey) << "the masked square shows what was there";
  const Drawn second = DrawOverGrey(m_list, 1, ILD_TRANSPARENT);
  EXPECT_EQ(second.corner, blue);
  EXPECT_EQ(second.middle, blue);
}

TEST_F(ImageList, BackgroundColourFillsTheMaskedPart) {
  EXPECT_EQ(m_list.GetBkColor(), CLR_NONE);
  EXPECT_EQ(m_list.SetBkColor(yellow), CLR_NONE) << "the previous colour";
  EXPECT_EQ(m_list.GetBkColor(), yellow);
  const Drawn filled = DrawOverGrey(m_list, 0, ILD_NORMAL);
  EXPECT_EQ(filled.middle, yellow);
  EXPECT_EQ(filled.corner, red);
  EXPECT_EQ(DrawOverGrey(m_list, 0, ILD_TRANSPARENT).middle, grey) << "transparent drawing ignores it";
}

TEST_F(ImageList, AddWithAMaskBitmapAndReplace) {
  CBitmap image;
  PaintBitmap(image, 1, 32, [](CDC& dc, int) { dc.FillSolidRect(0, 0, kSize, kSize, green); });
  CBitmap mask;  // set bits are transparent: the left half
  PaintBitmap(mask, 1, 1, [](CDC& dc, int) {
    dc.FillSolidRect(0, 0, kSize, kSize, RGB(0, 0, 0));
    // White sets the bits in columns 0 to 7. The corner sample at x = 1 is therefore masked, while
    // the middle sample at x = 8 falls in the first column that still shows.
    dc.FillSolidRect(0, 0, kSize / 2, kSize, RGB(255, 255, 255));
  });
  ASSERT_EQ(m_list.Add(&image, &mask), 2);
  EXPECT_EQ(m_list.GetImageCount(), 3);
  const Drawn masked = DrawOverGrey(m_list, 2, ILD_TRANSPARENT);
  EXPECT_EQ(masked.corner, grey) << "left half masked out";
  EXPECT_EQ(masked.middle, green);

  ASSERT_TRUE(m_list.Replace(1, &image, &mask));
  EXPECT_EQ(m_list.GetImageCount(), 3);
  EXPECT_EQ(DrawOverGrey(m_list, 1, ILD_TRANSPARENT).middle, green) << "image 1 is the new one";
  EXPECT_EQ(DrawOverGrey(m_list, 1, ILD_TRANSPARENT).corner, grey);
  EXPECT_EQ(DrawOverGrey(m_list, 0, ILD_TRANSPARENT).corner, red) << "the others stay";
}

TEST_F(ImageList, RemoveShiftsTheLaterImagesDown) {
  ASSERT_TRUE(m_list.Remove(0));
  EXPECT_EQ(m_list.GetImageCount(), 1);
  EXPECT_EQ(DrawOverGrey(m_list, 0, ILD_NORMAL).corner, blue);
  EXPECT_FALSE(m_list.Remove(5)) << "no such image";
  EXPECT_TRUE(m_list.Remove(-1)) << "-1 removes every image";
  EXPECT_EQ(m_list.GetImageCount(), 0);
}

TEST_F(ImageList, DragImageLivesFromBeginToEnd) {
  CWnd window;
  ASSERT_TRUE(window.CreateEx(0, nullptr, L"drag", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
  // Image 1 is copied into a drag list of its own, with the hot spot at (3, 4). The steps below
  // keep the order enter, move, leave, end, and the window outlives them all.
  ASSERT_TRUE(m_list.BeginDrag(1, CPoint(3, 4)));
  CPoint position;
  CPoint hotSpot;
  CImageList* pDragImage = CImageList::GetDragImage(&position, &hotSpot);
  ASSERT_NE(pDragImage, nullptr);
  EXPECT_EQ(pDragImage->GetImageCount(), 1) << "the dragged image alone";
  EXPECT_EQ(hotSpot, CPoint(3, 4));
  EXPECT_EQ(CImageList::FromHandlePermanent(pDragImage->m_hImageList), nullptr) << "a temporary object";

  EXPECT_TRUE(CImageList::DragEnter(&window, CPoint(10, 10)));
  EXPECT_TRUE(CImageList::DragMove(CPoint(30, 40)));
  // The position is read again after the move, and the returned pointer is not needed this time.
  CImageList::GetDragImage(&position, &hotSpot);
  EXPECT_EQ(position, CPoint(30, 40));
  EXPECT_TRUE(CImageList::DragLeave(&window));
  CImageList::EndDrag();
  EXPECT_EQ(CImageList::GetDragImage(&position, &hotSpot), nullptr);
  window.DestroyWindow();
}

}  // namespace
