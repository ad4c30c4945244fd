/*
 * Creates popup menus with and without a menu page and checks window style, title and rectangle. A
 * menu built with a page gets a caption and keeps the place it was given, even past the work area;
 * one without a page has no caption.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/menus/CDovoMenuPage.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

TEST(PopupMenuMenuPageTest, TheEditedMenuIsACaptionedWindowSizedForItsCaptionWhereThePageAsked) {
  PopupMenuSettings settings;
  // A page with no window: it has no context menu open to keep.
  CDovoMenuPage page;
  CDovoMenuPage* const menuPage = &page;
  struct EditedMenu : CDovoPopupMenu {
    EditedMenu(CDovoMenuPage* pPage, LPCTSTR caption) : CDovoPopupMenu(pPage, caption) {}
    // A fixed area keeps the result independent of the monitor: from x 780, a menu over 80 wide
    // runs past 800.
    CRect GetWorkArea(CPoint /*point*/) const override { return CRect(0, 0, 800, 600); }
  } menu(menuPage, L"Document context menu");
  menu.m_nShadowDepth = 0;
  AddRows(menu, 3, 80);
  // Far right: a menu that is not edited would be pushed back into the work area.
  ASSERT_TRUE(menu.Create(nullptr, 780, 100, nullptr));

  EXPECT_EQ(menu.m_pMenuPage, menuPage);
  // WS_CAPTION is made of two bits, so the masked value is compared whole; a non-zero test would
  // pass on a border alone.
  EXPECT_EQ(menu.GetStyle() & (WS_CAPTION | WS_SYSMENU), static_cast<DWORD>(WS_CAPTION | WS_SYSMENU));
  CString text;
  menu.GetWindowText(text);
  EXPECT_EQ(text, CString(L"Document context menu"));
  const int border = menu.GetBorderSize();
  const int caption = ::GetSystemMetrics(SM_CYSMCAPTION) + 2 * ::GetSystemMetrics(SM_CYBORDER) + 5;
  const CSize items(80 + kItemsBarFrame + 2 * border,
                    3 * menu.GetMenuBar()->GetRowHeight() + kItemsBarFrame + 2 * border);
  EXPECT_EQ(WindowRectOf(menu), CRect(CPoint(780, 100), items + CSize(0, caption)));
  EXPECT_TRUE(menu.m_rectTearOff.IsRectEmpty());
  menu.DestroyWindow();
}

TEST(PopupMenuMenuPageTest, AMenuOfNoPageHasNoCaption) {
  PopupMenuSettings settings;
  PlacedPopupMenu menu;
  AddRows(menu, 3, 80);
  ASSERT_TRUE(menu.Create(nullptr, 100, 100, nullptr));
  EXPECT_EQ(menu.m_pMenuPage, nullptr);
  EXPECT_EQ(menu.GetStyle() & WS_CAPTION, 0u);
  menu.DestroyWindow();
}

}  // namespace
