/*
 * Asks the grid what an accessibility client would ask: names, roles, positions, child ids, hit
 * tests and focus events. The fixture turns the library's accessibility switch on, fills a grid of
 * three rows and reaches its IAccessible through the window on first use. Child id 0 stands for
 * the object asked, so a row's child id is its row id plus one. The helpers free the strings and
 * release the interfaces they obtain. Focus is observed from outside, by a WinEvent hook whose
 * callback hands the child ids to the test through globals.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/tests/AccessibleChildSupport.h"
#include "ui/grid/tests/GridVirtualTestSupport.h"
#include "ui/grid/tests/SelectionWindowSupport.h"

namespace {

// Takes over the BSTR, so the caller must not free or use it afterwards. A null text, as left by a
// call that gives no name, becomes an empty string that tests can compare with L"".
CString TakeText(BSTR text) {
  CString copy(text != nullptr ? text : L"");
  ::SysFreeString(text);
  return copy;
}

// Row 1 (its first cell holds 10) is filtered out.
BOOL HideRowOne(CDovoGridRow* row, LPARAM /*data*/) {
  CDovoGridItem* first = row->GetItem(0);
  // V_I4 reads the integer member without converting, so this works on cells that hold a VT_I4.
  return first != nullptr && V_I4(&first->GetValue()) == 10;
}

// A grid of three rows under a row header, reached as a client reaches it:
// through WM_GETOBJECT and oleacc.
class GridAccessibilityTest : public seltest::SelectionWindowTest {
 protected:
  void SetUp() override {
    ::CoInitialize(nullptr);
    SelectionWindowTest::SetUp();
    // The switch is shared by the whole process; its old value is kept so that TearDown can put it
    // back for the tests that follow.
    m_savedSupport = dovoGlobalData.m_accessibilitySupport;
    dovoGlobalData.m_accessibilitySupport = TRUE;
    AddColumns(3);
    AddRows(3);
    m_grid.EnableRowHeader(TRUE);
    // The location and hit tests compare against row and cell rectangles, which need a layout pass
    // first.
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    // The reference is given back before the base class tears down and before CoUninitialize,
    // after which COM interfaces must not be used.
    if (m_accessible != nullptr) m_accessible->Release();
    SelectionWindowTest::TearDown();
    dovoGlobalData.m_accessibilitySupport = m_savedSupport;
    ::CoUninitialize();
  }
  // Fetches the object on the first call and keeps that single reference for later ones; callers
  // must not release it.
  IAccessible& Client() {
    if (m_accessible == nullptr) {
      ::AccessibleObjectFromWindow(m_grid.GetSafeHwnd(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&m_accessible));
    }
    EXPECT_NE(m_accessible, nullptr);
    return *m_accessible;
  }
  long ChildCount() {
    // Starting at -1 keeps a call that leaves the count untouched from passing for an empty grid.
    long count = -1;
    EXPECT_EQ(Client().get_accChildCount(&count), S_OK);
    return count;
  }
  CString Name(long child) {
    BSTR text = nullptr;
    // The result is kept beside the name because a refused id and an empty name both come back as
    // an empty string.
    m_lastResult = Client().get_accName(AccessibleChild(child), &text);
    return TakeText(text);
  }

  // An element the grid handed out, asked about itself.
  static CString NameOf(IDispatch* element) {
    // QueryInterface adds a reference of its own, released below; the reference behind element
    // stays with the caller.
    IAccessible* accessible = nullptr;
    element->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&accessible));
    if (accessible == nullptr) return CString(L"<no IAccessible>");
    BSTR text = nullptr;
    accessible->get_accName(AccessibleChild(0), &text);
    accessible->Release();
    return TakeText(text);
  }
  static CRect LocationOf(IDispatch* element) {
    IAccessible* accessible = nullptr;
    element->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&accessible));
    if (accessible == nullptr) return CRect();
    long left = 0, top = 0, width = 0, height = 0;
    accessible->accLocation(&left, &top, &width, &height, AccessibleChild(0));
    accessible->Release();
    // accLocation answers with a width and a height, while CRect takes the right and bottom edges.
    return CRect(left, top, left + width, top + height);
  }

  IAccessible* m_accessible = nullptr;
  HRESULT m_lastResult = E_FAIL;
  BOOL m_savedSupport = FALSE;
};

TEST_F(GridAccessibilityTest, TheGridIsANamedTableOfItsRows) {
  // Until the window is given a text, the grid answers with this fixed name.
  EXPECT_EQ(Name(0), CString(L"GridControl"));
  EXPECT_EQ(m_lastResult, S_OK);
  m_grid.SetWindowText(L"Messages");
  EXPECT_EQ(Name(0), CString(L"Messages"));

  VARIANT role;
  ::VariantInit(&role);
  ASSERT_EQ(Client().get_accRole(AccessibleChild(0), &role), S_OK);
  EXPECT_EQ(role.vt, VT_I4);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_TABLE);
  EXPECT_EQ(ChildCount(), 3);
}

