/*
 * Checks the list of visited pages behind Back and Forward through its public calls alone. Save
 * adds a page after the current position and SetPosition moves to an entry, so a page counts as
 * shown only after both; the Open helper joins the two steps. A new history holds page 0 at
 * position 0, and the expected lists build on that.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/docking/TasksPaneHistory.h"

namespace {

std::vector<int> Entries(const TasksPaneHistory& history) {
  std::vector<int> entries;
  for (int position = 0; position < history.GetCount(); ++position) entries.push_back(history.GetAt(position));
  return entries;
}

// As the pane opens a page: saved, then shown from the newest entry.
void Open(TasksPaneHistory& history, int page) {
  // Save ignores the current page, but the jump to the last entry would still lose the place: with
  // {0, 1} at position 0, opening page 0 would land on page 1.
  if (history.GetActivePage() == page) return;
  history.Save(page);
  history.SetPosition(history.GetCount() - 1);
}

TEST(TasksPaneHistoryTest, StartsOnTheFirstPage) {
  TasksPaneHistory history;
  EXPECT_EQ(std::vector<int>{0}, Entries(history));
  EXPECT_EQ(0, history.GetActivePage());
  EXPECT_FALSE(history.CanGoBack());
  EXPECT_FALSE(history.CanGoForward());
}

TEST(TasksPaneHistoryTest, OpeningAPageFromTheMiddleDropsTheForwardEntries) {
  TasksPaneHistory history;
  Open(history, 1);
  Open(history, 2);
  history.SetPosition(history.GetPosition() - 1);
  history.SetPosition(history.GetPosition() - 1);
  EXPECT_TRUE(history.CanGoForward());
  // Pages 1 and 2 lie ahead of position 0 here; Save cuts them before it adds 3.
  Open(history, 3);
  EXPECT_EQ((std::vector<int>{0, 3}), Entries(history));
  EXPECT_EQ(1, history.GetPosition());
  EXPECT_FALSE(history.CanGoForward());
  EXPECT_TRUE(history.CanGoBack());
}

TEST(TasksPaneHistoryTest, KeepsOnlyTheNewestTenAndWalksThemBackInOrder) {
  TasksPaneHistory history;
  // With the starting page 0 this makes eleven entries, so the last Open pushes out 0.
  for (int page = 1; page <= 10; ++page) Open(history, page);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Entries(history));
  EXPECT_EQ(9, history.GetPosition());
  std::vector<int> walked;
  while (history.CanGoBack()) {
    history.SetPosition(history.GetPosition() - 1);
    walked.push_back(history.GetActivePage());
  }
  EXPECT_EQ((std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}), walked);
}

TEST(TasksPaneHistoryTest, AtTheLimitThePositionMovesBackWithTheDroppedEntry) {
  TasksPaneHistory history;
  for (int page = 1; page <= 9; ++page) Open(history, page);
  // The list is full with pages 0 to 9. Save alone drops 0 and appends 10 without moving to it, so
  // page 9 slides from position 9 to 8.
  history.Save(10);
  // Still on the page it was on, now one entry nearer the front.
  EXPECT_EQ(8, history.GetPosition());
  EXPECT_EQ(9, history.GetActivePage());
}

TEST(TasksPaneHistoryTest, SavingTheCurrentPageAgainChangesNothing) {
  TasksPaneHistory history;
  Open(history, 1);
  history.SetPosition(0);
  // Page 1 lies ahead; a save that took 0 for a new page would cut it.
  history.Save(0);
  EXPECT_EQ((std::vector<int>{0, 1}), Entries(history));
}

TEST(TasksPaneHistoryTest, ListsThePreviousPagesNewestFirstAndTheNextOldestFirst) {
  TasksPaneHistory history;
  for (int page : {4, 2, 7, 5}) Open(history, page);
  // The list is {0, 4, 2, 7, 5}, so the current page is 2, and it belongs to neither result.
  history.SetPosition(2);
  EXPECT_EQ((std::vector<int>{4, 0}), history.GetPrevious());
  EXPECT_EQ((std::vector<int>{7, 5}), history.GetNext());
}

TEST(TasksPaneHistoryTest, APositionOutsideTheHistoryIsAProgrammingError) {
  TasksPaneHistory history;
  // With one entry, 0 is the sole valid position. MFC throws its exceptions as pointers, hence the
  // pointer type.
  EXPECT_THROW(history.SetPosition(1), CInvalidArgException*);
  EXPECT_THROW(history.GetAt(-1), CInvalidArgException*);
}

}  // namespace
