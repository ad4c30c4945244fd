/*
 * Checks the borders the classic look draws for toolbox page buttons and for the tools on a page.
 * Each case sets the state on a button object, draws into a fixed rectangle and probes pixels at
 * its corners and just inside them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBoxButton.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using ClassicToolBoxTest = ClassicLookTest;

TEST_F(ClassicToolBoxTest, TheShownPagesButtonIsDitheredInsideItsEdge) {
  for (const UINT style : {0u, static_cast<UINT>(TBBS_CHECKED)}) {
    SCOPED_TRACE(style);
    CDovoToolbarButton button;
    button.m_nStyle = style;
    ClassicCanvas canvas;
    EXPECT_TRUE(m_look->OnDrawToolBoxPageButtonBorder(canvas.DC(), CRect(2, 2, 30, 20), &button));
    // An unchecked button still gets TRUE as its answer, although nothing is drawn.
    if (style == 0) {
      EXPECT_TRUE(canvas.IsBlank());
      continue;
    }
    // The rectangle ends at 30 and 20, so its last pixel is (29, 19). That outer ring stays paper,
    // and the dither begins one pixel further in.
    EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(2, 2));
    EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(29, 19));
    EXPECT_EQ(kLightBrush, canvas.At(3, 3));
    EXPECT_EQ(kLightBrush, canvas.At(28, 18));
  }
}

TEST_F(ClassicToolBoxTest, ASelectedToolIsSunkenAndAHotOneRaised) {
  const struct {
    const char* name;
    BOOL hot, selected;
    COLORREF topLeft, bottomRight;
  } cases[] = {
      {"idle", FALSE, FALSE, ClassicCanvas::kPaper, ClassicCanvas::kPaper},
      {"hot", TRUE, FALSE, kBarHighlight, kBarShadow},
      {"selected", FALSE, TRUE, kBarShadow, kBarHighlight},
      {"selected and hot", TRUE, TRUE, kBarShadow, kBarHighlight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoToolBoxButton tool;
    tool.m_bIsHot = c.hot;
    tool.m_bIsSelected = c.selected;
    ClassicCanvas canvas;
    EXPECT_TRUE(m_look->OnDrawToolBoxItemBorder(canvas.DC(), CRect(4, 4, 24, 24), &tool));
    EXPECT_EQ(c.topLeft, canvas.At(4, 4));
    // Row 22 is used because the corner pixel on row 23 is shared with the bottom edge, which has
    // the other colour.
    EXPECT_EQ(c.topLeft, canvas.At(4, 22));
    EXPECT_EQ(c.bottomRight, canvas.At(23, 23));
    EXPECT_EQ(c.bottomRight, canvas.At(23, 5));
    EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(5, 5));
  }
  EXPECT_EQ(kWindowText, m_look->GetToolBoxItemTextColor(nullptr));
}

}  // namespace
