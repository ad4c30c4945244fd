// An outlook page is no floating bar of the frame, yet it tears off its
// outlook bar as its tab allows, and its floating frame may join tab groups.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoOutlookBar.h"

namespace {

class OutlookBarPaneFloatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_frame = new CDovoFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 500)));
    ASSERT_TRUE(m_bar.Create(L"Bar", m_frame, CRect(0, 0, 150, 300), 301, WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(m_pane.Create(&m_bar, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 401));
    m_pane.SetWindowText(L"Shortcuts");
    // Held by the bar itself, the page floats as its tab allows.
    ASSERT_TRUE(m_bar.AddTab(&m_pane, TRUE, TRUE, FALSE));
  }
  void TearDown() override {
    CDovoMiniFrameWnd* miniFrame = m_pane.GetParentMiniFrame();
    m_pane.DestroyWindow();
    if (miniFrame != nullptr) miniFrame->DestroyWindow();
    m_bar.DestroyWindow();
    m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }

  CDovoFrameWnd* m_frame = nullptr;  // deletes itself with its window
  CDovoOutlookBar m_bar;
  CDovoOutlookBarPane m_pane;
};

TEST_F(OutlookBarPaneFloatTest, APageFloatsOnlyWhileItsTabMayBeDetachedAndItsFrameJoinsTabGroups) {
  const BOOL detachable[] = {FALSE, TRUE};
  for (const BOOL detach : detachable) {
    SCOPED_TRACE(detach ? "detachable tab" : "fixed tab");
    CDovoOutlookWnd& pages = *m_bar.GetUnderlyingWindow();
    ASSERT_TRUE(pages.SetTabDetachable(pages.GetTabFromHwnd(m_pane.GetSafeHwnd()), detach));
    EXPECT_FALSE(m_pane.CanFloatByStyle());
    EXPECT_EQ(m_pane.CanFloat(), detach);

    ASSERT_TRUE(m_pane.FloatControlBar(CRect(200, 400, 300, 600), DM_UNKNOWN));
    CDovoMiniFrameWnd* miniFrame = m_pane.GetParentMiniFrame();
    EXPECT_EQ(miniFrame != nullptr, detach != FALSE);
    if (miniFrame != nullptr) {
      EXPECT_TRUE(miniFrame->CanBeAttached()) << "it holds a page";
    }
  }
}

}  // namespace
