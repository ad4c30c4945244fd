/*
 * Checks what a grid row tells accessibility clients: names, roles, states, values, default
 * actions, places and children. Child 0 is the row itself; with a row header shown, child 1 is the
 * header cell and the cells follow from 2, otherwise the cells start at 1. Most tests call the
 * row's accessibility methods directly through the Text, Role and State helpers, and one goes
 * through COM and the system library as a client would. References and strings handed out by these
 * calls belong to the caller, so the tests release them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/AccessibleChildSupport.h"
#include "ui/grid/GridAccessibleText.h"

namespace {

// Text answers as the test reads them; "(hr)" when the answer was not S_OK.
template <typename Object, typename Property>
CString Text(Object* object, Property property, long child) {
  // Starts as null, so a call that succeeds without giving a string reads as an empty text.
  BSTR text = nullptr;
  const HRESULT result = (object->*property)(AccessibleChild(child), &text);
  if (result != S_OK) {
    CString failed;
    // The code is shown in hex so that it can be compared like a text: S_FALSE reads (00000001)
    // and DISP_E_MEMBERNOTFOUND reads (80020003).
    failed.Format(L"(%08lx)", static_cast<unsigned long>(result));
    return failed;
  }
  CString copy(text);
  ::SysFreeString(text);
  return copy;
}

// A group row without cells of its own: it shows only its caption.
class CaptionGroupRow : public CDovoGridRow {
 public:
  CaptionGroupRow() : CDovoGridRow(L"Inbox") {}
  BOOL HasValueField() const override { return FALSE; }
  CString GetName() override { return L"Inbox"; }
};

class NumberedGrid : public CDovoGridCtrl {
 public:
  void ShowRowNumbers(BOOL show) { m_bShowRowNumbers = show; }
};

const long kRowStates = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;

// Two rows of cells "a" and "b" under a row header, and an empty row.
class GridRowAccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 150), CWnd::FromHandle(m_host.handle()), 7));
    m_grid.InsertColumn(0, L"x", 80);
    m_grid.InsertColumn(1, L"y", 80);
    for (int i = 0; i < 2; ++i) {
      CDovoGridRow* row = m_grid.CreateRow(2);
      row->GetItem(0)->SetValue(COleVariant(L"a"), FALSE);
      row->GetItem(1)->SetValue(COleVariant(L"b"), FALSE);
      m_grid.AddRow(row, FALSE);
    }
    // Row 2 has no cells at all, which the value test needs for the text of an empty row.
    m_grid.AddRow(new CDovoGridRow(0), FALSE);
    m_grid.EnableRowHeader(TRUE);
    m_grid.AdjustLayout();
    m_row = m_grid.GetRow(0);
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }
  long Role(CDovoGridRow* row, long child) {
    VARIANT role;
    EXPECT_EQ(row->get_accRole(AccessibleChild(child), &role), S_OK) << child;
    return role.lVal;
  }
  long State(CDovoGridRow* row, long child) {
    VARIANT state;
    EXPECT_EQ(row->get_accState(AccessibleChild(child), &state), S_OK) << child;
    return state.lVal;
  }

  wintest::TestWindow m_host{SIZE{320, 170}};
  NumberedGrid m_grid;
  // Points at row 0, which stays in the grid; the fixture does not delete it.
  CDovoGridRow* m_row = nullptr;
};

TEST_F(GridRowAccessibilityTest, TheRowItsHeaderCellAndItsCellsAreNamedFromOne) {
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accName, 0), CString(L"Row 1"));
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accName, 1), CString(L"Select Row 1"));
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accName, 2), CString(L"Row 1, Column 1"));
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accName, 3), CString(L"Row 1, Column 2"));
  // The header cell and two cells make three children, so 4 is the first number past the end and
  // gets S_FALSE with no name.
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accName, 4), CString(L"(00000001)"));
  long count = 0;
  ASSERT_EQ(m_row->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 3);

  // Hiding the header moves the cells down by one: the first cell, child 2 until now, becomes
  // child 1.
  m_grid.EnableRowHeader(FALSE);
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accName, 1), CString(L"Row 1, Column 1"));
  ASSERT_EQ(m_row->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 2);
}

TEST_F(GridRowAccessibilityTest, RolesAreRowRowHeaderAndCell) {
  EXPECT_EQ(Role(m_row, 0), ROLE_SYSTEM_ROW);
  EXPECT_EQ(Role(m_row, 1), ROLE_SYSTEM_ROWHEADER);
  EXPECT_EQ(Role(m_row, 2), ROLE_SYSTEM_CELL);
  // This row was never added to a grid, and it still has to give its role without one.
  CDovoGridRow loose(2);
  EXPECT_EQ(Role(&loose, 0), ROLE_SYSTEM_ROW);
}

TEST_F(GridRowAccessibilityTest, TheRowsValueIsItsCellsTextsOrItsCaption) {
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accValue, 0), CString(L"a, b"));
  EXPECT_EQ(Text(m_grid.GetRow(2), &CDovoGridRow::get_accValue, 0), CString(L"There is no items in this row."));
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accValue, 2), CString(L"a"));
  // The header cell has an empty value until row numbers are shown; then it reads out the number,
  // counted from one.
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accValue, 1), CString());
  m_grid.ShowRowNumbers(TRUE);
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accValue, 1), CString(L"1"));
}

TEST_F(GridRowAccessibilityTest, ACollapsedCaptionGroupIsReadOnlyAndReadsOutItsCaption) {
  auto* group = new CaptionGroupRow;
  // The group gets its sub-row before it is collapsed, so the collapsed state describes a row that
  // does have something to hide.
  group->AllowSubItems(TRUE);
  m_grid.AddRow(group, FALSE);
  group->AddSubItem(m_grid.CreateRow(2), FALSE);
  group->Expand(FALSE);
  m_grid.AdjustLayout();
  EXPECT_EQ(State(group, 0), kRowStates | STATE_SYSTEM_COLLAPSED | STATE_SYSTEM_READONLY);
  EXPECT_EQ(Text(group, &CDovoGridRow::get_accValue, 0), CString(L"Inbox"));
  // Unlike the plain row, which has no default action of its own, this group row names one for
  // child 0.
  EXPECT_EQ(Text(group, &CDovoGridRow::get_accDefaultAction, 0), CString(L"Double-click"));
}

TEST_F(GridRowAccessibilityTest, TheCurrentRowIsSelectedAndItsHeaderCellReadOnly) {
  EXPECT_EQ(State(m_row, 0), kRowStates);
  // Column -1 names no cell, so the row as a whole becomes the current item. The state read just
  // before shows that selected and focused come from this call.
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, -1), 0x88, FALSE));
  EXPECT_EQ(State(m_row, 0), kRowStates | STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED);
  EXPECT_EQ(State(m_row, 1), kRowStates | STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_READONLY);
}

TEST_F(GridRowAccessibilityTest, OnlyTheHeaderCellAndTheCellsHaveADefaultAction) {
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accDefaultAction, 0), CString(L"(80020003)"));
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accDefaultAction, 1), CString(L"Select"));
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accDefaultAction, 3), CString(L"Select"));
  EXPECT_EQ(Text(m_row, &CDovoGridRow::get_accDefaultAction, 9), CString(L"(80020003)"));
}

TEST_F(GridRowAccessibilityTest, TheHeaderCellHasNoObjectButEachCellIsOne) {
  IDispatch* child = nullptr;
  // S_FALSE with a null object tells the client that this child is a plain element, to be asked
  // about through the row by its number.
  EXPECT_EQ(m_row->get_accChild(AccessibleChild(1), &child), S_FALSE);
  EXPECT_EQ(child, nullptr);
  ASSERT_EQ(m_row->get_accChild(AccessibleChild(2), &child), S_OK);
  // GetIDispatch(FALSE) adds no reference, so it serves for comparing only. The one reference to
  // give back is the one from get_accChild.
  EXPECT_EQ(child, m_row->GetItem(0)->GetIDispatch(FALSE));
  child->Release();
}

TEST_F(GridRowAccessibilityTest, TheRowTakesInItsHeaderCellAndAHitThereIsTheRow) {
  CRect header = m_grid.GetRowHeaderRect();
  CRect row = m_row->GetRect();
  // The row's own rectangle does not serve as the left edge here: the expected one starts at the
  // header's left side and is then turned into screen coordinates, which accLocation and
  // accHitTest use.
  CRect expected(header.left, row.top, row.right, row.bottom);
  m_grid.ClientToScreen(expected);
  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(m_row->accLocation(&left, &top, &width, &height, AccessibleChild(0)), S_OK);
  // accLocation gives a width and a height, not a right and bottom edge, so both are added to the
  // corner before comparing.
  EXPECT_EQ(CRect(left, top, left + width, top + height), expected);
  ASSERT_EQ(m_row->accLocation(&left, &top, &width, &height, AccessibleChild(1)), S_OK);
  EXPECT_EQ(CRect(left, top, left + width, top + height),
            CRect(expected.left, expected.top, expected.left + header.Width(), expected.bottom));

  VARIANT hit;
  ASSERT_EQ(m_row->accHitTest(expected.left + 2, expected.top + 2, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  // A point in the header cell answers with the row itself and not with child 1, although that
  // child has a name and a place of its own.
  EXPECT_EQ(hit.lVal, CHILDID_SELF);
  CRect cell = m_row->GetItem(1)->GetRect();
  m_grid.ClientToScreen(cell);
  ASSERT_EQ(m_row->accHitTest(cell.CenterPoint().x, cell.CenterPoint().y, &hit), S_OK);
  ASSERT_EQ(hit.vt, VT_DISPATCH);
  EXPECT_EQ(hit.pdispVal, m_row->GetItem(1)->GetIDispatch(FALSE));
  hit.pdispVal->Release();
  EXPECT_EQ(m_row->accHitTest(expected.left, expected.bottom + 40, &hit), S_FALSE);
}

TEST_F(GridRowAccessibilityTest, AChildArgumentOfAnotherTypeIsRefused) {
  VARIANT child;
  ::VariantInit(&child);
  child.vt = VT_BSTR;
  BSTR text = nullptr;
  EXPECT_EQ(m_row->get_accName(child, &text), E_INVALIDARG);
  EXPECT_EQ(m_row->get_accDefaultAction(child, &text), E_INVALIDARG);
  // The description answers S_FALSE even for this argument, where name and default action report
  // E_INVALIDARG.
  EXPECT_EQ(m_row->get_accDescription(child, &text), S_FALSE);
}

TEST(GridAccessibleTextTest, AFailedAllocationIsOutOfMemoryNotAThrow) {
  // Starts from a value that is not null, so the check below proves that the failed call cleared
  // the result. The third argument replaces the allocator with one that fails.
  BSTR text = reinterpret_cast<BSTR>(1);
  EXPECT_EQ(GridAccessibleText(L"Row 1", &text, [](const OLECHAR*, UINT) -> BSTR { return nullptr; }), E_OUTOFMEMORY);
  EXPECT_EQ(text, nullptr);
  ASSERT_EQ(GridAccessibleText(L"Row 1", &text), S_OK);
  EXPECT_EQ(CString(text), CString(L"Row 1"));
  ::SysFreeString(text);
}

// The row as an accessibility client reaches it: its IAccessible through
// COM, its children through the system's accessibility library, and its
// parent the system's object of the grid window.
TEST_F(GridRowAccessibilityTest, ClientsReachTheRowThroughTheSystemsAccessibilityLibrary) {
  IAccessible* accessible = nullptr;
  ASSERT_EQ(m_row->GetIDispatch(FALSE)->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&accessible)), S_OK);
  BSTR name = nullptr;
  ASSERT_EQ(accessible->get_accName(AccessibleChild(0), &name), S_OK);
  EXPECT_EQ(CString(name), CString(L"Row 1"));
  ::SysFreeString(name);

  VARIANT children[3];
  LONG obtained = 0;
  ASSERT_EQ(::AccessibleChildren(accessible, 0, 3, children, &obtained), S_OK);
  ASSERT_EQ(obtained, 3);
  // The header cell arrives as a number, since the row has no object for it, while the cells
  // arrive as objects that VariantClear releases below.
  EXPECT_EQ(children[0].vt, VT_I4);
  EXPECT_EQ(children[0].lVal, 1);
  ASSERT_EQ(children[1].vt, VT_DISPATCH);
  IAccessible* cell = nullptr;
  ASSERT_EQ(children[1].pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&cell)), S_OK);
  VARIANT role;
  ASSERT_EQ(cell->get_accRole(AccessibleChild(0), &role), S_OK);
  // Asked for child 0, the cell's own object answers as a cell, the same role the row gives for it
  // as child 2.
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_CELL);
  cell->Release();
  for (VARIANT& child : children) ::VariantClear(&child);

  IDispatch* parent = nullptr;
  ASSERT_EQ(accessible->get_accParent(&parent), S_OK);
  IAccessible* window = nullptr;
  ASSERT_EQ(parent->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&window)), S_OK);
  HWND shown = nullptr;
  // Leads from the parent object back to a window handle, which shows that the row hangs under the
  // grid's window and not under its host.
  ASSERT_EQ(::WindowFromAccessibleObject(window, &shown), S_OK);
  EXPECT_EQ(shown, m_grid.GetSafeHwnd());
  window->Release();
  parent->Release();
  accessible->Release();
}

}  // namespace
