/*
 * Checks that a finished time selection goes from a planner control to its parent when that parent
 * is a host view, and nowhere under a plain window. The same call is made on two controls, and the
 * host's record must grow for the first one only.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerManagerView.h"
#include "ui/planner/tests/win32/RecordingHostView.h"

namespace {

using plannertest::RecordingHost;

TEST(PlannerHostViewTest, AnEndedTimeSelectionReachesTheHostViewOnly) {
  wintest::TestOwnerWindow owner(SIZE{300, 300});
  auto* host = new RecordingHost;  // deletes itself with its window
  ASSERT_TRUE(
      host->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), CWnd::FromHandle(owner.handle()), 1));
  CDovoPlannerManagerCtrl hosted;
  ASSERT_TRUE(hosted.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), host, 7));
  const COleDateTime start(2024, 5, 6, 9, 0, 0);
  const COleDateTime finish(2024, 5, 6, 10, 29, 59);
  hosted.OnSelectTimeInterval(start, finish);
  ASSERT_EQ(host->intervals.size(), 1u);
  EXPECT_EQ(host->intervals[0].start, start);
  EXPECT_EQ(host->intervals[0].finish, finish);

  // Under any other parent the hook goes nowhere.
  CDovoPlannerManagerCtrl bare;
  ASSERT_TRUE(bare.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), CWnd::FromHandle(owner.handle()), 8));
  // Drops what creating the control may have logged, so an empty log below speaks for the call
  // alone.
  owner.clear();
  bare.OnSelectTimeInterval(start, finish);
  EXPECT_EQ(host->intervals.size(), 1u);
  EXPECT_TRUE(owner.log().empty());
  bare.DestroyWindow();
  hosted.DestroyWindow();
  // Last, after the control inside it; the host must not be touched after this.
  host->DestroyWindow();
}

}  // namespace
