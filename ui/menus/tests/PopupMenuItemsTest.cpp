/*
 * Checks that items added to the bar of a menu without a window come back through GetMenuItem in
 * the order added.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

TEST(PopupMenuItemsTest, ItemsBelongToTheMenuBarInTheOrderAdded) {
  CDovoPopupMenu menu;
  auto first = std::make_unique<CDovoToolbarMenuButton>();
  auto second = std::make_unique<CDovoToolbarMenuButton>();
  // Taken before the moves below, which leave first and second empty while the bar owns the items.
  CDovoToolbarMenuButton* firstItem = first.get();
  CDovoToolbarMenuButton* secondItem = second.get();
  EXPECT_EQ(menu.GetMenuItem(0), nullptr);
  menu.GetMenuBar()->AddItem(std::move(first));
  menu.GetMenuBar()->AddItem(std::move(second));
  EXPECT_EQ(menu.GetMenuItem(0), firstItem);
  EXPECT_EQ(menu.GetMenuItem(1), secondItem);
  EXPECT_EQ(secondItem->m_pWndParent, menu.GetMenuBar());
  EXPECT_EQ(menu.GetMenuItem(2), nullptr);
  EXPECT_EQ(menu.GetMenuItem(-1), nullptr);
}

}  // namespace
