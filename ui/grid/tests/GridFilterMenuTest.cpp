#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/grid/CDovoGridFilter.h"
#include "ui/grid/CDovoGridFilterListDlg.h"
#include "ui/grid/CDovoGridFilterPopupMenu.h"
#include "ui/grid/tests/GridMouseFixture.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using Shown = std::vector<CString>;

// Hides the rows that the first column's filter entry hides; the grid comes
// as the callback's data.
BOOL HideRowsTheFirstColumnFilters(CDovoGridRow* row, LPARAM data) {
  CDovoGridFilter* filter = reinterpret_cast<CDovoGridCtrl*>(data)->GetColumnFilter();
  return filter->FilterRow(row, filter->GetColumnInfo(0));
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
  // The popup of the first column, opened as the header button opens it.
  CDovoGridFilterPopupMenu& Open(HMENU menu = nullptr) {
    CStringList none;
    EXPECT_TRUE(m_grid.ShowFilterMenu(menu != nullptr ? menu : ::CreatePopupMenu(), 102, 0, nullptr, none, -1, -1));
    CDovoGridFilterPopupMenu* popup = OpenFilterMenu();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  static std::vector<CString> Entries(CDovoGridFilterListDlg& dialog) {
    std::vector<CString> entries;
    CDovoCheckListBox& list = dialog.GetValueList();
    for (int index = 0; index < list.GetCount(); ++index) {
      CString text;
      list.GetText(index, text);
      entries.push_back(text);
    }
    return entries;
  }
  static std::vector<int> Checks(CDovoGridFilterListDlg& dialog) {
    std::vector<int> checks;
    CDovoCheckListBox& list = dialog.GetValueList();
    for (int index = 0; index < list.GetCount(); ++index) checks.push_back(list.GetCheck(index));
    return checks;
  }
  // The space bar on the entry, as the user toggles its box.
  static void Toggle(CDovoGridFilterListDlg& dialog, int index) {
    dialog.GetValueList().SetCurSel(index);
    dialog.GetValueList().SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  }
  static void Search(CDovoGridFilterListDlg& dialog, const wchar_t* text) { dialog.GetSearchBox().SetWindowText(text); }
  static BOOL IsOkEnabled(CDovoGridFilterListDlg& dialog) { return dialog.GetDlgItem(IDOK)->IsWindowEnabled(); }
  static void Click(CDovoGridFilterListDlg& dialog, int id) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
  }
  // Until the popup has gone and the grid has taken the command it posted.
  void Settle(HWND popup) {
    ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindow(popup); }));
    wintest::pumpPendingMessages();
  }
  const DOVO_FILTER_COLUMN_INFO& Entry() { return *m_grid.GetColumnFilter()->GetColumnInfo(0); }
  static std::vector<CString> Values(const DOVO_FILTER_COLUMN_INFO& info) {
    std::vector<CString> values;
    for (POSITION pos = info.lstValues.GetHeadPosition(); pos != nullptr;)
      values.push_back(info.lstValues.GetNext(pos));
    return values;
  }

  SilentMenuSounds m_silence;
};

// Over a cut cell the grid shows the whole text and takes the mouse; with a
// filter popup open it does neither, the popup has the mouse.
TEST_F(GridFilterMenuTest, NoClippedTextTipOrCaptureWhileThePopupIsOpen) {
  m_grid.GetRow(0)->GetItem(1)->SetValue(COleVariant(L"a text far too long for a column a hundred pixels wide"), FALSE);
  m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  CDovoGridItem* cut = m_grid.GetRow(0)->GetItem(1);
  ASSERT_TRUE(cut->IsValueTruncated());
  const CDovoInplaceToolTipCtrl& tip = m_grid.GetInplaceToolTip();
  const auto tipShown = [&tip] { return tip.GetSafeHwnd() != nullptr && tip.IsWindowVisible(); };

  m_grid.UpdateInplaceToolTip(cut->GetRect().CenterPoint());
  ASSERT_TRUE(tipShown());
  ASSERT_EQ(::GetCapture(), m_grid.GetSafeHwnd());
  m_grid.UpdateInplaceToolTip(CPoint(-10, -10));
  ASSERT_FALSE(tipShown());
  ASSERT_NE(::GetCapture(), m_grid.GetSafeHwnd());

  CDovoGridFilterPopupMenu& popup = Open();
  ASSERT_EQ(CDovoBaseFilterPopupMenu::GetOpenMenu(), &popup);
  m_grid.UpdateInplaceToolTip(cut->GetRect().CenterPoint());
  EXPECT_FALSE(tipShown());
  EXPECT_NE(::GetCapture(), m_grid.GetSafeHwnd());
  const HWND window = popup.GetSafeHwnd();
  popup.SendMessage(WM_CLOSE);
  Settle(window);
  EXPECT_EQ(CDovoBaseFilterPopupMenu::GetOpenMenu(), nullptr);
}

