/*
 * Checks what cells answer through their IAccessible methods, which the tests call directly on the
 * cell objects. Child id 0 stands for the cell itself and child id 1 for its value field. The
 * fixture puts a small grid into a host window, because locations and hit tests work in screen
 * coordinates. Name and State wrap the calls that answer through out-parameters, so that a test
 * can compare plain values.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/AccessibleChildSupport.h"
#include "ui/grid/GridMergedRange.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// The states of an enabled, unselected, editable cell; the state test adds its further bits to
// these.
const long kCellStates = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;

// A grid of two rows of three text cells in a host window.
class GridItemAccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 150), CWnd::FromHandle(m_host.handle()), 7));
    for (int column = 0; column < 3; ++column) m_grid.InsertColumn(column, L"c", 80);
    for (int row = 0; row < 2; ++row) {
      CDovoGridRow* line = m_grid.CreateRow(3);
      for (int column = 0; column < 3; ++column) line->GetItem(column)->SetValue(COleVariant(L"text"), FALSE);
      m_grid.AddRow(line, FALSE);
    }
    // Runs after the last row is in, so that rows and cells have their places before a test reads
    // a rectangle.
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    // The grid's window goes while its host still exists. After that the temporary wrapper that
    // CWnd::FromHandle made for the host can be dropped.
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  CDovoGridItem* Item(int row, int column) { return m_grid.GetRow(row)->GetItem(column); }
  // Any result but S_OK becomes "(none)", which no expected name equals. The BSTR belongs to the
  // caller, so it is freed once its text is copied.
  static CString Name(CDovoGridItem* item, const VARIANT& child) {
    BSTR name = nullptr;
    if (item->get_accName(child, &name) != S_OK) return L"(none)";
    CString text(name);
    ::SysFreeString(name);
    return text;
  }
  static long State(CDovoGridItem* item, long child) {
    VARIANT state;
    EXPECT_EQ(item->get_accState(AccessibleChild(child), &state), S_OK);
    EXPECT_EQ(state.vt, VT_I4);
    return state.lVal;
  }

  wintest::TestWindow m_host{SIZE{320, 170}};
  CDovoGridCtrl m_grid;
};

TEST_F(GridItemAccessibilityTest, ACellIsNamedByItsRowAndColumnFromOne) {
  EXPECT_EQ(Name(Item(0, 0), AccessibleChild(0)), CString(L"Row 1, Column 1"));
  // Item counts from zero and the name from one, so Item(1, 2) is "Row 2, Column 3". The value
  // field answers with the same name as its cell.
  EXPECT_EQ(Name(Item(1, 2), AccessibleChild(1)), CString(L"Row 2, Column 3"));
  BSTR value = nullptr;
  ASSERT_EQ(Item(1, 2)->get_accValue(AccessibleChild(0), &value), S_OK);
  EXPECT_EQ(CString(value), CString(L"text"));
  ::SysFreeString(value);
}

TEST_F(GridItemAccessibilityTest, EveryCellOfAMergedBlockAnswersWithTheTopLeftCellsName) {
  // The range takes its columns before its rows, the other way round from Item: columns 1 to 2 and
  // rows 0 to 1, the four cells the loops below visit.
  auto* block = new GridMergedRange(CDovoGridRange(1, 0, 2, 1));
  for (int row = 0; row < 2; ++row) {
    for (int column = 1; column < 3; ++column) Item(row, column)->SetMergedRange(block);
  }
  // Outside the block this cell would be "Row 2, Column 3"; inside it the name comes from Item(0,
  // 1).
  EXPECT_EQ(Name(Item(1, 2), AccessibleChild(0)), CString(L"Row 1, Column 2"));
  EXPECT_EQ(Name(Item(0, 0), AccessibleChild(0)), CString(L"Row 1, Column 1"));
  for (int row = 0; row < 2; ++row) {
    for (int column = 1; column < 3; ++column) Item(row, column)->SetMergedRange(nullptr);
  }
}

TEST_F(GridItemAccessibilityTest, TheCellReportsItsStatesTogether) {
  CDovoGridItem* item = Item(0, 1);
  EXPECT_EQ(State(item, 0), kCellStates);
  item->Select(TRUE);
  item->SetValueReadOnly(TRUE);
  item->Enable(FALSE);
  EXPECT_EQ(State(item, 0), kCellStates | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED | STATE_SYSTEM_READONLY |
                                STATE_SYSTEM_UNAVAILABLE);
  // The disabled cell keeps its other states and adds the unavailable one, while its value field
  // reports nothing but unavailable. Focus and read-only show on the field again once the cell is
  // enabled.
  EXPECT_EQ(State(item, 1), STATE_SYSTEM_UNAVAILABLE);
  item->Enable(TRUE);
  EXPECT_EQ(State(item, 1), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_READONLY);
}

TEST_F(GridItemAccessibilityTest, TheValueFieldIsAComboBoxForADropDownCellElseText) {
  const struct {
    COleVariant value;
    long role;
  } cases[] = {{COleVariant(L"text"), ROLE_SYSTEM_TEXT},
               {COleVariant(short(VARIANT_TRUE), VT_BOOL), ROLE_SYSTEM_COMBOBOX}};
  for (const auto& c : cases) {
    auto* item = new CDovoGridItem(c.value);
    ASSERT_TRUE(m_grid.GetRow(0)->ReplaceItem(0, item, FALSE, TRUE));
    VARIANT role;
    ASSERT_EQ(item->get_accRole(AccessibleChild(1), &role), S_OK);
    EXPECT_EQ(role.lVal, c.role) << c.value.vt;
    ASSERT_EQ(item->get_accRole(AccessibleChild(0), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CELL);
    // Ids 0 and 1 are the whole range, so 2 is the first one without a role.
    EXPECT_EQ(item->get_accRole(AccessibleChild(2), &role), S_FALSE);
  }
}

TEST_F(GridItemAccessibilityTest, AChildOfAnotherTypeIsRefusedByStateAndIgnoredByName) {
  VARIANT child;
  ::VariantInit(&child);
  // A zero of type VT_I4 would mean the cell itself. The same number as VT_I2 must not be taken
  // for it.
  child.vt = VT_I2;
  child.iVal = 0;
  VARIANT state;
  EXPECT_EQ(Item(0, 0)->get_accState(child, &state), E_INVALIDARG);
  BSTR name = nullptr;
  EXPECT_EQ(Item(0, 0)->get_accName(child, &name), S_FALSE);
  EXPECT_EQ(name, nullptr);
}

TEST_F(GridItemAccessibilityTest, TheCellIsWhereItIsDrawnAndAHitFindsItsValueField) {
  CDovoGridItem* item = Item(1, 1);
  CRect expected = item->GetRect();
  m_grid.ClientToScreen(expected);
  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(item->accLocation(&left, &top, &width, &height, AccessibleChild(0)), S_OK);
  // accLocation gives a width and a height, not a right and a bottom edge, so the rectangle is put
  // together from them.
  EXPECT_EQ(CRect(left, top, left + width, top + height), expected);

  VARIANT hit;
  ASSERT_EQ(item->accHitTest(expected.CenterPoint().x, expected.CenterPoint().y, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, 1);
  // Ten pixels to the left is inside the neighbouring cell, which for this cell counts as a miss.
  EXPECT_EQ(item->accHitTest(expected.left - 10, expected.top, &hit), S_FALSE);
}

TEST_F(GridItemAccessibilityTest, TheRowIsTheCellsParentAndTheCellHasOneChild) {
  CDovoGridItem* item = Item(0, 2);
  IDispatch* parent = nullptr;
  ASSERT_EQ(item->get_accParent(&parent), S_OK);
  EXPECT_EQ(parent, m_grid.GetRow(0)->GetIDispatch(FALSE));
  // get_accParent gave the caller a reference of its own, while GetIDispatch(FALSE) above added
  // none, so there is one to release.
  parent->Release();
  long count = 0;
  ASSERT_EQ(item->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 1);

  // A cell in no row has no parent, and the pointer is set to null. Its name uses 0, a number that
  // cells in a row, counted from one, do not get.
  CDovoGridItem loose;
  EXPECT_EQ(loose.get_accParent(&parent), S_FALSE);
  EXPECT_EQ(parent, nullptr);
  EXPECT_EQ(Name(&loose, AccessibleChild(0)), CString(L"Row 0, Column 0"));
}

}  // namespace
