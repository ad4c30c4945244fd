/*
 * Checks how a virtual grid asks its owner for rows it doesn't hold yet, and what it builds from
 * the answers. A request for the row, with column -1, comes first, then one for each cell until
 * the owner refuses. The fixture's owner window gets these as WM_NOTIFY and logs them; other tests
 * answer through a callback, which receives the same kind of record. Since built rows are cached,
 * the tests pick row numbers not asked for before.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/GridVirtualTestSupport.h"

namespace {

using virtualtest::CountingOwner;
using virtualtest::VirtualGrid;

// One request as the owner received it. Whole lists are compared, so the order of the requests is
// checked along with their contents.
struct Request {
  UINT code;
  UINT_PTR id;
  WPARAM wParam;
  HWND from;
  int row;
  int column;
  bool operator==(const Request& other) const {
    return code == other.code && id == other.id && wParam == other.wParam && from == other.from && row == other.row &&
           column == other.column;
  }
};

class GridVirtualDispInfoTest : public ::testing::Test {
 protected:
  // The painting has asked for the rows on screen; the tests ask for rows
  // further down.
  void SetUp() override {
    // The 7 is the grid's control id, which comes back in both idFrom and wParam of its
    // notifications.
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_owner.handle()), 7));
    for (int i = 0; i < 3; ++i) m_grid.InsertColumn(i, L"c", 60);
    m_grid.MakeVirtual(100);
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    // The grid's window goes while its owner still exists; afterwards the temporary CWnd that
    // FromHandle made for the owner can be dropped.
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // The owner takes the row request and the first `answeredCells` cell
  // requests of each row; a cell holds 10 row + column.
  LRESULT Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_NOTIFY) return ::DefWindowProcW(window, message, wParam, lParam);
    GridDispInfo* info = reinterpret_cast<GridDispInfo*>(lParam);
    // Logged before it is answered, so refused requests count too.
    m_requests.push_back({info->hdr.code, info->hdr.idFrom, wParam, info->hdr.hwndFrom, info->row, info->column});
    // The row request has column -1, so it is refused only when answeredCells is -1. With 1, the
    // row and column 0 are answered and column 1 is refused.
    if (info->column >= answeredCells) return FALSE;
    if (info->column >= 0) {
      V_VT(&info->value) = VT_I4;
      V_I4(&info->value) = info->row * 10 + info->column;
    }
    return TRUE;
  }

  int answeredCells = 3;
  std::vector<Request> m_requests;
  // The handler uses the two members above, which are therefore declared first: they exist before
  // the window is created and until after it is gone.
  wintest::TestWindow m_owner{SIZE{320, 220}, [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                                return Receive(window, message, wParam, lParam);
                              }};
  VirtualGrid m_grid;
};

TEST_F(GridVirtualDispInfoTest, TheOwnerIsAskedForTheRowThenEachCellAndNeverAgainForACachedRow) {
  // Forgets what the painting asked for during the setup.
  m_requests.clear();
  CDovoGridRow* row = m_grid.GetRow(44);
  ASSERT_NE(row, nullptr);
  const HWND grid = m_grid.GetSafeHwnd();
  const UINT code = static_cast<UINT>(-177);
  const std::vector<Request> expected = {
      {code, 7, 7, grid, 44, -1}, {code, 7, 7, grid, 44, 0}, {code, 7, 7, grid, 44, 1}, {code, 7, 7, grid, 44, 2}};
  EXPECT_EQ(m_requests, expected);
  ASSERT_EQ(row->GetItemCount(), 3);
  EXPECT_EQ(row->GetRowId(), 44);
  EXPECT_EQ(row->GetItem(2)->GetColumnId(), 2);
  EXPECT_EQ(V_VT(&row->GetItem(2)->GetValue()), VT_I4);
  EXPECT_STREQ(row->GetItem(2)->GetLabel(), L"442");

  m_requests.clear();
  // The same row object comes back, without a single request.
  EXPECT_EQ(m_grid.GetRow(44), row);
  EXPECT_TRUE(m_requests.empty());
  ASSERT_NE(m_grid.GetRow(45), nullptr);
  ASSERT_EQ(m_requests.size(), 4u);
  EXPECT_EQ(m_requests[0].column, -1);
  EXPECT_EQ(m_requests[0].row, 45);
}

TEST_F(GridVirtualDispInfoTest, AnOwnerOutOfAnswersGivesAShorterRowOrNone) {
  answeredCells = 1;
  m_requests.clear();
  CDovoGridRow* row = m_grid.GetRow(52);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetItemCount(), 1);
  // The refused request ends the row: the third column is not asked for.
  EXPECT_EQ(m_requests.size(), 3u);

  answeredCells = 0;
  row = m_grid.GetRow(53);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetItemCount(), 0);

  // Now the row itself is refused. That outcome is not cached: two calls for row 59 cause two
  // requests, one each.
  answeredCells = -1;
  m_requests.clear();
  EXPECT_EQ(m_grid.GetRow(59), nullptr);
  EXPECT_EQ(m_grid.GetRow(59), nullptr);
  EXPECT_EQ(m_requests.size(), 2u);
}

// The callback stands in for the owner; the record is prepared the same way.
struct ValueOwner {
  VARIANT answer;
  GridDispInfo* record = nullptr;
  GridDispInfo seen = {};

  static BOOL CALLBACK Answer(GridDispInfo* info, LPARAM param) {
    ValueOwner& owner = *reinterpret_cast<ValueOwner*>(param);
    // The address is kept because the test resets the record's value once GetRow has returned;
    // this relies on the record outliving the call.
    owner.record = info;
    // Copied before anything is filled in, so it shows the record as the grid handed it over.
    owner.seen = *info;
    if (info->column < 0) info->data = 77;
    // The owner's own VARIANT in the last cell, taken back after the row is
    // made, so that the grid never clears it.
    if (info->column == 2) {
      info->value = owner.answer;
      info->data = 5;
      info->image = 3;
    }
    return TRUE;
  }
};

// A BSTR whose length word claims more than any copy can allocate.
struct UncopiableString {
  // A BSTR keeps its length in bytes in the four bytes just before its text, which is where this
  // member lies.
  DWORD length = 0xFFFFFFFE;
  WCHAR text[4] = L"abc";
};

TEST_F(GridVirtualDispInfoTest, ValuesOfTypesACellDoesNotShowOrThatCannotBeCopiedArriveEmpty) {
  ValueOwner owner;
  m_grid.MakeVirtual(100, &ValueOwner::Answer, reinterpret_cast<LPARAM>(&owner));
  UncopiableString uncopiable;
  DECIMAL decimal = {};
  decimal.Lo32 = 5;
  // The string of cases[3] is freed by that index after the loop, so a case inserted before it
  // must change the index there.
  const struct {
    VARTYPE type;
    LONGLONG number;
    BSTR text;
    VARTYPE arrives;
    const wchar_t* label;
  } cases[] = {
      {VT_I4, 42, nullptr, VT_I4, L"42"},   {VT_I2, -7, nullptr, VT_I2, L"-7"},
      {VT_UI4, 9, nullptr, VT_UI4, L"9"},   {VT_BSTR, 0, ::SysAllocString(L"text"), VT_BSTR, L"text"},
      {VT_I1, 12, nullptr, VT_EMPTY, L""},  {VT_DECIMAL, 0, nullptr, VT_EMPTY, L""},
      {VT_I8, 12, nullptr, VT_I8, L"12"},   {VT_ERROR, 12, nullptr, VT_EMPTY, L""},
      {0x7FFF, 12, nullptr, VT_EMPTY, L""}, {VT_BSTR, 0, uncopiable.text, VT_EMPTY, L""},
  };
  // Each case takes a new row, 50 to 59; with the same index, the cached row of the case before
  // would be returned.
  int index = 50;
  for (const auto& c : cases) {
    ::VariantInit(&owner.answer);
    if (c.type == VT_DECIMAL) {
      V_DECIMAL(&owner.answer) = decimal;
    } else {
      V_I8(&owner.answer) = c.number;
    }
    if (c.type == VT_BSTR) V_BSTR(&owner.answer) = c.text;
    // Set last, because a DECIMAL covers the whole VARIANT, type field included, and assigning it
    // overwrites the type.
    V_VT(&owner.answer) = c.type;
    CDovoGridRow* row = nullptr;
    // A value that cannot be copied must not surface as an exception; the cell merely comes out
    // empty.
    EXPECT_NO_THROW(row = m_grid.GetRow(index)) << index;
    ::VariantInit(&owner.record->value);
    ASSERT_NE(row, nullptr) << index;
    ASSERT_EQ(row->GetItemCount(), 3) << index;
    CDovoGridItem* item = row->GetItem(2);
    EXPECT_EQ(V_VT(&item->GetValue()), c.arrives) << index;
    EXPECT_STREQ(item->GetLabel(), c.label) << index;
    // Only the value is dropped: the cell's data and image and the row's data still arrive.
    EXPECT_EQ(item->GetData(), 5u) << index;
    EXPECT_EQ(item->GetImage(), 3) << index;
    EXPECT_EQ(row->GetData(), 77u) << index;
    ++index;
  }
  ::SysFreeString(cases[3].text);
}

TEST_F(GridVirtualDispInfoTest, EachRequestStartsFromACleanRecordWithTheGridColours) {
  ValueOwner owner;
  ::VariantInit(&owner.answer);
  V_VT(&owner.answer) = VT_I4;
  m_grid.MakeVirtual(100, &ValueOwner::Answer, reinterpret_cast<LPARAM>(&owner));
  // Set before the row is requested, since the record carries the grid's colours to the owner.
  m_grid.SetColors(RGB(1, 2, 3), RGB(4, 5, 6));
  ASSERT_NE(m_grid.GetRow(50), nullptr);
  // The last cell's request: the answers to the one before are gone.
  EXPECT_EQ(owner.seen.row, 50);
  EXPECT_EQ(owner.seen.column, 2);
  EXPECT_EQ(V_VT(&owner.seen.value), VT_EMPTY);
  // The row request left 77 in this field, so 0 shows that it was reset for the cells.
  EXPECT_EQ(owner.seen.data, 0u);
  EXPECT_EQ(owner.seen.image, -1);
  EXPECT_EQ(owner.seen.backgroundColor, RGB(1, 2, 3));
  EXPECT_EQ(owner.seen.textColor, RGB(4, 5, 6));
}

TEST_F(GridVirtualDispInfoTest, NoRowIsAskedForOutsideTheVirtualRowsOrOutsideVirtualMode) {
  CountingOwner owner;
  m_grid.MakeVirtual(100, &CountingOwner::Answer, reinterpret_cast<LPARAM>(&owner));
  ASSERT_NE(m_grid.GetRow(51), nullptr);
  EXPECT_EQ(m_grid.GetRow(51)->GetData(), 1051u);
  EXPECT_STREQ(m_grid.GetRow(51)->GetItem(0)->GetLabel(), L"510");
  // Rows run from 0 to 99, so 100 is the first index past the end.
  EXPECT_EQ(m_grid.GetRow(100), nullptr);
  EXPECT_EQ(m_grid.GetRow(-1), nullptr);
  m_grid.LeaveVirtualMode();
  EXPECT_EQ(m_grid.CreateVirtualRow(52), nullptr);
  // Only the first call for row 51 reached the owner: the repeats came from the cache, and the
  // calls outside the range or after virtual mode ended were turned down without asking.
  EXPECT_EQ(owner.rowRequests.size(), 1u);
}

}  // namespace
