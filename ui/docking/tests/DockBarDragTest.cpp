/*
 * Drags docked toolbars across their rows with the fixture's simulated mouse and checks which row
 * they end up in. A test docks the bars, presses on one, moves it and reads the layout before the
 * button is released, so the rows are seen to change during the drag itself.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/tests/DockBarTestSupport.h"

namespace docktest {
namespace {

using DockBarDragTest = DockBarTest;

// Two 24-pixel toolbars share the only row; the first is dragged.
TEST_F(DockBarDragTest, ACrossDragMovesAlongTheRowUnderTwoThirdsOfTheThicknessAndToANewRowBeyond) {
  // Two thirds of 24 is 16, so a drag of 16 pixels stays in the row and one of 17 makes a new row.
  // Dragged up, the bar takes row 0 and pushes the other bar to row 1.
  const struct {
    const char* name;
    CSize drag;
    int draggedRow;
    int otherRow;
    CPoint draggedAt;
  } cases[] = {
      {"down a little", {30, 10}, 0, 0, {30, 0}},
      {"up a little", {30, -10}, 0, 0, {30, 0}},
      {"down past two thirds", {0, 17}, 1, 0, {0, 24}},
      {"up past two thirds", {0, -17}, 0, 1, {0, 0}},
      {"down to two thirds exactly", {0, 16}, 0, 0, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixedSizeTestBar& dragged = Dock(100, 24, {0, 0});
    FixedSizeTestBar& other = Dock(100, 24, {200, 0});
    PressOn(dragged);
    DragBy(dragged, c.drag);

    EXPECT_EQ(dragged.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(RowOf(dragged), c.draggedRow);
    EXPECT_EQ(RowOf(other), c.otherRow);
    EXPECT_EQ(RowCount(), c.draggedRow == c.otherRow ? 1 : 2);
    EXPECT_EQ(DockBarHeight(), 24 * RowCount());
    EXPECT_EQ(InDockBar(dragged).TopLeft(), c.draggedAt);
    EXPECT_EQ(dragged.m_dockRow, dockBar().FindRowByBar(&dragged));
    Release(dragged);
    TearDown();
    SetUp();
  }
}

// The dragged bar leaves row 0 empty, so that row is deleted and the lower one moves up: the bar
// at y 24 ends at y 0 and the height falls from 48 to 24.
TEST_F(DockBarDragTest, ABarAloneInItsRowDraggedOverTheNextRowJoinsItAndItsOwnRowGoes) {
  FixedSizeTestBar& dragged = Dock(100, 24, {0, 0});
  FixedSizeTestBar& below = Dock(100, 24, {200, 24});
  ASSERT_EQ(RowOf(below), 1);
  PressOn(dragged);
  DragBy(dragged, CSize(0, 24));

  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(RowOf(dragged), 0);
  EXPECT_EQ(RowOf(below), 0);
  EXPECT_EQ(DockBarHeight(), 24);
  EXPECT_EQ(InDockBar(dragged), CRect(0, 0, 100, 24));
  EXPECT_EQ(InDockBar(below), CRect(200, 0, 300, 24));
  EXPECT_TRUE(dragged.m_bRowMoved);
  Release(dragged);
}

// The menu bar's row accepts no other bar, so the toolbar changes places with the whole row. The
// menu bar then starts at 24, the toolbar's thickness, where the toolbar had started at 20.
TEST_F(DockBarDragTest, ALoneToolbarDraggedOverTheMenuBarsRowSwapsTheRows) {
  FixedSizeTestBar& menu = Dock(300, 20, {0, 0}, 1, TRUE);
  FixedSizeTestBar& toolbar = Dock(100, 24, {0, 20});
  ASSERT_EQ(RowOf(toolbar), 1);
  PressOn(toolbar);
  DragBy(toolbar, CSize(0, -20));

  EXPECT_EQ(RowCount(), 2);
  EXPECT_EQ(RowOf(toolbar), 0);
  EXPECT_EQ(RowOf(menu), 1);
  EXPECT_EQ(InDockBar(toolbar).TopLeft(), CPoint(0, 0));
  EXPECT_EQ(InDockBar(menu).TopLeft(), CPoint(0, 24));
  EXPECT_EQ(menu.m_storedRect.TopLeft(), CPoint(0, 24)) << "the bars keep their new places as home";
  Release(toolbar);
}

}  // namespace
}  // namespace docktest
