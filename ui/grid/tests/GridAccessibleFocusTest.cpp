/*
 * Checks which focus events the grid raises when its selection changes, without involving the
 * system. The fixture swaps the library's event function pointer for a recorder that appends to a
 * global list, and the tests compare that list with the events they expect. Both the pointer and
 * the accessibility switch are process-wide, so they are saved and restored around each test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/tests/SelectionWindowSupport.h"

namespace {

struct WinEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
  bool operator==(const WinEvent& other) const {
    return event == other.event && window == other.window && object == other.object && child == other.child;
  }
};

std::vector<WinEvent> g_events;

// Has the signature of NotifyWinEvent, so it can stand in for it behind the library's function
// pointer.
void WINAPI RecordWinEvent(DWORD event, HWND window, LONG object, LONG child) {
  g_events.push_back({event, window, object, child});
}

// The library's event entry point goes to the recorder for the test.
class GridAccessibleFocusTest : public seltest::SelectionWindowTest {
 protected:
  void SetUp() override {
    SelectionWindowTest::SetUp();
    m_savedSupport = dovoGlobalData.m_accessibilitySupport;
    m_savedEntry = dovoGlobalData.m_pfnNotifyWinEvent;
    dovoGlobalData.m_accessibilitySupport = TRUE;
    dovoGlobalData.m_pfnNotifyWinEvent = &RecordWinEvent;
    AddColumns(3);
    AddRows(3);
    m_grid.AdjustLayout();
    // Filling and laying out the grid runs with the recorder in place; clearing last leaves the
    // list to the test's own actions.
    g_events.clear();
  }
  void TearDown() override {
    dovoGlobalData.m_accessibilitySupport = m_savedSupport;
    dovoGlobalData.m_pfnNotifyWinEvent = m_savedEntry;
    SelectionWindowTest::TearDown();
  }
  // The child id of a row, as the grid's accessible object numbers it.
  WinEvent FocusOnRow(int rowId) { return {EVENT_OBJECT_FOCUS, m_grid.GetSafeHwnd(), OBJID_CLIENT, rowId + 1}; }

  BOOL m_savedSupport = FALSE;
  decltype(dovoGlobalData.m_pfnNotifyWinEvent) m_savedEntry = nullptr;
};

TEST_F(GridAccessibleFocusTest, EverySelectionChangeReportsTheFocusedCell) {
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(1, 2), seltest::kSelect));
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(2, -1), seltest::kSelect));
  // The column does not show in the event: cell (1, 2) gives child 2 and row 2 with column -1
  // gives child 3.
  const std::vector<WinEvent> expected = {FocusOnRow(1), FocusOnRow(2)};
  EXPECT_EQ(g_events, expected);
}

TEST_F(GridAccessibleFocusTest, NoFocusIsReportedWithoutACurrentRowOrWithAccessibilityOff) {
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(1, 2), seltest::kSelect));
  // The first selection gives the grid a current row to lose; its own event is dropped so that the
  // list shows what clearing the selection adds.
  g_events.clear();
  m_grid.SelectRow(nullptr);
  EXPECT_TRUE(g_events.empty());

  dovoGlobalData.m_accessibilitySupport = FALSE;
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, 0), seltest::kSelect));
  EXPECT_TRUE(g_events.empty());
}

}  // namespace
