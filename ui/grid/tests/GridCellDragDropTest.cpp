#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/OleSession.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/tests/GridMouseFixture.h"
#include "ui/grid/tests/TransferTestSupport.h"

namespace {

using transfertest::Bytes;
using transfertest::DataOffer;
using transfertest::Snapshot;
using transfertest::TransferGrid;

// Drops driven straight through the grid's handlers with data offered by
// an in-memory data object. OLE is up before the grid registers its target.
class GridCellDropTest : public transfertest::TransferGridTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_ole.ok());
    CreateGrid(3, 5);
  }
  CPoint CellCenter(int row, int column) { return m_grid.GetRow(row)->GetItem(column)->GetRect().CenterPoint(); }
  UINT Format() { return Manager().GetClipboardFormat(); }
  void UseRows() {
    m_grid.SetWholeRowSel(TRUE);
    m_grid.CopyRows(TRUE);
  }

  wintest::OleSession m_ole;
};

// Rows data lands before the row under the upper half of the pointer's
// row and after it under the lower half; the band says which.
TEST_F(GridCellDropTest, TheRowsBandSitsAtTheRowsTopOverItsUpperHalfAndAtItsBottomOverTheLower) {
  UseRows();
  Select({CDovoGridRange(0, 0, 2, 0)});
  DataOffer offer(Format(), Collected());
  const CRect row = m_grid.GetRow(2)->GetRect();
  const CRect list = m_grid.GetListRect();
  const struct {
    int y;
    int position;
    int band;
  } cases[] = {{row.top + 1, 0, row.top},
               {row.CenterPoint().y, 0, row.top},
               {row.CenterPoint().y + 1, 1, row.bottom},
               {row.bottom - 1, 1, row.bottom}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y - row.top);
    const CPoint point(list.left + 20, c.y);
    ASSERT_EQ(m_grid.OnDragEnter(offer.Get(), 0, point), static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
    EXPECT_EQ(m_grid.GetDropPosition(), c.position);
    EXPECT_EQ(m_grid.GetDropInsertionMarker(), CRect(list.left, c.band - 2, list.right, c.band + 3));
    EXPECT_TRUE(m_grid.GetDropRangeMarker().IsRectEmpty());
    m_grid.OnDragLeave();
    EXPECT_TRUE(m_grid.GetDropInsertionMarker().IsRectEmpty());
  }
}

