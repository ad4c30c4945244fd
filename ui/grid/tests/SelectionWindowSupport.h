/*
 * Gives selection tests a grid in an owner window and turns what that owner hears into a list of
 * comparable events. SelectionWindowTest creates both windows; a test then adds columns, next
 * rows, acts on the grid, and compares SelEvents with a list built from Changing, Changed and
 * SelChanged. The stream operators make events, ranges and cell ids readable in failure messages.
 */
#pragma once
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

namespace seltest {

const DWORD kSelect = SelectionClear | SelectionItem;          // 0x88
const DWORD kShiftMove = SelectionExtendLast | SelectionItem;  // 0x108

// Opens the selection state and switches that only the grid's own set-up
// writes.
class SelectionGrid : public CDovoGridCtrl {
 public:
  CDovoGridItemID LastSelected() const { return m_idLastSel; }
  CDovoGridRow* LastSelectedRow() const { return m_pLastSelRow; }
  void SetWholeRowSel(BOOL wholeRow) { m_bWholeRowSel = wholeRow; }
  void SetSingleSel(BOOL single) { m_bSingleSel = single; }
  int VertScrollPage() const { return m_nVertScrollPage; }

  // The clear and replace questions answer from the test and are counted.
  BOOL ConfirmClearCells(CDovoGridItem* /*item*/) override {
    ++clearQuestions;
    return answer;
  }
  BOOL ConfirmReplaceCells(CDovoGridItem* /*item*/) override {
    ++replaceQuestions;
    return answer;
  }
  BOOL answer = TRUE;
  int clearQuestions = 0;
  int replaceQuestions = 0;
};

// What the owner heard of the selection: a WM_NOTIFY change with its range
// and select flag, or the closing "ZURE_GRID_SEL_CHANGED" (code 0).
struct SelEvent {
  // The two list view codes are negative as ints, so 0 is free to stand for the closing message.
  int code;
  CDovoGridRange range;
  BOOL select;

  bool operator==(const SelEvent& other) const {
    // The select flags are compared as truth values, so any two non-zero flags are equal.
    return code == other.code && range == other.range && (select != 0) == (other.select != 0);
  }
};

inline SelEvent Changing(const CDovoGridRange& range, BOOL select) {
  return {static_cast<int>(LVN_ITEMCHANGING), range, select};
}
inline SelEvent Changed(const CDovoGridRange& range, BOOL select) {
  return {static_cast<int>(LVN_ITEMCHANGED), range, select};
}
inline SelEvent SelChanged() { return {0, CDovoGridRange(), FALSE}; }

inline std::ostream& operator<<(std::ostream& out, const SelEvent& event) {
  if (event.code == 0) return out << "SEL_CHANGED";
  out << (event.code == static_cast<int>(LVN_ITEMCHANGING) ? "CHANGING" : "CHANGED") << " (" << event.range.m_nLeft
      << ", " << event.range.m_nTop << ", " << event.range.m_nRight << ", " << event.range.m_nBottom << ") "
      << (event.select ? "select" : "unselect");
  return out;
}

// The record after the NMHDR: top, left, bottom, right, select.
struct SelNotifyTail {
  // Row comes before column here, while CDovoGridRange takes left before top. The fields must keep
  // this order, since the bytes are copied straight over them.
  int top;
  int left;
  int bottom;
  int right;
  int select;
};

// Keeps the order of the owner's log, so a test can check that the closing message follows the
// changes. Messages of other kinds are skipped.
inline std::vector<SelEvent> SelEvents(const wintest::TestOwnerWindow& owner) {
  std::vector<SelEvent> events;
  for (const auto& entry : owner.log()) {
    if (entry.message == DOVO_WM_GRID_SEL_CHANGED) {
      events.push_back(SelChanged());
    } else if (entry.message == WM_NOTIFY) {
      const NMHDR header = entry.recordAs<NMHDR>();
      // Reads on where the NMHDR ends. A record 2, 0, 3, 1, 1 means rows 2 to 3 and columns 0 to
      // 1, selected, and becomes the range (0, 2, 1, 3).
      const SelNotifyTail tail = entry.recordAs<SelNotifyTail>(sizeof(NMHDR));
      events.push_back(
          {static_cast<int>(header.code), CDovoGridRange(tail.left, tail.top, tail.right, tail.bottom), tail.select});
    }
  }
  return events;
}

// A grid of rows in the owner window, one number cell per column; the test
// fills the rows.
class SelectionWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the grid exists, so that even its first notification is logged with its whole
    // record; SelEvents reads both parts.
    m_owner.copyRecord(WM_NOTIFY, sizeof(NMHDR) + sizeof(SelNotifyTail));
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_owner.handle()), 7));
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  void AddColumns(int count, int width = 60) {
    for (int i = 0; i < count; ++i) m_grid.InsertColumn(i, L"c", width);
  }
  // Cells numbered row * 10 + column.
  void AddRows(int count) {
    // Columns must be added first, because each row gets as many cells as there are columns now.
    const int columns = m_grid.GetColumnCount();
    for (int i = 0; i < count; ++i) {
      // Numbering goes on from the rows already present: after three rows the next one holds 30,
      // 31 and so on. Values are unique up to ten columns; column 10 of row 0 would repeat the 10
      // of row 1.
      const int index = m_grid.GetRowCount();
      CDovoGridRow* row = m_grid.CreateRow(columns);
      for (int column = 0; column < columns; ++column)
        row->GetItem(column)->SetValue(COleVariant(static_cast<long>(index * 10 + column), VT_I4), FALSE);
      m_grid.AddRow(row, FALSE);
    }
  }
  std::vector<CDovoGridRange> Ranges() const {
    std::vector<CDovoGridRange> ranges;
    CDovoGridRange range;
    // The first index without a range ends the loop, so an empty selection gives an empty list.
    for (int i = 0; m_grid.GetSelectionRange(i, range); ++i) ranges.push_back(range);
    return ranges;
  }

  wintest::TestOwnerWindow m_owner;
  SelectionGrid m_grid;
};

}  // namespace seltest

inline std::ostream& operator<<(std::ostream& out, const CDovoGridRange& range) {
  return out << "(" << range.m_nLeft << ", " << range.m_nTop << ", " << range.m_nRight << ", " << range.m_nBottom
             << ")";
}

// Prints the row first, unlike a range, which starts with its left column.
inline std::ostream& operator<<(std::ostream& out, const CDovoGridItemID& id) {
  return out << "(" << id.m_nRow << ", " << id.m_nColumn << ")";
}
