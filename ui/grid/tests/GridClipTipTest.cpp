/*
 * Checks the tip that a grid lays over a cell whose text is cut off by its column. The fixture
 * builds a grid with a 60-pixel and a 200-pixel column, puts long texts in the narrow one and a
 * short text in the wide one, and paints it. The tests then hand client points to
 * UpdateInplaceToolTip, or a mouse message to PreTranslateMessage, and read the outcome back
 * through Tip() and TipShown(). A shown tip comes with the mouse capture, so TearDown has that to
 * undo as well.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/InputSeam.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/EditableCell.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

class EditableGrid : public CDovoGridCtrl {
 public:
  CDovoGridItem* CreateItem(int /*row*/, int /*column*/) override { return new gridtest::EditableCell; }
};

const wchar_t kLongText[] = L"a text far too long for a narrow column";
const wchar_t kOtherLongText[] = L"another text that does not fit either";

class GridClipTipTest : public gridtest::GridWindowFixture<EditableGrid> {
 protected:
  void SetUp() override {
    CreateGrid({60, 200}, 3);
    SetText(0, 0, kLongText);
    SetText(1, 0, kOtherLongText);
    SetText(0, 1, L"fits");
    // RDW_UPDATENOW paints inside this call instead of at the next message pump, so a test starts
    // on a grid that is already drawn.
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  void TearDown() override {
    // A test may end with the grid still holding the capture; the default handling of
    // WM_CANCELMODE releases it. It has to go out before the base teardown, while the grid can
    // still receive it.
    m_grid.SendMessage(WM_CANCELMODE);
    gridtest::GridWindowFixture<EditableGrid>::TearDown();
  }
  void SetText(int row, int column, const wchar_t* text) {
    m_grid.GetRow(row)->GetItem(column)->SetValue(COleVariant(text), FALSE);
  }
  CDovoGridItem* Cell(int row, int column) const { return m_grid.GetRow(row)->GetItem(column); }
  CRect ScreenRect(int row, int column) const {
    CRect rect = Cell(row, column)->GetRect();
    m_grid.ClientToScreen(rect);
    return rect;
  }
  const CDovoInplaceToolTipCtrl& Tip() const { return m_grid.GetInplaceToolTip(); }
  // The handle is checked first because the tip may have no window yet, and IsWindowVisible needs
  // one.
  bool TipShown() const { return Tip().GetSafeHwnd() != nullptr && Tip().IsWindowVisible(); }
  // In the tip's font: the grid's, or the stock GUI font when it has none.
  int TextWidth(const wchar_t* text) {
    HFONT font = reinterpret_cast<HFONT>(m_grid.SendMessage(WM_GETFONT));
    if (font == nullptr) font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    CClientDC dc(&m_grid);
    // A fresh client DC carries the system font, so without this selection the width would be
    // measured in the wrong one. The old font goes back before the DC is released.
    const HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), font);
    const int width = dc.GetTextExtent(text).cx;
    ::SelectObject(dc.GetSafeHdc(), old);
    return width;
  }
};

TEST_F(GridClipTipTest, ACellWhoseTextFitsGetsNone) {
  ASSERT_FALSE(Cell(0, 1)->IsValueTruncated());
  m_grid.UpdateInplaceToolTip(Cell(0, 1)->GetRect().CenterPoint());
  EXPECT_FALSE(TipShown());
  EXPECT_TRUE(Tip().GetText().IsEmpty());
}

TEST_F(GridClipTipTest, ACutCellShowsItsWholeTextOverItself) {
  ASSERT_TRUE(Cell(0, 0)->IsValueTruncated());
  m_grid.UpdateInplaceToolTip(Cell(0, 0)->GetRect().CenterPoint());
  ASSERT_TRUE(TipShown());
  EXPECT_STREQ(kLongText, Tip().GetText());
  EXPECT_EQ(ScreenRect(0, 0), Tip().GetLastRect());
  EXPECT_EQ(3, Tip().GetTextMargin());
  // Over the cell from its left edge, as wide as the whole text.
  CRect window;
  Tip().GetWindowRect(window);
  const CRect cell = ScreenRect(0, 0);
  // The margin of 3 counts on both sides: a text 200 pixels wide needs a window 206 wide. Top and
  // bottom stay those of the cell.
  EXPECT_EQ(CRect(cell.left, cell.top, cell.left + TextWidth(kLongText) + 2 * 3, cell.bottom), window);
  EXPECT_EQ(m_grid.SendMessage(WM_GETFONT), const_cast<CDovoInplaceToolTipCtrl&>(Tip()).SendMessage(WM_GETFONT));
  // The grid holds the capture to see the pointer leave.
  EXPECT_EQ(m_grid.GetSafeHwnd(), ::GetCapture());
}

