/*
 * Draws skins with the control and shadow renderers onto white memory canvases and checks the
 * pixels. NinePartSkin builds a bitmap whose corners, sides and interior have different colours,
 * so that each painted pixel tells which part it came from. Paper supplies a canvas in a colour
 * the skin lacks, so untouched pixels can be counted. Further tests cover mirroring, rotating,
 * stacked states, failed loads and copies between the two kinds of renderer.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoShadowRenderer.h"

namespace {

using wintest::MemoryCanvas;
using wintest::pixelIs;

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kTopLeft = RGB(200, 0, 0), kTopRight = RGB(0, 200, 0), kBottomLeft = RGB(0, 0, 200),
                   kBottomRight = RGB(200, 200, 0), kSide = RGB(90, 90, 90), kInside = RGB(30, 140, 160);

// A 9 x 9 opaque skin: 3 x 3 corners of four colours, sides and interior.
HBITMAP NinePartSkin() {
  void* bits = nullptr;
  // The negative height puts the top row first in memory, so that y * 9 + x counts from the top
  // left.
  HBITMAP bitmap = CDovoDrawManager::CreateBitmap32(CSize(9, -9), &bits);
  DWORD* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      // Starts as interior or side; the four tests below then overwrite the corners.
      COLORREF c = (x >= 3 && x < 6 && y >= 3 && y < 6) ? kInside : kSide;
      if (x < 3 && y < 3) c = kTopLeft;
      if (x >= 6 && y < 3) c = kTopRight;
      if (x < 3 && y >= 6) c = kBottomLeft;
      if (x >= 6 && y >= 6) c = kBottomRight;
      // The top byte is the alpha and is set to full. PixelWord is needed because COLORREF keeps
      // red in the low byte and a 32-bit bitmap pixel keeps blue there.
      pixels[y * 9 + x] = CDovoDrawManager::PixelWord(c) | 0xFF000000;
    }
  }
  return bitmap;
}

MemoryCanvas Paper(SIZE size) {
  MemoryCanvas canvas(size);
  CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, size.cx, size.cy, kPaper);
  return canvas;
}

class ControlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_skin = NinePartSkin();
    const CDovoControlRendererParams params(m_skin, CLR_DEFAULT, CRect(0, 0, 9, 9), CRect(3, 3, 3, 3), CRect(),
                                            CRect());
    ASSERT_TRUE(m_renderer.Create(params));
  }
  void TearDown() override { ::DeleteObject(m_skin); }

  // Kept until TearDown because the rotation test creates the renderer from it a second time.
  HBITMAP m_skin = nullptr;
  CDovoControlRenderer m_renderer;
};

// The corners stay 3 x 3 while the rest is stretched. At 20 x 12 the interior covers 14 * 6 = 84
// pixels and the top side 14 * 3 = 42. At 7 x 7 only one pixel is left between the corners. No
// white may remain, so the parts must meet without gaps.
TEST_F(ControlRendererTest, CornersKeepTheirSizeAtEverySize) {
  for (SIZE size : {SIZE{9, 9}, SIZE{20, 12}, SIZE{41, 30}, SIZE{7, 7}}) {
    MemoryCanvas canvas = Paper(size);
    m_renderer.Draw(CDC::FromHandle(canvas.dc()), CRect(0, 0, size.cx, size.cy));
    const LONG w = size.cx, h = size.cy;
    EXPECT_EQ(canvas.countPixels(kTopLeft, RECT{0, 0, 3, 3}), 9) << w << "x" << h;
    EXPECT_EQ(canvas.countPixels(kTopRight, RECT{w - 3, 0, w, 3}), 9) << w << "x" << h;
    EXPECT_EQ(canvas.countPixels(kBottomLeft, RECT{0, h - 3, 3, h}), 9) << w << "x" << h;
    EXPECT_EQ(canvas.countPixels(kBottomRight, RECT{w - 3, h - 3, w, h}), 9) << w << "x" << h;
    if (w > 6 && h > 6) {
      EXPECT_EQ(canvas.countPixels(kInside, RECT{3, 3, w - 3, h - 3}), (w - 6) * (h - 6)) << w << "x" << h;
      EXPECT_EQ(canvas.countPixels(kSide, RECT{3, 0, w - 3, 3}), (w - 6) * 3) << "sides take the corners' widths";
      EXPECT_EQ(canvas.countPixels(kSide, RECT{0, 3, 3, h - 3}), (h - 6) * 3);
    }
    EXPECT_EQ(canvas.countPixels(kPaper, RECT{0, 0, w, h}), 0) << w << "x" << h;
  }
}

// Two corners need 3 + 3 = 6 pixels. A width of 5 is too small for them, but a height of 20 leaves
// 14 rows for the left and right sides. At 5 x 5 neither direction has room and nothing is
// painted, so all 25 pixels stay white.
TEST_F(ControlRendererTest, NarrowRectanglesKeepTheSidesTheyHaveRoomFor) {
  MemoryCanvas narrow = Paper({5, 20});
  m_renderer.DrawFrame(CDC::FromHandle(narrow.dc()), CRect(0, 0, 5, 20));
  EXPECT_TRUE(pixelIs(narrow, 0, 10, kSide)) << "the left side where the height allows";
  EXPECT_TRUE(pixelIs(narrow, 4, 10, kSide));
  MemoryCanvas tiny = Paper({5, 5});
  m_renderer.DrawFrame(CDC::FromHandle(tiny.dc()), CRect(0, 0, 5, 5));
  EXPECT_EQ(tiny.countPixels(kPaper, RECT{0, 0, 5, 5}), 25);
}

TEST_F(ControlRendererTest, AMirroredImageIsReadFromTheOppositeSide) {
  // The strip's picture turns around, and each part is taken from where it
  // went, so every corner stays at its own corner.
  ASSERT_TRUE(m_renderer.Mirror());
  EXPECT_TRUE(m_renderer.IsMirrored());
  MemoryCanvas canvas = Paper({12, 12});
  m_renderer.Draw(CDC::FromHandle(canvas.dc()), CRect(0, 0, 12, 12));
  EXPECT_EQ(canvas.countPixels(kTopLeft, RECT{0, 0, 3, 3}), 9);
  EXPECT_EQ(canvas.countPixels(kBottomRight, RECT{9, 9, 12, 12}), 9);
  // Mirroring again turns the state back, so a caller has to check IsMirrored if it wants a given
  // state.
  ASSERT_TRUE(m_renderer.Mirror());
  EXPECT_FALSE(m_renderer.IsMirrored());
}

TEST_F(ControlRendererTest, RotatingTurnsThePictureAndTheMargins) {
  // Four different margins, so that each can be followed through the turn: left 3 becomes top, top
  // 2 becomes right, right 1 becomes bottom and bottom 4 becomes left.
  const CDovoControlRendererParams params(m_skin, CLR_DEFAULT, CRect(0, 0, 9, 9), CRect(3, 2, 1, 4), CRect(), CRect());
  ASSERT_TRUE(m_renderer.Create(params));
  ASSERT_TRUE(m_renderer.Rotate(TRUE));
  EXPECT_EQ(m_renderer.GetParams().m_rectCorners, CRect(4, 3, 2, 1)) << "the left margin becomes the top margin";
  MemoryCanvas canvas = Paper({9, 9});
  m_renderer.Draw(CDC::FromHandle(canvas.dc()), CRect(0, 0, 9, 9));
  EXPECT_TRUE(pixelIs(canvas, 8, 0, kTopLeft)) << "a clockwise turn takes the top left to the top right";
  EXPECT_TRUE(pixelIs(canvas, 0, 0, kBottomLeft));
}

TEST(ControlRendererStatesTest, StatesStackedInOneImageAreChosenByIndex) {
  // Two 6 x 6 states one under the other: grey framed red, then grey framed green.
  void* bits = nullptr;
  HBITMAP skin = CDovoDrawManager::CreateBitmap32(CSize(6, -12), &bits);
  DWORD* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 6; ++x) {
      // y % 6 repeats the same frame in both halves, so the inner pixels are at x 2 and 3, in rows
      // 2 and 3 and rows 8 and 9.
      const bool edge = x < 2 || x >= 4 || y % 6 < 2 || y % 6 >= 4;
      const COLORREF c = edge ? kSide : (y < 6 ? RGB(220, 0, 0) : RGB(0, 220, 0));
      pixels[y * 6 + x] = CDovoDrawManager::PixelWord(c) | 0xFF000000;
    }
  }
  CDovoControlRenderer renderer;
  ASSERT_TRUE(renderer.Create(
      CDovoControlRendererParams(skin, CLR_DEFAULT, CRect(0, 0, 6, 6), CRect(2, 2, 2, 2), CRect(), CRect())));
  ::DeleteObject(skin);
  // The bitmap counts as one image although it holds two states; the index passed to Draw picks
  // the state inside it.
  ASSERT_EQ(renderer.GetImages().GetCount(), 1);
  for (UINT state : {0u, 1u}) {
    MemoryCanvas canvas = Paper({20, 10});
    renderer.Draw(CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 10), state);
    EXPECT_TRUE(pixelIs(canvas, 10, 5, state == 0 ? RGB(220, 0, 0) : RGB(0, 220, 0))) << state;
    EXPECT_TRUE(pixelIs(canvas, 0, 0, kSide)) << state;
    EXPECT_TRUE(pixelIs(canvas, 19, 9, kSide)) << state;
  }
}

TEST(ControlRendererEmptyTest, AResourceThatDoesNotLoadIsAFailure) {
  CDovoControlRenderer renderer;
  CDovoControlRendererParams params(L"NO_SUCH_SKIN", CRect(0, 0, 6, 6), CRect(2, 2, 2, 2), CRect(), CRect());
  EXPECT_FALSE(renderer.Create(params));
  EXPECT_EQ(renderer.GetImages().GetCount(), 0);
}

// Parameters that name no bitmap and no resource are not an error, unlike a resource that fails to
// load. Drawing then leaves all 20 * 20 = 400 pixels as they were.
TEST(ControlRendererEmptyTest, NoResourceGivesTrueAndDrawsNothing) {
  CDovoControlRenderer renderer;
  EXPECT_TRUE(renderer.Create(CDovoControlRendererParams()));
  MemoryCanvas canvas = Paper({20, 20});
  renderer.Draw(CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 20));
  EXPECT_EQ(canvas.countPixels(kPaper, RECT{0, 0, 20, 20}), 400);
}

// Marks two opposite corners of a 3 x 2 bitmap and follows them. Clockwise, (x, y) moves to (1 -
// y, x), so (0, 0) goes to (1, 0) and (2, 1) to (0, 2). The other way it moves to (y, 2 - x),
// which swaps the two targets.
TEST(RotateBitmapTest, QuarterTurnsOfEveryDepth) {
  for (int bits : {24, 32}) {
    void* pixels = nullptr;
    HBITMAP source = bits == 32 ? CDovoDrawManager::CreateBitmap32(CSize(3, 2), &pixels)
                                : CDovoDrawManager::CreateBitmap24(CSize(3, 2), &pixels);
    HDC dc = ::CreateCompatibleDC(nullptr);
    // The old bitmap is put back before a marked or turned bitmap is used elsewhere or deleted,
    // because GDI allows a bitmap in only one device context at a time.
    HGDIOBJ old = ::SelectObject(dc, source);
    ::SetPixelV(dc, 0, 0, kTopLeft);
    ::SetPixelV(dc, 2, 1, kBottomRight);
    ::SelectObject(dc, old);
    for (BOOL clockwise : {TRUE, FALSE}) {
      HBITMAP turned = CDovoDrawManager::RotateBitmap(source, clockwise);
      ASSERT_NE(turned, nullptr);
      BITMAP info = {};
      ::GetObject(turned, sizeof(info), &info);
      EXPECT_EQ(info.bmWidth, 2);
      EXPECT_EQ(info.bmHeight, 3);
      EXPECT_EQ(info.bmBitsPixel, bits);
      old = ::SelectObject(dc, turned);
      EXPECT_EQ(::GetPixel(dc, clockwise ? 1 : 0, clockwise ? 0 : 2), kTopLeft) << bits << " " << clockwise;
      EXPECT_EQ(::GetPixel(dc, clockwise ? 0 : 1, clockwise ? 2 : 0), kBottomRight) << bits << " " << clockwise;
      ::SelectObject(dc, old);
      ::DeleteObject(turned);
    }
    ::DeleteDC(dc);
    ::DeleteObject(source);
  }
  EXPECT_EQ(CDovoDrawManager::RotateBitmap(nullptr, TRUE), nullptr);
}

// A depth of 5 gives a spot of 2 * 5 + 1 = 11 pixels each way. Comparing the bitmap handle shows
// whether the second Create rebuilt it. A depth of 0 is refused, and so is the Create that takes
// plain renderer parameters.
TEST(ShadowRendererTest, RebuildsOnlyOnChangeAndRefusesNoDepth) {
  CDovoShadowRenderer shadow;
  ASSERT_TRUE(shadow.Create(5, RGB(0, 0, 0), 100, 50, FALSE, 1.0, 0.25));
  const HBITMAP spot = shadow.GetImages().GetImageWell();
  EXPECT_EQ(shadow.GetImages().GetImageSize(), CSize(11, 11));
  EXPECT_TRUE(shadow.Create(5, RGB(0, 0, 0), 100, 50, FALSE, 1.0, 0.25));
  EXPECT_EQ(shadow.GetImages().GetImageWell(), spot) << "unchanged arguments keep the spot";
  EXPECT_FALSE(shadow.Create(0, RGB(0, 0, 0), 100, 50, FALSE, 1.0, 0.25));
  EXPECT_FALSE(shadow.Create(CDovoControlRendererParams()));
}

TEST(ShadowRendererTest, DrawsOnlyTheLowerRightParts) {
  CDovoShadowRenderer shadow;
  ASSERT_TRUE(shadow.Create(4, RGB(0, 0, 0), 0, 100, FALSE, 1.0, 1.0));
  MemoryCanvas canvas = Paper({40, 30});
  shadow.DrawFrame(CDC::FromHandle(canvas.dc()), CRect(0, 0, 40, 30));
  EXPECT_TRUE(pixelIs(canvas, 1, 15, kPaper)) << "no left side";
  EXPECT_TRUE(pixelIs(canvas, 20, 1, kPaper)) << "no top side";
  EXPECT_NE(canvas.pixel(38, 15), kPaper) << "the right side";
  EXPECT_NE(canvas.pixel(20, 28), kPaper) << "the bottom side";
}

// The right-to-left switch is static and affects every later test. It is therefore turned off
// before the first assertion that can end this one, and the result of Create is kept in a variable
// until then.
TEST(ShadowRendererTest, RightToLeftShadowsFallToTheLeft) {
  CDovoToolBarImages::EnableRTL(TRUE);
  CDovoShadowRenderer shadow;
  const BOOL created = shadow.Create(4, RGB(0, 0, 0), 0, 100, FALSE, 1.0, 1.0);
  MemoryCanvas canvas = Paper({40, 30});
  shadow.DrawFrame(CDC::FromHandle(canvas.dc()), CRect(0, 0, 40, 30));
  CDovoToolBarImages::EnableRTL(FALSE);
  ASSERT_TRUE(created);
  EXPECT_NE(canvas.pixel(1, 15), kPaper) << "the left side";
  EXPECT_TRUE(pixelIs(canvas, 38, 15, kPaper)) << "no right side";
  EXPECT_NE(canvas.pixel(20, 28), kPaper) << "the bottom side";
}

// The return value of a shadow's CopyTo does not tell whether anything was copied: it is FALSE,
// yet the image and the corners arrive in the target. Copying a renderer onto itself is refused.
TEST(ShadowRendererTest, CopiesBetweenKinds) {
  HBITMAP skin = NinePartSkin();
  CDovoControlRenderer plain;
  ASSERT_TRUE(plain.Create(
      CDovoControlRendererParams(skin, CLR_DEFAULT, CRect(0, 0, 9, 9), CRect(3, 3, 3, 3), CRect(), CRect())));
  ::DeleteObject(skin);
  CDovoShadowRenderer shadow;
  EXPECT_TRUE(plain.CopyTo(shadow));
  EXPECT_EQ(shadow.GetImages().GetCount(), 1);
  CDovoControlRenderer other;
  EXPECT_FALSE(shadow.CopyTo(other)) << "a shadow copies into a plain renderer and still says no";
  EXPECT_EQ(other.GetImages().GetCount(), 1);
  EXPECT_EQ(other.GetParams().m_rectCorners, CRect(3, 3, 3, 3));
  EXPECT_FALSE(plain.CopyTo(plain));
}

}  // namespace
