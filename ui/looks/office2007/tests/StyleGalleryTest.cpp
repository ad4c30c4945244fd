/*
 * Draws a sheet of sample skins and image strips for each style, checks it and saves it as a PNG.
 * For each style the test makes the look current, fills a canvas with that style's bar face and
 * lets DrawStyle pass the skins to a Gallery. The Gallery places the cells from left to right,
 * wraps them into rows and records the area each element covers. The test then looks for drawn
 * pixels in those areas, and keeps a copy of each picture to compare the styles at the end.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using StyleGalleryTest = RealStyleFixture;

constexpr int kWidth = 720;
constexpr int kHeight = 640;
constexpr int kGap = 6;

// Lays the elements out in rows, each every frame of one skin or every picture of one strip.
class Gallery {
 public:
  explicit Gallery(CDC& dc) : m_dc(dc) {}

  // Opens a null area for the new element first, because Place extends the last one in the list.
  // Ending the row afterwards makes the next element start at the left margin.
  void Skin(CDovoControlRenderer& skin, CSize cell) {
    const int frames = skin.GetFrameCount();
    m_elements.emplace_back();
    for (int frame = 0; frame < frames; ++frame) skin.Draw(&m_dc, Place(cell), frame);
    NextRow(cell.cy);
  }

  void Strip(CDovoToolBarImages& strip) {
    const CSize cell = strip.GetImageSize();
    m_elements.emplace_back();
    for (int index = 0; index < strip.GetCount(); ++index) strip.DrawEx(&m_dc, Place(cell), index);
    NextRow(cell.cy);
  }

  // The area of each element, for the check that something was drawn in it:
  // some frames, such as a tab at rest, are empty by design.
  const std::vector<CRect>& Elements() const { return m_elements; }

 private:
  CRect Place(CSize cell) {
    // Cells 24 wide start at 6, 36 and so on up to 666, so 23 fit in a row; the next would end at
    // 720, past the limit of 714, and wraps.
    if (m_x + cell.cx > kWidth - kGap) NextRow(cell.cy);
    const CRect rect(CPoint(m_x, m_y), cell);
    CRect& element = m_elements.back();
    // The area grows to the bounding box of the element's cells, including those on wrapped rows.
    element = element.IsRectNull() ? rect : element | rect;
    m_x += cell.cx + kGap;
    m_rowHeight = std::max(m_rowHeight, static_cast<int>(cell.cy));
    return rect;
  }

  void NextRow(int height) {
    // The passed height counts when no cell was placed, so an element without frames still takes
    // up a row.
    m_y += std::max(m_rowHeight, height) + kGap;
    m_x = kGap;
    m_rowHeight = 0;
  }

  CDC& m_dc;
  std::vector<CRect> m_elements;
  int m_x = kGap;
  int m_y = kGap;
  int m_rowHeight = 0;
};

// The order of the calls fixes the layout, so the position in a failure message leads back to the
// element.
void DrawStyle(CDovoVisualManager2007& look, Gallery& gallery) {
  gallery.Skin(look.m_ctrlMainBorderCaption, {400, 30});
  gallery.Skin(look.m_ctrlMainBorder, {200, 60});
  gallery.Skin(look.m_ctrlSysBtnBack[0], {26, 22});
  for (CDovoToolBarImages* glyph : {&look.m_imgSysBtnMinimize[0], &look.m_imgSysBtnMaximize[0],
                                    &look.m_imgSysBtnRestore[0], &look.m_imgSysBtnClose[0]}) {
    gallery.Strip(*glyph);
  }
  gallery.Skin(look.m_ctrlToolBarBtn, {24, 24});
  gallery.Skin(look.m_ctrlMenuItemBack, {140, 22});
  gallery.Skin(look.m_ctrlMenuHighlighted[0], {140, 22});
  gallery.Strip(look.m_imgMenuItemMarkerC);
  gallery.Strip(look.m_imgMenuItemMarkerR);
  gallery.Skin(look.m_ctrlTab3D[0], {70, 22});
  gallery.Skin(look.m_ctrlScrollBar_Back[0][0], {160, 17});
  gallery.Skin(look.m_ctrlScrollBar_Item[0][0], {17, 17});
  gallery.Skin(look.m_ctrlScrollBar_ThumbBack[0][0], {50, 17});
  gallery.Skin(look.m_ctrlStatusBarBack, {400, 22});
  gallery.Strip(look.m_imgStatusBarSizeBox);
  gallery.Skin(look.m_ctrlRibbonBtnPush, {75, 23});
  gallery.Skin(look.m_ctrlRibbonProgressBack, {160, 14});
  gallery.Skin(look.m_ctrlRibbonProgressNormal, {100, 14});
}

// Each style's main elements from its own skins, saved for a person to look
// at; the test asks that each element shows and that the four styles differ.
TEST_F(StyleGalleryTest, DrawsEachStyleFromItsOwnSkins) {
  std::vector<std::vector<std::uint32_t>> pictures;
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.name);
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    ASSERT_TRUE(look->m_bLoaded);
    wintest::MemoryCanvas canvas({kWidth, kHeight});
    ASSERT_TRUE(canvas.valid());
    CDC& dc = *CDC::FromHandle(canvas.dc());
    // Read after MakeCurrent, since loading a style changes the bar face.
    const COLORREF background = dovoGlobalData.m_colorBarFace;
    dc.FillSolidRect(0, 0, kWidth, kHeight, background);
    Gallery gallery(dc);
    DrawStyle(*look, gallery);
    ASSERT_FALSE(gallery.Elements().empty());
    for (const CRect& element : gallery.Elements()) {
      EXPECT_LE(element.bottom, kHeight) << "the gallery outgrew its picture";
      // An element without frames keeps a null area, and no count is below 0, so an empty skin
      // fails here too.
      EXPECT_LT(canvas.countPixels(background, element), element.Width() * element.Height())
          << "nothing drawn at " << element.left << ", " << element.top;
    }
    const std::uint32_t* bits = canvas.bits();
    // Copied because the canvas and its bits end with this pass of the loop.
    pictures.emplace_back(bits, bits + kWidth * kHeight);
    EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/gallery-") + style.name + ".png"));
  }
  // Starting b after a compares each pair once: four styles make six comparisons.
  for (size_t a = 0; a < pictures.size(); ++a) {
    for (size_t b = a + 1; b < pictures.size(); ++b) EXPECT_NE(pictures[a], pictures[b]) << a << " and " << b;
  }
}

}  // namespace