TEST_F(GridClipTipTest, MovingInsideTheTipKeepsIt) {
  const CPoint center = Cell(0, 0)->GetRect().CenterPoint();
  m_grid.UpdateInplaceToolTip(center);
  // The column is 60 pixels wide, so 8 to the right of its middle is still the same cell.
  m_grid.UpdateInplaceToolTip(center + CPoint(8, 2));
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(ScreenRect(0, 0), Tip().GetLastRect());
  EXPECT_EQ(m_grid.GetSafeHwnd(), ::GetCapture());
}

TEST_F(GridClipTipTest, AnotherCutCellTakesTheTipAtOnceAndAFittingOneHidesIt) {
  m_grid.UpdateInplaceToolTip(Cell(0, 0)->GetRect().CenterPoint());
  m_grid.UpdateInplaceToolTip(Cell(1, 0)->GetRect().CenterPoint());
  EXPECT_TRUE(TipShown());
  EXPECT_STREQ(kOtherLongText, Tip().GetText());
  EXPECT_EQ(ScreenRect(1, 0), Tip().GetLastRect());

  m_grid.UpdateInplaceToolTip(Cell(0, 1)->GetRect().CenterPoint());
  EXPECT_FALSE(TipShown());
  // Hiding the tip must also give up the capture, or the grid would go on receiving the mouse
  // input meant for other windows.
  EXPECT_NE(m_grid.GetSafeHwnd(), ::GetCapture());
}

TEST_F(GridClipTipTest, ACellBeingEditedGetsNoneAndLeavesAShownOneAlone) {
  m_grid.UpdateInplaceToolTip(Cell(0, 0)->GetRect().CenterPoint());
  m_grid.SetCurSel(CDovoGridItemID(1, 0), SelectionClear | SelectionItem);
  CPoint inEdited = Cell(1, 0)->GetRect().CenterPoint();
  ASSERT_TRUE(m_grid.EditItem(m_grid.GetRow(1), &inEdited));
  ASSERT_TRUE(m_grid.GetRow(1)->IsInPlaceEditing());

  // This cell's text is cut too and would take the tip over, as in the test before. Because it is
  // being edited the call changes nothing, and the tip of the first cell stays.
  m_grid.UpdateInplaceToolTip(inEdited);
  EXPECT_TRUE(TipShown());
  EXPECT_STREQ(kLongText, Tip().GetText());
  EXPECT_EQ(ScreenRect(0, 0), Tip().GetLastRect());
}

TEST_F(GridClipTipTest, AMoveWithoutButtonsReachesTheTipThroughPreTranslation) {
  const CPoint center = Cell(0, 0)->GetRect().CenterPoint();
  MSG move = {};
  move.hwnd = m_grid.GetSafeHwnd();
  move.message = WM_MOUSEMOVE;
  move.wParam = MK_LBUTTON;
  move.lParam = MAKELPARAM(center.x, center.y);
  // Called directly because pre-translation belongs to the message loop; a sent message would skip
  // it. The same move is tried with the left button down and then with no button.
  m_grid.PreTranslateMessage(&move);
  EXPECT_FALSE(TipShown());
  move.wParam = 0;
  m_grid.PreTranslateMessage(&move);
  EXPECT_TRUE(TipShown());
  EXPECT_STREQ(kLongText, Tip().GetText());
}

TEST_F(GridClipTipTest, NoTipWhileAColumnIsResized) {
  wintest::InputSeam seam;
  ASSERT_TRUE(seam.installed());
  seam.press(VK_LBUTTON);
  CRect header;
  m_grid.GetColumnsInfo().GetColumnRect(1, header);
  // The right edge of the header is where a press starts resizing. The release below comes at the
  // same point, so the pointer has not travelled in between.
  m_grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(header.right, header.top + 3));
  ASSERT_TRUE(m_grid.IsTrackingColumn());
  m_grid.UpdateInplaceToolTip(Cell(0, 0)->GetRect().CenterPoint());
  EXPECT_FALSE(TipShown());
  m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(header.right, header.top + 3));
  seam.release(VK_LBUTTON);
  // The point that gave no tip above gives one now, which ties the refusal to the resizing and not
  // to the cell.
  m_grid.UpdateInplaceToolTip(Cell(0, 0)->GetRect().CenterPoint());
  EXPECT_TRUE(TipShown());
}

}  // namespace
