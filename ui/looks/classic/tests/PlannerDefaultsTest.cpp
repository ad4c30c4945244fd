/*
 * Checks that the planner's default background brush and text colour match the window colours and
 * that its grey is the constant RGB(128, 128, 128).
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using PlannerDefaultsTest = ClassicLookTest;

TEST_F(PlannerDefaultsTest, BackgroundAndTextAreTheWindowsAndGreyIsFixed) {
  ClassicCanvas canvas;
  canvas.DC()->FillRect(CRect(0, 0, 10, 10), m_look->GetPlannerBackgroundBrush());
  EXPECT_EQ(canvas.At(5, 5), kWindow);
  EXPECT_EQ(m_look->GetPlannerTextColor(), kWindowText);
  EXPECT_EQ(m_look->GetPlannerGreyColor(), RGB(128, 128, 128));
}

}  // namespace
