#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/frames/tests/TabWndInputTestSupport.h"
#include "ui/menus/CDovoContextMenuManager.h"

namespace {

// Notes the items of the menu it is asked to show, and the icons the menu
// would draw beside them, then answers with the command of the item whose
// text it is told to choose.
class RecordingMenuManager : public CDovoContextMenuManager {
 public:
  struct Item {
    std::wstring text;
    UINT command;
    HICON icon;
  };

  UINT TrackPopupMenu(HMENU menu, int /*x*/, int /*y*/, CWnd* /*owner*/, BOOL /*rightAlign*/) override {
    UINT chosen = 0;
    for (int i = 0; i < ::GetMenuItemCount(menu); i++) {
      wchar_t text[64] = {};
      ::GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
      const UINT command = ::GetMenuItemID(menu, i);
      m_items.push_back({text, command, CDovoTabWnd::GetTabMenuIcon(command)});
      if (m_choose == text) chosen = command;
    }
    return chosen;
  }

  std::wstring m_choose;
  std::vector<Item> m_items;
};

class TabWndInputMenuTest : public TabWndInputTest {
 protected:
  void SetUp() override {
    TabWndInputTest::SetUp();
    g_pContextMenuManager = &m_menus;
  }
  void TearDown() override {
    g_pContextMenuManager = nullptr;
    TabWndInputTest::TearDown();
  }
  void AddTabs(const std::vector<const wchar_t*>& labels) {
    for (const wchar_t* label : labels) m_tabs.AddTab(NewPage(100 + m_tabs.GetTabsNum()), label);
  }
  std::vector<std::wstring> Texts() const {
    std::vector<std::wstring> texts;
    for (const auto& item : m_menus.m_items) texts.push_back(item.text);
    return texts;
  }

  RecordingMenuManager m_menus;
};

// A lone ampersand is doubled so that the menu shows it; a pair stays.
TEST_F(TabWndInputMenuTest, ListsTheVisibleTabsByLabelWithTheirAmpersandsShown) {
  AddTabs({L"Zeta", L"A&B", L"C&&D", L"Hidden", L"E&&&F", L"End&"});
  m_tabs.ShowTab(3, FALSE);

  m_tabs.ShowTabsListMenu(0, 0);

  const std::vector<std::wstring> expected = {L"A&&B", L"C&&D", L"E&&&&F", L"End&&", L"Zeta"};
  EXPECT_EQ(Texts(), expected);
}

TEST_F(TabWndInputMenuTest, TheChosenTabBecomesActiveWhateverItsIndex) {
  AddTabs({L"Mail", L"Calendar", L"Contacts"});
  m_menus.m_choose = L"Mail";
  ASSERT_TRUE(m_tabs.SetActiveTab(2));
  m_changes.clear();

  m_tabs.ShowTabsListMenu(0, 0);

  ASSERT_EQ(m_menus.m_items.size(), 3U);
  for (const auto& item : m_menus.m_items) {
    EXPECT_GT(item.command, 0U) << "0 would mean nothing was chosen";
    EXPECT_LE(item.command, 0xFFFFU) << "commands come back in 16 bits";
  }
  EXPECT_EQ(m_tabs.GetActiveTab(), 0);
  EXPECT_EQ(m_changes, std::vector<int>({0}));
}

TEST_F(TabWndInputMenuTest, ClosingTheMenuWithoutAChoiceKeepsTheActiveTab) {
  AddTabs({L"Mail", L"Calendar"});
  ASSERT_TRUE(m_tabs.SetActiveTab(1));

  m_tabs.ShowTabsListMenu(0, 0);

  EXPECT_EQ(m_tabs.GetActiveTab(), 1);
}

// The menu draws each tab's small icon while it is open, and only then.
TEST_F(TabWndInputMenuTest, OffersTheTabWindowsSmallIconsWhileOpen) {
  AddTabs({L"Mail", L"Calendar"});
  const HICON icon = ::LoadIcon(nullptr, IDI_INFORMATION);
  m_tabs.GetTabWnd(1)->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));

  m_tabs.ShowTabsListMenu(0, 0);

  ASSERT_EQ(m_menus.m_items.size(), 2U);
  EXPECT_EQ(m_menus.m_items[0].text, L"Calendar");
  EXPECT_EQ(m_menus.m_items[0].icon, icon);
  EXPECT_EQ(m_menus.m_items[1].icon, nullptr);
  EXPECT_EQ(CDovoTabWnd::GetTabMenuIcon(m_menus.m_items[0].command), nullptr) << "forgotten once closed";
}

}  // namespace