// Child n is the row with id n - 1; ids past the rows answer S_FALSE.
TEST_F(GridAccessibilityTest, ChildIdsCountFromOneAndNameTheRows) {
  // With three rows the valid ids run from 1 to 3: 4 is the first past the end, and -1 lies below
  // the range.
  const struct {
    long child;
    HRESULT result;
    const wchar_t* name;
  } cases[] = {{1, S_OK, L"Row 1"}, {3, S_OK, L"Row 3"}, {4, S_FALSE, L""}, {-1, S_FALSE, L""}};
  for (const auto& c : cases) {
    EXPECT_EQ(Name(c.child), CString(c.name)) << c.child;
    EXPECT_EQ(m_lastResult, c.result) << c.child;
  }

  long left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(Client().accLocation(&left, &top, &width, &height, AccessibleChild(1)), S_OK);
  // GetRect is in client coordinates and accLocation in screen coordinates, so the row is
  // converted before comparing.
  CRect row = m_grid.GetRow(0)->GetRect();
  m_grid.ClientToScreen(&row);
  EXPECT_EQ(top, row.top);
  EXPECT_EQ(height, row.Height());
  EXPECT_EQ(left + width, row.right);

  VARIANT role;
  ::VariantInit(&role);
  ASSERT_EQ(Client().get_accRole(AccessibleChild(2), &role), S_OK);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_ROW);

  IDispatch* child = nullptr;
  ASSERT_EQ(Client().get_accChild(AccessibleChild(1), &child), S_OK);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(NameOf(child), CString(L"Row 1"));
  child->Release();
  // child still holds the pointer released above, so finding it null afterwards proves that the
  // refused call clears its out argument.
  EXPECT_EQ(Client().get_accChild(AccessibleChild(4), &child), S_FALSE);
  EXPECT_EQ(child, nullptr);
}

TEST_F(GridAccessibilityTest, RowsHiddenByAFilterStillCount) {
  m_grid.EnableFilter(TRUE, &HideRowOne);
  m_grid.AdjustLayout();
  // Makes sure the filter really took the row out of the layout; otherwise the count below would
  // prove nothing.
  ASSERT_TRUE(m_grid.GetRow(1)->GetRect().IsRectEmpty());
  EXPECT_EQ(ChildCount(), 3);
  EXPECT_EQ(Name(2), CString(L"Row 2"));
}

// A point on a row's header is taken as a point on the row's first cell.
TEST_F(GridAccessibilityTest, AHitOnTheRowHeaderFindsTheRowsFirstCell) {
  // The x comes from the header band and the y from row 1, so the point lies on that row's header
  // and outside its cells.
  CPoint point(m_grid.GetRowHeaderRect().CenterPoint().x, m_grid.GetRow(1)->GetRect().CenterPoint().y);
  m_grid.ClientToScreen(&point);
  VARIANT hit;
  ::VariantInit(&hit);
  ASSERT_EQ(Client().accHitTest(point.x, point.y, &hit), S_OK);
  ASSERT_EQ(hit.vt, VT_DISPATCH);
  CRect cell = m_grid.GetRow(1)->GetItem(0)->GetRect();
  m_grid.ClientToScreen(&cell);
  EXPECT_EQ(LocationOf(hit.pdispVal).TopLeft(), cell.TopLeft());
  ::VariantClear(&hit);

  CRect client;
  m_grid.GetClientRect(client);
  // Two pixels above the bottom edge lies below the three rows. There the grid answers with its
  // own id as a VT_I4, not with an element as a VT_DISPATCH.
  CPoint below(client.CenterPoint().x, client.bottom - 2);
  m_grid.ClientToScreen(&below);
  ASSERT_EQ(Client().accHitTest(below.x, below.y, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, CHILDID_SELF);
}

TEST_F(GridAccessibilityTest, AVirtualGridHasNoChildren) {
  // This grid is separate from the fixture's, so its accessible object is fetched and released
  // here rather than through Client().
  virtualtest::VirtualGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), CWnd::FromHandle(m_owner.handle()), 8));
  grid.InsertColumn(0, L"c", 60);
  virtualtest::CountingOwner owner;
  grid.MakeVirtual(50, &virtualtest::CountingOwner::Answer, reinterpret_cast<LPARAM>(&owner));
  grid.AdjustLayout();
  IAccessible* accessible = nullptr;
  ::AccessibleObjectFromWindow(grid.GetSafeHwnd(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                               reinterpret_cast<void**>(&accessible));
  ASSERT_NE(accessible, nullptr);
  long count = -1;
  EXPECT_EQ(accessible->get_accChildCount(&count), S_OK);
  // The 50 virtual rows are not offered as children, so even child id 1 is refused below.
  EXPECT_EQ(count, 0);
  BSTR name = nullptr;
  EXPECT_EQ(accessible->get_accName(AccessibleChild(1), &name), S_FALSE);
  ::SysFreeString(name);
  accessible->Release();
  grid.DestroyWindow();
}

// What a screen reader hooked to the focus event sees.
std::vector<LONG> g_focusChildren;
// The hook below is set for all processes and threads, so the callback needs this handle to drop
// focus events from other windows.
HWND g_focusWindow = nullptr;

void CALLBACK OnFocusEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (event == EVENT_OBJECT_FOCUS && window == g_focusWindow && object == OBJID_CLIENT)
    g_focusChildren.push_back(child);
}

TEST_F(GridAccessibilityTest, AFocusEventNamesTheRowAsItsChildId) {
  g_focusChildren.clear();
  g_focusWindow = m_grid.GetSafeHwnd();
  // An out-of-context hook delivers its events through this thread's message queue, so nothing
  // reaches the callback until messages are pumped below.
  HWINEVENTHOOK hook =
      ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &OnFocusEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  // Row 2 must be reported as child 3 and row 0 as child 1, whether a cell or, with column -1, no
  // single cell is named.
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(2, 1), seltest::kSelect));
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, -1), seltest::kSelect));
  wintest::pumpMessagesUntil([] { return g_focusChildren.size() >= 2; });
  ::UnhookWinEvent(hook);
  EXPECT_EQ(g_focusChildren, (std::vector<LONG>{3, 1}));
  // The id the event gave leads the client to the row it meant.
  EXPECT_EQ(Name(3), CString(L"Row 3"));
}

}  // namespace
