/*
 * Checks how the classic look paints the parts of a calendar: the bar background, selections, day
 * fills, day text and arrows. The tests draw through m_look onto a fresh ClassicCanvas and read
 * the pixels back. Ink collects the pixels of one colour as a set, and Area and Outline build the
 * expected set from a rectangle, so one comparison catches both missing and stray pixels. Text is
 * compared with the same string drawn directly by GDI. Day states are passed as plain numbers, and
 * the high contrast setting goes in through dovoGlobalData before the draw.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

constexpr COLORREF kPaper = ClassicCanvas::kPaper;
constexpr COLORREF kDay = RGB(0, 0, 200);
// 20 by 14 pixels, so Area gives 280 of them. It starts 4 pixels in from the canvas edge, so paint
// that spills over any side lands on pixels that are scanned.
const CRect kCell(4, 4, 24, 18);

using Pixels = std::set<std::pair<int, int>>;

// The pixels of the canvas in one colour.
Pixels Ink(ClassicCanvas& canvas, COLORREF colour, int size = 40) {
  // By default the scan covers 40 by 40 pixels, the 1600 that the selection test counts from.
  Pixels ink;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (canvas.At(x, y) == colour) ink.insert({x, y});
    }
  }
  return ink;
}

// Right and bottom are exclusive, as in GDI: kCell gives x 4 to 23 and y 4 to 17. An empty
// rectangle gives an empty set.
Pixels Area(const CRect& rect) {
  Pixels area;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) area.insert({x, y});
  }
  return area;
}

// A ring one pixel wide, made by taking the deflated rectangle away from the full one. For kCell
// that is 280 - 18 * 12 = 64 pixels.
Pixels Outline(const CRect& rect) {
  Pixels outline = Area(rect);
  CRect inside = rect;
  inside.DeflateRect(1, 1);
  for (const auto& pixel : Area(inside)) outline.erase(pixel);
  return outline;
}

// Starts inverted so that the first pixel sets all four sides; no ink returns that inverted box.
// The + 1 keeps right and bottom exclusive, like any other CRect.
CRect InkBox(const Pixels& ink) {
  CRect box(1000, 1000, -1, -1);
  for (const auto& pixel : ink) {
    box.left = std::min<LONG>(box.left, pixel.first);
    box.top = std::min<LONG>(box.top, pixel.second);
    box.right = std::max<LONG>(box.right, pixel.first + 1);
    box.bottom = std::max<LONG>(box.bottom, pixel.second + 1);
  }
  return box;
}

// A window-less bar, or a real window enabled or not.
struct BarWindow : CWnd {
  explicit BarWindow(BOOL enabled) {
    // Without WS_VISIBLE the popup never shows on screen, but it has a real handle whose enabled
    // state can be asked.
    CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 40, 30), nullptr, 0);
    EnableWindow(enabled);
  }
  ~BarWindow() override { DestroyWindow(); }
};

using CalendarCellsTest = ClassicLookTest;

// A null pointer and a CWnd without a handle must both count as enabled. Windows reports a null
// handle as not enabled, so the look has to tell "no window" from "disabled" itself.
TEST_F(CalendarCellsTest, BarBackgroundIsTheWindowWithGreyTextWhileDisabled) {
  CWnd windowless;
  BarWindow enabled(TRUE);
  BarWindow disabled(FALSE);
  const struct {
    const char* name;
    CWnd* wnd;
    COLORREF text;
  } cases[] = {
      {"no bar", nullptr, kWindowText},
      {"no window", &windowless, kWindowText},
      {"enabled", &enabled, kWindowText},
      {"disabled", &disabled, kGrayText},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnFillCalendarBarBackground(canvas.DC(), test.wnd, kCell), test.text);
    EXPECT_EQ(Ink(canvas, kWindow), Area(kCell));
  }
}

// The state is matched as a whole number, not bit by bit: 1, 64 and 2048 mark the cell, while 65
// (64 + 1) marks nothing. A selection leaves out the cell's right column and a day selection its
// left one, so a fill is 19 * 14 = 266 pixels. High contrast draws a ring instead of a fill, and
// for a day selection the ring goes round the whole cell.
TEST_F(CalendarCellsTest, SelectionsMarkOnlyTheFilledDayStates) {
  CRect withoutRight = kCell;
  withoutRight.right--;
  CRect withoutLeft = kCell;
  withoutLeft.left++;
  const struct {
    const char* name;
    BOOL daySelection, highContrast;
    UINT flags;
    Pixels marked;
  } cases[] = {
      {"selection, today", FALSE, FALSE, 1, Area(withoutRight)},
      {"selection, selected", FALSE, FALSE, 64, Area(withoutRight)},
      {"selection, marked", FALSE, FALSE, 2048, Area(withoutRight)},
      {"selection, high contrast", FALSE, TRUE, 64, Outline(withoutRight)},
      {"selection, other state", FALSE, FALSE, 2, {}},
      {"selection, two states at once", FALSE, FALSE, 65, {}},
      {"day selection, today", TRUE, FALSE, 1, Area(withoutLeft)},
      {"day selection, marked", TRUE, FALSE, 2048, Area(withoutLeft)},
      {"day selection, high contrast keeps the whole cell", TRUE, TRUE, 2048, Outline(kCell)},
      {"day selection, no state", TRUE, FALSE, 0, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // Set for every case, so a high contrast case cannot leak into the next one.
    dovoGlobalData.m_highContrastWhite = test.highContrast;
    ClassicCanvas canvas;
    // Gives the check after the draw a known value. CDC::FillSolidRect changes the background
    // colour of the DC, so a look that fills with it has to put the old one back.
    canvas.DC()->SetBkColor(kPaper);
    if (test.daySelection) {
      m_look->OnDrawCalendarDaySelection(canvas.DC(), nullptr, L"12", kCell, test.flags, kDay);
    } else {
      m_look->OnDrawCalendarSelection(canvas.DC(), nullptr, L"12", kCell, test.flags, kDay);
    }
    EXPECT_EQ(Ink(canvas, kDay), test.marked);
    // Together with the check above this rules out a third colour: a filled selection leaves 1600
    // - 266 = 1334 pixels of paper.
    EXPECT_EQ(Ink(canvas, kPaper).size(), 1600 - test.marked.size());
    EXPECT_EQ(canvas.DC()->GetBkColor(), kPaper);
  }
}

// Unlike the selections, the plain day fill skips 2048. It also matches whole values, so 65 stays
// unfilled, and it covers the full cell with no column left out.
TEST_F(CalendarCellsTest, DayFillCoversTodayAndSelectedDaysOnly) {
  const struct {
    UINT flags;
    bool filled;
  } cases[] = {{1, true}, {64, true}, {2048, false}, {0, false}, {65, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.flags);
    ClassicCanvas canvas;
    m_look->OnFillCalendarDay(canvas.DC(), kCell, test.flags, kDay);
    EXPECT_EQ(Ink(canvas, kDay), test.filled ? Area(kCell) : Pixels{});
  }
}

// The cell loses 2 pixels on the left and right, 0..40 becoming 2..38. For today only the left and
// top edges move further in, by 1 and 2, so the centre the text is aligned to goes from (20, 12)
// to (20.5, 13).
TEST_F(CalendarCellsTest, TextSitsInTheNarrowedCellAndTodaysOneRightAndTwoDown) {
  const CRect cell(0, 0, 40, 24);
  const struct {
    UINT flags;
    CRect textRect;
  } cases[] = {{64, CRect(2, 0, 38, 24)}, {2048, CRect(2, 0, 38, 24)}, {1, CRect(3, 2, 38, 24)}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.flags);
    ClassicCanvas drawn;
    drawn.DC()->SetBkMode(TRANSPARENT);
    // Differs from the colour passed in, so the look has to select kDay for the text and restore
    // this one afterwards.
    drawn.DC()->SetTextColor(kPaper);
    m_look->OnDrawCalendarText(drawn.DC(), nullptr, L"28", cell, test.flags, kDay);
    EXPECT_EQ(drawn.DC()->GetTextColor(), kPaper);
    ClassicCanvas reference;
    reference.DC()->SetBkMode(TRANSPARENT);
    reference.DC()->SetTextColor(kDay);
    CRect textRect = test.textRect;
    reference.DC()->DrawText(L"28", -1, textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const Pixels ink = Ink(drawn, kDay);
    // Two empty sets would compare equal, so some ink is required first.
    EXPECT_FALSE(ink.empty());
    EXPECT_EQ(ink, Ink(reference, kDay));
  }
}

// The text is far wider than the cell, so it has to be cut at the narrowed edges: 0..30 becomes
// 2..28.
TEST_F(CalendarCellsTest, LongTextStaysInsideTheNarrowedCell) {
  ClassicCanvas canvas;
  canvas.DC()->SetBkMode(TRANSPARENT);
  m_look->OnDrawCalendarText(canvas.DC(), nullptr, L"Wednesday the twelfth", CRect(0, 0, 30, 20), 0, kDay);
  const CRect box = InkBox(Ink(canvas, kDay));
  EXPECT_GE(box.left, 2);
  EXPECT_LE(box.right, 28);
}

// Sample points on both sides of the edges pin each triangle. Pointing down, the base is row 10
// from x = 8 to 14, so (7, 10) beside it and (11, 9) above it stay paper, and the tip ends before
// (11, 14). Direction 5 shows that everything but 1 is not an error but falls back to right.
TEST_F(CalendarCellsTest, ArrowsAreFilledTriangles) {
  // cx = 11, cy = 10 for a 20 by 20 cell.
  const struct {
    const char* name;
    int dir;
    std::pair<int, int> inside[3];
    std::pair<int, int> outside[3];
  } cases[] = {
      {"down", 1, {{8, 10}, {14, 10}, {11, 12}}, {{11, 9}, {11, 14}, {7, 10}}},
      {"right", 0, {{9, 7}, {9, 13}, {11, 10}}, {{8, 10}, {13, 10}, {9, 14}}},
      {"any other direction points right", 5, {{9, 7}, {9, 13}, {11, 10}}, {{8, 10}, {13, 10}, {9, 14}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClassicCanvas canvas;
    CPen* pen = canvas.DC()->GetCurrentPen();
    CBrush* brush = canvas.DC()->GetCurrentBrush();
    m_look->OnDrawCalendarArrow(canvas.DC(), nullptr, 0, CRect(0, 0, 20, 20), test.dir, kDay);
    for (const auto& pixel : test.inside) EXPECT_EQ(canvas.At(pixel.first, pixel.second), kDay);
    for (const auto& pixel : test.outside) EXPECT_EQ(canvas.At(pixel.first, pixel.second), kPaper);
    // Handles are compared because MFC may return temporary wrapper objects. The old pen and brush
    // must be selected again before the look's own can be deleted.
    EXPECT_EQ(canvas.DC()->GetCurrentPen()->GetSafeHandle(), pen->GetSafeHandle());
    EXPECT_EQ(canvas.DC()->GetCurrentBrush()->GetSafeHandle(), brush->GetSafeHandle());
  }
}

TEST_F(CalendarCellsTest, DoubleArrowIsFourLeftChevronStrokes) {
  for (int dir : {0, 1}) {
    SCOPED_TRACE(dir);
    ClassicCanvas canvas;
    m_look->OnDrawCalendarDoubleArrow(canvas.DC(), 0, CRect(0, 0, 20, 20), dir, kDay);
    // The direction does not turn the arrow; it only moves the centre one pixel right and down.
    const int cx = 10 + dir;
    const int cy = 10 + dir;
    Pixels expected;
    // With cx = 10 the strokes start at x = 8, 9, 12 and 13: two chevrons, each two pixels thick,
    // 20 pixels in all.
    for (int x : {cx - 2, cx - 1, cx + 2, cx + 3}) {
      // Each stroke runs (x, cy - 2) to (x - 2, cy) to (x + 1, cy + 3), its last point left out.
      expected.insert({{x, cy - 2}, {x - 1, cy - 1}, {x - 2, cy}, {x - 1, cy + 1}, {x, cy + 2}});
    }
    EXPECT_EQ(Ink(canvas, kDay), expected);
  }
}

}  // namespace
