#include "app/sources/ListLayoutThrottle.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/sources/MessageLocator.h"
#include "app/sources/MessageRow.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportCtrl.h"

namespace {

// The throttle's clock, moved by the test.
ULONGLONG g_now = 0;
ULONGLONG WINAPI Now() { return g_now; }

MessageRow Row(int number) {
  ParsedMessageHeader header;
  header.subject.Format(L"message %d", number);
  return MessageRow::ForMailboxMessage(header, false, L"C:\\t.eml", MessageLocator(L"D:\\Inbox", number, number + 1));
}

// A shown list that rows join through the throttle; each layout notes how
// many rows the list then had.
class ListLayoutThrottleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 1000;
    ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), CWnd::FromHandle(m_host.handle()), 400));
    for (int i = 0; i < kMessageRowColumns; ++i) m_list.InsertColumn(i, L"column", 60);
    m_list.AdjustLayout();
  }
  void TearDown() override {
    m_list.DestroyWindow();
    AfxDeleteTempMaps();
  }
  bool Placed(int row) { return !m_list.GetRow(row)->GetRect().IsRectEmpty(); }
  int PlacedRows() {
    int placed = 0;
    while (placed < m_list.GetRowCount() && Placed(placed)) ++placed;
    return placed;
  }

  wintest::TestWindow m_host{SIZE{640, 360}};
  CDovoReportCtrl m_list;
  std::vector<int> m_layouts;
  ListLayoutThrottle m_rows{m_list, [this] { m_layouts.push_back(m_list.GetRowCount()); }, &Now};
};

TEST_F(ListLayoutThrottleTest, TheFirstRowShowsAtOnceTheNextOnesAQuarterSecondLater) {
  m_rows.AddRow(Row(1));
  EXPECT_EQ(PlacedRows(), 1);
  for (int number = 2; number <= 50; ++number) {
    g_now += 4;
    m_rows.AddRow(Row(number));
  }
  EXPECT_EQ(m_layouts, std::vector<int>{1});
  EXPECT_EQ(PlacedRows(), 1);
  g_now = 1250;
  m_rows.AddRow(Row(51));
  EXPECT_EQ(m_layouts, (std::vector<int>{1, 51}));
  EXPECT_EQ(PlacedRows(), 51);
  EXPECT_EQ(m_list.GetRow(50)->GetRect().top, m_list.GetRow(49)->GetRect().bottom);
}

TEST_F(ListLayoutThrottleTest, FlushShowsTheRowsSinceTheLastLayoutOnly) {
  m_rows.AddRow(Row(1));
  m_rows.Flush();
  EXPECT_EQ(m_layouts, std::vector<int>{1}) << "nothing joined since the first row's layout";
  m_rows.AddRow(Row(2));
  m_rows.AddRow(Row(3));
  EXPECT_EQ(PlacedRows(), 1);
  m_rows.Flush();
  EXPECT_EQ(m_layouts, (std::vector<int>{1, 3}));
  EXPECT_EQ(PlacedRows(), 3);
}

// A layout that takes long waits four times its own time before the next,
// so that the load keeps most of the thread.
TEST_F(ListLayoutThrottleTest, ASlowLayoutSpacesTheNextOnesOut) {
  static ULONGLONG ticks = 0;
  ticks = 0;
  // Every reading of this clock moves it on by 100 ms: a layout between
  // two readings seems to take 100 ms.
  ListLayoutThrottle slow(
      m_list, [this] { m_layouts.push_back(m_list.GetRowCount()); }, [] { return ticks += 100; });
  slow.AddRow(Row(1));
  ASSERT_EQ(m_layouts, std::vector<int>{1});
  // Laid out from 100 to 200: the next is due at 600, not at 450.
  for (int number = 2; m_layouts.size() < 2; ++number) slow.AddRow(Row(number));
  EXPECT_EQ(m_layouts, (std::vector<int>{1, 5}));
}

}  // namespace
