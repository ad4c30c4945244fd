/*
 * Checks that a day view asks its parent window for slot colours and paints the answers.
 * HostedPlanner places a planner inside a ColouringView, which logs each question and replies by
 * weekday and hour. Paint empties that log, draws the planner into a memory canvas and returns it,
 * so the questions and the pixels looked at belong to the same paint. A fixed clock is in force
 * while a HostedPlanner exists.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/planner/CDovoPlannerManagerView.h"
#include "ui/planner/model/PlannerClock.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

constexpr COLORREF kGreen = RGB(180, 240, 180);
constexpr COLORREF kPink = RGB(250, 200, 200);

struct Question {
  COleDateTime start;
  COleDateTime end;
};

// A host that makes Saturdays follow the working hours in green, and
// 10:00 to 11:00 of other days free time in pink.
class ColouringView : public CDovoPlannerManagerView {
 public:
  BOOL GetUserColors(int /*key*/, const COleDateTime& start, const COleDateTime& end,
                     PlannerUserColors& colours) override {
    questions.push_back({start, end});
    // COleDateTime counts Sunday as 1, so 7 is Saturday.
    if (start.GetDayOfWeek() == 7) {
      colours.work = kGreen;
      return 3;
    }
    // The length test turns away a question about a longer stretch of rows. With 15-minute rows,
    // those starting at 10:00, 10:15, 10:30 and 10:45 pass.
    if (end - start < COleDateTimeSpan(0, 1, 0, 0) && start.GetHour() == 10) {
      colours.nonWork = kPink;
      return 1;
    }
    return 0;
  }

  std::vector<Question> questions;
};

COleDateTime Noon() { return PlannerWindow::Noon(); }

struct HostedPlanner {
  HostedPlanner() : owner(SIZE{500, 600}), previousClock(PlannerSetClock(&Noon)) {
    host = new ColouringView;  // deletes itself with its window
    host->Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 600), CWnd::FromHandle(owner.handle()), 1);
    planner.timeSlotFillMode = 2;
    planner.useLookDrawFlags = FALSE;
    planner.drawFlags = 0;
    planner.timeScale = 3;
    planner.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 600), host, 7);
  }
  // The planner is a child window of the host and goes first, while its parent still exists. The
  // previous clock returns after both windows are gone.
  ~HostedPlanner() {
    planner.DestroyWindow();
    host->DestroyWindow();
    PlannerSetClock(previousClock);
  }

  wintest::MemoryCanvas Paint() {
    host->questions.clear();
    CRect client;
    planner.GetClientRect(client);
    wintest::MemoryCanvas canvas({client.Width(), client.Height()});
    planner.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    return canvas;
  }

  wintest::TestOwnerWindow owner;
  PlannerClock previousClock;
  ColouringView* host = nullptr;
  CDovoPlannerManagerCtrl planner;
};

TEST(DayViewUserColorsTest, TheHostColoursTheSlotsItAnswersFor) {
  HostedPlanner hosted;
  auto* day = dynamic_cast<CDovoPlannerViewDay*>(hosted.planner.GetCurrentView());
  ASSERT_NE(day, nullptr);
  day->OnVScroll(SB_THUMBPOSITION, 30, nullptr);
  const int first = day->GetFirstVisibleRow();
  ASSERT_EQ(first, 30);
  ASSERT_GT(day->scrollPage, 20);
  // Gives the middle of a row. With row 30 on top, row 36 lies six and a half row heights below
  // the top of the day.
  auto rowY = [&](int row) {
    return day->dayRects[0].top + (row - first) * day->GetRowHeight() + day->GetRowHeight() / 2;
  };
  const int x = day->dayRects[0].left + 20;
  // A day has 96 rows of 15 minutes, so at most 66 remain from row 30.
  const int rows = std::min(day->viewRect.Height() / day->GetRowHeight(), 96 - first);

  // Saturday: one question for the day, and the working hours in green.
  day->SetDate(May(4));
  day->SetSelection(May(4), May(4, 23, 59, 59), FALSE);
  wintest::MemoryCanvas saturday = hosted.Paint();
  EXPECT_TRUE(wintest::savePng(saturday, TEST_OUTPUT_DIR "/planner-day-user-colours.png"));
  ASSERT_EQ(hosted.host->questions.size(), 1u);
  EXPECT_EQ(hosted.host->questions[0].start, May(4, 7, 30));
  EXPECT_EQ(hosted.host->questions[0].end, May(4, 7, 30) + COleDateTimeSpan(0, 0, rows * 15 - 1, 59));
  // Row 36 is 9:00, where the working hours begin. Row 35 is 8:45 and keeps the usual colour,
  // since the answer set the work colour alone.
  EXPECT_EQ(saturday.pixel(x, rowY(36)), kGreen);
  EXPECT_EQ(saturday.pixel(x, rowY(35)), dovoGlobalData.m_colorFace);

  // Monday: no answer for the day, so every row is asked on its own.
  day->SetDate(May(6));
  day->SetSelection(May(6), May(6, 23, 59, 59), FALSE);
  wintest::MemoryCanvas monday = hosted.Paint();
  EXPECT_EQ(hosted.host->questions.size(), 1u + rows);
  EXPECT_EQ(monday.pixel(x, rowY(39)), dovoGlobalData.m_colorWindow);
  // Rows 40 and 43 start at 10:00 and 10:45, the first and last of the pink hour; 39 and 44 lie
  // just outside it.
  for (const int row : {40, 43}) EXPECT_EQ(monday.pixel(x, rowY(row)), kPink) << row;
  EXPECT_EQ(monday.pixel(x, rowY(44)), dovoGlobalData.m_colorWindow);
}

}  // namespace
