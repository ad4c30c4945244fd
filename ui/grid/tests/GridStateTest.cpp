#include <afxwin.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/SystemRegistryTool.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

// A registry that cannot write one value, as a full or locked hive refuses.
class RefusingRegistry : public CDovoRegistry {
  DECLARE_DYNCREATE(RefusingRegistry)

 public:
  BOOL Write(LPCTSTR name, LPBYTE data, UINT bytes) override {
    if (CString(name) == s_refused) return FALSE;
    return CDovoRegistry::Write(name, data, bytes);
  }
  using CDovoRegistry::Write;
  static CString s_refused;
};
IMPLEMENT_DYNCREATE(RefusingRegistry, CDovoRegistry)
CString RefusingRegistry::s_refused;

// Four columns a (100), b (100), c (60) and d (80) in a sandboxed
// application's registry.
class GridStateTest : public gridtest::GridMouseFixture<CDovoGridCtrl> {
 protected:
  void SetUp() override {
    GridMouseFixture::SetUp();
    m_grid.InsertColumn(2, L"c", 60);
    m_grid.InsertColumn(3, L"d", 80);
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    CDovoRegistryHolder::s_registryClass = nullptr;
    GridMouseFixture::TearDown();
  }
  // c hidden, d shown first, grouped by b, sorted by a descending and d
  // ascending, the chooser shown themed at (10, 20)-(130, 220).
  void Arrange(CDovoGridCtrl& grid) {
    CDovoGridColumnsInfo& columns = grid.GetColumnsInfo();
    columns.SetColumnVisible(2, FALSE);
    columns.MoveColumn(0, 3);
    columns.EnableMultipleSort(TRUE);
    columns.SetSortColumn(0, FALSE);
    columns.SetSortColumn(3, TRUE, TRUE);
    grid.InsertGroupColumn(0, 1);
    grid.ShowColumnsChooser(TRUE, TRUE);
    grid.GetColumnChooser()->SetWindowPos(nullptr, 10, 20, 120, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    grid.AdjustLayout();
  }
  CString KeyPath(LPCTSTR profile, int index) {
    CString key;
    key.Format(L"%s%sDOVOGrid-%d", static_cast<LPCTSTR>(m_app.m_workspace->GetRegSectionPath(L"DOVOGrids")), profile,
               index);
    return key;
  }
  static void ExpectSameState(const GridColumnsState& a, const GridColumnsState& b) {
    EXPECT_EQ(a.shown, b.shown);
    EXPECT_EQ(a.widths, b.widths);
    EXPECT_EQ(a.order, b.order);
    EXPECT_EQ(a.groups, b.groups);
    using Sort = std::set<std::pair<int, int>>;
    EXPECT_EQ(Sort(a.sort.begin(), a.sort.end()), Sort(b.sort.begin(), b.sort.end()));
  }
  // A second grid of the same columns, or one more.
  void MakeOther(CDovoGridCtrl& other, int columns) {
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 150), CWnd::FromHandle(m_host.handle()), 8));
    const wchar_t* names[] = {L"a", L"b", L"c", L"d", L"e"};
    for (int column = 0; column < columns; ++column) other.InsertColumn(column, names[column], 50);
    other.AdjustLayout();
  }

  SandboxedApplication m_app;
};

// Saved under "<profile>DOVOGrid-<index>" and loaded into a grid of the same
// columns, the arrangement comes back whole; what the system's own registry
// tool shows of the key is left for the independent reader.
TEST_F(GridStateTest, ARoundTripRestoresTheArrangementAndTheChooser) {
  Arrange(m_grid);
  ASSERT_EQ(m_grid.GetColumnChooserRect(), CRect(10, 20, 130, 220));
  ASSERT_TRUE(m_grid.SaveState(L"P", 2));
  const CString key = KeyPath(L"P", 2);
  ASSERT_EQ(key.Right(11), CString(L"PDOVOGrid-2"));
  const std::string query = wintest::querySystemRegistry(std::wstring(L"HKCU\\") + static_cast<LPCTSTR>(key));
  EXPECT_NE(query.find("ColumnOrder"), std::string::npos) << query;
  std::ofstream(TEST_OUTPUT_DIR "/grid-state-query.txt", std::ios::binary) << query;

  CDovoGridCtrl other;
  MakeOther(other, 4);
  ASSERT_TRUE(other.LoadState(L"P", 2));
  ExpectSameState(other.GetColumnsInfo().GetState(), m_grid.GetColumnsInfo().GetState());
  EXPECT_EQ(other.GetColumnsInfo().GetColumnAtPosition(0), 3);
  EXPECT_TRUE(other.IsGrouping());
  EXPECT_EQ(other.GetColumnsInfo().GetColumnSortState(0), -1);
  EXPECT_TRUE(other.IsColumnChooserThemed());
  // Saved as shown, the chooser comes up with the layout's paint, where it
  // was; its list sizes it.
  EXPECT_TRUE(other.IsColumnsChooserVisible());
  ASSERT_NE(other.GetColumnChooser(), nullptr);
  EXPECT_TRUE(other.GetColumnChooser()->GetList().IsThemed());
  EXPECT_EQ(other.GetColumnChooserRect().TopLeft(), CPoint(10, 20));
  CString hidden;
  other.GetColumnChooser()->GetList().GetText(0, hidden);
  EXPECT_EQ(hidden, CString(L"c"));
  other.DestroyWindow();

  EXPECT_FALSE(other.LoadState(L"P", 3)) << "no such key";
}

