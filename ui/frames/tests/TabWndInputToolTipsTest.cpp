/*
 * Checks the two tooltip controls of the tab window, one for the tabs and one for their close
 * buttons. The fixture adds three pages and then asks for a rebuild, so both controls start with
 * one tool per tab.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/frames/tests/TabWndInputTestSupport.h"

namespace {

// A tool is looked up by owner window and id together; when the control knows no such tool the
// result is all -1.
CRect ToolRect(CToolTipCtrl* toolTip, CWnd* owner, int id) {
  TOOLINFO info = {};
  info.cbSize = sizeof(info);
  info.hwnd = owner->GetSafeHwnd();
  info.uId = static_cast<UINT_PTR>(id);
  if (!toolTip->SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&info))) return CRect(-1, -1, -1, -1);
  return CRect(info.rect);
}

class TabWndInputToolTipsTest : public TabWndInputTest {
 protected:
  void SetUp() override {
    TabWndInputTest::SetUp();
    AddPages(3);
    m_tabs.SendMessage(DOVO_WM_UPDATETOOLTIPS, 4);
  }
};

TEST_F(TabWndInputToolTipsTest, RebuildingMakesOneToolPerTabInBothControls) {
  ASSERT_NE(m_tabs.TabToolTip(), nullptr);
  ASSERT_NE(m_tabs.CloseToolTip(), nullptr);
  EXPECT_EQ(m_tabs.TabToolTip()->SendMessage(TTM_GETTOOLCOUNT), 3);
  EXPECT_EQ(m_tabs.CloseToolTip()->SendMessage(TTM_GETTOOLCOUNT), 3);
}

TEST_F(TabWndInputToolTipsTest, AShownToolCoversTheTabUpToItsCloseButton) {
  CDovoTabInfo* tab = m_tabs.Tab(1);
  tab->m_rect = CRect(60, 0, 120, 20);
  tab->m_rectClose = CRect(100, 4, 112, 16);

  m_tabs.UpdateTabTooltipRects(tab, TRUE);
  // The close button starts at 100, so the tab's tool stops one pixel short, at 99.
  EXPECT_EQ(ToolRect(m_tabs.TabToolTip(), &m_tabs, tab->m_iTabID), CRect(60, 0, 99, 20));
  EXPECT_EQ(ToolRect(m_tabs.CloseToolTip(), &m_tabs, tab->m_iTabID), tab->m_rectClose);

  m_tabs.UpdateTabTooltipRects(tab, FALSE);
  EXPECT_TRUE(ToolRect(m_tabs.TabToolTip(), &m_tabs, tab->m_iTabID).IsRectEmpty());
}

}  // namespace
