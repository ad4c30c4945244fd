#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridNotifyInfo.h"
#include "ui/grid/GridSelectionMode.h"

namespace celltest {

// Opens the grid's accept flag, which only the end of an edit writes, and
// keeps the editors it hears of.
class CellGrid : public CDovoGridCtrl {
 public:
  void SetAcceptEdit(BOOL accept) { m_bAcceptEdit = accept; }
  void OnInplaceEditCreated(CDovoGridItem* item, CWnd* editor) override { created.push_back({item, editor}); }
  std::vector<std::pair<CDovoGridItem*, CWnd*>> created;
};

// A grid in an owner window with one row of one wide cell of the kind under
// test, which is the current cell; the owner logs what the grid tells it.
template <typename Item>
class CellGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_owner.copyRecord(DOVO_WM_GRID_ITEM_CHANGED, sizeof(GridNotifyInfo));
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 120), CWnd::FromHandle(m_owner.handle()), 7));
    m_grid.InsertColumn(0, L"a", 160);
    CDovoGridRow* row = m_grid.CreateRow(1);
    m_grid.AddRow(row, FALSE);
    m_item = new Item;
    ASSERT_TRUE(row->ReplaceItem(0, m_item, FALSE, FALSE));
    m_grid.AdjustLayout();
    ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem, FALSE));
    m_row = row;
  }
  void TearDown() override {
    m_grid.EndEditItem(FALSE);
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  std::size_t Count(UINT message) const { return m_owner.entriesOf(message).size(); }

  wintest::TestOwnerWindow m_owner;
  CellGrid m_grid;
  CDovoGridRow* m_row = nullptr;
  Item* m_item = nullptr;
};

}  // namespace celltest
