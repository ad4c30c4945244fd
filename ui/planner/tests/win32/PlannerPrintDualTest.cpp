#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/planner/CDovoPlannerPrintDay.h"
#include "ui/planner/CDovoPlannerPrintDual.h"
#include "ui/planner/CDovoPlannerPrintWeek.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/tests/win32/PlannerPrintJob.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

COleDateTime May(int day, int hour = 0) { return COleDateTime(2024, 5, day, hour, 0, 0); }

// A planner showing three days prints its current day beside that day's
// week: the halves stand 6 units apart, each with its header, under one
// footer across the page.
TEST(PlannerPrintDualTest, HalvesStandSixUnitsApartUnderOneFooter) {
  ViewWindow window;
  window.planner.SetDateInterval(May(7), May(9, 23));
  auto* meeting = new CDovoAppointment;
  meeting->SetInterval(May(7, 10), May(7, 11));
  meeting->SetDescription(L"Meeting");
  ASSERT_TRUE(window.planner.AddAppointment(meeting));
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  auto* dual = dynamic_cast<CDovoPlannerPrintDual*>(job.Print(window.planner));
  ASSERT_NE(dual, nullptr);
  CDovoPlannerPrintDay* day = dual->dayPrint;
  CDovoPlannerPrintWeek* week = dual->weekPrint;
  const int unit = dual->unitX;
  EXPECT_TRUE(dual->headerRect.IsRectEmpty());
  EXPECT_EQ(dual->bodyRect.top, job.Page().top + dual->unitY);
  EXPECT_FALSE(dual->footerRect.IsRectEmpty());
  EXPECT_TRUE(day->footerRect.IsRectEmpty());
  EXPECT_TRUE(week->footerRect.IsRectEmpty());
  EXPECT_EQ(day->dateStart, May(7));
  EXPECT_EQ(week->dateStart, May(6));
  // Each half keeps a unit inside the part of the page it was given.
  const int centre = dual->bodyRect.left + dual->bodyRect.Width() / 2;
  EXPECT_EQ(day->headerRect.right, centre - 3 * unit);
  EXPECT_EQ(week->headerRect.left, centre + 3 * unit);
  EXPECT_EQ(week->headerRect.right, dual->bodyRect.right);
  EXPECT_EQ(day->headerRect.top, dual->bodyRect.top);
  // Both halves print the meeting from pieces of their own.
  const PrintedPage page = job.End(window.planner, TEST_OUTPUT_DIR "/planner-print-dual.png");
  EXPECT_EQ(page.Count(L"Meeting"), 2);
  EXPECT_EQ(page.Count(L"1"), 1);
}

// Switching the header off takes it from both halves; switching the
// footer off takes the only one.
TEST(PlannerPrintDualTest, HeaderAndFooterSwitchesReachTheHalves) {
  ViewWindow window;
  window.planner.SetDateInterval(May(7), May(9, 23));
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  auto* dual = dynamic_cast<CDovoPlannerPrintDual*>(job.Prepare(window.planner));
  ASSERT_NE(dual, nullptr);
  dual->ShowPageHeader(FALSE);
  dual->ShowPageFooter(FALSE);
  job.Print(window.planner);
  EXPECT_TRUE(dual->dayPrint->headerRect.IsRectEmpty());
  EXPECT_TRUE(dual->weekPrint->headerRect.IsRectEmpty());
  EXPECT_TRUE(dual->footerRect.IsRectEmpty());
  EXPECT_EQ(dual->bodyRect.bottom, job.Page().bottom - dual->unitY);
  EXPECT_EQ(dual->dayPrint->timeBarRect.top, job.Page().top + 2 * dual->unitY);
  const PrintedPage page = job.End(window.planner);
  EXPECT_EQ(page.Find(L"7 May 2024"), nullptr);
  EXPECT_EQ(page.Count(L"1"), 0);
}

}  // namespace
