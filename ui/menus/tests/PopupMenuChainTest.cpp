#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// A menu on screen with the bar of its items as a child window.
struct ShownMenu {
  explicit ShownMenu(CDovoToolbarMenuButton* parentButton) {
    menu.m_pParentBtn = parentButton;
    menu.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 80, 60), nullptr, 0);
    // The popup makes the bar of its items as it is created.
    menu.GetMenuBar()->MoveWindow(CRect(0, 0, 80, 60));
    item.m_pWndParent = menu.GetMenuBar();
  }

  CDovoPopupMenu menu;
  CDovoToolbarMenuButton item;
};

TEST(PopupMenuChainTest, SubMenuFindsTheMenuWhoseItemOpenedIt) {
  CDovoMenuBar menuBar;
  CDovoToolbarMenuButton menuBarItem;
  menuBarItem.m_pWndParent = &menuBar;
  ShownMenu top(&menuBarItem);
  ShownMenu sub(&top.item);
  ShownMenu subSub(&sub.item);
  ShownMenu context(nullptr);
  ASSERT_NE(subSub.menu.GetMenuBar()->GetSafeHwnd(), nullptr);

  EXPECT_EQ(subSub.menu.GetParentPopupMenu(), &sub.menu);
  EXPECT_EQ(sub.menu.GetParentPopupMenu(), &top.menu);
  EXPECT_EQ(top.menu.GetParentPopupMenu(), nullptr) << "opened from the menu bar";
  EXPECT_EQ(context.menu.GetParentPopupMenu(), nullptr) << "no parent button";
}

TEST(PopupMenuChainTest, ItemOfABarWithoutWindowHasNoParentMenu) {
  CDovoPopupMenuBar closedItems;
  CDovoToolbarMenuButton item;
  item.m_pWndParent = &closedItems;
  CDovoPopupMenu menu;
  menu.m_pParentBtn = &item;
  EXPECT_EQ(menu.GetParentPopupMenu(), nullptr);
  // The bar of a closed menu is no popup menu's child.
  CDovoToolbarMenuButton looseItem;
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  CDovoPopupMenuBar hostedItems;
  ASSERT_TRUE(hostedItems.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 10, 10), &host, 1));
  looseItem.m_pWndParent = &hostedItems;
  menu.m_pParentBtn = &looseItem;
  EXPECT_EQ(menu.GetParentPopupMenu(), nullptr);
}

}  // namespace
