/*
 * Checks how planner rows draw appointments by painting them into a memory bitmap and comparing
 * pixels, text positions and draw flags with expected values. RowPainting wires a view to a
 * planner by hand and gives each appointment its rectangles directly, so no real layout decides
 * where things land. Paint then runs the view's drawing, and BoxShows repeats the expected drawing
 * on a second bitmap with the colours the look reports, which keeps the tests independent of the
 * current theme. Visibility tests skip the bitmap comparison and read the visible marks, the
 * recorded arrows and the returned flags. Rectangles and flags must be set before painting or
 * adjusting visibility, since both work from what is stored on the appointments.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/AppointmentPaintHelpers.h"
#include "ui/planner/CDovoAppointmentDrawStructEx.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/model/PlannerTimeText.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

// Used both as the appointments' own background and as the starting colour in LookColours; if the
// two differed, the reference fill would not match the painting.
constexpr COLORREF kBack = RGB(200, 230, 255);

// A view that paints its appointments as week and month rows do, with the
// row rules the tests choose, and records where it would put arrows.
class RowView : public CDovoPlannerView {
 public:
  BOOL IsShowEndTime() const override { return showEndTime; }
  BOOL IsTimeAsClocks() const override { return timeAsClocks; }
  // Recording instead of placing arrows lets a test check the flag and the day cell of each one in
  // the order they were raised. The list grows until a test clears it.
  void AddUpDownRect(int flags, const CRect& day) override { arrows.emplace_back(flags, day); }

  BOOL showEndTime = TRUE;
  BOOL timeAsClocks = FALSE;
  std::vector<std::pair<int, CRect>> arrows;
};

// The view over a planner window, painting into a canvas in the view's font.
struct RowPainting {
  // The canvas and the view rectangle have the same size, so view coordinates are also pixel
  // coordinates. The look's own draw flags are switched off so that the flags passed in decide the
  // drawing.
  explicit RowPainting(DWORD flags = 0) : canvas({600, 200}) {
    window.planner.useLookDrawFlags = FALSE;
    window.planner.drawFlags = flags;
    view.ctrl = &window.planner;
    view.viewRect = CRect(0, 0, 600, 200);
    ::SelectObject(canvas.dc(), view.GetFont(FALSE));
    ::SetBkMode(canvas.dc(), TRANSPARENT);
  }
  // The planner's visible list holds plain pointers to appointments owned here. Members are
  // destroyed in reverse order, so the appointments go before the window; emptying the list first
  // keeps the planner from being torn down with dangling pointers.
  ~RowPainting() { window.planner.visibleAppointments.RemoveAll(); }

  CDC* dc() const { return CDC::FromHandle(canvas.dc()); }

  // An appointment the test owns, shown on the days given, each in its
  // rectangle.
  CDovoAppointment* Show(const COleDateTime& start, const COleDateTime& finish, BOOL allDay,
                         const std::vector<std::pair<COleDateTime, CRect>>& days) {
    // The test keeps ownership through unique_ptr, and the planner merely gets the pointer in its
    // visible list. The returned pointer is valid as long as the RowPainting lives.
    owned.emplace_back(PlannerWindow::Make(start, finish, allDay));
    CDovoAppointment* app = owned.back().get();
    app->SetBackgroundColor(kBack);
    // Old drawing data is cleared before the parts are added, one for each day given. The day
    // passed with a rectangle is the key by which Part finds it later.
    app->ResetDraw();
    for (const auto& day : days) {
      app->SetRectDraw(day.second, day.first);
      app->SetVisibleDraw(TRUE, day.first);
    }
    window.planner.visibleAppointments.Add(app);
    return app;
  }

  // An empty clip and a default date make the view draw the parts of every day in one call, not
  // those of a single column.
  void Paint() { view.OnDrawAppointments(dc(), CRect(), COleDateTime()); }

  // The cast answers nullptr when the entry found for the day is not of the extended kind.
  const CDovoAppointmentDrawStructEx* Part(const CDovoAppointment* app, const COleDateTime& day) const {
    return dynamic_cast<const CDovoAppointmentDrawStructEx*>(app->GetDrawMap().Find(day));
  }

  PlannerWindow window;
  RowView view;
  wintest::MemoryCanvas canvas;
  std::vector<std::unique_ptr<CDovoAppointment>> owned;
};

struct Colours {
  COLORREF back;
  COLORREF frame;
  COLORREF text;
};

// The colours the look gives an appointment of the kind.
Colours LookColours(CDovoPlannerView& view, BOOL timed, BOOL selected = FALSE, DWORD flags = 0) {
  // These values are both input and output: the look receives the defaults and may change them.
  // That is why the fill starts from the appointment's own colour and the frame from the window
  // frame colour.
  COLORREF back = kBack;
  COLORREF back2 = back;
  COLORREF frame1 = dovoGlobalData.m_colorWindowFrame;
  COLORREF frame2 = frame1;
  COLORREF text = CLR_DEFAULT;
  CDovoVisualManager::GetInstance()->PreparePlannerAppointmentColors(&view, selected, timed, flags, back, back2, frame1,
                                                                     frame2, text);
  // The second frame colour is the one returned, as the bar tests compare the painted border with
  // it.
  return {back, frame2, text};
}

// Whether the box of the painting shows what draw paints into the same box
// on the appointment's own fill.
template <typename Draw>
::testing::AssertionResult BoxShows(RowPainting& painting, const CRect& box, BOOL timed, Draw draw) {
  const Colours colours = LookColours(painting.view, timed);
  // The reference starts at the origin and reaches one pixel past the box, so a pixel has the same
  // coordinates in both bitmaps. A box whose bottom is 37 gets a canvas 38 high.
  wintest::MemoryCanvas reference({box.right + 1, box.bottom + 1});
  CDC* dc = CDC::FromHandle(reference.dc());
  ::SelectObject(reference.dc(), painting.view.GetFont(FALSE));
  dc->SetBkMode(TRANSPARENT);
  // The fill comes before the text because smoothed glyph edges blend with what lies under them;
  // on another background the edges would differ even with identical text.
  dc->FillSolidRect(box, colours.back);
  dc->SetTextColor(colours.text);
  draw(dc);
  int differing = 0;
  // Right and bottom are exclusive, as in any CRect, so the border pixels just outside the box do
  // not count.
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      if (painting.canvas.pixel(x, y) != reference.pixel(x, y)) ++differing;
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels of (" << box.left << ", " << box.top << ", "
                                       << box.right << ", " << box.bottom << ") differ";
}

// Row times are painted in lower case, so the expected text is lowered too; in a locale with
// capital AM and PM markers the comparison would otherwise fail.
CString TimeText(const COleDateTime& time) {
  CString text = FormatLocaleTime(time, TIME_NOSECONDS, FALSE);
  text.MakeLower();
  return text;
}

TEST(PlannerViewDrawingTest, ATimedAppointmentAcrossMidnightShowsMidnightAtItsOpenEnds) {
  RowPainting painting;
  const CRect first(10, 20, 300, 38);
  const CRect second(10, 60, 300, 78);
  CDovoAppointment* late = painting.Show(May(6, 23), May(7, 1), FALSE, {{May(6), first}, {May(7), second}});
  // Border bit 1 marks the part where the appointment begins and bit 2 the part where it ends.
  // Here the first day has the beginning, the second the end, and a part with both would have 3.
  ASSERT_EQ(painting.Part(late, May(6))->border, 1);
  ASSERT_EQ(painting.Part(late, May(7))->border, 2);
  painting.Paint();
  EXPECT_TRUE(wintest::savePng(painting.canvas, TEST_OUTPUT_DIR "/planner-row-midnight.png"));

  // Both time boxes have the width of the widest time, so times line up between rows whatever
  // their digits. The measurements need the view's font, which is already selected into the
  // canvas.
  const int sw = WidestTimeWidth(painting.dc());
  const int gap = painting.dc()->GetTextExtent(L" ").cx;
  const struct {
    CRect part;
    CString start;
    CString finish;
  } rows[] = {
      {first, TimeText(May(6, 23)), TimeText(May(7))},
      {second, TimeText(May(7)), TimeText(May(7, 1))},
  };
  for (const auto& row : rows) {
    // An unselected timed part keeps 5 pixels free at each side.
    const CRect startBox(row.part.left + 5, row.part.top, row.part.left + 5 + sw, row.part.bottom - 1);
    // The finish box follows the start box after one space. For the first part, which begins at x
    // 10, the start box runs from 15 to 15 + sw and the finish box begins at 15 + sw + gap; both
    // cover y 20 to 37.
    const CRect finishBox(startBox.right + gap, row.part.top, startBox.right + gap + sw, row.part.bottom - 1);
    for (const auto& [box, text] : {std::make_pair(startBox, row.start), std::make_pair(finishBox, row.finish)}) {
      // DrawText takes a rectangle it may write to, and the one in the pair is const, so it gets a
      // copy.
      CRect target = box;
      EXPECT_TRUE(BoxShows(painting, box, TRUE, [&](CDC* dc) {
        dc->DrawText(text, target, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      })) << CStringA(text).GetString();
    }
  }
}

TEST(PlannerViewDrawingTest, TimesOfLongAppointmentsAreClocksUnlessWrittenAsTextAndAllDayOnesShowNone) {
  const CRect bar(10, 20, 400, 40);
  // The same rectangle on both days stands for one bar running across them. The drawing data then
  // folds into a single entry whose border is 3, since that bar has the beginning and the end.
  const std::vector<std::pair<COleDateTime, CRect>> twoDays = {{May(6), bar}, {May(7), bar}};
  const struct {
    const char* name;
    BOOL allDay;
    DWORD flags;
    BOOL timeAsClocks;
    int times;  // 0 none, 1 clocks, 2 text
  } cases[] = {
      {"all-day, clocks asked for", TRUE, 0, TRUE, 0},
      {"all-day, text asked for", TRUE, 0x8, FALSE, 0},
      {"timed, no flags", FALSE, 0, FALSE, 1},
      {"timed, times as text", FALSE, 0x8, FALSE, 2},
      {"timed, times as text but clocks asked for", FALSE, 0x8, TRUE, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RowPainting painting(c.flags);
    painting.view.timeAsClocks = c.timeAsClocks;
    CDovoAppointment* app =
        c.allDay ? painting.Show(May(6), May(7), TRUE, twoDays) : painting.Show(May(6, 10), May(7, 15), FALSE, twoDays);
    ASSERT_EQ(app->GetDrawMap().GetCount(), 1);
    painting.Paint();
    const CDovoAppointmentDrawStructEx* part = painting.Part(app, May(6));
    // Both ends lie in this part, so no side is open; the text offsets below depend on that.
    ASSERT_EQ(part->border, 3);
    // A long bar keeps 3 pixels free at each side, and the text 1 inside it.
    const int left = bar.left + 3;
    const CSize clock = painting.view.GetClockIconSize();
    const int sw = WidestTimeWidth(painting.dc());
    const int gap = painting.dc()->GetTextExtent(L" ").cx;
    // Indexed by the kind of times shown. With the bar at x 10, left is 13: without times the text
    // starts at 14, after a clock at 13 + clock width + 4, and after a written time at 16 + sw +
    // gap.
    const int expected[] = {left + 1, left + clock.cx + 3 + 1, left + 2 + sw + gap + 1};
    EXPECT_EQ(part->textRect.left, expected[c.times]);
    if (c.times == 1) {
      // The clock is centred in the bar's height. In this bar of 20 pixels, a clock 16 high would
      // start at y 22.
      const CPoint at(left + 1, bar.top + (bar.Height() - clock.cy) / 2);
      // The box is compared on the colours of an untimed appointment although this one has times,
      // because a bar over several days is coloured like an all-day one.
      EXPECT_TRUE(BoxShows(painting, CRect(at, clock), FALSE,
                           [&](CDC* dc) { painting.view.DrawClockIcon(dc, at, May(6, 10)); }));
    }
  }
}

TEST(PlannerViewDrawingTest, PartsThatLeaveSomethingOutArePartial) {
  const struct {
    const char* name;
    int width;
    BOOL showEndTime;
    BOOL allDay;
    const wchar_t* description;
    int partial;
  } cases[] = {
      {"room for both times and the text", 400, TRUE, FALSE, L"Lunch", 0},
      {"too narrow for two time boxes", 40, TRUE, FALSE, L"", 1},
      {"no end time shown", 400, FALSE, FALSE, L"Lunch", 1},
      {"text wider than its room", 170, TRUE, FALSE, L"A long talk about the budget of next year", 1},
      {"an all-day bar that fits", 300, TRUE, TRUE, L"Holiday", 0},
      {"an all-day bar too short for its text", 60, TRUE, TRUE, L"A holiday by the sea with friends", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RowPainting painting;
    painting.view.showEndTime = c.showEndTime;
    // The width is the tested quantity. At 40 pixels, the 5 kept free at each side leave 30, too
    // little for two time boxes, so the part is partial even with an empty description.
    const CRect rect(10, 20, 10 + c.width, 38);
    CDovoAppointment* app = c.allDay ? painting.Show(May(6), May(6), TRUE, {{May(6), rect}})
                                     : painting.Show(May(6, 9), May(6, 10), FALSE, {{May(6), rect}});
    app->SetDescription(c.description);
    painting.Paint();
    // The flag also reports an end time left out by the view's own rule: the 400 pixel row has
    // ample room for "Lunch" and still counts as partial.
    EXPECT_EQ(app->GetDrawFlags(), c.partial);
  }
}

TEST(PlannerViewDrawingTest, HiddenAppointmentsRaiseArrowsOnTheirDays) {
  RowPainting painting;
  RowView& view = painting.view;
  view.dateStart = May(6);
  view.dateEnd = May(8, 23, 59, 59);
  // Three cells side by side, 100 wide and from y 50 to 100, one for each day of the range. The
  // second runs from x 110 to 210.
  for (int d = 0; d < 3; ++d) {
    CRect cell(10 + 100 * d, 50, 110 + 100 * d, 100);
    view.dayRects.Add(cell);
  }
  // Above the second day's cell, below the third's, inside the first's.
  CDovoAppointment* above = painting.Show(May(7, 9), May(7, 10), FALSE, {{May(7), CRect(110, 20, 210, 40)}});
  CDovoAppointment* below = painting.Show(May(8, 9), May(8, 10), FALSE, {{May(8), CRect(210, 120, 310, 140)}});
  CDovoAppointment* inside = painting.Show(May(6, 9), May(6, 10), FALSE, {{May(6), CRect(10, 60, 110, 80)}});
  // This sets the visible marks that CheckVisibleAppointments reads, so it has to come first. The
  // clip is the first cell, y 50 to 100: the appointment at 60 to 80 stays visible, those at 20 to
  // 40 and 120 to 140 do not.
  view.AdjustAppointmentsVisibility(COleDateTime(), view.dayRects[0], FALSE);
  ASSERT_TRUE(inside->IsVisibleDraw());
  ASSERT_FALSE(above->IsVisibleDraw());
  ASSERT_FALSE(below->IsVisibleDraw());

  view.CheckVisibleAppointments(FALSE);
  ASSERT_EQ(view.arrows.size(), 2u);
  // Flag 1 stands for something hidden above the cell and 2 for something hidden below it, each
  // reported with the cell of its own day.
  EXPECT_EQ(view.arrows[0].first, 1);
  EXPECT_EQ(view.arrows[0].second, view.dayRects[1]);
  EXPECT_EQ(view.arrows[1].first, 2);
  EXPECT_EQ(view.arrows[1].second, view.dayRects[2]);

  view.arrows.clear();
  view.CheckVisibleAppointments(TRUE);
  ASSERT_EQ(view.arrows.size(), 2u);
  EXPECT_EQ(view.arrows[0].first, 2) << "every hidden one counts as below";
  EXPECT_EQ(view.arrows[1].first, 2);

  // The return value carries the same flags for the day asked about. The appointment of the third
  // day gives 2 against its own cell but 1 when the clip is empty, and a day with nothing hidden
  // gives 0.
  EXPECT_EQ(view.OnDrawAppointments(painting.dc(), view.dayRects[1], May(7)), 1);
  EXPECT_EQ(view.OnDrawAppointments(painting.dc(), view.dayRects[2], May(8)), 2);
  EXPECT_EQ(view.OnDrawAppointments(painting.dc(), CRect(), May(8)), 1);
  EXPECT_EQ(view.OnDrawAppointments(painting.dc(), view.dayRects[0], May(6)), 0);
}

// The cases sit on the edge of the clip, whose bottom is 100. A rectangle from 90 to 110 is
// visible unless the whole is wanted, one from 99 to 119 is hidden either way, and one from 80 to
// 100 already fails the whole test because it touches the bottom.
TEST(PlannerViewDrawingTest, WholeOnlyVisibilityWantsTheWholeAppointmentInsideTheClip) {
  RowPainting painting;
  const CRect clip(0, 0, 300, 100);
  const struct {
    CRect rect;
    BOOL wholeOnly;
    BOOL visible;
  } cases[] = {
      {CRect(10, 10, 100, 30), FALSE, TRUE},   {CRect(10, 10, 100, 30), TRUE, TRUE},
      {CRect(10, 90, 100, 110), FALSE, TRUE},  {CRect(10, 90, 100, 110), TRUE, FALSE},
      {CRect(10, 99, 100, 119), FALSE, FALSE}, {CRect(10, 80, 100, 100), TRUE, FALSE},
  };
  for (const auto& c : cases) {
    CDovoAppointment* app = painting.Show(May(6, 9), May(6, 10), FALSE, {{May(6), c.rect}});
    painting.view.AdjustAppointmentsVisibility(May(6), clip, c.wholeOnly);
    EXPECT_EQ(app->IsVisibleDraw(May(6)), c.visible) << c.rect.top << " whole only " << c.wholeOnly;
    // Leaves the next case alone in the list; the appointment itself lives on in the painting's
    // owned vector.
    painting.window.planner.visibleAppointments.RemoveAll();
  }
}

TEST(PlannerViewDrawingTest, LongBarsAreFramedButNotOnASideThatGoesOnInTheNextRow) {
  for (const DWORD flags : {DWORD(0), DWORD(0x2)}) {
    SCOPED_TRACE(flags == 0 ? "square" : "rounded");
    const bool rounded = flags != 0;
    for (const BOOL selected : {FALSE, TRUE}) {
      SCOPED_TRACE(selected ? "selected" : "unselected");
      RowPainting painting(flags);
      const CRect first(10, 20, 300, 40);
      const CRect second(10, 80, 300, 100);
      // Two different rectangles give two parts, as when a bar wraps to the next row: the first
      // has the beginning and an open right side, the second an open left side and the end.
      CDovoAppointment* trip = painting.Show(May(6), May(7), TRUE, {{May(6), first}, {May(7), second}});
      trip->SetSelected(selected);
      ASSERT_EQ(painting.Part(trip, May(6))->border, 1);
      painting.Paint();
      if (flags != 0 && selected) {
        EXPECT_TRUE(wintest::savePng(painting.canvas, TEST_OUTPUT_DIR "/planner-row-bars.png"));
      }
      // The colours are asked for with the same selection and flags as the painting. The check
      // that frame and fill differ comes next because the pixel tests below would prove nothing if
      // they were equal.
      const Colours colours = LookColours(painting.view, FALSE, selected, flags);
      const COLORREF frame = colours.frame;
      ASSERT_NE(frame, colours.back);
      const wintest::MemoryCanvas& canvas = painting.canvas;
      // Forty pixels in from the left, column 50 stays clear of the side frame and of rounded
      // corners.
      const int x = first.left + 40;
      // The frame's thickness along the top edge.
      const int top = selected && rounded ? first.top - 1 : first.top;
      // Expected frame pixels in this column between y 17 and 23: one when unselected, two for a
      // rounded selected bar, whose frame starts at y 19, and two for a square selected bar,
      // counted as one plus the extra line above.
      const int thickness = rounded && selected ? 2 : 1;
      EXPECT_EQ(canvas.countPixels(frame, {x, first.top - 3, x + 1, first.top + 4}),
                thickness + (selected && !rounded ? 1 : 0))
          << "a square selected bar adds a line above its frame";
      EXPECT_EQ(canvas.pixel(x, top), frame);
      // The first part begins the appointment: its left side is framed.
      const int left = first.left + 3;
      // Halfway down the bar, at y 30, the top and bottom edges and the corners cannot be mistaken
      // for the side.
      EXPECT_EQ(canvas.pixel(left, first.top + 10), frame);
      if (!rounded) {
        // Square bars leave the side that continues open.
        const int right = first.right - 3 - 1;
        EXPECT_NE(canvas.pixel(right, first.top + 10), frame);
        // Being different from the frame is not enough: the open side must show the plain fill,
        // here at x 296, the last column inside the 3 pixel margin.
        EXPECT_EQ(canvas.pixel(right, first.top + 10), colours.back);
        EXPECT_EQ(canvas.pixel(second.left + 3, second.top + 10), colours.back) << "the second part's open start";
      }
    }
  }
}

}  // namespace
