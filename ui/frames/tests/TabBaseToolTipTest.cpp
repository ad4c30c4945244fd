/*
 * Asks the base tab window for tooltip texts, without showing a tooltip, by sending it the request
 * a tooltip control would send. A close button's text is fixed, while a tab's text comes from the
 * parent, which gets a record naming the tab and fills it in.
 */
#include <afxwin.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/controls/CDovoTooltipManager.h"
#include "ui/frames/CDovoTabToolTipInfo.h"
#include "ui/frames/tests/TabBaseTestSupport.h"

namespace {

using tabbase::kTabHeight;
using tabbase::NotingParent;
using tabbase::StripTabWnd;

// The tab tooltip type of the tooltip manager.
constexpr UINT kTabTipType = 4;

// A tab window with two tabs and both tooltip controls; the parent answers
// the tab tooltip request with a text of its own.
class TabBaseToolTipTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tabs.Create(m_parent.Wnd()));
    ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(m_tabs.m_pToolTip, &m_tabs, kTabTipType));
    ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(m_tabs.m_pToolTipClose, &m_tabs, kTabTipType));
    for (CStatic& page : m_pages) {
      page.Create(L"", WS_CHILD, CRect(0, kTabHeight, 10, 30), &m_tabs);
      m_tabs.AddTab(&page, L"Folder", static_cast<UINT>(-1), FALSE);
    }
  }
  void TearDown() override { m_tabs.DestroyWindow(); }

  // The text the tab window gives the tooltip for the cursor at the point.
  std::wstring TipAt(CToolTipCtrl* tip, CPoint point) {
    CPoint screen = point;
    // SetCursorPos takes screen coordinates. The request carries no position, so the cursor must
    // stand at the point before it is sent.
    m_tabs.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    NMTTDISPINFOW info = {};
    // Both controls send the same request; this handle tells the tab window which of them is
    // asking.
    info.hdr.hwndFrom = tip->GetSafeHwnd();
    info.hdr.idFrom = 1;
    info.hdr.code = TTN_NEEDTEXTW;
    m_tabs.SendMessage(WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info));
    // The pointer refers to text the tab window supplies, so it is copied at once; no text gives
    // an empty string.
    return info.lpszText != nullptr ? std::wstring(info.lpszText) : std::wstring();
  }

  NotingParent m_parent;
  StripTabWnd m_tabs;
  CStatic m_pages[2];
};

TEST_F(TabBaseToolTipTest, ACloseButtonsTipSaysClose) {
  EXPECT_EQ(TipAt(m_tabs.m_pToolTipClose, m_tabs.TabCentre(1)), L"Close");
}

TEST_F(TabBaseToolTipTest, ATabsTipIsAskedOfTheParentWithTheTabUnderTheCursor) {
  int askedTab = -1;
  const CDovoBaseTabWnd* askingWnd = nullptr;
  m_parent.m_answer = [&](const tabbase::Notification& note) -> LRESULT {
    // The parent passes every registered message to this function, but lParam is cast to a record
    // only for this one.
    if (note.message != DOVO_WM_ON_GET_TAB_TOOLTIP) return 0;
    auto* record = reinterpret_cast<CDovoTabToolTipInfo*>(note.lParam);
    askedTab = record->m_nTabIndex;
    askingWnd = record->m_pTabWnd;
    // The parent writes into the caller's record while SendMessage waits, so the text is there
    // when the call returns.
    record->m_strText = L"3 unread";
    return 0;
  };

  EXPECT_EQ(TipAt(m_tabs.m_pToolTip, m_tabs.TabCentre(1)), L"3 unread");

  EXPECT_EQ(askedTab, 1);
  EXPECT_EQ(askingWnd, &m_tabs);
}

TEST_F(TabBaseToolTipTest, NoTabIsAskedAboutOffTheTabsOrOnACloseButton) {
  m_tabs.m_arTabs[0]->m_rectClose = CRect(40, 4, 52, 16);
  m_tabs.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(45, 10));
  // SetUp leaves its notes in place, so they are dropped here, and only requests made by the two
  // calls below count.
  m_parent.Clear();

  // (46, 10) is on tab 0 but inside its close button, which spans x 40 to 52; (30, 100) is below
  // the strip.
  TipAt(m_tabs.m_pToolTip, CPoint(46, 10));
  TipAt(m_tabs.m_pToolTip, CPoint(30, 100));

  EXPECT_TRUE(m_parent.Of(DOVO_WM_ON_GET_TAB_TOOLTIP).empty());
}

}  // namespace