// The Ctrl key decides at every step, also over the cell already answered.
TEST_F(GridCellDropTest, CtrlCopiesAndAPlainDragMoves) {
  Select({CDovoGridRange(0, 0, 0, 0)});
  DataOffer offer(Format(), Collected());
  const CPoint target = CellCenter(3, 2);
  EXPECT_EQ(m_grid.OnDragEnter(offer.Get(), 0, target), static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
  EXPECT_EQ(m_grid.OnDragOver(offer.Get(), MK_CONTROL, target), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  EXPECT_EQ(m_grid.OnDragOver(offer.Get(), 0, target), static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
  EXPECT_EQ(m_grid.OnDragOver(offer.Get(), MK_CONTROL, target), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  ASSERT_TRUE(m_grid.OnDrop(offer.Get(), DROPEFFECT_COPY, target));
  EXPECT_EQ(Label(3, 2), CString(L"0.0"));
  EXPECT_EQ(Label(0, 0), CString(L"0.0"));
}

TEST_F(GridCellDropTest, DataOfTheOtherGridFormatGivesNoEffect) {
  UseRows();
  Select({CDovoGridRange(0, 1, 2, 1)});
  const Bytes rows = Collected();
  m_grid.CopyRows(FALSE);
  m_grid.SetWholeRowSel(FALSE);
  DataOffer offer(::RegisterClipboardFormatW(L"DOVOGridCtrlFmt1"), rows);
  EXPECT_EQ(m_grid.OnDragEnter(offer.Get(), 0, CellCenter(3, 0)), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  EXPECT_TRUE(m_grid.GetDropRangeMarker().IsRectEmpty());
  EXPECT_FALSE(m_grid.OnDrop(offer.Get(), DROPEFFECT_MOVE, CellCenter(3, 0)));
  EXPECT_EQ(Label(3, 0), CString(L"3.0"));
}

TEST_F(GridCellDropTest, TheRangeMarkerCoversWhereTheDraggedBlockWouldLand) {
  Select({CDovoGridRange(0, 1, 1, 2)});
  m_grid.PretendDragFrom(CDovoGridItemID(1, 0));
  DataOffer offer(Format(), Collected());
  ASSERT_EQ(m_grid.OnDragEnter(offer.Get(), 0, CellCenter(2, 1)), static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
  EXPECT_EQ(m_grid.GetDropRangeMarker(), m_grid.GetRangeRect(CDovoGridRange(1, 2, 2, 3), TRUE));
  EXPECT_TRUE(m_grid.GetDropInsertionMarker().IsRectEmpty());
  // Landing past the last row is no drop at all.
  EXPECT_EQ(m_grid.OnDragOver(offer.Get(), 0, CellCenter(4, 1)), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  EXPECT_TRUE(m_grid.GetDropRangeMarker().IsRectEmpty());
}

// A block moved down by one row over itself: the drop writes it, and the
// one clearing of the source that the move brings spares what it wrote.
TEST_F(GridCellDropTest, AnOverlappingMoveWithinTheGridLosesNoneOfTheCellsItWrote) {
  Select({CDovoGridRange(0, 1, 1, 2)});
  m_grid.PretendDragFrom(CDovoGridItemID(1, 0));
  DataOffer offer(Format(), Collected());
  const CPoint target = CellCenter(2, 0);
  ASSERT_EQ(m_grid.OnDragEnter(offer.Get(), 0, target), static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
  ASSERT_TRUE(m_grid.OnDrop(offer.Get(), DROPEFFECT_MOVE, target));
  EXPECT_EQ(Label(1, 0), CString(L"1.0")) << "the drop alone clears nothing";
  ASSERT_TRUE(Manager().RemoveMovedSource());
  const std::vector<std::vector<CString>> expected = {{L"0.0", L"0.1", L"0.2"},
                                                      {L"", L"", L"1.2"},
                                                      {L"1.0", L"1.1", L"2.2"},
                                                      {L"2.0", L"2.1", L"3.2"},
                                                      {L"4.0", L"4.1", L"4.2"}};
  EXPECT_EQ(Snapshot(m_grid), expected);
}

TEST_F(GridCellDropTest, AReadOnlyGridTakesNoDrop) {
  Select({CDovoGridRange(0, 0, 0, 0)});
  DataOffer offer(Format(), Collected());
  m_grid.SetReadOnly(TRUE);
  EXPECT_EQ(m_grid.OnDragEnter(offer.Get(), 0, CellCenter(3, 1)), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  EXPECT_FALSE(m_grid.OnDrop(offer.Get(), DROPEFFECT_COPY, CellCenter(3, 1)));
  EXPECT_EQ(Label(3, 1), CString(L"3.1"));
}

void MouseInput(DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  ::SendInput(1, &input, sizeof(input));
}

// One whole drag as a hand makes it, through the system's drag loop: the
// button goes down on the selection, the pointer moves a row down, and the
// button is let go once the grid has seen the drag come in.
TEST_F(GridCellDropTest, ARealDragLoopMovesTheBlockWithinTheGrid) {
  Select({CDovoGridRange(0, 1, 1, 2)});
  m_grid.EnableDragSelection(TRUE);
  CPoint press = CellCenter(1, 0);
  CPoint target = CellCenter(2, 0);
  m_grid.ClientToScreen(&press);
  m_grid.ClientToScreen(&target);
  ::SetForegroundWindow(m_host.handle());
  ASSERT_TRUE(::SetCursorPos(press.x, press.y));
  ASSERT_EQ(::WindowFromPoint(press), m_grid.GetSafeHwnd());

  std::thread hand([this] {
    for (int waited = 0; m_grid.dragEnters == 0 && waited < 10000; waited += 20) ::Sleep(20);
    MouseInput(MOUSEEVENTF_LEFTUP);
  });
  MouseInput(MOUSEEVENTF_LEFTDOWN);
  wintest::pumpPendingMessages();
  ::SetCursorPos(target.x, target.y);
  MouseInput(MOUSEEVENTF_MOVE);
  wintest::pumpMessagesUntil([&] { return m_grid.dragEnters > 0 && !m_grid.IsDragFromGrid(); });
  hand.join();
  wintest::pumpPendingMessages();

  EXPECT_GT(m_grid.dragEnters, 0);
  const std::vector<std::vector<CString>> expected = {{L"0.0", L"0.1", L"0.2"},
                                                      {L"", L"", L"1.2"},
                                                      {L"1.0", L"1.1", L"2.2"},
                                                      {L"2.0", L"2.1", L"3.2"},
                                                      {L"4.0", L"4.1", L"4.2"}};
  EXPECT_EQ(Snapshot(m_grid), expected);
  EXPECT_FALSE(m_grid.IsDragFromGrid());
}

class GridDragThresholdTest : public gridtest::GridMouseFixture<TransferGrid> {};

// A press inside the selection becomes a drag only past five pixels; the
// owner that takes the drag over keeps the grid's drag loop from running.
TEST_F(GridDragThresholdTest, FivePixelsStartNothingSixStartADrag) {
  m_grid.EnableDragSelection(TRUE);
  m_owner.answer(DOVO_WM_GRID_BEGINDRAG, 1);
  const struct {
    int dx;
    int dy;
    bool drags;
  } cases[] = {{5, 0, false}, {0, 5, false}, {-5, -5, false}, {6, 0, true}, {0, -6, true}, {-6, 5, true}};
  for (const auto& c : cases) {
    m_owner.clear();
    m_grid.SetCurSel(CDovoGridItemID(1, 0), SelectionClear | SelectionItem);
    m_grid.SetCurSel(CDovoGridItemID(3, 1), SelectionExtendLast | SelectionItem);
    const CPoint press = CellCenter(2, 1);
    Press(press);
    Send(WM_MOUSEMOVE, press + CPoint(c.dx, c.dy));
    EXPECT_EQ(m_owner.entriesOf(DOVO_WM_GRID_BEGINDRAG).size(), c.drags ? 1u : 0u) << c.dx << "," << c.dy;
    Release(press + CPoint(c.dx, c.dy));
  }
}

}  // namespace
