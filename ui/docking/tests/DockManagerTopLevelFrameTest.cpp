/*
 * Checks that the dock manager looks to the process-wide top-level frame override, when one is
 * set, instead of its own frame. One test minimizes the two frames in different combinations and
 * sees whether a layout pass runs; the other sends a context menu request to a dock bar and counts
 * the bars menu offers that reach the second frame. Both set the global override, which the
 * fixture clears again before that frame is destroyed.
 */
#include <gtest/gtest.h>

#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/tests/DockManagerTestSupport.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace docktest {
namespace {

// A frame that counts the bars menus it is offered and refuses them.
class MenuCountingFrame : public DockingTestFrame {
 public:
  int m_barsMenus = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_POPUPMENU) {
      ++m_barsMenus;
      return 0;
    }
    return DockingTestFrame::WindowProc(message, wParam, lParam);
  }
};

// A second frame, at hand as the process-wide top-level frame.
class DockManagerTopLevelFrameTest : public DockManagerTest {
 protected:
  void SetUp() override {
    DockManagerTest::SetUp();
    m_other = new MenuCountingFrame;
    ASSERT_TRUE(m_other->CreateWithClient(CSize(200, 100), CPoint(600, 80)));
    manager().AddControlBar(&MakeBar(CBRS_ALIGN_TOP, 100, 20, 1));
  }
  void TearDown() override {
    // The override is a process-wide pointer, so it must be cleared before the frame it names
    // deletes itself.
    dovoGlobalUtils.m_topLevelFrameOverride = nullptr;
    m_other->DestroyWindow();
    DockManagerTest::TearDown();
  }

  // Deletes itself with its window.
  MenuCountingFrame* m_other = nullptr;
};

TEST_F(DockManagerTopLevelFrameTest, LayoutWaitsWhileTheTopLevelFrameIsMinimized) {
  const struct {
    const char* name;
    bool frameMinimized;
    bool otherMinimized;
    bool overridden;
    bool laidOut;
  } cases[] = {
      {"own frame minimized", true, false, false, false},
      {"own frame minimized, a shown frame stands in", true, false, true, true},
      {"a minimized frame stands in", false, true, true, false},
      {"nothing minimized", false, false, false, true},
  };
  // A layout pass overwrites the client bounds, so a rectangle no real client area here would have
  // serves as the marker: still 1, 2, 3, 4 afterwards means the pass was skipped.
  const CRect untouched(1, 2, 3, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_frame->ShowWindow(c.frameMinimized ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
    m_other->ShowWindow(c.otherMinimized ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
    dovoGlobalUtils.m_topLevelFrameOverride = c.overridden ? m_other : nullptr;
    manager().m_rectClientAreaBounds = untouched;
    manager().AdjustDockingLayout();
    EXPECT_EQ(manager().m_rectClientAreaBounds != untouched, c.laidOut);
  }
}

TEST_F(DockManagerTopLevelFrameTest, TheDockBarsMenuGoesToTheFrameThatStandsIn) {
  ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_TOP));
  CDovoDockBar* top = manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
  ASSERT_NE(top, nullptr);
  CPoint point(10, 10);
  // WM_CONTEXTMENU carries screen coordinates, so the client point 10, 10 is converted before it
  // is packed into the message.
  m_frame->ClientToScreen(&point);
  const struct {
    const char* name;
    bool overridden;
    int menus;
  } cases[] = {{"own frame", false, 0}, {"a frame stands in", true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dovoGlobalUtils.m_topLevelFrameOverride = c.overridden ? m_other : nullptr;
    m_other->m_barsMenus = 0;
    top->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(top->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    EXPECT_EQ(m_other->m_barsMenus, c.menus);
  }
}

}  // namespace
}  // namespace docktest
