/*
 * Sends key and mouse messages to real grid windows and checks three things: which keys click a
 * cell's button, when a button click is reported to the owner, and how Escape ends a column
 * resize. The input seam holds modifiers and the mouse button down while messages are sent, so the
 * grid sees a matching key state. Subclasses of the grid and of its cells record the calls they
 * receive, and the tests clear those records just before the step they check.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/EditableCell.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

// An editable cell that counts the clicks on its button; the button may pick
// a new value.
class ButtonCell : public gridtest::EditableCell {
 public:
  explicit ButtonCell(DWORD kind) { SetFlagBits(GetFlags() | kind); }
  void OnClickButton(CPoint point) override {
    clicks.push_back(point);
    // Gives the cell a text it did not have, which is what makes the click count as a change.
    if (picks) SetValue(COleVariant(L"picked"), FALSE);
  }
  std::vector<CPoint> clicks;
  bool picks = false;
};

// Column 0 picks from a list, column 1 has a browse button, column 2 none.
class ButtonGrid : public CDovoGridCtrl {
 public:
  CDovoGridItem* CreateItem(int /*row*/, int column) override {
    const DWORD kinds[] = {ItemList, ItemButton, 0};
    return new ButtonCell(kinds[column % 3]);
  }
  // The cast relies on CreateItem above, which makes a ButtonCell for whichever column it is asked
  // for.
  ButtonCell* Cell(int row, int column) { return static_cast<ButtonCell*>(GetRow(row)->GetItem(column)); }
  void SetWholeRowSel(BOOL wholeRow) { m_bWholeRowSel = wholeRow; }
};

class GridKeyCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_owner.handle()), 7));
    for (int i = 0; i < 3; ++i) m_grid.InsertColumn(i, L"c", 80);
    for (int i = 0; i < 3; ++i) m_grid.AddRow(m_grid.CreateRow(3), FALSE);
    m_grid.AdjustLayout();
    m_grid.SetFocus();
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    // Drops MFC's temporary wrapper objects, such as the one CWnd::FromHandle may have made for
    // the owner in SetUp.
    AfxDeleteTempMaps();
  }
  // SendMessage returns after the key has been handled, so the modifiers are down during the whole
  // handling and up again before the next key.
  void PressWith(const std::vector<int>& modifiers, UINT key) {
    for (int modifier : modifiers) m_seam.press(modifier);
    m_grid.SendMessage(WM_KEYDOWN, key, 0);
    for (int modifier : modifiers) m_seam.release(modifier);
  }

  wintest::InputSeam m_seam;
  wintest::TestOwnerWindow m_owner;
  ButtonGrid m_grid;
};

// Alt+Down runs the current cell's button; F4 opens the editor and runs a
// list or browse button; neither moves the current cell.
TEST_F(GridKeyCommandsTest, AltDownAndF4ClickTheCellButton) {
  // Column 2 has no button flag, yet Alt+Down still clicks it, while F4 there opens the editor
  // without a click. In the last case whole rows are selected, so Alt+Right clicks nothing and
  // moves from row 0 to row 1.
  const struct {
    int column;
    std::vector<int> modifiers;
    UINT key;
    bool wholeRow;
    size_t clicks;
    bool editing;
    int row;
  } cases[] = {
      {0, {VK_MENU}, VK_DOWN, false, 1, false, 0}, {2, {VK_MENU}, VK_DOWN, false, 1, false, 0},
      {0, {}, VK_DOWN, false, 0, false, 1},        {0, {}, VK_F4, false, 1, true, 0},
      {1, {}, VK_F4, false, 1, true, 0},           {2, {}, VK_F4, false, 0, true, 0},
      {0, {}, VK_F2, false, 0, true, 0},           {0, {VK_MENU}, VK_RIGHT, true, 0, false, 1},
  };
  for (const auto& c : cases) {
    // The F4 and F2 cases leave an editor open, which has to be closed before the next case starts
    // on the same row.
    m_grid.EndEditItem(FALSE);
    m_grid.SetWholeRowSel(c.wholeRow);
    ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, c.column), SelectionClear | SelectionItem));
    ButtonCell* cell = m_grid.Cell(0, c.column);
    // Column 0 serves several cases, so clicks from an earlier one would be counted again.
    cell->clicks.clear();
    PressWith(c.modifiers, c.key);
    ASSERT_EQ(cell->clicks.size(), c.clicks) << "key " << c.key << " column " << c.column;
    if (c.clicks > 0) {
      // A click made from the keyboard carries (-1, -1) in place of a mouse position.
      EXPECT_EQ(cell->clicks[0], CPoint(-1, -1));
    }
    EXPECT_EQ(m_grid.GetRow(0)->IsInPlaceEditing() != FALSE, c.editing) << "key " << c.key << " column " << c.column;
    EXPECT_EQ(m_grid.GetCurSelItemID().m_nRow, c.row) << "key " << c.key << " column " << c.column;
  }
  m_grid.EndEditItem(FALSE);
}

