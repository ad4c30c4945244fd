/*
 * Paints ribbon category and panel backgrounds on an in-memory canvas through the 2007 look and
 * checks what lands at chosen pixels. Each test takes the look from a FrameOracle, calls one of
 * its draw methods and hands single pixels back to the oracle, which decodes them into an image
 * name, a frame and a cell of that frame. Cells count from 0 at the top left over 4 in the middle
 * to 8 at the bottom right. A pixel without a skin decodes to an empty image name, and canvas that
 * nobody painted counts as black.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/SamePixels.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"

namespace {

constexpr SIZE kCanvas = {200, 120};
// Ten pixels of canvas stay free on each side, so the area's edges never coincide with the
// canvas's own.
const CRect kArea(10, 10, 190, 110);

// FromHandle may answer a temporary wrapper that does not own the DC and that MFC deletes in idle
// time, so use the pointer at once and don't store it.
CDC* Dc(wintest::MemoryCanvas& canvas) { return CDC::FromHandle(canvas.dc()); }

FrameOracle::Part At(const FrameOracle& oracle, const wintest::MemoryCanvas& canvas, int x, int y) {
  return oracle.Decode(canvas.pixel(x, y));
}

// The same category goes to two fresh canvases, and the pixels must agree, so a repeated draw may
// not differ from the first.
TEST(RibbonBackgroundLookTest, ACategoryBackgroundKeepsItsCornersWhenDrawnFromTheCache) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  struct Case {
    int contextColor;
    const char* image;
  };
  const Case cases[] = {{0, "RB_CAT_BACK"}, {5, "RB_CTX_B_CAT_BACK"}};
  CDovoRibbonBar bar;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.image);
    CDovoRibbonCategory category(&bar, test.contextColor);
    wintest::MemoryCanvas first(kCanvas), again(kCanvas);
    look->OnDrawRibbonCategoryTabsBackground(Dc(first), &category, kArea);
    look->OnDrawRibbonCategoryTabsBackground(Dc(again), &category, kArea);
    EXPECT_TRUE(SamePixels(first, again));
    EXPECT_EQ(At(oracle, first, kArea.left, kArea.top), (FrameOracle::Part{test.image, 0, 0}));
    // The right and bottom edges of a CRect are exclusive: the last pixel inside is (189, 109).
    EXPECT_EQ(At(oracle, first, kArea.right - 1, kArea.bottom - 1), (FrameOracle::Part{test.image, 0, 8}));
    EXPECT_EQ(At(oracle, first, kArea.CenterPoint().x, kArea.CenterPoint().y), (FrameOracle::Part{test.image, 0, 4}));
  }
}

// The context colour 3 is set as well, so the plain gradient flag has to win over a context skin.
TEST(RibbonBackgroundLookTest, APlainGradientCategoryTakesNoSkin) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  CDovoRibbonCategory category(nullptr, 3);
  category.m_bIsPlainGradient = TRUE;
  wintest::MemoryCanvas canvas(kCanvas);
  look->OnDrawRibbonCategoryTabsBackground(Dc(canvas), &category, kArea);
  EXPECT_EQ(At(oracle, canvas, kArea.left, kArea.top).image, "");
  // The empty image name would also fit an untouched canvas; a colour other than black proves that
  // something was painted.
  EXPECT_NE(canvas.pixel(kArea.left, kArea.top), RGB(0, 0, 0));
}

struct PanelCase {
  const char* name;
  int contextColor;
  BOOL highlighted, collapsed;
  const char* top;
  const char* bottom;  // empty: nothing drawn
  int frame;
};

TEST(RibbonBackgroundLookTest, APanelIsItsUpperPartAndItsCaptionStrip) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  // Four different colours, so the returned value tells which field the look took.
  look->m_clrRibbonPanelText = RGB(1, 0, 0);
  look->m_clrRibbonPanelTextHighlighted = RGB(2, 0, 0);
  look->m_clrRibbonContextPanelText = RGB(3, 0, 0);
  look->m_clrRibbonContextPanelTextHighlighted = RGB(4, 0, 0);
  const PanelCase cases[] = {
      {"plain", 0, FALSE, FALSE, "RB_PNL_BACK_T", "RB_PNL_BACK_B", 0},
      {"highlighted", 0, TRUE, FALSE, "RB_PNL_BACK_T", "RB_PNL_BACK_B", 1},
      {"context", 6, FALSE, FALSE, "RB_CTX_PNL_BACK_T", "RB_CTX_PNL_BACK_B", 0},
      {"context, highlighted", 6, TRUE, FALSE, "RB_CTX_PNL_BACK_T", "RB_CTX_PNL_BACK_B", 1},
      {"collapsed", 0, FALSE, TRUE, "", "", -1},
  };
  // Indexed by context first and highlight second. The collapsed panel draws nothing but still
  // answers RGB(1, 0, 0).
  const COLORREF texts[2][2] = {{RGB(1, 0, 0), RGB(2, 0, 0)}, {RGB(3, 0, 0), RGB(4, 0, 0)}};
  // The strip covers y 93 to 109, so the probes at 92 and 93 lie on either side of the border
  // between the two skins.
  const CRect caption(kArea.left, kArea.bottom - 17, kArea.right, kArea.bottom);
  CDovoRibbonBar bar;
  for (const PanelCase& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoRibbonCategory category(&bar, test.contextColor);
    CDovoRibbonPanel panel(L"Font", &category);
    panel.m_bIsHighlighted = test.highlighted;
    panel.m_bIsCollapsed = test.collapsed;
    wintest::MemoryCanvas canvas(kCanvas);
    EXPECT_EQ(look->OnDrawRibbonPanel(Dc(canvas), &panel, kArea, caption),
              texts[test.contextColor > 0][test.highlighted]);
    const int x = kArea.CenterPoint().x;
    EXPECT_EQ(At(oracle, canvas, x, caption.top - 1).image, test.top);
    EXPECT_EQ(At(oracle, canvas, x, caption.top).image, test.bottom);
    EXPECT_EQ(At(oracle, canvas, x, caption.top).frame, test.frame);
  }
}

TEST(RibbonBackgroundLookTest, AScenicPanelDrawsOnlyTheSeparatorAfterIt) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  // The panel ends at x 100, well inside the canvas, because the separator is drawn to the right
  // of the panel and not in it.
  const CRect panelRect(10, 10, 100, 110);
  struct Case {
    const char* name;
    BOOL noSeparator, collapsed;
    bool separator;
  };
  const Case cases[] = {{"separated", FALSE, FALSE, true},
                        {"last of its category", TRUE, FALSE, false},
                        {"collapsed", FALSE, TRUE, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoRibbonPanel panel(L"Font");
    panel.m_bScenicLook = TRUE;
    panel.m_bNoSeparator = test.noSeparator;
    panel.m_bIsCollapsed = test.collapsed;
    wintest::MemoryCanvas canvas(kCanvas);
    look->OnDrawRibbonPanel(Dc(canvas), &panel, panelRect, CRect(10, 93, 100, 110));
    const RECT strip = {panelRect.right, panelRect.top + 4, panelRect.right + 2, panelRect.bottom - 4};
    const RECT all = {0, 0, kCanvas.cx, kCanvas.cy};
    // The strip is 2 wide and 92 high (y 14 to 105), 184 pixels in all; those that are no longer
    // black were drawn.
    const int drawnInStrip = 2 * 92 - canvas.countPixels(RGB(0, 0, 0), strip);
    EXPECT_EQ(drawnInStrip > 0, test.separator);
    // No background: whatever was drawn lies in the strip.
    EXPECT_EQ(kCanvas.cx * kCanvas.cy - canvas.countPixels(RGB(0, 0, 0), all), drawnInStrip);
  }
}

TEST(RibbonBackgroundLookTest, TheApplicationMenuPanelReachesOutByTheMenuImageMargin) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  CDovoRibbonMainPanel panel;
  const CRect rect(30, 30, 150, 90);
  // Taken from the look and not fixed here. It must stay below 30, or the probe one pixel further
  // left would fall off the canvas.
  const int margin = look->GetMenuImageMargin();
  wintest::MemoryCanvas canvas(kCanvas);
  look->OnDrawRibbonPanel(Dc(canvas), &panel, rect, CRect());
  EXPECT_EQ(At(oracle, canvas, rect.left - margin, rect.top - margin), (FrameOracle::Part{"RB_PNL_MAIN", 0, 0}));
  EXPECT_EQ(At(oracle, canvas, rect.left - margin - 1, rect.top - margin).image, "");
}

}  // namespace
