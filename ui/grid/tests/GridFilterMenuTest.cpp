#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/grid/CDovoGridFilter.h"
#include "ui/grid/CDovoGridFilterPopupMenu.h"
#include "ui/grid/tests/GridMouseFixture.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using Shown = std::vector<CString>;

// Hides the rows whose first cell the first column's filter does not let
// through; the grid comes as the callback's data.
BOOL HideRowsTheFirstColumnFilters(CDovoGridRow* row, LPARAM data) {
  const GridColumnFilterInfo* info = reinterpret_cast<CDovoGridCtrl*>(data)->GetColumnFilter()->GetColumnInfo(0);
  return !info->bAllValues && info->lstValues.Find(row->GetItem(0)->GetLabel()) == nullptr;
}

// Counts the layouts that the menu's command brings.
class MenuGrid : public CDovoGridCtrl {
 public:
  void AdjustLayout() override {
    ++layouts;
    CDovoGridCtrl::AdjustLayout();
  }
  int layouts = 0;
};

CDovoGridFilterPopupMenu* OpenFilterMenu() {
  CDovoGridFilterPopupMenu* found = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM result) {
        auto* menu = dynamic_cast<CDovoGridFilterPopupMenu*>(CWnd::FromHandlePermanent(window));
        if (menu != nullptr) *reinterpret_cast<CDovoGridFilterPopupMenu**>(result) = menu;
        return menu == nullptr ? TRUE : FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

class GridFilterMenuTest : public gridtest::GridMouseFixture<MenuGrid> {
 protected:
  void SetUp() override {
    GridMouseFixture<MenuGrid>::SetUp();
    const wchar_t* texts[] = {L"b", L"a", L"b", L"c", L"a", L"b"};
    for (int id = 0; id < 6; ++id) m_grid.GetRow(id)->GetItem(0)->SetValue(COleVariant(texts[id]), FALSE);
    m_grid.EnableFilter(TRUE, HideRowsTheFirstColumnFilters, reinterpret_cast<LPARAM>(&m_grid));
    m_grid.EnableFilterMenu(TRUE);
  }
  void TearDown() override {
    if (CDovoGridFilterPopupMenu* menu = OpenFilterMenu()) menu->SendMessage(WM_CLOSE);
    GridMouseFixture<MenuGrid>::TearDown();
  }
  Shown ShownRows() {
    Shown shown;
    for (int id = 0; id < m_grid.GetRowCount(); ++id) {
      CDovoGridRow* row = m_grid.GetRow(id);
      if (!row->GetRect().IsRectEmpty()) shown.push_back(row->GetItem(0)->GetLabel());
    }
    return shown;
  }
  // A press and a release on the item, the pointer over it, as a user chooses.
  void ChooseItem(CDovoGridFilterPopupMenu& menu, int index) {
    CDovoPopupMenuBar& bar = *menu.GetMenuBar();
    const CPoint client = bar.GetButton(index)->m_rect.CenterPoint();
    CPoint screen = client;
    bar.ClientToScreen(&screen);
    m_seam.setCursorPos(screen);
    bar.m_bIgnoreFirstMove = FALSE;
    bar.m_ptCreation = CPoint(-1, -1);
    const LPARAM at = MAKELPARAM(client.x, client.y);
    bar.SendMessage(WM_MOUSEMOVE, 0, at);
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    bar.SendMessage(WM_LBUTTONUP, 0, at);
  }

  SilentMenuSounds m_silence;
};

TEST_F(GridFilterMenuTest, AChosenValueBecomesTheColumnsOnlyValueAndTheGridFiltersAtOnce) {
  ASSERT_EQ(ShownRows().size(), 6u);
  CStringList none;
  ASSERT_TRUE(m_grid.ShowFilterMenu(::CreatePopupMenu(), 102, 0, nullptr, none, -1, -1));
  CDovoGridFilterPopupMenu* menu = OpenFilterMenu();
  ASSERT_NE(menu, nullptr);
  const HWND menuWindow = menu->GetSafeHwnd();
  // The values a, b and c, sorted.
  ASSERT_EQ(menu->GetMenuItemCount(), 3);
  const int layouts = m_grid.layouts;
  ChooseItem(*menu, 1);

  const GridColumnFilterInfo* info = m_grid.GetColumnFilter()->GetColumnInfo(0);
  EXPECT_FALSE(info->bAllValues);
  ASSERT_EQ(info->lstValues.GetCount(), 1);
  EXPECT_EQ(info->lstValues.GetHead(), CString(L"b"));
  EXPECT_EQ(m_grid.layouts, layouts + 1);
  EXPECT_EQ(ShownRows(), Shown({L"b", L"b", L"b"}));
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(menuWindow); }));
  // Choosing another value replaces the first.
  ASSERT_TRUE(m_grid.ShowFilterMenu(::CreatePopupMenu(), 102, 0, nullptr, none, -1, -1));
  ChooseItem(*OpenFilterMenu(), 2);
  EXPECT_EQ(ShownRows(), Shown({L"c"}));
}

