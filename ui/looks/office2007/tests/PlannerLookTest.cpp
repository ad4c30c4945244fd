/*
 * Calls the planner colour getters and drawing operations of the 2007 look and compares the
 * results with fixed colours, with the look's own fields or with the 2003 look. The fixture's
 * views share one control, so setting that control's background colour changes the base their
 * shades are derived from. Some input sits outside the calls: the back-item state and the draw
 * option are stored in the look before a fill, and the global colour depth decides whether the
 * 2003 answers are given. The canvases start black, so a black probe stands for a pixel nothing
 * has painted.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewMonth.h"

namespace {

// RGB leaves the top byte zero, so the marker cannot equal a colour made with it. The appointment
// test relies on this to tell the marker from a real colour.
static_assert(CLR_DEFAULT == 0xFF000000, "the planner's default marker");

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(141, 174, 217);
// Saturation 0.6: times 1.88 it is clamped to 1.
constexpr COLORREF kOrange = RGB(250, 175, 100);

// The channel macros give bytes, which are promoted to int before the subtraction, so a negative
// difference reaches abs intact. All three channels have to be within the tolerance.
bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

using Views = std::initializer_list<CDovoPlannerView*>;

// Stricter than Near: RGB(132, 132, 133) is within 1 of RGB(132, 132, 132), yet it is tinted and
// fails here.
bool IsGrey(COLORREF colour) {
  return GetRValue(colour) == GetGValue(colour) && GetGValue(colour) == GetBValue(colour);
}

// A pixel a test expects, and where.
struct Probe {
  int x, y;
  COLORREF colour;
};

// Each probed pixel is its colour, give or take tolerance in each channel.
template <size_t N>
void ExpectProbes(const wintest::MemoryCanvas& canvas, const Probe (&probes)[N], int tolerance) {
  // EXPECT rather than ASSERT lets the remaining probes run after a mismatch, so one run shows the
  // whole pattern of wrong pixels.
  for (const Probe& probe : probes) {
    const COLORREF pixel = canvas.pixel(probe.x, probe.y);
    EXPECT_TRUE(Near(pixel, probe.colour, tolerance)) << probe.x << "," << probe.y << ": " << std::hex << pixel;
  }
}

// The work week is laid out as day columns.
class WorkWeekView : public CDovoPlannerViewDay {};

// The 2007 look in its blue style, and views of one planner control.
class PlannerLookTest : public RealStyleFixture {
 protected:
  void SetUp() override {
    // Saved before the first assertion, because TearDown runs even when SetUp fails and would
    // otherwise restore the member's initial 32.
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    look_ = MakeCurrent(CDovoVisualManager2007::kBlue);
    ASSERT_NE(look_, nullptr);
    // The shades and gradients expected below are those of the 2007 look, which gives them only
    // while it can draw images; otherwise it answers as the 2003 look.
    ASSERT_TRUE(look_->CanDrawImage());
    for (CDovoPlannerView* view : Views{&day_, &workWeek_, &week_, &month_}) {
      view->ctrl = &ctrl_;
    }
  }
  void TearDown() override {
    // The depth is a global that outlives the test, so leaving it at 8 would turn later tests to
    // the 2003 answers.
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    RealStyleFixture::TearDown();
  }

  CDovoVisualManager2007* look_ = nullptr;
  CDovoPlannerManagerCtrl ctrl_;
  CDovoPlannerViewDay day_;
  WorkWeekView workWeek_;
  // A view of neither kind, as the week view is.
  CDovoPlannerView week_;
  CDovoPlannerViewMonth month_;
  int m_savedBits = 32;
};

TEST_F(PlannerLookTest, AControlKeepingTheDefaultMarkerIsColouredFromTheLooksDefault) {
  look_->m_clrPlannerDefault = kBlue;
  // This view is not attached to ctrl_ and has to get the look's default, just as day_ does while
  // its control has no colour set.
  CDovoPlannerView detached;
  for (CDovoPlannerView* view : Views{&day_, &detached}) {
    EXPECT_EQ(look_->GetPlannerViewBackgroundColor(view), kBlue);
    EXPECT_EQ(look_->GetPlannerViewWorkingHourLineColor(view), RGB(42, 76, 122));
  }
  // A colour set on the control now wins over the look's default. For the line, the value 250 x
  // 0.56 gives 140, and the saturation clamped to 1 takes the weakest channel to 0.
  ctrl_.backgroundColor = kOrange;
  EXPECT_EQ(look_->GetPlannerViewBackgroundColor(&day_), kOrange);
  EXPECT_EQ(look_->GetPlannerViewWorkingHourLineColor(&day_), RGB(140, 70, 0));
}

// Expected values from an independent HSV conversion (Python's colorsys), rounded to the nearest byte.
TEST_F(PlannerLookTest, ColoursDeriveFromTheBaseBySaturationAndValue) {
  struct Case {
    const char* name;
    COLORREF base;
    COLORREF paleShade, midShade, lightShade, workingLine, nonWorkingLine, appointmentTime;
  };
  // For the blue base, with value 217 and saturation 0.35, the working line has value 217 x 0.56 =
  // 122 and saturation 0.35 x 1.88 = 0.66, so its weakest channel is 42. A grey has saturation 0,
  // and only its value changes: 128 becomes 72.
  const Case cases[] = {
      {"blue", kBlue, RGB(230, 238, 247), RGB(163, 189, 224), RGB(214, 227, 243), RGB(42, 76, 122), RGB(81, 126, 184),
       RGB(37, 68, 109)},
      // 0.6 x 1.88 and 0.6 x 1.6 give full saturation: the weakest channel drops to 0 or near it.
      {"saturation clamped", kOrange, RGB(255, 240, 224), RGB(255, 196, 137), RGB(255, 229, 203), RGB(140, 70, 0),
       RGB(212, 110, 9), RGB(125, 63, 0)},
      {"grey", RGB(128, 128, 128), RGB(146, 146, 146), RGB(132, 132, 132), RGB(143, 143, 143), RGB(72, 72, 72),
       RGB(109, 109, 109), RGB(64, 64, 64)},
      {"light grey, value clamped", RGB(240, 240, 240), kWhite, RGB(247, 247, 247), kWhite, RGB(134, 134, 134),
       RGB(204, 204, 204), RGB(120, 120, 120)},
      {"black", kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ctrl_.backgroundColor = test.base;
    for (CDovoPlannerView* view : Views{&day_, &week_, &month_}) {
      // White for each base and each kind of view, so it needs no column in the table.
      EXPECT_EQ(look_->GetPlannerWorkingHoursColor(view), kWhite);
    }
    // The getters run while this table is built, so it has to be built inside the loop, after the
    // base is set. The work week counts as a day view because its class derives from the day
    // view's. Of the two flags of the derived colour the second wins: with both set the answer is
    // the middle shade, not the pale one.
    const struct {
      const char* what;
      COLORREF actual, expected;
    } colours[] = {
        {"non-working, day view", look_->GetPlannerNonWorkingHoursColor(&day_), test.paleShade},
        {"non-working, work week", look_->GetPlannerNonWorkingHoursColor(&workWeek_), test.paleShade},
        {"non-working, week", look_->GetPlannerNonWorkingHoursColor(&week_), test.midShade},
        {"non-working, month", look_->GetPlannerNonWorkingHoursColor(&month_), test.midShade},
        {"derived, no flag", look_->GetPlannerDerivedViewColor(&week_, FALSE, FALSE), test.lightShade},
        {"derived, first flag", look_->GetPlannerDerivedViewColor(&week_, TRUE, FALSE), test.paleShade},
        {"derived, second flag", look_->GetPlannerDerivedViewColor(&day_, FALSE, TRUE), test.midShade},
        {"derived, both flags", look_->GetPlannerDerivedViewColor(&day_, TRUE, TRUE), test.midShade},
        {"working-hour line", look_->GetPlannerViewWorkingHourLineColor(&month_), test.workingLine},
        {"non-working-hour line", look_->GetPlannerViewNonWorkingHourLineColor(&month_), test.nonWorkingLine},
        {"appointment time", look_->GetPlannerAppointmentTimeColor(&day_, FALSE, TRUE, 0), test.appointmentTime},
    };
    for (const auto& colour : colours) {
      SCOPED_TRACE(colour.what);
      EXPECT_TRUE(Near(colour.actual, colour.expected, 1)) << std::hex << colour.actual;
      // A tolerance of 1 in each channel would let a slight tint through, so a grey base is also
      // required to give exactly equal channels.
      if (IsGrey(test.base)) {
        EXPECT_TRUE(IsGrey(colour.actual)) << std::hex << colour.actual;
      }
    }
  }
}

TEST_F(PlannerLookTest, ASelectedAppointmentWithoutBit2KeepsTheDcsTimeColour) {
  ctrl_.backgroundColor = kBlue;
  const COLORREF own = RGB(37, 68, 109);
  // 0x6F1B is 0x6F1F with bit 2, the 0x4, cleared, so the other flags do not bring the time colour
  // back. The second argument takes both values in each group and makes no difference, and an
  // appointment that is not selected needs no flag at all.
  const struct {
    BOOL selected, second;
    DWORD flags;
    COLORREF expected;
  } cases[] = {
      {FALSE, FALSE, 0, own},        {FALSE, TRUE, 0, own},
      {TRUE, FALSE, 0, CLR_DEFAULT}, {TRUE, TRUE, 0x6F1B, CLR_DEFAULT},
      {TRUE, FALSE, 0x4, own},       {TRUE, TRUE, 0x6F1F, own},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.selected << test.second << " flags " << test.flags);
    EXPECT_EQ(look_->GetPlannerAppointmentTimeColor(&month_, test.selected, test.second, test.flags), test.expected);
  }
}

// At 256 colours every answer is the 2003 look's; the back-item state is still kept for the planner.
TEST_F(PlannerLookTest, At256ColoursEveryOperationAnswersAsTheOffice2003Look) {
  // Read at full depth first, so that the comparison after the switch is known to start from the
  // 2007 look's own flags.
  EXPECT_EQ(look_->GetPlannerDrawFlags(), 0x6F1Fu);
  ctrl_.backgroundColor = kOrange;
  dovoGlobalData.m_bitsPerPixel = 8;
  ASSERT_FALSE(look_->CanDrawImage());
  // This is the same object, so both sides read the same fields and the same control. The calls
  // name the 2003 class because a plain virtual call through the reference would reach the 2007
  // override and compare it with itself.
  CDovoVisualManager2003& office2003 = *look_;
  EXPECT_EQ(look_->GetPlannerDrawFlags(), office2003.CDovoVisualManager2003::GetPlannerDrawFlags());
  for (CDovoPlannerView* view : Views{&day_, &month_}) {
    EXPECT_EQ(look_->GetPlannerWorkingHoursColor(view),
              office2003.CDovoVisualManager2003::GetPlannerWorkingHoursColor(view));
    EXPECT_EQ(look_->GetPlannerNonWorkingHoursColor(view),
              office2003.CDovoVisualManager2003::GetPlannerNonWorkingHoursColor(view));
    EXPECT_EQ(look_->GetPlannerDerivedViewColor(view, TRUE, FALSE),
              office2003.CDovoVisualManager2003::GetPlannerDerivedViewColor(view, TRUE, FALSE));
    EXPECT_EQ(look_->GetPlannerViewWorkingHourLineColor(view),
              office2003.CDovoVisualManager2003::GetPlannerViewWorkingHourLineColor(view));
    EXPECT_EQ(look_->GetPlannerViewNonWorkingHourLineColor(view),
              office2003.CDovoVisualManager2003::GetPlannerViewNonWorkingHourLineColor(view));
    EXPECT_EQ(look_->GetPlannerAppointmentTimeColor(view, FALSE, FALSE, 4),
              office2003.CDovoVisualManager2003::GetPlannerAppointmentTimeColor(view, FALSE, FALSE, 4));
  }

  // Both flags are set on purpose: if either still affected the fill at this depth, the pictures
  // compared below would differ.
  look_->PreparePlannerBackItem(TRUE, TRUE);
  EXPECT_TRUE(look_->m_bPlannerBackItemToday);
  EXPECT_TRUE(look_->m_bPlannerBackItemSelected);

  // The operation table compares the other drawing operations at 256 colours; it leaves this one out, since a
  // fresh 2003 look keeps other colours there. Today and selected are stored, and still not drawn.
  const CRect cell(4, 4, 36, 24);
  for (BOOL working : {TRUE, FALSE}) {
    SCOPED_TRACE(working ? "working hours" : "non-working hours");
    // The month view is used because it frames today at full depth. The canvas leaves four pixels
    // free around the cell, room for a frame that reaches past its edges to show up.
    wintest::MemoryCanvas drawn(SIZE{40, 28});
    wintest::MemoryCanvas expected(SIZE{40, 28});
    look_->OnFillPlannerWorkingHours(CDC::FromHandle(drawn.dc()), &month_, cell, working);
    office2003.CDovoVisualManager2003::OnFillPlannerWorkingHours(CDC::FromHandle(expected.dc()), &month_, cell,
                                                                 working);
    EXPECT_TRUE(SamePixels(drawn, expected));
  }
}

TEST_F(PlannerLookTest, ACellIsFilledByItsBackItemStateAndTodayIsFramedOutsideDayViews) {
  ctrl_.backgroundColor = kBlue;
  const COLORREF border = look_->m_clrPlannerTodayBorder;
  const CRect cell(4, 4, 24, 24);
  struct Case {
    const char* name;
    CDovoPlannerView* view;
    BOOL today, selected, working;
    COLORREF fill;
    bool framed;
  };
  // Selection goes before working hours: the selected month cell would otherwise be white, and the
  // selected week cell, outside working hours, would have the middle shade RGB(163, 189, 224).
  // Today changes only the frame, not the fill, and in a day view it changes nothing.
  const Case cases[] = {
      {"working hours", &month_, FALSE, FALSE, TRUE, kWhite, false},
      {"non-working hours of a month", &month_, FALSE, FALSE, FALSE, RGB(163, 189, 224), false},
      {"non-working hours of a day", &day_, FALSE, FALSE, FALSE, RGB(230, 238, 247), false},
      {"selected", &month_, FALSE, TRUE, TRUE, RGB(230, 238, 247), false},
      {"today in a month", &month_, TRUE, FALSE, TRUE, kWhite, true},
      {"today selected in a week", &week_, TRUE, TRUE, FALSE, RGB(230, 238, 247), true},
      {"today in a day view", &day_, TRUE, FALSE, TRUE, kWhite, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The fill takes neither flag as an argument, so they have to be stored in the look before
    // each call. Skipping this for one case would draw it with the state of the case before.
    look_->PreparePlannerBackItem(test.today, test.selected);
    wintest::MemoryCanvas canvas(SIZE{30, 30});
    look_->OnFillPlannerWorkingHours(CDC::FromHandle(canvas.dc()), test.view, cell, test.working);
    EXPECT_TRUE(Near(canvas.pixel(10, 10), test.fill, 1)) << std::hex << canvas.pixel(10, 10);
    // Two pixels on the left, right and bottom; the right edge one pixel inside the cell.
    const COLORREF outerLeft = test.framed ? border : kBlack;
    // Without a frame these edge pixels belong to the fill, so they are compared with the middle
    // of the cell, which has already been checked.
    const COLORREF frame = test.framed ? border : canvas.pixel(10, 10);
    // The cell covers columns and rows 4 to 23. A frame takes columns 3 and 4 on the left, 22 and
    // 23 on the right, row 4 alone at the top, and rows 23 and 24 at the bottom, so it passes the
    // cell by one pixel on the left and below but not on the right or above.
    EXPECT_EQ(canvas.pixel(3, 10), outerLeft);
    EXPECT_EQ(canvas.pixel(4, 10), frame);
    EXPECT_EQ(canvas.pixel(22, 10), frame);
    EXPECT_EQ(canvas.pixel(23, 10), frame);
    EXPECT_EQ(canvas.pixel(24, 10), kBlack);
    EXPECT_EQ(canvas.pixel(10, 4), frame);
    EXPECT_EQ(canvas.pixel(10, 3), kBlack);
    EXPECT_EQ(canvas.pixel(10, 23), frame);
    EXPECT_EQ(canvas.pixel(10, 24), outerLeft);
  }
}

// A caption 128 pixels square gives one gradient step a pixel: each end of a half shows its colour.
class PlannerCaptionTest : public PlannerLookTest {
 protected:
  // The four ends are far apart in colour, so a swapped half or a gradient run backwards misses
  // its probes by much more than the tolerance.
  static constexpr COLORREF kCaption1Start = RGB(200, 40, 40), kCaption1Finish = RGB(40, 200, 40),
                            kCaption2Start = RGB(40, 40, 200), kCaption2Finish = RGB(220, 220, 40);

  void SetUp() override {
    PlannerLookTest::SetUp();
    const COLORREF gradient[4] = {kCaption1Start, kCaption1Finish, kCaption2Start, kCaption2Finish};
    // The base SetUp has to come first, since it sets look_. The array holds start and finish of
    // caption 1, then start and finish of caption 2.
    std::copy(gradient, gradient + 4, look_->m_clrPlannerTodayCaptionGradient);
    ctrl_.backgroundColor = kBlue;
  }

  // The order of the arguments changes here: the look takes selected before noBorder, while this
  // helper takes it last so that it can default to FALSE. The result is the text colour the look
  // answers with.
  COLORREF Fill(wintest::MemoryCanvas& canvas, CDovoPlannerView* view, BOOL today, BOOL noBorder, BOOL horz,
                BOOL selected = FALSE) {
    return look_->OnFillPlannerCaption(CDC::FromHandle(canvas.dc()), view, kCaption, today, selected, noBorder, horz);
  }

  // On the canvas of 136 by 134 this leaves columns 3 and 132 and row 130 free, where the tests
  // look for a border that is wider than the caption or for paint that runs over.
  const CRect kCaption{4, 2, 132, 130};
};

TEST_F(PlannerCaptionTest, TodayIsTwoMirroredGradientsOneForEachHalf) {
  // The caption covers columns 4 to 131 and rows 2 to 129, so its middle lies between columns 67
  // and 68 and between rows 65 and 66. Each half runs from its start to its finish at the middle
  // and back again, which is why both outer probes of a half expect the start colour.
  const struct {
    const char* name;
    BOOL horz;
    Probe probes[6];
  } cases[] = {
      {"across: upper half caption 1, lower half caption 2",
       TRUE,
       {{4, 10, kCaption1Start},
        {67, 10, kCaption1Finish},
        {131, 10, kCaption1Start},
        {4, 100, kCaption2Start},
        {68, 100, kCaption2Finish},
        {131, 100, kCaption2Start}}},
      {"down: left half caption 1, right half caption 2",
       FALSE,
       {{10, 2, kCaption1Start},
        {10, 65, kCaption1Finish},
        {10, 129, kCaption1Start},
        {100, 2, kCaption2Start},
        {100, 66, kCaption2Finish},
        {100, 129, kCaption2Start}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(SIZE{136, 134});
    // The border is switched off because today's frame in a day view would cover columns 4 and 131
    // and rows 2 and 129, where the gradient's ends are probed.
    EXPECT_EQ(Fill(canvas, &day_, TRUE, TRUE, test.horz), kBlack);
    // A half has 64 steps between its two colours, and the widest channel, 180, moves by less than
    // 3 in each, so a tolerance of 4 accepts a probe one step off the end.
    ExpectProbes(canvas, test.probes, 4);
  }
}

TEST_F(PlannerCaptionTest, OtherDaysArePaleShadesOfTheBase) {
  // Shades of the blue base: saturation x 0.48, 0.37, 0.2 and 0.4.
  const COLORREF shade1 = RGB(195, 212, 234), shade2 = RGB(208, 221, 239), shade3 = RGB(226, 233, 243),
                 shade4 = RGB(203, 218, 237);
  const struct {
    const char* name;
    BOOL horz;
    Probe probes[4];
  } cases[] = {
      {"across: upper part 4 to 3 upwards, lower part 2 to 1",
       TRUE,
       {{60, 64, shade4}, {60, 4, shade3}, {60, 127, shade2}, {60, 66, shade1}}},
      {"down: left part 3 to 4, right part 1 to 2",
       FALSE,
       {{5, 60, shade3}, {66, 60, shade4}, {68, 60, shade1}, {129, 60, shade2}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(SIZE{136, 134});
    // A day view's caption loses a pixel all round and has no border.
    EXPECT_EQ(Fill(canvas, &day_, FALSE, FALSE, test.horz), kBlack);
    // Shades 2 and 4 are the closest pair, 208 and 203 in red, so a tolerance of 3 still tells an
    // exact shade from its neighbour. A gradient here moves by at most 23 over a half, which
    // leaves a probe near the end well inside the tolerance.
    ExpectProbes(canvas, test.probes, 3);
    // These are the outermost columns and rows of the rectangle passed in. Black here shows the
    // missing pixel all round, and also that no border was drawn although one was allowed.
    EXPECT_EQ(canvas.pixel(4, 60), kBlack);
    EXPECT_EQ(canvas.pixel(60, 2), kBlack);
    EXPECT_EQ(canvas.pixel(131, 60), kBlack);
    EXPECT_EQ(canvas.pixel(60, 129), kBlack);
  }
}

TEST_F(PlannerCaptionTest, BordersOfTodayAndOfOtherDays) {
  const COLORREF today = look_->m_clrPlannerTodayBorder;
  struct Case {
    const char* name;
    CDovoPlannerView* view;
    BOOL today, noBorder;
    // The frame's left and right columns and its bottom row; -1 where there is no frame.
    int left, right, bottom;
    COLORREF colour;
  };
  // Outside day views the frame is one pixel wider on each side, columns 3 and 132 instead of 4
  // and 131. The bottom row is 129 except for another day in a month, where it is 128.
  const Case cases[] = {
      {"today in a day view", &day_, TRUE, FALSE, 4, 131, 129, today},
      {"today in a month, widened to share its sides", &month_, TRUE, FALSE, 3, 132, 129, today},
      {"another day in a month: one pixel shorter, the base colour", &month_, FALSE, FALSE, 3, 132, 128, kBlue},
      {"another day in a week", &week_, FALSE, FALSE, 3, 132, 129, kBlue},
      {"another day in a day view", &day_, FALSE, FALSE, -1, -1, -1, kBlack},
      {"no border asked for", &month_, TRUE, TRUE, -1, -1, -1, kBlack},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(SIZE{136, 134});
    Fill(canvas, test.view, test.today, test.noBorder, TRUE);
    // With no frame, the columns just outside the caption have to stay black; a widened frame
    // would have coloured them.
    if (test.left < 0) {
      EXPECT_EQ(canvas.pixel(3, 60), kBlack);
      EXPECT_EQ(canvas.pixel(132, 60), kBlack);
      continue;
    }
    EXPECT_EQ(canvas.pixel(test.left, 60), test.colour);
    EXPECT_EQ(canvas.pixel(test.right, 60), test.colour);
    EXPECT_EQ(canvas.pixel(60, 2), test.colour);
    EXPECT_EQ(canvas.pixel(60, test.bottom), test.colour);
    // The pixels just past the frame fix its position to the pixel. For another day in a month
    // this also requires row 129, still inside the caption, to be left unpainted, so the fill has
    // to end with the frame.
    EXPECT_EQ(canvas.pixel(test.left - 1, 60), kBlack);
    EXPECT_EQ(canvas.pixel(test.right + 1, 60), kBlack);
    EXPECT_EQ(canvas.pixel(60, test.bottom + 1), kBlack);
  }
}

TEST_F(PlannerCaptionTest, AMonthWithItsOptionDrawsNothingAndSelectionChangesNothing) {
  // A colour of its own, because the other captions here answer with black and the result must
  // show that the option was followed.
  look_->m_clrPlannerNcText = RGB(60, 70, 80);
  look_->SetPlannerDrawOption(TRUE);
  wintest::MemoryCanvas untouched(SIZE{136, 134});
  EXPECT_EQ(Fill(untouched, &month_, TRUE, FALSE, TRUE), RGB(60, 70, 80));
  // The count is the whole canvas, so neither the fill nor today's border was drawn, though the
  // call asked for both.
  EXPECT_EQ(untouched.countPixels(kBlack, RECT{0, 0, 136, 134}), 136 * 134);
  EXPECT_EQ(Fill(untouched, &day_, FALSE, TRUE, TRUE), kBlack) << "only the month view reads the option";
  // The look keeps the option, so it has to be off again before the loop: otherwise the month view
  // would draw nothing, and two blank canvases would compare equal whatever selection does.
  look_->SetPlannerDrawOption(FALSE);

  for (CDovoPlannerView* view : Views{&day_, &month_}) {
    for (BOOL today : {TRUE, FALSE}) {
      SCOPED_TRACE(::testing::Message() << "month " << (view == &month_) << ", today " << today);
      wintest::MemoryCanvas plain(SIZE{136, 134});
      wintest::MemoryCanvas selected(SIZE{136, 134});
      // Borders are left on and the calls differ only in their last argument, selected, so a
      // difference in the fill or the frame would be caught.
      Fill(plain, view, today, FALSE, FALSE, FALSE);
      Fill(selected, view, today, FALSE, FALSE, TRUE);
      EXPECT_TRUE(SamePixels(plain, selected));
    }
  }
}

TEST_F(PlannerLookTest, CaptionTextIsNarrowedAndNeverHighlighted) {
  const CRect rect(0, 0, 60, 20);
  const COLORREF text = RGB(200, 30, 30);
  wintest::MemoryCanvas plain(SIZE{60, 20});
  wintest::MemoryCanvas highlighted(SIZE{60, 20});
  for (wintest::MemoryCanvas* canvas : {&plain, &highlighted}) {
    ::SetBkMode(canvas->dc(), TRANSPARENT);
    ::SetTextColor(canvas->dc(), kWhite);
    // The row of wide letters is meant to overrun the 60 pixels, so that the text reaches both
    // ends of its area and the margins checked below are really put to the test.
    look_->OnDrawPlannerCaptionText(CDC::FromHandle(canvas->dc()), &day_, rect, L"WWWWWWWWWWWW", text, DT_LEFT,
                                    canvas == &highlighted);
    // The text is drawn in the colour passed in, yet the DC has to come back with the white it had
    // before the call.
    EXPECT_EQ(::GetTextColor(canvas->dc()), kWhite);
  }
  EXPECT_TRUE(SamePixels(plain, highlighted));
  EXPECT_GT(plain.countPixels(text, RECT{2, 0, 58, 20}), 0);
  // Two columns of 20 rows make 40 pixels, so both margins must be entirely free of text: it is
  // confined to columns 2 to 57.
  EXPECT_EQ(plain.countPixels(kBlack, RECT{0, 0, 2, 20}), 40);
  EXPECT_EQ(plain.countPixels(kBlack, RECT{58, 0, 60, 20}), 40);
}

TEST_F(PlannerLookTest, UpperAreaWeekBarHeadersAndAllDayCells) {
  ctrl_.backgroundColor = kBlue;
  const COLORREF ncArea = look_->m_clrPlannerNcArea, ncText = look_->m_clrPlannerNcText;
  const COLORREF today = look_->m_clrPlannerTodayBorder;
  const CRect rect(4, 4, 24, 24);
  using Draw = std::function<void(CDC*)>;
  // The rectangle covers columns and rows 4 to 23. The pane's line is in the last column, 23, and
  // runs from row 2 to row 25, two past the pane at each end. A selected all-day cell leaves
  // column 4 unpainted, and today's frame runs from row 3 to row 24, one past the cell above and
  // below, but keeps to columns 4 and 23 at the sides.
  const struct {
    const char* name;
    Draw draw;
    Probe probes[4];
  } cases[] = {
      {"week bar",
       [&](CDC* dc) { look_->OnFillPlannerWeekBar(dc, &week_, rect); },
       {{4, 4, ncArea}, {23, 23, ncArea}, {3, 10, kBlack}, {24, 10, kBlack}}},
      {"header of a day view",
       [&](CDC* dc) { look_->OnDrawPlannerHeader(dc, &day_, rect); },
       {{4, 4, kBlue}, {23, 23, kBlue}, {3, 10, kBlack}, {10, 24, kBlack}}},
      {"header of a month",
       [&](CDC* dc) { look_->OnDrawPlannerHeader(dc, &month_, rect); },
       {{4, 4, ncArea}, {23, 23, ncArea}, {3, 10, kBlack}, {10, 24, kBlack}}},
      {"header pane of a month: a line two pixels past the pane above and below",
       [&](CDC* dc) { look_->OnDrawPlannerHeaderPane(dc, &month_, rect); },
       {{23, 2, ncText}, {23, 25, ncText}, {23, 26, kBlack}, {22, 10, kBlack}}},
      {"header pane of a day view: nothing",
       [&](CDC* dc) { look_->OnDrawPlannerHeaderPane(dc, &day_, rect); },
       {{23, 2, kBlack}, {23, 10, kBlack}, {4, 4, kBlack}, {10, 10, kBlack}}},
      {"all-day area",
       [&](CDC* dc) { look_->OnFillPlannerHeaderAllDay(dc, &day_, rect); },
       {{4, 4, RGB(163, 189, 224)}, {23, 23, RGB(163, 189, 224)}, {3, 10, kBlack}, {24, 10, kBlack}}},
      {"all-day cell, selected: from one pixel in, in the working-hour line colour",
       [&](CDC* dc) { look_->OnDrawPlannerHeaderAllDayItem(dc, &day_, rect, FALSE, TRUE); },
       {{5, 4, RGB(42, 76, 122)}, {23, 23, RGB(42, 76, 122)}, {4, 10, kBlack}, {10, 3, kBlack}}},
      {"all-day cell, today: a frame from a pixel above",
       [&](CDC* dc) { look_->OnDrawPlannerHeaderAllDayItem(dc, &day_, rect, TRUE, FALSE); },
       {{10, 3, today}, {4, 10, today}, {23, 10, today}, {10, 24, today}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(SIZE{30, 30});
    test.draw(CDC::FromHandle(canvas.dc()));
    // These are flat colours without a gradient, so they have to match exactly.
    ExpectProbes(canvas, test.probes, 0);
  }

  wintest::MemoryCanvas canvas(SIZE{30, 30});
  COLORREF line = 0;
  // The text colour is the return value and the line colour comes back through the last argument.
  // The fill has to cover all 20 x 20 = 400 pixels of the rectangle.
  EXPECT_EQ(look_->OnFillPlannerUpperArea(CDC::FromHandle(canvas.dc()), &day_, rect, line), ncText);
  EXPECT_EQ(line, look_->m_clrPlannerNcLine);
  EXPECT_EQ(canvas.countPixels(ncArea, rect), rect.Width() * rect.Height());
}

}  // namespace
