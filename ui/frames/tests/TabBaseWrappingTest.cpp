/*
 * Checks when a window added as a tab gets a docking pane around it: wrapping must be on, the tab
 * detachable and the strip inside a frame. Tests create the strip through CreateTabs, add the page
 * and look at what the tab holds. A wrapped page is a child of its wrapper, so it has to be moved
 * back to the frame before the wrapper is destroyed.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/CDovoDockingCBWrapper.h"
#include "ui/frames/CDovoOutlookBarDockingPane.h"
#include "ui/frames/tests/TabBaseTestSupport.h"

namespace {

using tabbase::StripTabWnd;

// A frame to hold tab windows that wrap, and one plain page to add.
class TabBaseWrappingTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_frame.Create(nullptr, L"Tabs", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
    ASSERT_TRUE(m_page.Create(L"Page", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 40), &m_frame, 0x3C1));
  }
  void TearDown() override {
    // A test may have destroyed the strip already; DestroyWindow then just returns FALSE. The
    // frame goes last, as it is the parent of the others.
    m_tabs.DestroyWindow();
    m_page.DestroyWindow();
    m_frame.DestroyWindow();
  }
  void CreateTabs(CWnd* parent, BOOL wrapping) {
    // Set before Create, because creating the strip outside a frame turns it off again.
    m_tabs.m_bEnableWrapping = wrapping;
    ASSERT_TRUE(m_tabs.Create(parent));
  }

  CFrameWnd& m_frame = *new CFrameWnd;  // deletes itself with its window
  CStatic m_page;
  StripTabWnd m_tabs;
};

TEST_F(TabBaseWrappingTest, APlainDetachableWindowIsWrappedWhileWrappingIsOn) {
  const struct {
    const char* name;
    BOOL wrapping;
    BOOL detachable;
    BOOL wrapped;
  } cases[] = {
      {"wrapping, detachable", TRUE, TRUE, TRUE},
      {"wrapping, fixed", TRUE, FALSE, FALSE},
      {"no wrapping, detachable", FALSE, TRUE, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CreateTabs(&m_frame, c.wrapping);

    m_tabs.AddTab(&m_page, L"Page", static_cast<UINT>(-1), c.detachable);

    // A null result means that the tab holds the page itself.
    auto* wrapper = dynamic_cast<CDovoDockingCBWrapper*>(m_tabs.GetTabWnd(0));
    EXPECT_EQ(wrapper != nullptr, c.wrapped);
    // Asking for a detachable tab is not enough: in the third case the page is not wrapped and its
    // tab stays fixed.
    EXPECT_EQ(m_tabs.IsTabDetachable(0), c.wrapped);
    EXPECT_EQ(m_tabs.GetTabWndUnwrapped(0), &m_page);
    // The page's handle leads to its tab even when the tab holds the wrapper.
    EXPECT_EQ(m_tabs.GetTabFromHwnd(m_page.GetSafeHwnd()), 0);
    if (wrapper != nullptr) {
      CString caption;
      wrapper->GetWindowText(caption);
      EXPECT_EQ(caption, L"Page");
      // The wrapper takes over the control id the page was created with.
      EXPECT_EQ(wrapper->GetDlgCtrlID(), 0x3C1);
      EXPECT_EQ(wrapper->GetCaptionHeight(), 0);
      EXPECT_EQ(wrapper->m_recentDockInfo.m_rectRecentFloatingRect, wrapper->m_initialRect);
      EXPECT_EQ(m_page.GetParent(), wrapper);
    }
    m_tabs.RemoveAllTabs();
    // Without this the wrapper would take the page's window with it, and the next case needs it.
    m_page.SetParent(&m_frame);
    if (wrapper != nullptr) wrapper->DestroyWindow();
    m_tabs.DestroyWindow();
  }
}

TEST_F(TabBaseWrappingTest, ATabWindowOutsideAFrameDoesNotWrap) {
  CFrameWnd* noFrame = nullptr;
  wintest::TestWindow host{SIZE{300, 200}};
  (void)noFrame;
  CreateTabs(CWnd::FromHandle(host.handle()), TRUE);

  EXPECT_FALSE(m_tabs.m_bEnableWrapping);
  m_tabs.AddTab(&m_page, L"Page", static_cast<UINT>(-1), TRUE);
  EXPECT_EQ(m_tabs.GetTabWnd(0), &m_page);
  EXPECT_FALSE(m_tabs.IsTabDetachable(0));
  // The host is local and goes before TearDown runs, so its child strip is destroyed here first.
  m_tabs.DestroyWindow();
}

TEST_F(TabBaseWrappingTest, TheWrapperClassCanBeReplaced) {
  CreateTabs(&m_frame, TRUE);
  // AddTab creates the wrapper from this class, so it must be set before the tab is added.
  m_tabs.m_pDockingBarWrapperRTC = RUNTIME_CLASS(CDovoOutlookBarDockingPane);

  m_tabs.AddTab(&m_page, L"Mail", static_cast<UINT>(-1), TRUE);

  auto* pane = dynamic_cast<CDovoOutlookBarDockingPane*>(m_tabs.GetTabWnd(0));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetWrappedWnd(), &m_page);
  m_tabs.RemoveAllTabs();
  m_page.SetParent(&m_frame);
  // The pane deletes itself with its window.
  pane->DestroyWindow();
}

}  // namespace
