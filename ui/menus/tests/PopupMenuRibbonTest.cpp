/*
 * Checks how a menu that belongs to a ribbon element finds its parent area and where it opens when
 * there is no room in the usual direction. The element supplies a window and a rectangle, and the
 * menu is created at the point where it would normally drop. The menu and the element point at
 * each other, and the menu clears the element's pointer when its window is destroyed.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"

namespace {

const int kItemWidth = 80;

// The outer size expected of a menu without a shadow: the rows, the frame of the items bar, and a
// border on both sides.
CSize MenuSize(CDovoPopupMenu& menu, int rows) {
  const int border = menu.GetBorderSize();
  return CSize(kItemWidth + kItemsBarFrame + 2 * border,
               rows * menu.GetMenuBar()->GetRowHeight() + kItemsBarFrame + 2 * border);
}

class PopupMenuRibbonTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // m_element is the last member and so is destroyed first. The windows must go before that,
    // because a menu reaches for its element when its window is destroyed.
    for (CWnd* window : {static_cast<CWnd*>(&m_menu), static_cast<CWnd*>(&m_parentMenu), &m_host}) {
      if (window->GetSafeHwnd() != nullptr) window->DestroyWindow();
    }
  }

  PopupMenuSettings m_settings;
  PlacedPopupMenu m_menu;
  PlacedPopupMenu m_parentMenu;
  CWnd m_host;
  CDovoBaseRibbonElement m_element;
};

TEST_F(PopupMenuRibbonTest, TheElementsWindowAndRectangleAreTheParentArea) {
  ASSERT_TRUE(
      m_host.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(100, 490, 300, 530), nullptr, 0));
  // In the host at (100, 490) this is (110, 500) to (160, 520) on the screen. The menu is
  // therefore asked to open at (110, 520), under the element, and has to end at y = 500 instead.
  m_element.m_rect = CRect(10, 10, 60, 30);
  m_menu.SetParentRibbonElement(&m_element);
  EXPECT_EQ(m_element.m_pPopupMenu, &m_menu);
  CRect area;
  EXPECT_EQ(m_menu.GetParentArea(area), nullptr) << "an element not shown in a window";

  m_element.m_pParentWnd = &m_host;
  EXPECT_EQ(m_menu.GetParentArea(area), &m_host);
  EXPECT_EQ(area, m_element.m_rect);
  EXPECT_EQ(m_menu.GetParentPopupMenu(), nullptr) << "the ribbon is no menu";

  // The element's top edge is at y = 500 on the screen: no room below it.
  m_menu.m_nShadowDepth = 0;
  AddRows(m_menu, 6, kItemWidth);
  ASSERT_TRUE(m_menu.Create(nullptr, 110, 520, nullptr));
  EXPECT_EQ(WindowRectOf(m_menu), CRect(CPoint(110, 500 - MenuSize(m_menu, 6).cy), MenuSize(m_menu, 6)));

  // The element forgets the menu when its window goes, and only that menu.
  PlacedPopupMenu other;
  // The element now belongs to another menu, so destroying m_menu must leave this pointer alone.
  m_element.m_pPopupMenu = &other;
  m_menu.DestroyWindow();
  EXPECT_EQ(m_element.m_pPopupMenu, &other);
  PlacedPopupMenu second;
  AddRows(second, 1, kItemWidth);
  second.m_nShadowDepth = 0;
  second.SetParentRibbonElement(&m_element);
  ASSERT_TRUE(second.Create(nullptr, 110, 520, nullptr));
  ASSERT_EQ(m_element.m_pPopupMenu, &second);
  ASSERT_EQ(second.m_pParentRibbonElement, &m_element);
  EXPECT_TRUE(second.DestroyWindow());
  EXPECT_EQ(m_element.m_pPopupMenu, nullptr);
}

TEST_F(PopupMenuRibbonTest, AMenuWithoutRoomToTheRightOpensLeftOfTheElementOrOfItsWholeMenu) {
  AddRows(m_parentMenu, 3, kItemWidth);
  m_parentMenu.m_nShadowDepth = 0;
  ASSERT_TRUE(m_parentMenu.Create(nullptr, 650, 100, nullptr));
  const CRect parentRect = WindowRectOf(m_parentMenu);
  // The expected positions count from this edge, so the parent menu must not have been shifted
  // when it opened.
  ASSERT_EQ(parentRect.left, 650);
  CPoint parentClient(0, 0);
  m_parentMenu.ClientToScreen(&parentClient);
  // The element sits on the items bar of the parent menu; through this window the new menu finds
  // its parent menu.
  m_element.m_pParentWnd = m_parentMenu.GetMenuBar();
  m_element.m_rect = CRect(4, 20, 60, 40);

  // The new menu's right edge lands either at the element's right side, 60 from the parent's
  // client edge, or at the left edge of the whole parent menu, x = 650.
  const struct {
    const char* what;
    BOOL menuMode;
    int expectedRight;
  } cases[] = {
      {"an element on a panel of the menu", FALSE, parentClient.x + 60},
      {"an element shown as a menu item", TRUE, parentRect.left},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_element.m_bIsMenuMode = c.menuMode;
    PlacedPopupMenu menu;
    AddRows(menu, 3, kItemWidth);
    menu.m_nShadowDepth = 0;
    // Set directly, so the element's own m_pPopupMenu is not touched.
    menu.m_pParentRibbonElement = &m_element;
    ASSERT_TRUE(menu.Create(nullptr, parentRect.right, parentRect.top + 20, nullptr));
    ASSERT_EQ(menu.GetParentPopupMenu(), &m_parentMenu);
    const CSize size = MenuSize(menu, 3);
    EXPECT_EQ(WindowRectOf(menu), CRect(CPoint(c.expectedRight - size.cx, parentRect.top + 20), size));
    EXPECT_EQ(menu.m_DropDirection, CDovoPopupMenu::kDropLeft);
    menu.DestroyWindow();
  }
}

}  // namespace
