/*
 * Checks the cache that renders a skin once per size and then draws the stored frames. The helpers
 * build a skin whose ends and middles have plain, distinct colours, so that a pixel read back
 * tells which part and which state it came from. The tests follow an entry from Cache, which
 * returns its index, through Get to the item's Draw and DrawY, and compare the result with the
 * renderer's own drawing or with a row of letters. Mirrored renderers and entries that end up
 * without frames are covered too.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoControlRenderer.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoBitmapCache.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

using wintest::MemoryCanvas;

constexpr COLORREF kPaper = RGB(255, 255, 255), kLeftEnd = RGB(200, 0, 0), kRightEnd = RGB(0, 200, 0);
constexpr COLORREF kMiddles[] = {RGB(0, 0, 200), RGB(30, 140, 160), RGB(120, 60, 10)};
constexpr int kFrames = 3;

// Three 9 x 9 states stacked in one bitmap: three red columns on the left,
// three green ones on the right and a middle of each state's own colour.
HBITMAP StackedSkin() {
  void* bits = nullptr;
  // The negative height asks for a top-down bitmap: row 0 comes first in memory, so y / 9 counts
  // the states from the top and rows 9 to 17 belong to state 1.
  HBITMAP bitmap = CDovoDrawManager::CreateBitmap32(CSize(9, -9 * kFrames), &bits);
  DWORD* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < 9 * kFrames; ++y) {
    for (int x = 0; x < 9; ++x) {
      const COLORREF c = x < 3 ? kLeftEnd : x >= 6 ? kRightEnd : kMiddles[y / 9];
      // The top byte is the alpha, set to opaque so that the colours arrive unblended.
      pixels[y * 9 + x] = CDovoDrawManager::PixelWord(c) | 0xFF000000;
    }
  }
  return bitmap;
}

// The corners of 3 match the three red and three green columns. The bitmap is deleted right after
// Create, so the tests rely on the renderer not needing the handle any longer.
BOOL CreateSkin(CDovoControlRenderer& renderer, const CRect& image = CRect(0, 0, 9, 9)) {
  HBITMAP skin = StackedSkin();
  const BOOL created =
      renderer.Create(CDovoControlRendererParams(skin, CLR_DEFAULT, image, CRect(3, 3, 3, 3), CRect(), CRect()));
  ::DeleteObject(skin);
  return created;
}

MemoryCanvas Paper(SIZE size) {
  MemoryCanvas canvas(size);
  CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, size.cx, size.cy, kPaper);
  return canvas;
}

// One letter per pixel of a row: L left end, R right end, M the middle of
// frame 1, . paper, ? anything else.
std::string RowLetters(const MemoryCanvas& canvas, int y) {
  // The colours are compared exactly, so a pixel blended while stretching shows up as a question
  // mark.
  std::string letters;
  for (int x = 0; x < canvas.size().cx; ++x) {
    const COLORREF c = canvas.pixel(x, y);
    letters += c == kLeftEnd ? 'L' : c == kRightEnd ? 'R' : c == kMiddles[1] ? 'M' : c == kPaper ? '.' : '?';
  }
  return letters;
}

TEST(BitmapCacheTest, KeepsOneEntryPerSizeUntilCleared) {
  CDovoControlRenderer renderer;
  ASSERT_TRUE(CreateSkin(renderer));
  CDovoBitmapCache cache;
  EXPECT_EQ(cache.FindIndex(CSize(20, 12)), -1);
  EXPECT_EQ(cache.Cache(CSize(20, 12), renderer), 0);
  // A size already present gives -1 and not its index, so a caller who wants the existing entry
  // has to ask FindIndex.
  EXPECT_EQ(cache.Cache(CSize(20, 12), renderer), -1) << "a size is made once";
  // The same numbers swapped make a second entry: width and height both count.
  EXPECT_EQ(cache.Cache(CSize(12, 20), renderer), 1);
  EXPECT_EQ(cache.CacheY(30, renderer), 2);
  EXPECT_EQ(cache.FindIndex(CSize(9, 30)), 2) << "CacheY takes the width of the renderer's image";
  EXPECT_EQ(cache.FindIndex(CSize(20, 12)), 0);
  EXPECT_EQ(cache.CacheY(30, renderer), -1);
  EXPECT_NE(cache.Get(2), nullptr);
  EXPECT_EQ(cache.Get(3), nullptr);
  EXPECT_EQ(cache.Get(-1), nullptr);

  cache.Clear();
  EXPECT_EQ(cache.FindIndex(CSize(20, 12)), -1);
  EXPECT_EQ(cache.Get(0), nullptr);
  EXPECT_EQ(cache.Cache(CSize(12, 20), renderer), 0) << "a cleared cache makes its entries again";
}

TEST(BitmapCacheTest, EveryFrameLooksAsTheRendererDrawsIt) {
  CDovoControlRenderer renderer;
  ASSERT_TRUE(CreateSkin(renderer));
  CDovoBitmapCache cache;
  const CSize size(17, 11);
  // The cache is new, so Cache returns a real index. A -1 would make Get return null, which the
  // assertion catches.
  CDovoBitmapCache::CBitmapCacheItem* item = cache.Get(cache.Cache(size, renderer));
  ASSERT_NE(item, nullptr);
  for (int frame = 0; frame < kFrames; ++frame) {
    MemoryCanvas direct = Paper(size);
    renderer.Draw(CDC::FromHandle(direct.dc()), CRect(CPoint(0, 0), size), frame);
    MemoryCanvas cached = Paper(size);
    item->Draw(CDC::FromHandle(cached.dc()), 0, 0, frame);
    EXPECT_TRUE(SamePixels(cached, direct)) << "frame " << frame;
    // At 17 x 11 the corners of 3 leave columns 3 to 13 and rows 3 to 7 as the middle, where the
    // colour tells the frames apart.
    EXPECT_EQ(cached.pixel(8, 5), kMiddles[frame]) << "frame " << frame;
  }
  MemoryCanvas beyond = Paper({30, 20});
  item->Draw(CDC::FromHandle(beyond.dc()), 5, 4, kFrames);
  EXPECT_EQ(beyond.countPixels(kPaper, RECT{0, 0, 30, 20}), 600) << "no frame past the last";
  MemoryCanvas placed = Paper({30, 20});
  item->Draw(CDC::FromHandle(placed.dc()), 5, 4, 1);
  // 17 * 11 = 187 pixels lose the paper colour, which does not occur in the skin, and 413 keep it.
  EXPECT_EQ(placed.countPixels(kPaper, RECT{0, 0, 30, 20}), 600 - size.cx * size.cy) << "drawn at its own size";
  EXPECT_EQ(placed.pixel(5, 4), kLeftEnd);
}

TEST(BitmapCacheTest, AMirroredRendererGivesTheSameFramesAndStaysMirrored) {
  CDovoControlRenderer plain, mirrored;
  ASSERT_TRUE(CreateSkin(plain));
  ASSERT_TRUE(CreateSkin(mirrored));
  ASSERT_TRUE(mirrored.Mirror());
  CDovoBitmapCache plainCache, mirroredCache;
  const CSize size(20, 12);
  CDovoBitmapCache::CBitmapCacheItem* plainItem = plainCache.Get(plainCache.Cache(size, plain));
  CDovoBitmapCache::CBitmapCacheItem* mirroredItem = mirroredCache.Get(mirroredCache.Cache(size, mirrored));
  ASSERT_NE(plainItem, nullptr);
  ASSERT_NE(mirroredItem, nullptr);
  EXPECT_TRUE(mirrored.IsMirrored());
  for (int frame = 0; frame < kFrames; ++frame) {
    MemoryCanvas fromPlain = Paper(size), fromMirrored = Paper(size);
    plainItem->Draw(CDC::FromHandle(fromPlain.dc()), 0, 0, frame);
    mirroredItem->Draw(CDC::FromHandle(fromMirrored.dc()), 0, 0, frame);
    EXPECT_TRUE(SamePixels(fromPlain, fromMirrored)) << "frame " << frame;
    // Draw shows the red end on the left although the renderer is mirrored: the frames are stored
    // unmirrored. DrawY is what swaps the ends, as the slice cases show.
    EXPECT_EQ(fromMirrored.pixel(0, 6), kLeftEnd) << "frame " << frame;
  }
}

struct SliceCase {
  bool mirrored;
  int width;
  // Widths of the end slices as seen in the destination. For 18 wide with ends 2 and 4 the frame
  // splits into LL, LMMMMM and MRRR, and the middle 6 columns stretch to 12. Mirrored, the slices
  // change places without being flipped: RR, then MMMMMR doubled, then LLLM. If the ends do not
  // fit, the right one keeps its width and the left one is cut, so 4 wide gives LRRR.
  int leftWidth;
  int rightWidth;
  const char* row;  // row 6 of the destination, drawn with frame 1
};

// The cached frame is 12 wide: LLLMMMMMMRRR.
const SliceCase kSliceCases[] = {
    {false, 20, 3, 3, "LLLMMMMMMMMMMMMMMRRR"},
    {false, 18, 2, 4, "LLLLMMMMMMMMMMMRRR"},
    {false, 24, 0, 0, "LLLLLLMMMMMMMMMMMMRRRRRR"},
    {false, 19, 5, 0, "LLLMMMMMMMMMMRRRRRR"},
    {false, 4, 3, 3, "LRRR"},
    {true, 20, 3, 3, "RRRMMMMMMMMMMMMMMLLL"},
    {true, 18, 2, 4, "RRMMMMMMMMMMRRLLLM"},
    {true, 5, 3, 3, "RRLLL"},
};

TEST(BitmapCacheTest, DrawYKeepsTheEndsAndStretchesTheMiddle) {
  for (const SliceCase& c : kSliceCases) {
    CDovoControlRenderer renderer;
    ASSERT_TRUE(CreateSkin(renderer));
    if (c.mirrored) {
      ASSERT_TRUE(renderer.Mirror());
    }
    CDovoBitmapCache cache;
    CDovoBitmapCache::CBitmapCacheItem* item = cache.Get(cache.Cache(CSize(12, 12), renderer));
    ASSERT_NE(item, nullptr);
    // A border of one pixel of paper around the target shows paint that leaves it. It also moves
    // row 6 of the destination to row 7 of the canvas.
    MemoryCanvas canvas = Paper({c.width + 2, 14});
    item->DrawY(CDC::FromHandle(canvas.dc()), CRect(1, 1, c.width + 1, 13), c.leftWidth, c.rightWidth, 1);
    EXPECT_EQ(RowLetters(canvas, 7), std::string(".") + c.row + ".")
        << (c.mirrored ? "mirrored " : "") << c.width << " wide, ends " << c.leftWidth << " and " << c.rightWidth;
    EXPECT_EQ(RowLetters(canvas, 0), std::string(c.width + 2, '.'));
  }
}

TEST(BitmapCacheTest, AnEntryWithoutFramesDrawsNothing) {
  CDovoControlRenderer empty, flat, skin;
  ASSERT_TRUE(empty.Create(CDovoControlRendererParams()));
  // The image rectangle has no height, so there is nothing to render although the bitmap itself is
  // valid.
  ASSERT_TRUE(CreateSkin(flat, CRect(0, 0, 9, 0)));
  ASSERT_TRUE(CreateSkin(skin));
  const struct {
    const char* name;
    CDovoControlRenderer* renderer;
    CSize size;
  } cases[] = {
      {"a renderer without an image", &empty, CSize(20, 12)},
      {"an image rectangle without height", &flat, CSize(20, 12)},
      {"a size without height", &skin, CSize(20, 0)},
  };
  for (const auto& c : cases) {
    CDovoBitmapCache cache;
    CDovoBitmapCache::CBitmapCacheItem* item = cache.Get(cache.Cache(c.size, *c.renderer));
    // An entry has to exist even without frames, since callers pass the index from Cache on to
    // Get. Its drawing calls then leave the 20 * 12 = 240 pixels as they were.
    ASSERT_NE(item, nullptr) << c.name << ": the size is still cached";
    MemoryCanvas canvas = Paper({20, 12});
    item->Draw(CDC::FromHandle(canvas.dc()), 0, 0, 0);
    item->DrawY(CDC::FromHandle(canvas.dc()), CRect(0, 0, 20, 12), 3, 3, 0);
    EXPECT_EQ(canvas.countPixels(kPaper, RECT{0, 0, 20, 12}), 240) << c.name;
  }
}

}  // namespace