// A button that picks another value tells the owner; one that changes
// nothing stays silent.
TEST_F(GridKeyCommandsTest, AButtonThatChangesTheTextReportsAChange) {
  for (bool picks : {false, true}) {
    m_owner.clear();
    ButtonCell* cell = m_grid.Cell(1, 0);
    cell->picks = picks;
    cell->DoClickButton(CPoint(-1, -1));
    EXPECT_EQ(m_owner.entriesOf(DOVO_WM_GRID_ITEM_CHANGED).size(), picks ? 1u : 0u) << picks;
  }
}

// Records the steps of a column resize.
class TrackedGrid : public CDovoGridCtrl {
 public:
  // Notes the position and then lets the grid do its normal work, so the resize runs as usual
  // while being watched.
  void TrackHeader(int x) override {
    steps.push_back(x);
    CDovoGridCtrl::TrackHeader(x);
  }
  void SetLiveColumnResize(BOOL live) { m_bLiveColumnResize = live; }
  std::vector<int> steps;
};

class GridEscapeTest : public gridtest::GridWindowFixture<TrackedGrid> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    CreateGrid({100, 100}, 3);
  }
  void Send(UINT message, CPoint point, WPARAM wParam = 0) {
    m_grid.SendMessage(message, wParam, MAKELPARAM(point.x, point.y));
  }

  wintest::InputSeam m_seam;
};

TEST_F(GridEscapeTest, EscapeEndsAColumnResizeWithoutANewWidth) {
  for (BOOL live : {FALSE, TRUE}) {
    m_grid.SetLiveColumnResize(live);
    CRect header;
    m_grid.GetColumnsInfo().GetColumnRect(1, header);
    const int width = m_grid.GetColumnWidth(1);
    m_seam.press(VK_LBUTTON);
    // One pixel inside the column's right edge, where a press starts a resize instead of a click
    // on the header.
    Send(WM_LBUTTONDOWN, CPoint(header.right - 1, header.top + 3));
    ASSERT_TRUE(m_grid.IsTrackingColumn());
    if (!live) Send(WM_MOUSEMOVE, CPoint(header.right - 30, header.top + 3), MK_LBUTTON);
    // Forgets the steps of the press and the move, leaving just what Escape causes.
    m_grid.steps.clear();
    m_grid.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    // Escape must end tracking through a single TrackHeader(-1), with live resizing on or off.
    EXPECT_EQ(m_grid.steps, std::vector<int>{-1}) << live;
    EXPECT_FALSE(m_grid.IsTrackingColumn());
    EXPECT_NE(::GetCapture(), m_grid.GetSafeHwnd());
    // The release that follows changes nothing.
    m_seam.release(VK_LBUTTON);
    // Released 30 pixels left of the old edge: if tracking were still active, this would set a
    // narrower column.
    Send(WM_LBUTTONUP, CPoint(header.right - 30, header.top + 3));
    if (!live) {
      EXPECT_EQ(m_grid.GetColumnWidth(1), width);
    }
  }
}

}  // namespace
