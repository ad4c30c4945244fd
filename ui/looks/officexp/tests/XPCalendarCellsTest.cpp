/*
 * Checks how the XP look draws calendar cells, their text and their arrows, in two ways. Cells
 * with the look's own design are probed pixel by pixel, with RowColour computing what a vertical
 * blend should give on each row. Where the look should match the classic one, SameDrawing runs the
 * same drawing call through both looks and compares the canvases. The tests switch colour depth
 * and high contrast through dovoGlobalData, which decides between the two designs.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"

namespace {

// The colour passed in as the caller's text colour. It differs from black, so a drawing shows
// whether the look used it or replaced it.
constexpr COLORREF kDay = RGB(0, 0, 200);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// 20 wide and 16 high: the upper blend covers rows 4 to 11, the lower rows 12 to 19.
const CRect kCell(4, 4, 24, 20);

// The upper half runs from a to b and the lower half from c to d. The colour may jump at the
// middle, because b and c are independent.
struct Blend {
  COLORREF a, b, c, d;
};

// The colour of row y of a two-half vertical blend over rows top to bottom.
COLORREF RowColour(const Blend& blend, int top, int bottom, int y) {
  // For rows 4 to 20 the middle is 12. Row 8 is (8 - 4) * 2 / 16 = 0.5 of the way from a to b, and
  // row 12 starts afresh at c. Row 11 reaches only 0.875, so no row gets b or d in full.
  const int middle = (top + bottom) / 2;
  // A double keeps the fractions from being cut to 0 by integer division.
  const double height = bottom - top;
  if (y < middle) return CDovoDrawManager::InterpolateColors(blend.a, blend.b, (y - top) * 2 / height);
  return CDovoDrawManager::InterpolateColors(blend.c, blend.d, (y - middle) * 2 / height);
}

using Draw = std::function<void(CDovoVisualManager&, CDC*)>;

// Every pixel of what one look draws against what another draws.
::testing::AssertionResult SameDrawing(CDovoVisualManager& first, CDovoVisualManager& second, const Draw& draw) {
  ClassicCanvas one;
  ClassicCanvas two;
  draw(first, one.DC());
  draw(second, two.DC());
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (one.At(x, y) != two.At(x, y)) return ::testing::AssertionFailure() << "differs at " << x << "," << y;
    }
  }
  // Two looks that both draw nothing would also match, so an empty canvas counts as a failure.
  // Both canvases are equal by now, so testing one is enough.
  if (one.IsBlank()) return ::testing::AssertionFailure() << "nothing drawn";
  return ::testing::AssertionSuccess();
}

using XPCalendarCellsTest = XPLookTest;

// From the outside in, a cell is an outline, a one-pixel frame with its own blend and a band with
// another. The state picks the colour set, except that a day selection in state 0x800 takes the
// selected colours.
TEST_F(XPCalendarCellsTest, SelectedAndMarkedCellsAreOutlinedBandsWithALightInnerFrame) {
  const Blend selectedBand{RGB(234, 246, 253), RGB(215, 239, 252), RGB(189, 230, 253), RGB(166, 217, 244)};
  const Blend selectedFrame{RGB(250, 253, 254), RGB(245, 251, 254), RGB(238, 249, 254), RGB(232, 245, 252)};
  const Blend markedBand{RGB(242, 242, 242), RGB(234, 234, 234), RGB(220, 220, 220), RGB(207, 207, 207)};
  const Blend markedFrame{RGB(252, 252, 252), RGB(250, 250, 250), RGB(246, 246, 246), RGB(243, 243, 243)};
  const struct {
    const char* name;
    UINT state;
    bool daySelection;
    COLORREF outline;
    Blend band, frame;
  } cases[] = {
      {"selected", 0x40, false, RGB(60, 127, 177), selectedBand, selectedFrame},
      {"marked", 0x800, false, RGB(142, 143, 143), markedBand, markedFrame},
      {"a marked day selection is drawn as selected", 0x800, true, RGB(60, 127, 177), selectedBand, selectedFrame},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClassicCanvas canvas;
    if (test.daySelection) {
      m_xp->OnDrawCalendarDaySelection(canvas.DC(), nullptr, L"5", kCell, test.state, kDay);
    } else {
      m_xp->OnDrawCalendarSelection(canvas.DC(), nullptr, L"5", kCell, test.state, kDay);
    }
    // The outline stands one pixel above the cell and one past its right and bottom edges.
    for (const CPoint& p :
         {CPoint(4, 3), CPoint(4, 20), CPoint(24, 20), CPoint(24, 3), CPoint(14, 3), CPoint(14, 20)}) {
      EXPECT_EQ(canvas.At(p.x, p.y), test.outline) << p.x << "," << p.y;
    }
    EXPECT_EQ(canvas.At(3, 10), kPaper);
    EXPECT_EQ(canvas.At(25, 10), kPaper);
    EXPECT_EQ(canvas.At(4, 2), kPaper);
    // The frame's top and bottom rows, its side pixels, then the band inside.
    EXPECT_EQ(canvas.At(10, 4), test.frame.a);
    // The bottom row holds exactly d, which RowColour would not give for row 19 (it stops at
    // 0.875). That is why the frame's top and bottom rows are compared with the end colours
    // directly.
    EXPECT_EQ(canvas.At(10, 19), test.frame.d);
    // Rows 11 and 12 stand on either side of the jump in the middle, while 6 and 17 lie well
    // inside each half. Columns 5 and 23 belong to the frame, 6 and 22 to the band.
    for (int y : {6, 11, 12, 17}) {
      SCOPED_TRACE(y);
      EXPECT_EQ(canvas.At(5, y), RowColour(test.frame, 4, 20, y));
      EXPECT_EQ(canvas.At(23, y), RowColour(test.frame, 4, 20, y));
      EXPECT_EQ(canvas.At(6, y), RowColour(test.band, 4, 20, y));
      EXPECT_EQ(canvas.At(22, y), RowColour(test.band, 4, 20, y));
    }
  }
}

// State 1 marks today. Inside the outline the layers step in by one pixel each: the outer frame
// spans rows 4 to 19, the inner one 5 to 18 and the band 6 to 17.
TEST_F(XPCalendarCellsTest, TodayIsTwoFramesAroundABand) {
  const Blend outer{RGB(104, 135, 153), RGB(110, 141, 159), RGB(96, 134, 157), RGB(82, 126, 152)};
  const Blend inner{RGB(145, 178, 169), RGB(166, 199, 217), RGB(145, 190, 214), RGB(123, 178, 208)};
  const Blend band{RGB(194, 228, 246), RGB(194, 228, 246), RGB(169, 217, 242), RGB(144, 203, 235)};
  ClassicCanvas canvas;
  m_xp->OnFillCalendarDay(canvas.DC(), kCell, 1, kDay);
  EXPECT_EQ(canvas.At(4, 10), RGB(44, 98, 139));
  // The corner pixel has a colour of its own, neither the outline's nor the frame's.
  EXPECT_EQ(canvas.At(5, 4), RGB(90, 120, 138));
  EXPECT_EQ(canvas.At(10, 4), outer.a);
  EXPECT_EQ(canvas.At(10, 19), outer.d);
  EXPECT_EQ(canvas.At(5, 13), RowColour(outer, 4, 20, 13));
  EXPECT_EQ(canvas.At(23, 13), RowColour(outer, 4, 20, 13));
  EXPECT_EQ(canvas.At(10, 5), inner.a);
  EXPECT_EQ(canvas.At(10, 18), inner.d);
  // Each layer blends over its own height, though all share the middle row 12. On row 13 the inner
  // frame is at 2 / 14 of its lower half, the outer one at 2 / 16.
  EXPECT_EQ(canvas.At(6, 13), RowColour(inner, 5, 19, 13));
  EXPECT_EQ(canvas.At(22, 13), RowColour(inner, 5, 19, 13));
  for (int y : {6, 9, 12, 17}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(canvas.At(7, y), RowColour(band, 6, 18, y));
    EXPECT_EQ(canvas.At(21, y), RowColour(band, 6, 18, y));
  }
}

// 0x41 combines the values for today and selected and still draws nothing, so the bits are not
// looked at one by one. All three calls share a canvas, and none of them may leave a mark on it.
TEST_F(XPCalendarCellsTest, OtherStatesDrawNothing) {
  for (UINT state : {0u, 2u, 0x41u, 0x80u}) {
    SCOPED_TRACE(state);
    ClassicCanvas canvas;
    m_xp->OnDrawCalendarSelection(canvas.DC(), nullptr, L"5", kCell, state, kDay);
    m_xp->OnDrawCalendarDaySelection(canvas.DC(), nullptr, L"5", kCell, state, kDay);
    m_xp->OnFillCalendarDay(canvas.DC(), kCell, state, kDay);
    EXPECT_TRUE(canvas.IsBlank());
  }
}

TEST_F(XPCalendarCellsTest, AtLowColourTheCellsAreTheClassicOnes) {
  PlainClassicLook classic;
  const Draw cells[] = {
      [](CDovoVisualManager& look, CDC* dc) { look.OnDrawCalendarSelection(dc, nullptr, L"5", kCell, 0x40, kDay); },
      [](CDovoVisualManager& look, CDC* dc) { look.OnDrawCalendarDaySelection(dc, nullptr, L"5", kCell, 1, kDay); },
      [](CDovoVisualManager& look, CDC* dc) { look.OnFillCalendarDay(dc, kCell, 0x40, kDay); },
  };
  for (bool eightBits : {true, false}) {
    SCOPED_TRACE(eightBits ? "8 bits per pixel" : "high contrast");
    // Both fields are set on every pass, so that just one of the two conditions is in force at a
    // time.
    dovoGlobalData.m_bitsPerPixel = eightBits ? 8 : 32;
    dovoGlobalData.m_highContrastBlack = !eightBits;
    for (const Draw& draw : cells) EXPECT_TRUE(SameDrawing(*m_xp, classic, draw));
  }
}

// The XP look is always handed kDay, while the classic look is handed the colour the XP look is
// expected to use. Equal pictures then prove the replacement: black on the look's own cells, and
// kDay unchanged on a plain day or at 8 bits.
TEST_F(XPCalendarCellsTest, TextAndArrowsOnTheLooksCellsAreBlack) {
  PlainClassicLook classic;
  const struct {
    const char* name;
    int bits;
    UINT state;
    COLORREF passed;
  } cases[] = {
      {"today", 32, 1, kBlack},   {"selected", 32, 0x40, kBlack}, {"marked", 32, 0x800, kBlack},
      {"plain day", 32, 0, kDay}, {"low colour", 8, 0x40, kDay},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    dovoGlobalData.m_bitsPerPixel = test.bits;
    const COLORREF passed = test.passed;
    const UINT state = test.state;
    EXPECT_TRUE(SameDrawing(*m_xp, classic, [&](CDovoVisualManager& look, CDC* dc) {
      // Set inside the lambda because each look draws on a canvas with its own DC.
      dc->SetBkMode(TRANSPARENT);
      const COLORREF clr = &look == m_xp.get() ? kDay : passed;
      look.OnDrawCalendarText(dc, nullptr, L"17", CRect(0, 0, 30, 20), state, clr);
    }));
    EXPECT_TRUE(SameDrawing(*m_xp, classic, [&](CDovoVisualManager& look, CDC* dc) {
      const COLORREF clr = &look == m_xp.get() ? kDay : passed;
      look.OnDrawCalendarArrow(dc, nullptr, state, CRect(0, 0, 20, 20), 1, clr);
    }));
  }
}

// Unlike the single arrow, the double arrow does not go by colour depth: the states with a cell of
// their own give black even at 8 bits, and state 0 keeps the caller's colour.
TEST_F(XPCalendarCellsTest, DoubleArrowIsBlackOnTheLooksCellsAtAnyDepth) {
  PlainClassicLook classic;
  for (int bits : {8, 32}) {
    for (UINT state : {0u, 1u, 0x40u, 0x800u}) {
      SCOPED_TRACE(testing::Message() << bits << " bits, state " << state);
      dovoGlobalData.m_bitsPerPixel = bits;
      const COLORREF passed = state == 0 ? kDay : kBlack;
      EXPECT_TRUE(SameDrawing(*m_xp, classic, [&](CDovoVisualManager& look, CDC* dc) {
        const COLORREF clr = &look == m_xp.get() ? kDay : passed;
        look.OnDrawCalendarDoubleArrow(dc, state, CRect(0, 0, 20, 20), 0, clr);
      }));
    }
  }
}

}  // namespace