// A grid of one more column takes nothing from the state, not even the
// chooser's place; without an application key neither call does anything.
TEST_F(GridStateTest, AnotherColumnSetLoadsNothing) {
  Arrange(m_grid);
  ASSERT_TRUE(m_grid.SaveState(nullptr, 0));
  CDovoGridCtrl other;
  MakeOther(other, 5);
  other.GetColumnsInfo().SetColumnVisible(4, FALSE);
  const GridColumnsState before = other.GetColumnsInfo().GetState();
  EXPECT_FALSE(other.LoadState(nullptr, 0));
  ExpectSameState(other.GetColumnsInfo().GetState(), before);
  EXPECT_TRUE(other.GetColumnChooserRect().IsRectEmpty());
  EXPECT_FALSE(other.IsColumnChooserThemed());
  other.DestroyWindow();

  m_app.RemoveRegistryKey();
  EXPECT_FALSE(m_grid.SaveState(nullptr, 0));
  EXPECT_FALSE(m_grid.LoadState(nullptr, 0));
}

// A value that cannot be written makes the save a failure.
TEST_F(GridStateTest, ASaveThatCouldNotWriteAValueFails) {
  CDovoRegistryHolder::s_registryClass = RUNTIME_CLASS(RefusingRegistry);
  for (const wchar_t* refused : {L"Columns", L"ColumnOrder", L"SortColumns", L"LastFieldChooserPos"}) {
    RefusingRegistry::s_refused = refused;
    EXPECT_FALSE(m_grid.SaveState(nullptr, 1)) << CStringA(refused).GetString();
  }
  RefusingRegistry::s_refused = L"none";
  EXPECT_TRUE(m_grid.SaveState(nullptr, 1));
}

// Values as another program, or a damaged hive, may leave them: each bad
// entry is dropped, each unreadable value counts as missing, and the rest
// of the state loads.
TEST_F(GridStateTest, BadEntriesAreDroppedAndUnreadableValuesCountAsMissing) {
  using Bytes = std::vector<BYTE>;
  const auto ints = [](std::initializer_list<int> values) {
    Bytes bytes{static_cast<BYTE>(values.size()), 0};
    for (int value : values) {
      for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<BYTE>(value >> shift));
    }
    return bytes;
  };
  struct Case {
    const char* what;
    const wchar_t* value;
    Bytes bytes;
    std::vector<int> order;
    std::vector<int> groups;
    std::vector<std::pair<int, int>> sort;
  };
  const Bytes huge = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0};
  const Case cases[] = {
      {"order out of range", L"ColumnOrder", ints({3, 9, -1, 0}), {3, 0, 1}, {}, {}},
      {"order repeated", L"ColumnOrder", ints({1, 1, 0}), {1, 0, 3}, {}, {}},
      {"order names a hidden column", L"ColumnOrder", ints({2, 3, 0, 1}), {3, 0, 1}, {}, {}},
      {"order truncated", L"ColumnOrder", Bytes{3, 0, 1, 0, 0, 0, 0}, {}, {}, {}},
      {"order of a huge count", L"ColumnOrder", huge, {}, {}, {}},
      {"groups out of range and repeated", L"Groupping", ints({1, 7, 1, 2}), {}, {1, 2}, {}},
      {"groups of a huge count", L"Groupping", huge, {}, {}, {}},
      {"sort out of range, repeated, no direction",
       L"SortColumns",
       Bytes{4,    0, 9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF,
             0xFF, 0, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 5, 0,    0,    0},
       {},
       {},
       {{0, -1}}},
      {"sort truncated", L"SortColumns", Bytes{2, 0, 0, 0, 0, 0}, {}, {}, {}},
  };
  const CString key = KeyPath(L"", 5);
  for (const Case& c : cases) {
    m_grid.GetColumnsInfo().SetColumnVisible(2, FALSE);
    ASSERT_TRUE(m_grid.SaveState(nullptr, 5)) << c.what;
    {
      CDovoRegistryHolder holder;
      CDovoRegistry& registry = holder.Create(FALSE, FALSE);
      ASSERT_TRUE(registry.CreateKey(key)) << c.what;
      for (const wchar_t* name : {L"ColumnOrder", L"Groupping", L"SortColumns"}) registry.DeleteValue(name);
      Bytes bytes = c.bytes;
      ASSERT_TRUE(registry.Write(c.value, bytes.data(), static_cast<UINT>(bytes.size()))) << c.what;
    }
    ASSERT_TRUE(m_grid.LoadState(nullptr, 5)) << c.what;
    const GridColumnsState state = m_grid.GetColumnsInfo().GetState();
    EXPECT_EQ(state.order, c.order) << c.what;
    EXPECT_EQ(state.groups, c.groups) << c.what;
    EXPECT_EQ(state.sort, c.sort) << c.what;
    EXPECT_EQ(state.shown, (std::vector<int>{1, 1, 0, 1})) << c.what;
  }
}

}  // namespace
