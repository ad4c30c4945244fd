/*
 * Calls a tab window's accessibility methods directly and checks the count, roles, states, names,
 * value, hit test, navigation and default action they report. Child numbers start at 1 and skip
 * hidden tabs, while tab indexes start at 0 and include them. With the middle of three tabs
 * hidden, "Inbox" is child 1 at index 0, and "Drafts" is child 2 at index 2.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

#include "ui/frames/tests/TabBaseTestSupport.h"

namespace {

using tabbase::kTabHeight;
using tabbase::NotingParent;
using tabbase::StripTabWnd;

// Child numbers travel as VT_I4; CHILDID_SELF, which is 0, means the tab window itself.
VARIANT ChildId(long id) {
  VARIANT child;
  ::VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// Three tabs, the middle one hidden: the children are "Inbox" (1) and
// "Drafts" (2).
class TabBaseAccessibilityTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tabs.Create(m_parent.Wnd()));
    const wchar_t* labels[] = {L"Inbox", L"Sent", L"Drafts"};
    for (int i = 0; i < 3; i++) {
      m_pages[i].Create(L"", WS_CHILD, CRect(0, kTabHeight, 10, 30), &m_tabs);
      m_tabs.AddTab(&m_pages[i], labels[i], static_cast<UINT>(-1), FALSE);
    }
    m_tabs.ShowTab(1, FALSE);
    m_tabs.RecalcLayout();
    // Drops the messages the setup caused, so a test counts only those its own action sends.
    m_parent.Clear();
  }
  void TearDown() override { m_tabs.DestroyWindow(); }

  // The caller owns the BSTR and frees it here. A null name and an empty one both come back as an
  // empty string, and SysFreeString accepts null.
  std::wstring Name(long child) {
    BSTR name = nullptr;
    m_tabs.get_accName(ChildId(child), &name);
    std::wstring text = name != nullptr ? name : L"";
    ::SysFreeString(name);
    return text;
  }
  // Takes the query as a member pointer, so role and state share one path. An answer that is not a
  // VT_I4 becomes -1, which no test expects.
  long Number(HRESULT (CDovoBaseTabWnd::*query)(VARIANT, VARIANT*), long child) {
    VARIANT answer;
    ::VariantInit(&answer);
    (m_tabs.*query)(ChildId(child), &answer);
    return answer.vt == VT_I4 ? answer.lVal : -1;
  }

  NotingParent m_parent;
  StripTabWnd m_tabs;
  CStatic m_pages[3];
};

TEST_F(TabBaseAccessibilityTest, TheShownTabsArePageTabsOfAPageTabList) {
  long count = 0;
  m_tabs.get_accChildCount(&count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Number(&CDovoBaseTabWnd::get_accRole, CHILDID_SELF), ROLE_SYSTEM_PAGETABLIST);
  EXPECT_EQ(Number(&CDovoBaseTabWnd::get_accRole, 2), ROLE_SYSTEM_PAGETAB);
  EXPECT_EQ(Name(1), L"Inbox");
  EXPECT_EQ(Name(2), L"Drafts");
  EXPECT_EQ(Number(&CDovoBaseTabWnd::get_accState, 1), STATE_SYSTEM_SELECTED);
  EXPECT_EQ(Number(&CDovoBaseTabWnd::get_accState, 2), 0);
}

TEST_F(TabBaseAccessibilityTest, HitTestingAndNavigationCountOnlyTheShownTabs) {
  CPoint drafts = m_tabs.TabCentre(2);
  // accHitTest takes screen coordinates, as IAccessible does.
  m_tabs.ClientToScreen(&drafts);
  VARIANT hit;
  ::VariantInit(&hit);
  m_tabs.accHitTest(drafts.x, drafts.y, &hit);
  EXPECT_EQ(hit.lVal, 2);

  // An end of 0 means that there is nowhere to go, as with NAVDIR_NEXT from the last shown tab.
  const struct {
    long direction;
    long start;
    long end;
  } cases[] = {
      {NAVDIR_FIRSTCHILD, CHILDID_SELF, 1},
      {NAVDIR_LASTCHILD, CHILDID_SELF, 2},
      {NAVDIR_NEXT, 1, 2},
      {NAVDIR_NEXT, 2, 0},
      {NAVDIR_PREVIOUS, 2, 1},
      {NAVDIR_LEFT, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " from " << c.start);
    VARIANT end;
    ::VariantInit(&end);
    const HRESULT result = m_tabs.accNavigate(c.direction, ChildId(c.start), &end);
    // When the call does not return S_OK, the content of the variant is ignored and the result
    // counts as 0.
    EXPECT_EQ(result == S_OK ? end.lVal : 0, c.end);
  }
}

TEST_F(TabBaseAccessibilityTest, TheDefaultActionSwitchesToTheTabOnce) {
  EXPECT_EQ(m_tabs.accDoDefaultAction(ChildId(2)), S_OK);

  // This 2 is a tab index, not the child number: the hidden tab still holds index 1.
  EXPECT_EQ(m_tabs.GetActiveTab(), 2);
  EXPECT_EQ(m_parent.Of(DOVO_WM_ONCHANGE_ACTIVE_TAB).size(), 1u);
  BSTR value = nullptr;
  // The value of the tab window itself is the label of its active tab.
  m_tabs.get_accValue(ChildId(CHILDID_SELF), &value);
  EXPECT_EQ(std::wstring(value != nullptr ? value : L""), L"Drafts");
  ::SysFreeString(value);
}

}  // namespace
