#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/tests/MenuBarTestSupport.h"

namespace {

// The bar holds the system menu (0), File, Edit, View (1-3), a separator
// (4), Now (5) and the child's minimize, restore and close buttons (6-8).
class MenuBarKeysTest : public menubartest::MenuBarFrameTest {
 protected:
  void SetUp() override {
    MenuBarFrameTest::SetUp();
    m_bar.SetMaximizeMode(TRUE, &MakeChild(WS_OVERLAPPEDWINDOW));
    ASSERT_EQ(m_bar.GetCount(), 9);
  }
  // The highlighted index after each of `count` presses of the key.
  std::vector<int> Walk(UINT key, int count) {
    std::vector<int> visited;
    for (int press = 0; press < count; ++press) {
      PressKey(key);
      visited.push_back(m_bar.m_iHighlighted);
    }
    return visited;
  }
};

TEST_F(MenuBarKeysTest, TabCyclesThroughTheTitlesOnly) {
  m_bar.m_iHighlighted = 1;
  EXPECT_EQ(Walk(VK_TAB, 6), (std::vector<int>{2, 3, 5, 0, 1, 2}));
}

TEST_F(MenuBarKeysTest, ShiftTabCyclesBackwards) {
  m_bar.m_iHighlighted = 1;
  m_seam.press(VK_SHIFT);
  EXPECT_EQ(Walk(VK_TAB, 6), (std::vector<int>{0, 5, 3, 2, 1, 0}));
  m_seam.release(VK_SHIFT);
}

TEST_F(MenuBarKeysTest, TheArrowsFollowTheReadingDirection) {
  const struct {
    const char* name;
    DWORD exStyle;
    UINT key;
    int expected;
  } cases[] = {
      {"Right, left to right", 0, VK_RIGHT, 3},
      {"Left, left to right", 0, VK_LEFT, 1},
      {"Left, right to left", WS_EX_LAYOUTRTL, VK_LEFT, 3},
      {"Right, right to left", WS_EX_LAYOUTRTL, VK_RIGHT, 1},
  };
  for (const auto& test : cases) {
    m_bar.ModifyStyleEx(WS_EX_LAYOUTRTL, test.exStyle);
    m_bar.m_iHighlighted = 2;
    PressKey(test.key);
    EXPECT_EQ(m_bar.m_iHighlighted, test.expected) << test.name;
  }
}

// Keys over a window button are not the bar's: the highlight stays.
TEST_F(MenuBarKeysTest, AHighlightedWindowButtonTakesNoMenuKeys) {
  m_bar.m_iHighlighted = 7;
  PressKey(VK_TAB);
  EXPECT_EQ(m_bar.m_iHighlighted, 7);
}

TEST_F(MenuBarKeysTest, EnterAndDownOpenTheHighlightedMenu) {
  for (const UINT key : {static_cast<UINT>(VK_RETURN), static_cast<UINT>(VK_DOWN)}) {
    m_bar.m_iHighlighted = 2;
    EXPECT_TRUE(PressKey(key)) << key;
    auto* edit = dynamic_cast<CDovoToolbarMenuButton*>(m_bar.GetButton(2));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsDroppedDown()) << key;
    edit->OnCancelMode();
  }
}

// With personalized menus in force, a double click on a title opens its
// menu again with every command; without them the menu stays as it was.
TEST_F(MenuBarKeysTest, ADoubleClickOnATitleShowsTheWholeMenu) {
  const struct {
    const char* name;
    BOOL recentlyUsed;
    BOOL showAll;
  } cases[] = {{"personalized menus", TRUE, TRUE}, {"menus not personalized", FALSE, FALSE}};
  for (const auto& test : cases) {
    CDovoMenuBar::m_bShowAllCommands = FALSE;
    CDovoMenuBar::m_bRecentlyUsedMenus = test.recentlyUsed;
    const CPoint centre = m_bar.GetButton(1)->m_rect.CenterPoint();
    m_bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    auto* file = dynamic_cast<CDovoToolbarMenuButton*>(m_bar.GetButton(1));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(CDovoMenuBar::m_bShowAllCommands, test.showAll) << test.name;
    EXPECT_TRUE(file->IsDroppedDown()) << test.name;
    if (test.showAll && file->m_pPopupMenu != nullptr) {
      EXPECT_TRUE(file->m_pPopupMenu->GetMenuBar()->m_bAllCommandsShown) << test.name;
      EXPECT_EQ(m_bar.m_iHighlighted, 1) << test.name;
    }
    file->OnCancelMode();
  }
}

TEST_F(MenuBarKeysTest, ADoubleClickOnTheSystemMenuShowsNothingMore) {
  const CPoint centre = m_bar.GetButton(0)->m_rect.CenterPoint();
  m_bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  EXPECT_FALSE(CDovoMenuBar::m_bShowAllCommands);
}

}  // namespace
