/*
 * Draws galleries into memory bitmaps and checks single pixels and pixel counts. SwatchGallery
 * paints every icon in a colour that follows from its index, so a pixel tells which icon was drawn
 * there. The first test draws a gallery in place, the second the panel of its drop-down. Both must
 * measure and lay out before drawing, because the rectangles they probe come from that layout. The
 * pictures are also saved as PNG files.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

constexpr int kIcon = 32;
constexpr int kCell = kIcon + 8;

// Red rises by 17 for each index, so the tests' twelve icons all differ; blue wraps, as in 3 * 90
// = 270, which gives 14. Index 12 is the last that fits: at 13 red would be 261, more than a byte.
COLORREF Swatch(int index) { return RGB(40 + 17 * index, 200 - 13 * index, (index * 90) % 256); }

// Draws each icon as a swatch of its own colour, as a colour gallery would.
class SwatchGallery : public CDovoRibbonPaletteButton {
 public:
  explicit SwatchGallery(int icons)
      : CDovoRibbonPaletteButton(0x9401, L"Swatches", -1, -1, CSize(kIcon, kIcon), icons) {}

  void DrawIcon(CDC* pDC, const CRect& rectIcon, int nIconIndex, CDovoRibbonPaletteIcon* /*pIcon*/,
                COLORREF /*clrText*/) override {
    CRect swatch = rectIcon;
    // The rim of 6 pixels stays free, so that a probe 3 pixels inside a cell sees the cell's own
    // fill and not the swatch.
    swatch.DeflateRect(6, 6);
    pDC->FillSolidRect(swatch, Swatch(nIconIndex));
  }
};

TEST(RibbonGalleryDrawTest, TheGridShowsTheRowsInViewBesideItsSideButtons) {
  ribbontest::FixedTextMeasure measure;
  // Selections are static and outlive a gallery, so one left by an earlier test could show here.
  CDovoRibbonPaletteButton::ResetSelections();
  SwatchGallery gallery(12);
  ribbontest::ScreenDC screen;
  gallery.GetSize(screen.get());
  const int side = gallery.GetDropDownImageWidth() + 6;
  // Four columns and two rows: 4 * 40 = 160 plus the side buttons, by 2 * 40 + 8 = 88.
  gallery.SetRect(CRect(0, 0, 4 * kCell + side, 2 * kCell + 8));
  gallery.OnAfterChangeRect(screen.get());
  gallery.SelectItem(5);
  // The side buttons follow the twelve icons in the list, and the second of them moves one row
  // down. Three rows with two in view allow just this one step.
  gallery.OnClickPaletteIcon(dynamic_cast<CDovoRibbonPaletteIcon*>(gallery.GetIcons()[12 + 1]));

  wintest::MemoryCanvas canvas(CSize(gallery.GetRect().Width() + 4, gallery.GetRect().Height() + 4));
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, canvas.size().cx, canvas.size().cy, dovoGlobalData.m_colorFace);
  gallery.OnDraw(dc);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-gallery.png"));

  // One row down: icons 4 to 11 show, icon 4 first.
  for (int index = 0; index < 12; ++index) {
    const CRect rect = gallery.GetIcons()[static_cast<size_t>(index)]->GetRect();
    const BOOL shown = index >= 4;
    EXPECT_EQ(shown, !rect.IsRectEmpty()) << index;
    if (shown) {
      EXPECT_EQ(Swatch(index), canvas.pixel(rect.CenterPoint().x, rect.CenterPoint().y)) << index;
    }
  }
  // The selected cell is filled around its swatch; an unselected one is not.
  const CRect selected = gallery.GetIcons()[5]->GetRect();
  const CRect plain = gallery.GetIcons()[6]->GetRect();
  EXPECT_NE(dovoGlobalData.m_colorFace, canvas.pixel(selected.left + 3, selected.CenterPoint().y));
  EXPECT_EQ(dovoGlobalData.m_colorFace, canvas.pixel(plain.left + 3, plain.CenterPoint().y));
  // The side buttons draw their glyphs.
  for (size_t index = 12; index < gallery.GetIcons().size(); ++index) {
    const CRect button = gallery.GetIcons()[index]->GetRect();
    ASSERT_FALSE(button.IsRectEmpty()) << index;
    // A button filled with nothing but the face colour would count its whole area, so fewer such
    // pixels mean that something was drawn.
    EXPECT_LT(canvas.countPixels(dovoGlobalData.m_colorFace, button), button.Width() * button.Height()) << index;
  }
}

}  // namespace

namespace {

TEST(RibbonGalleryPopupDrawTest, ScrolledRowsStayOutOfTheExtraItemsAboveThem) {
  ribbontest::FixedTextMeasure measure;
  CDovoRibbonPaletteButton::ResetSelections();
  SwatchGallery gallery(8);
  // TRUE puts this item above the icons; the next one, without it, goes below them.
  gallery.AddSubItem(std::make_unique<CDovoRibbonButton>(0x9402, L"Clear Formatting"), -1, TRUE);
  gallery.AddSubItem(std::make_unique<CDovoRibbonButton>(0x9403, L"Apply Styles..."));
  ribbontest::ScreenDC screen;
  gallery.GetSize(screen.get());
  CDovoRibbonPanelMenuBar bar(&gallery);
  CDovoRibbonPanel* panel = bar.GetPanel();
  const CSize size(4 * kCell, 200);
  panel->Reposition(screen.get(), CRect(CPoint(0, 0), size));
  const CRect top = panel->m_rectMenuAreaTop;
  ASSERT_FALSE(top.IsRectEmpty());
  ASSERT_FALSE(panel->m_rectMenuAreaBottom.IsRectEmpty());
  // Half a row scrolled: the first row reaches up into the item above the grid.
  panel->ScrollGallery(kCell / 2);
  // The popup holds both extra items before the icons, wherever they are shown, so icon 0 is
  // element 2.
  const CRect first = panel->GetElement(2)->GetRect();  // after the two extra items
  // The swatch begins 6 pixels below the cell's top. Unless it reaches into the top area, the
  // count of zero below would prove nothing.
  ASSERT_LT(first.top + 6, top.bottom) << "the swatch reaches into the top area";

  wintest::MemoryCanvas canvas(size);
  CDC* dc = CDC::FromHandle(canvas.dc());
  dc->FillSolidRect(0, 0, size.cx, size.cy, dovoGlobalData.m_colorFace);
  panel->OnDraw(dc);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/ribbon-gallery-popup.png"));
  const CRect overlap(first.left + 6, first.top + 6, first.right - 6, top.bottom);
  EXPECT_EQ(0, canvas.countPixels(Swatch(0), overlap)) << "clipped at the top area";
  // Starts 2 pixels below the clipping edge and stays within the swatch, so every pixel must have
  // its colour. This shows that the icon was drawn and merely clipped.
  const CRect shown(first.left + 6, top.bottom + 2, first.right - 6, first.bottom - 6);
  EXPECT_EQ(shown.Width() * shown.Height(), canvas.countPixels(Swatch(0), shown));
}

}  // namespace
