/*
 * Checks how the look paints check and radio marks in ribbon menus and which colour it answers for
 * a hyperlink's text. Marks are drawn twice, once through the look and once straight from an image
 * strip, and the two canvases are compared pixel by pixel. Links draw nothing: the test gives each
 * colour field its own red value, places a link and sees which value comes back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"
#include "ui/ribbon/CDovoRibbonHyperlink.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

using RibbonMarksAndLinksTest = RealStyleFixture;

constexpr SIZE kCanvas = {40, 40};
const CRect kBox(4, 4, 36, 36);

// Runs one draw between two snapshots of the DC, so a drawing method that leaves the DC changed
// fails here even when its pixels are right.
void Paint(wintest::MemoryCanvas& canvas, const std::function<void(CDC*)>& draw) {
  CDC& dc = *CDC::FromHandle(canvas.dc());
  const DcSnapshot before(dc);
  draw(&dc);
  EXPECT_TRUE(DcSnapshot(dc) == before);
}

TEST_F(RibbonMarksAndLinksTest, MenuMarksAreTheFirstImageOfTheirStripCentredOrStretchedWhenScaled) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  ASSERT_GT(look->m_imgMenuItemMarkerC.GetCount(), 0);
  ASSERT_GT(look->m_imgMenuItemMarkerR.GetCount(), 0);
  CDovoRibbonHyperlink element;
  struct Case {
    BOOL radio;
    double scale;
  };
  const double saved = dovoGlobalData.m_dpiScale;
  const BOOL savedScaling = dovoGlobalData.m_scaleImagesByDpi;
  for (const Case& c : {Case{FALSE, 1.0}, Case{TRUE, 1.0}, Case{FALSE, 2.0}, Case{TRUE, 1.5}}) {
    // These globals hold for the draws alone. They are put back before the comparison, and nothing
    // in between returns early, so later tests don't see them.
    dovoGlobalData.m_scaleImagesByDpi = TRUE;
    dovoGlobalData.m_dpiScale = c.scale;
    wintest::MemoryCanvas drawn(kCanvas), expected(kCanvas), other(kCanvas);
    Paint(drawn, [&](CDC* dc) {
      if (c.radio) {
        look->OnDrawRibbonRadioButtonMark(dc, &element, kBox, FALSE, FALSE, FALSE);
      } else {
        look->OnDrawRibbonCheckBoxMark(dc, &element, kBox, FALSE, FALSE, FALSE);
      }
    });
    CDovoToolBarImages& marks = c.radio ? look->m_imgMenuItemMarkerR : look->m_imgMenuItemMarkerC;
    CDovoToolBarImages& otherMarks = c.radio ? look->m_imgMenuItemMarkerC : look->m_imgMenuItemMarkerR;
    CRect box = kBox;
    // At scale 1 the image is centred in the full box. At other scales it is stretched over the
    // box less 5 pixels a side, so 4..36 becomes 9..31, 22 pixels wide.
    const int align = c.scale == 1.0 ? 1 : 3;
    if (c.scale != 1.0) box.DeflateRect(5, 5);
    marks.DrawEx(CDC::FromHandle(expected.dc()), box, 0, align, align);
    // Counter-check with the other mark's strip: if both strips looked alike, a wrong choice would
    // go unnoticed.
    otherMarks.DrawEx(CDC::FromHandle(other.dc()), box, 0, align, align);
    dovoGlobalData.m_dpiScale = saved;
    dovoGlobalData.m_scaleImagesByDpi = savedScaling;
    EXPECT_TRUE(SamePixels(drawn, expected)) << c.radio << " at " << c.scale;
    EXPECT_FALSE(SamePixels(drawn, other)) << c.radio << " at " << c.scale;
  }
}

TEST_F(RibbonMarksAndLinksTest, HyperlinksTakeTheStatusBarColoursOnlyOutsideItsExtendedArea) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_clrRibbonHyperlinkInactive = RGB(1, 0, 0);
  look->m_clrRibbonHyperlinkActive = RGB(2, 0, 0);
  look->m_clrRibbonStatusbarHyperlinkInactive = RGB(3, 0, 0);
  look->m_clrRibbonStatusbarHyperlinkActive = RGB(4, 0, 0);
  struct Case {
    const char* name;
    BOOL onStatusBar, extended, hot, statusColours;
    COLORREF expected;
  };
  const Case cases[] = {
      {"ribbon", FALSE, FALSE, FALSE, TRUE, RGB(1, 0, 0)},
      {"ribbon, hot", FALSE, FALSE, TRUE, TRUE, RGB(2, 0, 0)},
      {"status bar", TRUE, FALSE, FALSE, TRUE, RGB(3, 0, 0)},
      {"status bar, hot", TRUE, FALSE, TRUE, TRUE, RGB(4, 0, 0)},
      {"extended area", TRUE, TRUE, TRUE, TRUE, RGB(2, 0, 0)},
      {"status bar, style without its colours", TRUE, FALSE, TRUE, FALSE, RGB(2, 0, 0)},
  };
  for (const Case& c : cases) {
    // CLR_NONE in the inactive colour alone switches the status bar colours off: the last case is
    // hot and expects 2, though the active status bar colour is still 4.
    look->m_clrRibbonStatusbarHyperlinkInactive = c.statusColours ? RGB(3, 0, 0) : CLR_NONE;
    // The bar owns the links added to it.
    CDovoRibbonStatusBar statusBar;
    auto owned = std::make_unique<CDovoRibbonHyperlink>();
    CDovoRibbonHyperlink* link = owned.get();
    link->m_bIsHighlighted = c.hot;
    if (c.extended) {
      statusBar.AddExtendedElement(owned.release(), L"link");
    } else if (c.onStatusBar) {
      statusBar.AddElement(owned.release(), L"link");
    }
    EXPECT_EQ(look->GetRibbonHyperlinkTextColor(link), c.expected) << c.name;
  }
  // A disabled link, and a style without link colours, take the classic colours.
  CDovoRibbonHyperlink disabled;
  disabled.m_bIsDisabled = TRUE;
  // The ribbon link colours are still set here, so being disabled has to win over them.
  EXPECT_EQ(look->GetRibbonHyperlinkTextColor(&disabled), look->GetDisabledTextColor());
  look->m_clrRibbonHyperlinkInactive = CLR_NONE;
  CDovoRibbonHyperlink plain;
  EXPECT_EQ(look->GetRibbonHyperlinkTextColor(&plain), dovoGlobalData.m_colorLink);
}

}  // namespace
