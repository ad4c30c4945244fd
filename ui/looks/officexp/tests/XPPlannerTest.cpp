/*
 * Renders planner captions and the time line onto a ClassicCanvas and samples single pixels to
 * check their colours. Drawing goes through m_xp, the look supplied by the fixture, and the
 * returned text colour is checked along with the fill and edges. Captions that should match the
 * classic look are drawn a second time by a PlainClassicLook onto a reference canvas and compared
 * pixel by pixel.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewMonth.h"

namespace {

using XPPlannerTest = XPLookTest;

TEST_F(XPPlannerTest, TodaysCaptionIsTheHighlightWithABorderLine) {
  CDovoPlannerViewMonth month;
  // The border flag must make no difference to this caption: both passes expect the same pixels.
  for (BOOL noBorder : {FALSE, TRUE}) {
    SCOPED_TRACE(noBorder);
    ClassicCanvas canvas;
    const COLORREF text =
        m_xp->OnFillPlannerCaption(canvas.DC(), &month, CRect(0, 0, 30, 12), TRUE, TRUE, noBorder, TRUE);
    EXPECT_EQ(text, kBtnText);
    // The caption shrinks to (1, 1, 29, 11); its line runs along y = 11.
    EXPECT_EQ(canvas.At(0, 0), kPaper);
    EXPECT_EQ(canvas.At(1, 1), kHighlight);
    // CRect leaves out its right and bottom edges, so the shrunk caption ends at (28, 10) and the
    // line at y = 11 lies just below the fill.
    EXPECT_EQ(canvas.At(28, 10), kHighlight);
    EXPECT_EQ(canvas.At(1, 11), kHighlightBorder);
    EXPECT_EQ(canvas.At(28, 11), kHighlightBorder);
    EXPECT_EQ(canvas.At(29, 11), kPaper);
    EXPECT_EQ(canvas.At(29, 5), kPaper);
  }
}

TEST_F(XPPlannerTest, OtherCaptionsAreTheClassicOnes) {
  PlainClassicLook classic;
  CDovoPlannerViewMonth month;
  CDovoPlannerViewDay day;
  const struct {
    const char* name;
    CDovoPlannerView* view;
    BOOL selected, noBorder;
    COLORREF fill, text;
  } cases[] = {
      {"ordinary day view", &day, FALSE, FALSE, kFace, kBtnText},
      {"selected month day", &month, TRUE, FALSE, kSelection, kSelectionText},
      {"selected without border", &day, TRUE, TRUE, kSelection, kSelectionText},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClassicCanvas xp;
    ClassicCanvas reference;
    const CRect rect(0, 0, 30, 12);
    EXPECT_EQ(m_xp->OnFillPlannerCaption(xp.DC(), test.view, rect, FALSE, test.selected, test.noBorder, TRUE),
              test.text);
    classic.OnFillPlannerCaption(reference.DC(), test.view, rect, FALSE, test.selected, test.noBorder, TRUE);
    EXPECT_EQ(xp.At(5, 5), test.fill);
    // The scan runs two pixels past the 30 by 12 caption, to the right and below, so drawing
    // outside the rectangle counts as a difference too. ASSERT_EQ leaves the test at the first
    // mismatch instead of reporting up to 448 of them.
    for (int y = 0; y < 14; ++y) {
      for (int x = 0; x < 32; ++x) ASSERT_EQ(xp.At(x, y), reference.At(x, y)) << x << "," << y;
    }
  }
  ClassicCanvas canvas;
  EXPECT_EQ(m_xp->OnFillPlannerCaption(canvas.DC(), &month, CRect(0, 0, 30, 12), FALSE, FALSE, FALSE, TRUE), kBtnText);
  EXPECT_TRUE(canvas.IsBlank()) << "an ordinary month-view caption draws nothing";
}

TEST_F(XPPlannerTest, TimeLineIsTheHighlightOverASeparatorLine) {
  ClassicCanvas canvas;
  // Remembered to show that the look selects the old pen back. The GDI handles are compared, since
  // the CPen is just a wrapper around them.
  CPen* pen = canvas.DC()->GetCurrentPen();
  m_xp->OnDrawPlannerTimeLine(canvas.DC(), nullptr, CRect(2, 4, 30, 7));
  EXPECT_EQ(canvas.DC()->GetCurrentPen()->GetSafeHandle(), pen->GetSafeHandle());
  EXPECT_EQ(canvas.At(2, 4), kHighlight);
  EXPECT_EQ(canvas.At(29, 6), kHighlight);
  // The rectangle covers rows 4 to 6, so the separator at y = 7 is the first row beneath it.
  EXPECT_EQ(canvas.At(2, 7), kSeparator);
  EXPECT_EQ(canvas.At(29, 7), kSeparator);
  EXPECT_EQ(canvas.At(30, 7), kPaper);
  EXPECT_EQ(canvas.At(2, 3), kPaper);
  EXPECT_EQ(canvas.At(2, 8), kPaper);
}

}  // namespace
