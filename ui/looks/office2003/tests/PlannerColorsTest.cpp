/*
 * Checks the colours the 2003 look gives the planner: working and non-working hours, derived view
 * shades, time-slot fills and the caption of the current day. The tests start at 32 bits per pixel
 * with a day view tied to a planner control, so a background set on the control reaches the look
 * through the view. One test lowers the depth to 8 to reach the fallback. The depth and the system
 * colours are shared globals, which TearDown puts back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"

namespace {

class PlannerColorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    dovoGlobalData.m_bitsPerPixel = 32;
    // The look was constructed with the fixture, before the depth was forced, so it has to refresh
    // its colours here.
    m_look.OnUpdateSystemColors();
    m_view.ctrl = &m_ctrl;
  }
  void TearDown() override {
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    // Comes after the depth is back, so the global colours are refreshed under the depth the next
    // test will find.
    dovoGlobalData.UpdateSysColors();
  }

  CDovoVisualManager2003 m_look;
  CDovoPlannerManagerCtrl m_ctrl;
  CDovoPlannerViewDay m_view;
  int m_savedBits = 32;
};

TEST_F(PlannerColorsTest, NonWorkingColourOfAWorkingColour) {
  // Expected values from an independent HLS conversion.
  const struct {
    // Blue has hue 240 and half lightness: 240 x 0.84 = 201.6 and 0.5 x 0.95 = 0.475, which gives
    // (0, 155, 242). The brown keeps hue 30 while its lightness falls from 0.588 to 0.494, which
    // gives (186, 126, 66).
    const char* name;
    COLORREF working;
    COLORREF expected;
  } cases[] = {
      {"saturated: 95 % lightness, hue x 0.84", RGB(0, 0, 255), RGB(0, 155, 242)},
      {"unsaturated: hue kept, 84 % lightness", RGB(200, 150, 100), RGB(186, 126, 66)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_TRUE(NearColour(m_look.GetPlannerNonWorkingColor(test.working), test.expected, 1))
        << std::hex << m_look.GetPlannerNonWorkingColor(test.working);
  }
  // White leaves that arithmetic: 84 % lightness would give 214 in each channel, but the answer
  // must be exactly the global face colour.
  EXPECT_EQ(m_look.GetPlannerNonWorkingColor(RGB(255, 255, 255)), dovoGlobalData.m_colorFace);
}

TEST_F(PlannerColorsTest, DefaultBackgroundAndDerivedViewColours) {
  const COLORREF working = RGB(255, 255, 213);
  const COLORREF nonWorking = m_look.GetPlannerNonWorkingColor(working);
  EXPECT_NE(nonWorking, working);
  EXPECT_EQ(m_look.GetPlannerWorkingHoursColor(&m_view), working);
  EXPECT_EQ(m_look.GetPlannerNonWorkingHoursColor(&m_view), nonWorking);
  // The two flag pairs differ both in the base colour and in the percentage, so both are checked.
  EXPECT_EQ(m_look.GetPlannerDerivedViewColor(&m_view, FALSE, TRUE), CDovoDrawManager::ScaleColorPercent(working, 85));
  EXPECT_EQ(m_look.GetPlannerDerivedViewColor(&m_view, TRUE, FALSE),
            CDovoDrawManager::ScaleColorPercent(nonWorking, 95));

  m_ctrl.backgroundColor = RGB(0, 0, 255);
  EXPECT_EQ(m_look.GetPlannerWorkingHoursColor(&m_view), RGB(0, 0, 255));
  EXPECT_TRUE(NearColour(m_look.GetPlannerNonWorkingHoursColor(&m_view), RGB(0, 155, 242), 1));
}

TEST_F(PlannerColorsTest, TimeSlotsAreSolidOutsideTheFallback) {
  for (BOOL working : {TRUE, FALSE}) {
    SCOPED_TRACE(working);
    wintest::MemoryCanvas canvas(SIZE{8, 8});
    m_look.OnFillPlannerWorkingHours(CDC::FromHandle(canvas.dc()), &m_view, CRect(0, 0, 8, 8), working);
    const COLORREF expected = working ? RGB(255, 255, 213) : m_look.GetPlannerNonWorkingColor(RGB(255, 255, 213));
    EXPECT_EQ(canvas.pixel(0, 0), expected);
    // The neighbour is read too because a dithered fill could match at one pixel and differ at the
    // next.
    EXPECT_EQ(canvas.pixel(1, 0), expected);
  }
}

TEST_F(PlannerColorsTest, FallbackGivesTheClassicAnswers) {
  dovoGlobalData.m_bitsPerPixel = 8;
  EXPECT_EQ(m_look.GetPlannerDerivedViewColor(&m_view, FALSE, TRUE), RGB(128, 128, 128));
  wintest::MemoryCanvas canvas(SIZE{8, 8});
  m_look.OnFillPlannerWorkingHours(CDC::FromHandle(canvas.dc()), &m_view, CRect(0, 0, 8, 8), TRUE);
  // The classic dither: neighbours differ.
  EXPECT_NE(canvas.pixel(0, 0), canvas.pixel(1, 0));
}

TEST_F(PlannerColorsTest, TodaysCaptionKeepsItsLineWithoutBorder) {
  LOGPEN line{};
  m_look.m_penPlannerTodayLine.GetLogPen(&line);
  wintest::MemoryCanvas canvas(SIZE{30, 14});
  CDC* dc = CDC::FromHandle(canvas.dc());
  const COLORREF text = m_look.OnFillPlannerCaption(dc, &m_view, CRect(0, 0, 30, 12), TRUE, TRUE, TRUE, TRUE);
  EXPECT_EQ(text, dovoGlobalData.m_colorBtnText);
  // The caption rectangle ends at 12, so row 11 is its last row and belongs to the line; the
  // gradient is therefore sampled from row 10 upwards.
  EXPECT_EQ(canvas.pixel(5, 11), line.lopnColor);
  // A vertical gradient: today's colour at the bottom, the button face at the top.
  EXPECT_TRUE(NearColour(canvas.pixel(5, 10), m_look.m_clrPlannerTodayCaption, 12));
  EXPECT_TRUE(NearColour(canvas.pixel(5, 1), dovoGlobalData.m_colorFace, 12));
}

}  // namespace
