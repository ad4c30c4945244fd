/*
 * Checks what the report tells its owner about selection changes, and how it answers
 * WM_PRINTCLIENT. Clicks go to a grid whose owner logs each WM_NOTIFY with a copy of its bytes,
 * which Records turns into comparable values. A separate test selects in a grid without an owner
 * and uses a thread hook to show that no notification is sent at all.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

// What the owner reads behind the header: five 32-bit values.
struct SelectionRecord {
  UINT code;
  // Rows and columns in the order they lie in memory: 2, 0, 2, 1 is row 2 from column 0 to column
  // 1. The last value is TRUE for selecting and FALSE for deselecting.
  std::int32_t top, left, bottom, right, select;

  bool operator==(const SelectionRecord& other) const {
    return code == other.code && top == other.top && left == other.left && bottom == other.bottom &&
           right == other.right && select == other.select;
  }
};

// Lets GoogleTest print a mismatch readably. The signed cast shows LVN_ITEMCHANGING as -100
// instead of 4294967196.
std::ostream& operator<<(std::ostream& out, const SelectionRecord& record) {
  return out << static_cast<int>(record.code) << " (" << record.top << ", " << record.left << ", " << record.bottom
             << ", " << record.right << ") " << record.select;
}

class ReportNotifyTest : public gridtest::GridMouseFixture<CDovoReportCtrl> {
 protected:
  void SetUp() override {
    // Requested before the grid exists, because the sender's record is gone once the send returns
    // and has to be copied as it arrives. The clear at the end drops what creating the grid
    // logged.
    m_owner.copyRecord(WM_NOTIFY, sizeof(NMHDR) + 5 * sizeof(std::int32_t));
    gridtest::GridMouseFixture<CDovoReportCtrl>::SetUp();
    m_owner.clear();
  }
  std::vector<SelectionRecord> Records() const {
    std::vector<SelectionRecord> records;
    for (const auto& entry : m_owner.entriesOf(WM_NOTIFY)) {
      const NMHDR header = entry.recordAs<NMHDR>();
      EXPECT_EQ(header.hwndFrom, m_grid.GetSafeHwnd());
      EXPECT_EQ(header.idFrom, 7u);
      EXPECT_EQ(entry.wParam, 7u);
      // Reads the values by offset behind the header. In a 64-bit build NMHDR takes 24 bytes, so
      // value(2) sits at byte 32.
      const auto value = [&](int index) { return entry.recordAs<std::int32_t>(sizeof(NMHDR) + 4 * index); };
      records.push_back({header.code, value(0), value(1), value(2), value(3), value(4)});
    }
    return records;
  }
};

TEST_F(ReportNotifyTest, ARowClickSendsChangingThenChangedWithTheWholeRow) {
  // The click lands in column 1, yet the range expected below covers both columns, since the
  // report selects whole rows.
  Click(CellCenter(2, 1));
  const std::vector<SelectionRecord> expected = {{static_cast<UINT>(LVN_ITEMCHANGING), 2, 0, 2, 1, TRUE},
                                                 {static_cast<UINT>(LVN_ITEMCHANGED), 2, 0, 2, 1, TRUE}};
  EXPECT_EQ(Records(), expected);

  m_owner.clear();
  Click(CellCenter(4, 0));
  // Moving the selection takes two pairs: row 2 is reported as deselected before row 4 is reported
  // as selected.
  const std::vector<SelectionRecord> moved = {{static_cast<UINT>(LVN_ITEMCHANGING), 2, 0, 2, 1, FALSE},
                                              {static_cast<UINT>(LVN_ITEMCHANGED), 2, 0, 2, 1, FALSE},
                                              {static_cast<UINT>(LVN_ITEMCHANGING), 4, 0, 4, 1, TRUE},
                                              {static_cast<UINT>(LVN_ITEMCHANGED), 4, 0, 4, 1, TRUE}};
  EXPECT_EQ(Records(), moved);
}

TEST_F(ReportNotifyTest, PrintClientPaintsIntoTheGivenDcOnlyForTheClientArea) {
  // The canvas is filled with this colour first, so any pixel that differs afterwards was painted
  // by the grid.
  const COLORREF kUntouched = RGB(255, 0, 255);
  const struct {
    LPARAM flags;
    bool painted;
  } cases[] = {{PRF_CLIENT, true}, {PRF_CLIENT | PRF_ERASEBKGND, true}, {PRF_NONCLIENT, false}, {0, false}};
  CRect client;
  m_grid.GetClientRect(client);
  for (const auto& c : cases) {
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(client.Size(), [&](HDC dc) {
      CBrush magenta(kUntouched);
      ::FillRect(dc, client, static_cast<HBRUSH>(magenta.GetSafeHandle()));
      // The answer is 0 whether or not the flags lead to painting.
      EXPECT_EQ(m_grid.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), c.flags), 0);
    });
    ASSERT_TRUE(canvas.valid());
    // One changed pixel is enough to count as painted.
    const bool untouched = canvas.countPixels(kUntouched, client) == client.Width() * client.Height();
    EXPECT_EQ(!untouched, c.painted) << c.flags;
  }
}

// Every WM_NOTIFY sent on this thread while it is installed.
class SentNotifyHook {
 public:
  // WH_CALLWNDPROC sees messages sent to windows of this thread, not posted ones. A hook limited
  // to a thread of its own process needs no module handle.
  SentNotifyHook() { hook_ = ::SetWindowsHookEx(WH_CALLWNDPROC, Record, nullptr, ::GetCurrentThreadId()); }
  ~SentNotifyHook() { ::UnhookWindowsHookEx(hook_); }
  // Static because the hook callback is a plain function without an object; a test resets it
  // before counting.
  static int count;

 private:
  static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && reinterpret_cast<CWPSTRUCT*>(lParam)->message == WM_NOTIFY) ++count;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }
  HHOOK hook_;
};
int SentNotifyHook::count = 0;

TEST(ReportWithoutOwnerTest, SelectsWithoutSendingAnything) {
  CDovoReportCtrl report;
  const CString windowClass = dovoGlobalData.RegisterWindowClass(L"DOVOGridCtrl");
  // A popup created with a null parent has no owner, which the next check confirms.
  ASSERT_TRUE(report.CreateEx(0, windowClass, L"", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  ASSERT_EQ(report.GetOwner(), nullptr);
  report.InsertColumn(0, L"a", 100);
  for (int i = 0; i < 3; ++i) report.AddRow(report.CreateRow(1), FALSE);
  report.AdjustLayout();
  // Installed after the rows are in and laid out, so the count covers the selection alone.
  SentNotifyHook hook;
  SentNotifyHook::count = 0;
  EXPECT_TRUE(report.SetCurSel(CDovoGridItemID(1, 0), SelectionClear | SelectionItem));
  EXPECT_EQ(report.GetCurSel(), report.GetRow(1));
  EXPECT_TRUE(report.GetRow(1)->IsSelected());
  EXPECT_EQ(SentNotifyHook::count, 0);
  report.DestroyWindow();
}

}  // namespace