TEST_F(GridFilterMenuTest, OnlyTheValueItemsBelowTheGivenMenuSetTheFilter) {
  const UINT kSortCommand = 900;
  struct Case {
    int item;
    const wchar_t* recorded;
  };
  const Case cases[] = {{0, nullptr}, {1, L"a"}, {3, L"c"}};
  for (const Case& c : cases) {
    m_grid.GetColumnFilter()->GetColumnInfo(0)->bAllValues = TRUE;
    HMENU given = ::CreatePopupMenu();
    ::AppendMenu(given, MF_STRING, kSortCommand, L"Sort");
    CStringList none;
    ASSERT_TRUE(m_grid.ShowFilterMenu(given, 102, 0, nullptr, none, -1, -1));
    CDovoGridFilterPopupMenu* menu = OpenFilterMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), 4);
    const HWND menuWindow = menu->GetSafeHwnd();
    ChooseItem(*menu, c.item);
    const GridColumnFilterInfo* info = m_grid.GetColumnFilter()->GetColumnInfo(0);
    if (c.recorded == nullptr) {
      EXPECT_TRUE(info->bAllValues) << c.item;
    } else {
      EXPECT_FALSE(info->bAllValues) << c.item;
      ASSERT_EQ(info->lstValues.GetCount(), 1) << c.item;
      EXPECT_EQ(info->lstValues.GetHead(), CString(c.recorded)) << c.item;
    }
    ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(menuWindow); })) << c.item;
  }
}

TEST_F(GridFilterMenuTest, EmptyAndAmpersandTextsAreChosenAsTheyStand) {
  m_grid.GetRow(3)->GetItem(0)->SetValue(COleVariant(L""), FALSE);
  m_grid.GetRow(4)->GetItem(0)->SetValue(COleVariant(L"R&D"), FALSE);
  // Sorted: the empty text, R&D, a and b.
  struct Case {
    int item;
    const wchar_t* recorded;
  };
  const Case cases[] = {{0, L""}, {1, L"R&D"}};
  for (const Case& c : cases) {
    CStringList none;
    ASSERT_TRUE(m_grid.ShowFilterMenu(::CreatePopupMenu(), 102, 0, nullptr, none, -1, -1));
    CDovoGridFilterPopupMenu* menu = OpenFilterMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), 4) << c.item;
    const HWND menuWindow = menu->GetSafeHwnd();
    ChooseItem(*menu, c.item);
    EXPECT_EQ(ShownRows(), Shown({c.recorded})) << c.item;
    ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(menuWindow); })) << c.item;
  }
}

TEST_F(GridFilterMenuTest, ColumnFilteringBringsTheButtonsAndTheCallbackAndKeepsTheChoicesWhenOff) {
  m_grid.GetColumnFilter()->GetColumnInfo(0)->bAllValues = FALSE;
  m_grid.GetColumnFilter()->GetColumnInfo(0)->lstValues.AddTail(L"a");
  struct Case {
    BOOL enable;
    bool buttons;
    Shown shown;
  };
  const Case cases[] = {{FALSE, false, {L"b", L"a", L"b", L"c", L"a", L"b"}},
                        {TRUE, true, {L"a", L"a"}},
                        {FALSE, false, {L"b", L"a", L"b", L"c", L"a", L"b"}}};
  for (const Case& c : cases) {
    const int layouts = m_grid.layouts;
    m_grid.EnableFilter(c.enable, HideRowsTheFirstColumnFilters, reinterpret_cast<LPARAM>(&m_grid));
    EXPECT_EQ(m_grid.IsFilterEnabled(), c.enable);
    EXPECT_EQ(m_grid.layouts, layouts + 1) << c.enable;
    CRect item;
    m_grid.GetColumnsInfo().GetColumnRect(0, item);
    CRect button;
    EXPECT_EQ(!m_grid.GetHeaderFilterButtonRect(button, item, 0).IsRectEmpty(), c.buttons) << c.enable;
    EXPECT_EQ(ShownRows(), c.shown) << c.enable;
    EXPECT_FALSE(m_grid.GetColumnFilter()->GetColumnInfo(0)->bAllValues);
  }
}

TEST(GridFilterSwitchesTest, TheFirstEnableMakesTheFilterAndAGridWithoutAWindowOnlyRecords) {
  CDovoGridCtrl grid;
  EXPECT_EQ(grid.GetColumnFilter(), nullptr);
  grid.EnableFilter(FALSE);
  EXPECT_EQ(grid.GetColumnFilter(), nullptr);
  grid.EnableFilter(TRUE);
  CDovoGridFilter* filter = grid.GetColumnFilter();
  ASSERT_NE(filter, nullptr);
  EXPECT_TRUE(grid.IsFilterEnabled());
  grid.EnableFilter(TRUE);
  EXPECT_EQ(grid.GetColumnFilter(), filter);
  EXPECT_FALSE(grid.IsFilterMenuEnabled());
  grid.EnableFilterMenu(TRUE, 0, 0);
  EXPECT_TRUE(grid.IsFilterMenuEnabled());
}

}  // namespace
