/*
 * Drives the day view with key messages and checks which rows end up selected, how far the view
 * scrolls and when the date range moves. The helper struct builds a planner with half-hour rows,
 * sends keys to the control and reads the selection back from the view. The selection is a pair:
 * the first date is the anchor, the second the end that moves with Shift, and it may lie before
 * the anchor. Most tests set a selection first, since a key acts relative to it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

void HalfHours(CDovoPlannerManagerCtrl& planner) { planner.timeScale = TimeScale30; }

// Holds Shift down in the thread's key state for as long as it lives.
class ShiftDown {
 public:
  // The high bit of a key's state byte marks it as held down.
  ShiftDown() { Set(0x80); }
  ~ShiftDown() { Set(0); }
  // A copy's destructor would release Shift while the first object still stands for it being held.
  ShiftDown(const ShiftDown&) = delete;
  ShiftDown& operator=(const ShiftDown&) = delete;

 private:
  static void Set(BYTE state) {
    // The table is set as a whole, so it is read first to leave the other keys as they were.
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = state;
    ::SetKeyboardState(keys);
  }
};

struct DayKeys {
  DayKeys() : window(SIZE{500, 400}, &HalfHours) {}
  // SendMessage returns after the key has been handled, so the selection can be read straight
  // away.
  void Press(UINT key) { window.planner.SendMessage(WM_KEYDOWN, key, 0); }
  void Select(const COleDateTime& start, const COleDateTime& end) { window.Day()->SetSelection(start, end, FALSE); }
  COleDateTime Start() const { return window.Day()->selection[0]; }
  COleDateTime End() const { return window.Day()->selection[1]; }

  PlannerWindow window;
};

TEST(DayViewKeysTest, TheSelectionKeepsToTheRowsOfTheTimeScale) {
  // A span widens to whole rows: 9:10 to 9:40 becomes 9:00 to 9:59:59. Given backwards, the anchor
  // takes its row's last second and the other end its row's start. Two equal times are not widened
  // to the grid but get one row's length from where they are, 9:10 to 9:39:59.
  const struct {
    COleDateTime start, end, storedStart, storedEnd;
  } cases[] = {
      {May(6, 9, 10), May(6, 9, 40), May(6, 9), May(6, 9, 59, 59)},
      {May(6, 10, 45, 59), May(6, 9, 10), May(6, 10, 59, 59), May(6, 9)},
      {May(6, 9, 10), May(6, 9, 10), May(6, 9, 10), May(6, 9, 39, 59)},
  };
  DayKeys keys;
  for (const auto& c : cases) {
    keys.Select(c.start, c.end);
    EXPECT_EQ(keys.Start(), c.storedStart) << c.start.Format(L"%H:%M:%S").GetString();
    EXPECT_EQ(keys.End(), c.storedEnd) << c.start.Format(L"%H:%M:%S").GetString();
  }
}

TEST(DayViewKeysTest, PagingPastEitherEndGoesToTheDaysLastOrFirstRow) {
  DayKeys keys;
  ASSERT_GT(keys.window.Day()->scrollMax, 0) << "the rows do not fit";
  // Scrolling to the end first leaves the page key nothing to scroll, so the selection jumps to
  // the last row instead.
  keys.window.Day()->OnVScroll(SB_BOTTOM, 0, nullptr);
  keys.Select(May(6, 20), May(6, 20));
  keys.Press(VK_NEXT);
  EXPECT_EQ(keys.Start(), May(6, 23, 30));
  EXPECT_EQ(keys.End(), May(6, 23, 59, 59));

  keys.window.Day()->OnVScroll(SB_TOP, 0, nullptr);
  keys.Select(May(6, 3), May(6, 3));
  keys.Press(VK_PRIOR);
  EXPECT_EQ(keys.Start(), May(6));

  // Inside the range a page moves the selection by the rows it scrolled.
  keys.Press(VK_NEXT);
  // The previous key left the view at the top and the selection on midnight, so the page size
  // alone gives the new start: 12 rows of 30 minutes would be 6:00.
  const int page = keys.window.Day()->scrollPage;
  EXPECT_EQ(keys.window.Day()->scrollPos, page);
  EXPECT_EQ(keys.Start(), May(6) + COleDateTimeSpan(0, 0, page * 30, 0));
}

TEST(DayViewKeysTest, HomeAndEndGoToTheWorkingDaysEnds) {
  DayKeys keys;
  // With work ending at 18:00 the last working row starts at 17:30. The start of work is not set
  // here, so Home relies on the planner's initial 9:00.
  keys.window.planner.lastWorkingHour = 18.0;
  keys.Select(May(6, 12), May(6, 12));
  keys.Press(VK_END);
  EXPECT_EQ(keys.Start(), May(6, 17, 30));
  const CRect row = keys.window.Day()->GetDateRect(May(6, 17, 30));
  EXPECT_TRUE(keys.window.Day()->viewRect.PtInRect(row.CenterPoint())) << "scrolled into view";
  keys.Press(VK_HOME);
  EXPECT_EQ(keys.Start(), May(6, 9));
  EXPECT_EQ(keys.End(), May(6, 9, 29, 59));

  // Shift stays down until the test ends. The 9:00 row selected by Home is the anchor that End
  // extends from.
  ShiftDown shift;
  keys.Press(VK_END);
  EXPECT_EQ(keys.Start(), May(6, 9)) << "Shift keeps the anchor";
  EXPECT_EQ(keys.End(), May(6, 17, 59, 59));
}

TEST(DayViewKeysTest, UpOnTheFirstRowOfSeveralDaysMovesTheRangeBack) {
  DayKeys keys;
  keys.window.planner.SetDateInterval(May(6), May(8, 23, 59, 59));
  keys.Select(May(6), May(6));
  // Setting the interval may have notified the owner too; clearing the record makes the count
  // below cover the key alone.
  keys.window.owner.clear();
  keys.Press(VK_UP);
  EXPECT_EQ(keys.window.planner.GetDateStart(), May(5));
  EXPECT_EQ(keys.window.planner.GetDateEnd(), May(7, 23, 59, 59));
  EXPECT_EQ(keys.Start(), May(5)) << "the time of day stays";
  EXPECT_EQ(keys.window.owner.entriesNamed(L"DOVO_PLANNER_DATE_CHANGED").size(), 1u);
}

TEST(DayViewKeysTest, UpOnTheFirstRowOfOneDayStaysThere) {
  // No interval is set, so the planner shows one day. Up must then leave both the range and the
  // selection alone, and Down shows that the keys still work.
  DayKeys keys;
  keys.Select(May(6), May(6));
  keys.Press(VK_UP);
  EXPECT_EQ(keys.window.planner.GetDateStart(), May(6));
  EXPECT_EQ(keys.Start(), May(6));
  keys.Press(VK_DOWN);
  EXPECT_EQ(keys.Start(), May(6, 0, 30));
}

TEST(DayViewKeysTest, RightOnTheLastDayMovesTheRangeAndTheSelection) {
  DayKeys keys;
  keys.Select(May(6, 10), May(6, 11, 59, 59));
  keys.Press(VK_RIGHT);
  EXPECT_EQ(keys.window.planner.GetDateStart(), May(7));
  EXPECT_EQ(keys.Start(), May(7, 10));
  EXPECT_EQ(keys.End(), May(7, 11, 59, 59)) << "the whole selection moves";

  // With three days shown, the 8th is already in the range, so the same key has no need to move
  // it.
  keys.window.planner.SetDateInterval(May(7), May(9, 23, 59, 59));
  keys.Select(May(7, 10), May(7, 10));
  ShiftDown shift;
  keys.Press(VK_RIGHT);
  EXPECT_EQ(keys.window.planner.GetDateStart(), May(7));
  EXPECT_EQ(keys.Start(), May(7, 10)) << "Shift inside the range moves only the moving end";
  EXPECT_EQ(keys.End(), May(8, 10, 29, 59));
  EXPECT_EQ(keys.window.planner.GetDate(), May(8));
}

TEST(DayViewKeysTest, OtherKeysAreLeftToTheControl) {
  DayKeys keys;
  // The return value tells whether the view used the key.
  EXPECT_FALSE(keys.window.Day()->OnKeyDown('A', 1, 0));
  EXPECT_TRUE(keys.window.Day()->OnKeyDown(VK_DOWN, 1, 0));
}

}  // namespace
