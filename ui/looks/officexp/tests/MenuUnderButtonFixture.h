#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"
#include "ui/menus/CDovoPopupMenu.h"

// A toolbar at (100, 100)-(300, 122) whose menu button has opened its menu
// below it, at the screen rectangle the test names.
class MenuUnderButtonTest : public XPLookTest {
 protected:
  void OpenMenu(const CRect& menuRect) {
    // No frame round the bar: its client area starts at its window's corner.
    m_bar.SetBorders(0, 0, 0, 0);
    ASSERT_TRUE(
        m_bar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(100, 100, 300, 122), nullptr, 0));
    ASSERT_TRUE(m_menu.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, menuRect, nullptr, 0));
    // The menu lays itself out as it is made; put it back where the test wants it.
    m_menu.SetWindowPos(nullptr, menuRect.left, menuRect.top, menuRect.Width(), menuRect.Height(),
                        SWP_NOZORDER | SWP_NOACTIVATE);
    m_button.m_pWndParent = &m_bar;
    m_menu.m_pParentBtn = &m_button;
    m_menu.m_DropDirection = CDovoPopupMenu::kDropBelow;
    m_xp->m_clrMenuBorder = kMenuBorder;
  }
  void TearDown() override {
    m_menu.DestroyWindow();
    m_bar.DestroyWindow();
    XPLookTest::TearDown();
  }

  CDovoToolBar m_bar;
  CDovoPopupMenu m_menu;
  CDovoToolbarMenuButton m_button;
};
