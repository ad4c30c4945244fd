/*
 * Checks what the classic look paints for the planner: day captions, the shading of working hours
 * and the colours of appointments. Captions and hours are drawn on a canvas and read back by
 * pixel, while appointment colours are passed by reference and compared directly. The kind of
 * view, month or day, changes several results, so the cases pass real view objects. The hours also
 * depend on the control a view points to. High contrast and colour depth come from dovoGlobalData
 * and have to be set before the call.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewMonth.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

using PlannerCaptionTest = ClassicLookTest;

// The text colour is still returned although nothing is painted, so the caller can write the
// caption over what is already there.
TEST_F(PlannerCaptionTest, MonthCaptionOfAnOrdinaryDayDrawsNothing) {
  CDovoPlannerViewMonth month;
  ClassicCanvas canvas;
  EXPECT_EQ(m_look->OnFillPlannerCaption(canvas.DC(), &month, CRect(0, 0, 30, 12), FALSE, FALSE, FALSE, TRUE),
            kBtnText);
  EXPECT_TRUE(canvas.IsBlank());
}

TEST_F(PlannerCaptionTest, FillsAndBottomLines) {
  CDovoPlannerViewMonth month;
  CDovoPlannerViewDay day;
  const struct {
    const char* name;
    CDovoPlannerView* view;
    BOOL today, selected, noBorder;
    // The fill is compared only in rows that are not today, so the 0 in the today row is a filler.
    COLORREF fill, line, text;
  } cases[] = {
      {"ordinary day-view caption", &day, FALSE, FALSE, FALSE, kFace, kShadow, kBtnText},
      {"selected month caption", &month, FALSE, TRUE, FALSE, kSelection, kShadow, kSelectionText},
      {"selected without border", &month, FALSE, TRUE, TRUE, kSelection, ClassicCanvas::kPaper, kSelectionText},
      {"today keeps its line without border", &day, TRUE, FALSE, TRUE, 0, kBarShadow, kBtnText},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClassicCanvas canvas;
    const COLORREF text = m_look->OnFillPlannerCaption(canvas.DC(), test.view, CRect(0, 0, 30, 12), test.today,
                                                       test.selected, test.noBorder, TRUE);
    EXPECT_EQ(text, test.text);
    EXPECT_EQ(canvas.At(0, 0), ClassicCanvas::kPaper);
    // The deflated caption is (1, 1, 29, 11); its bottom line runs along y = 11.
    if (!test.today) {
      EXPECT_EQ(canvas.At(5, 5), test.fill);
    }
    EXPECT_EQ(canvas.At(5, 11), test.line);
    // The line ends at x = 28, since the right edge 29 is left out.
    EXPECT_EQ(canvas.At(29, 11), ClassicCanvas::kPaper);
  }
}

// The text is much wider than the 20 x 16 cell, so the box is cut to the cell deflated by one
// pixel: it covers 1 to 18 across and 1 to 14 down. As it fills all that width, the alignment
// makes no difference.
TEST_F(PlannerCaptionTest, HighlightBoxOfAWideTextFillsTheDeflatedCell) {
  ClassicCanvas canvas(60, 20);
  for (int align : {DT_LEFT, DT_CENTER, DT_RIGHT}) {
    SCOPED_TRACE(align);
    m_look->OnDrawPlannerCaptionText(canvas.DC(), nullptr, CRect(0, 0, 20, 16), L"Wednesday, 12 September", kBtnText,
                                     align, TRUE);
    EXPECT_EQ(canvas.At(1, 1), kSelection);
    EXPECT_EQ(canvas.At(18, 14), kSelection);
    EXPECT_EQ(canvas.At(19, 8), ClassicCanvas::kPaper);
    EXPECT_EQ(canvas.At(0, 8), ClassicCanvas::kPaper);
  }
  // The drawing changes the text colour of the DC for a while and must leave it black, as it was.
  EXPECT_EQ(canvas.DC()->GetTextColor(), RGB(0, 0, 0));
}

using PlannerWorkingHoursTest = ClassicLookTest;

TEST_F(PlannerWorkingHoursTest, DitherAgainstWhiteOrGrey) {
  CDovoPlannerManagerCtrl ctrl;
  ctrl.backgroundColor = RGB(0, 0, 200);
  CDovoPlannerViewDay day;
  // The view reads the background colour and the fill mode through this pointer. The control is
  // declared first and so outlives the view.
  day.ctrl = &ctrl;
  const struct {
    const char* name;
    BOOL highContrast, working;
    COLORREF colour, back;
  } cases[] = {
      {"own colour, working", FALSE, TRUE, RGB(0, 0, 200), kWhite},
      {"own colour, off hours", FALSE, FALSE, RGB(0, 0, 200), RGB(128, 128, 128)},
      {"high contrast takes the default", TRUE, TRUE, RGB(255, 255, 0), kWhite},
      {"high contrast off hours", TRUE, FALSE, RGB(255, 255, 0), RGB(128, 128, 128)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // In high contrast the blue of the control is ignored and RGB(255, 255, 0) is used. The second
    // colour of the pattern still follows the hours: white while working, grey otherwise.
    dovoGlobalData.m_highContrastWhite = test.highContrast;
    ClassicCanvas canvas;
    m_look->OnFillPlannerWorkingHours(canvas.DC(), &day, CRect(0, 0, 8, 8), test.working);
    const COLORREF a = canvas.At(0, 0);
    const COLORREF b = canvas.At(1, 0);
    // A checkerboard has equal colours on the diagonal. Which of the two falls on (0, 0) is left
    // open, so the check below accepts both.
    EXPECT_EQ(canvas.At(1, 1), a);
    EXPECT_EQ(canvas.At(0, 1), b);
    EXPECT_TRUE((a == test.colour && b == test.back) || (a == test.back && b == test.colour));
    EXPECT_EQ(canvas.At(8, 0), ClassicCanvas::kPaper);
  }
}

TEST_F(PlannerWorkingHoursTest, SolidFillModes) {
  CDovoPlannerManagerCtrl ctrl;
  // In this mode the area is filled with one colour instead of a pattern, so two neighbouring
  // pixels must agree.
  ctrl.timeSlotFillMode = 2;
  CDovoPlannerViewDay day;
  day.ctrl = &ctrl;
  const struct {
    const char* name;
    COLORREF background;
    BOOL working;
    COLORREF expected;
  } cases[] = {
      {"default colour, working", CLR_DEFAULT, TRUE, kWindow},
      {"default colour, off hours", CLR_DEFAULT, FALSE, kFace},
      {"own colour, working", RGB(0, 0, 200), TRUE, RGB(0, 0, 200)},
      {"own colour, off hours", RGB(0, 0, 200), FALSE, kFace},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ctrl.backgroundColor = test.background;
    ClassicCanvas canvas;
    m_look->OnFillPlannerWorkingHours(canvas.DC(), &day, CRect(0, 0, 8, 8), test.working);
    EXPECT_EQ(canvas.At(3, 3), test.expected);
    EXPECT_EQ(canvas.At(4, 3), test.expected);
  }
}

using PlannerAppointmentTest = ClassicLookTest;

TEST_F(PlannerAppointmentTest, ColoursOfOneAppointment) {
  const COLORREF frame = dovoGlobalData.m_colorWindowFrame;
  const COLORREF own = RGB(3, 103, 203);
  // 25 % of the colour and 75 % white; 75 % of the colour and 25 % black.
  const COLORREF light = RGB(192, 217, 242);
  // For RGB(3, 103, 203), the light red channel is 3 * 0.25 + 255 * 0.75 = 192, and the dark one
  // is 3 * 0.75 = 2.25, cut to 2.
  const COLORREF dark = RGB(2, 77, 152);
  CDovoPlannerViewMonth month;
  CDovoPlannerViewDay day;
  // Bit 0x1 turns the colour mode on: the second background becomes lighter and the frames darker
  // than the first background. A selected appointment swaps its own colour for the selection
  // colour in a month and the button face in a day, unless bit 0x4 is set too. Without bit 0x1 the
  // colours pass through unmixed, and CLR_DEFAULT becomes the window colour in the day view but
  // stays as it is in a simple month view.
  const struct {
    const char* name;
    CDovoPlannerView* view;
    BOOL selected, simple;
    DWORD flags;
    COLORREF back;
    COLORREF back1, back2, frame1, frame2, text;
  } cases[] = {
      {"unselected, coloured", &month, FALSE, FALSE, 0x1, own, own, light, dark, dark, kWindowText},
      {"selected keeps its second frame", &month, TRUE, FALSE, 0x5, own, own, light, dark, frame, kWindowText},
      {"selected in a week", &month, TRUE, FALSE, 0x1, own, kSelection, kSelection,
       CDovoDrawManager::MixColorsPercent(kSelection, RGB(0, 0, 0), 75), frame, kSelectionText},
      {"selected in a day", &day, TRUE, FALSE, 0x1, own, kFace, kFace,
       CDovoDrawManager::MixColorsPercent(kFace, RGB(0, 0, 0), 75), frame, kBtnText},
      {"no colour of its own", &month, FALSE, FALSE, 0x1, CLR_DEFAULT, RGB(255, 255, 0), kWhite,
       CDovoDrawManager::MixColorsPercent(RGB(255, 255, 0), RGB(0, 0, 0), 75),
       CDovoDrawManager::MixColorsPercent(RGB(255, 255, 0), RGB(0, 0, 0), 75), kWindowText},
      {"no colour mode", &day, FALSE, FALSE, 0, own, own, own, frame, frame, kWindowText},
      {"no colour mode, default, day", &day, FALSE, TRUE, 0, CLR_DEFAULT, kWindow, kWindow, frame, frame, kWindowText},
      {"no colour mode, default, simple", &month, FALSE, TRUE, 0, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, frame, frame,
       kWindowText},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The five colours are both input and output: the backgrounds come in with the appointment's
    // colour, or CLR_DEFAULT if it has none, and the call overwrites them in place.
    COLORREF back1 = test.back;
    COLORREF back2 = test.back;
    COLORREF frame1 = frame;
    COLORREF frame2 = frame;
    COLORREF text = CLR_DEFAULT;
    m_look->PreparePlannerAppointmentColors(test.view, test.selected, test.simple, test.flags, back1, back2, frame1,
                                            frame2, text);
    EXPECT_EQ(back1, test.back1);
    // Mixed colours may be off by a few steps through rounding, so they are compared with a
    // tolerance; the first background and the text must match exactly.
    EXPECT_TRUE(NearColour(back2, test.back2)) << std::hex << back2;
    EXPECT_TRUE(NearColour(frame1, test.frame1)) << std::hex << frame1;
    EXPECT_TRUE(NearColour(frame2, test.frame2)) << std::hex << frame2;
    EXPECT_EQ(text, test.text);
  }
}

// With 8 bits per pixel the second background stays equal to the first, and both frames go from 0
// to the window frame colour. The odd RGB(9, 9, 9) shows that the text colour is not touched.
TEST_F(PlannerAppointmentTest, LowColourScreensGetNoGradient) {
  dovoGlobalData.m_bitsPerPixel = 8;
  COLORREF back1 = RGB(3, 103, 203);
  COLORREF back2 = back1;
  COLORREF frame1 = 0;
  COLORREF frame2 = 0;
  COLORREF text = RGB(9, 9, 9);
  m_look->PreparePlannerAppointmentColors(nullptr, FALSE, FALSE, 0x1, back1, back2, frame1, frame2, text);
  EXPECT_EQ(back2, back1);
  EXPECT_EQ(frame1, dovoGlobalData.m_colorWindowFrame);
  EXPECT_EQ(frame2, dovoGlobalData.m_colorWindowFrame);
  EXPECT_EQ(text, RGB(9, 9, 9));
}

}  // namespace