// The values a, b and c, sorted, under (Select All), all checked while the
// entry lets everything through; unchecking one leaves the first entry
// indeterminate, and OK stores the others and filters at once.
TEST_F(GridFilterMenuTest, UncheckingOneValueStoresTheOthersAndTheGridFilters) {
  ASSERT_EQ(ShownRows().size(), 6u);
  CDovoGridFilterPopupMenu& popup = Open();
  const HWND window = popup.GetSafeHwnd();
  CDovoGridFilterListDlg& dialog = popup.GetListDialog();
  EXPECT_EQ(popup.GetMenuItemCount(), 0);
  EXPECT_EQ(Entries(dialog), (std::vector<CString>{L"(Select All)", L"a", L"b", L"c"}));
  EXPECT_EQ(Checks(dialog), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(CWnd::GetFocus(), &dialog.GetSearchBox());

  Toggle(dialog, 2);
  EXPECT_EQ(Checks(dialog), (std::vector<int>{2, 1, 0, 1}));
  EXPECT_TRUE(IsOkEnabled(dialog));
  const int layouts = m_grid.layouts;
  Click(dialog, IDOK);
  Settle(window);

  EXPECT_FALSE(Entry().bAllValues);
  EXPECT_EQ(Values(Entry()), (std::vector<CString>{L"a", L"c"}));
  EXPECT_EQ(m_grid.layouts, layouts + 1) << "command 102 lays the grid out again";
  EXPECT_EQ(ShownRows(), Shown({L"a", L"c", L"a"}));

  // Opened again, the list shows the choice: a and c checked.
  CDovoGridFilterListDlg& again = Open().GetListDialog();
  EXPECT_EQ(Checks(again), (std::vector<int>{2, 1, 0, 1}));
}

// A search narrows the list to the values containing it, whatever the
// letter case, under a checked "(Select All: 'text')"; OK stores exactly
// the matches and never every value.
TEST_F(GridFilterMenuTest, ASearchStoresExactlyTheMatchingValues) {
  m_grid.GetRow(0)->GetItem(0)->SetValue(COleVariant(L"Word"), FALSE);
  m_grid.GetRow(3)->GetItem(0)->SetValue(COleVariant(L"order"), FALSE);
  CDovoGridFilterPopupMenu& popup = Open();
  const HWND window = popup.GetSafeHwnd();
  CDovoGridFilterListDlg& dialog = popup.GetListDialog();
  Search(dialog, L"OR");
  EXPECT_EQ(Entries(dialog), (std::vector<CString>{L"(Select All: 'OR')", L"Word", L"order"}));
  EXPECT_EQ(Checks(dialog), (std::vector<int>{1, 1, 1}));
  Search(dialog, L"  oR ");
  EXPECT_EQ(Entries(dialog).size(), 3u) << "the search is trimmed";

  Search(dialog, L"OR");
  Click(dialog, IDOK);
  Settle(window);
  EXPECT_FALSE(Entry().bAllValues);
  EXPECT_EQ(Values(Entry()), (std::vector<CString>{L"Word", L"order"}));
  EXPECT_EQ(ShownRows(), Shown({L"Word", L"order"}));
}

// Checking every value one by one ends with the flag that lets all through
// and an empty list; unchecking all of them leaves OK disabled.
TEST_F(GridFilterMenuTest, CheckingEveryValueOneByOneLetsEverythingThrough) {
  DOVO_FILTER_COLUMN_INFO* info = m_grid.GetColumnFilter()->GetColumnInfo(0);
  info->bAllValues = FALSE;
  CDovoGridFilterPopupMenu& popup = Open();
  const HWND window = popup.GetSafeHwnd();
  CDovoGridFilterListDlg& dialog = popup.GetListDialog();
  EXPECT_EQ(Checks(dialog), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(IsOkEnabled(dialog));
  Toggle(dialog, 1);
  EXPECT_EQ(Checks(dialog), (std::vector<int>{2, 1, 0, 0}));
  EXPECT_TRUE(IsOkEnabled(dialog));
  Toggle(dialog, 1);
  EXPECT_EQ(Checks(dialog)[1], 0);
  EXPECT_FALSE(IsOkEnabled(dialog)) << "indeterminate, with nothing checked";
  for (int index = 1; index <= 3; ++index) Toggle(dialog, index);
  Click(dialog, IDOK);
  Settle(window);
  EXPECT_TRUE(Entry().bAllValues);
  EXPECT_TRUE(Entry().lstValues.IsEmpty());
  EXPECT_EQ(ShownRows().size(), 6u);
}

// The first entry sets every value to its state.
TEST_F(GridFilterMenuTest, TheSelectAllEntryTakesEveryValueWithIt) {
  CDovoGridFilterListDlg& dialog = Open().GetListDialog();
  Toggle(dialog, 0);
  EXPECT_EQ(Checks(dialog), (std::vector<int>{0, 0, 0, 0}));
  Toggle(dialog, 0);
  EXPECT_EQ(Checks(dialog), (std::vector<int>{1, 1, 1, 1}));
}

// Cancel leaves the entry as it was; so does closing the popup.
TEST_F(GridFilterMenuTest, CancelChangesNothing) {
  CDovoGridFilterPopupMenu& popup = Open();
  const HWND window = popup.GetSafeHwnd();
  CDovoGridFilterListDlg& dialog = popup.GetListDialog();
  Toggle(dialog, 1);
  const int layouts = m_grid.layouts;
  Click(dialog, IDCANCEL);
  Settle(window);
  EXPECT_TRUE(Entry().bAllValues);
  EXPECT_TRUE(Entry().lstValues.IsEmpty());
  EXPECT_EQ(m_grid.layouts, layouts);
}

// With menu items, Tab on the popup enters the search box, and Up from the
// search box goes back to the items; without items the dialog keeps Up.
TEST_F(GridFilterMenuTest, TabAndUpMoveBetweenTheItemsAndTheSearchBox) {
  HMENU given = ::CreatePopupMenu();
  ::AppendMenu(given, MF_STRING, 900, L"Sort");
  CDovoGridFilterPopupMenu& popup = Open(given);
  CDovoGridFilterListDlg& dialog = popup.GetListDialog();
  popup.SetFocus();
  popup.SendMessage(WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(CWnd::GetFocus(), &dialog.GetSearchBox());
  MSG up = {dialog.GetSearchBox().GetSafeHwnd(), WM_KEYDOWN, VK_UP, 0, 0, {0, 0}};
  EXPECT_TRUE(dialog.PreTranslateMessage(&up));
  EXPECT_EQ(CWnd::GetFocus(), &popup);

  dialog.SetNoMenuItems(TRUE);
  dialog.GetSearchBox().SetFocus();
  dialog.PreTranslateMessage(&up);
  EXPECT_EQ(CWnd::GetFocus(), &dialog.GetSearchBox());
}

// A column without values shows a disabled (Select All) and a disabled OK.
TEST_F(GridFilterMenuTest, AnEmptyColumnDisablesTheEntryAndOk) {
  CStringList none;
  DOVO_FILTER_COLUMN_INFO* info = m_grid.GetColumnFilter()->GetColumnInfo(1);
  auto* popup = new CDovoGridFilterPopupMenu(102, none, info, &m_grid);
  popup->m_bAutoDelete = TRUE;
  ASSERT_TRUE(popup->Create(&m_grid, 100, 100, ::CreatePopupMenu()));
  CDovoGridFilterListDlg& dialog = popup->GetListDialog();
  EXPECT_EQ(Entries(dialog), (std::vector<CString>{L"(Select All)"}));
  EXPECT_FALSE(dialog.GetValueList().IsItemEnabled(0));
  EXPECT_FALSE(IsOkEnabled(dialog));
}

// The grid's filter menu stands above the list, which starts under its
// items and right of their image gutter; the popup is at least as wide as
// the list.
TEST_F(GridFilterMenuTest, TheListLiesUnderTheMenuItems) {
  const UINT kSortCommand = 900;
  HMENU given = ::CreatePopupMenu();
  ::AppendMenu(given, MF_STRING, kSortCommand, L"Sort");
  CDovoGridFilterPopupMenu& popup = Open(given);
  ASSERT_EQ(popup.GetMenuItemCount(), 1);
  CRect items;
  popup.GetMenuBar()->GetWindowRect(items);
  CRect list;
  popup.GetListDialog().GetWindowRect(list);
  EXPECT_GE(list.top, items.bottom);
  EXPECT_EQ(list.left - items.left, popup.GetMenuBar()->GetGutterWidth());
  CRect window;
  popup.GetWindowRect(window);
  EXPECT_GE(window.Width(), popup.GetDialogWidth());
  EXPECT_GT(popup.GetBandHeight(), 0);
  Search(popup.GetListDialog(), L"b");
  popup.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  const wintest::MemoryCanvas picture = wintest::captureWindow(popup.GetSafeHwnd());
  ASSERT_TRUE(picture.valid());
  EXPECT_TRUE(wintest::savePng(picture, TEST_OUTPUT_DIR "/grid-filter-popup.png"));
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
