// A toolbar floating over a frame in the smart docking mode. The markers
// serve panes only: a pane's drag leaves them made and put away, and a
// toolbar dragged afterwards still rests its delay over a dock bar. Only
// markers on the screen let it dock at once.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/tests/FixedSizeTestBar.h"
#include "ui/docking/tests/SmartDockingDragTestSupport.h"

namespace {

// The docking clock, set by the test.
std::clock_t g_now = 0;
std::clock_t FakeClock() { return g_now; }

class SmartDockingToolbarTest : public docktest::SmartDockingDragFixture {
 protected:
  void SetUp() override {
    SmartDockingDragFixture::SetUp();
    ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
    m_site->RecalcLayout();
    m_toolbar = std::make_unique<docktest::FixedSizeTestBar>(100, 24);
    ASSERT_TRUE(m_toolbar->CreateIn(m_site, 7));
    ASSERT_TRUE(manager().DockControlBar(m_toolbar.get(), AFX_IDW_DOCKBAR_TOP));
    CDovoDockManager::m_clockSource = &FakeClock;
  }
  void TearDown() override {
    CDovoDockManager::m_clockSource = &std::clock;
    if (m_toolbar->GetSafeHwnd() != nullptr) m_toolbar->DestroyWindow();
    SmartDockingDragFixture::TearDown();
  }

  CDovoDockManager& manager() { return *m_site->GetDockManager(); }

  // Floats the toolbar above the bottom dock bar; its frame.
  CDovoMiniFrameWnd* FloatToolbar() {
    CRect floating(CPoint(200, 200), CSize(100, 24));
    m_site->ClientToScreen(floating);
    EXPECT_TRUE(m_toolbar->FloatControlBar(floating));
    return m_toolbar->GetParentMiniFrame();
  }
  // The cursor rests on the bottom dock bar, near enough for the floating
  // toolbar above it to dock there.
  void RestOnBottomDockBar() {
    const CRect bottom = docktest::WindowOf(*BottomDockBar());
    ::SetCursorPos(bottom.CenterPoint().x, bottom.top);
  }
  CDovoDockBar* BottomDockBar() { return manager().FindDockBar(CBRS_ALIGN_BOTTOM, TRUE); }

  // Drags a floating pane's frame by its caption: the markers show.
  CDovoMiniFrameWnd* StartPaneDrag() {
    CDovoDockingControlBar* pane = nullptr;
    CDovoMiniFrameWnd* frame = m_panes.empty() ? FloatingPane(301, pane) : m_panes.front()->GetParentMiniFrame();
    EXPECT_NE(frame, nullptr);
    if (frame != nullptr) StartDrag(*frame);
    return frame;
  }

  std::unique_ptr<docktest::FixedSizeTestBar> m_toolbar;
};

TEST_F(SmartDockingToolbarTest, AToolbarRestsItsDelayAfterAPaneDragUnlessMarkersShow) {
  ASSERT_NE(BottomDockBar(), nullptr);
  CDovoMiniFrameWnd* pane = StartPaneDrag();
  ASSERT_NE(pane, nullptr);
  pane->SendMessage(WM_CANCELMODE);
  ASSERT_NE(markers(), nullptr) << "the pane's drag made the markers";
  ASSERT_FALSE(markers()->IsShown()) << "and put them away";

  CDovoMiniFrameWnd* frame = FloatToolbar();
  ASSERT_NE(frame, nullptr);
  RestOnBottomDockBar();
  const struct {
    std::clock_t now;
    BOOL floats;
    const char* name;
  } moves[] = {{1000, TRUE, "first move over the dock bar"},
               {1199, TRUE, "199 ms over the dock bar"},
               {1200, FALSE, "200 ms over the dock bar"}};
  for (const auto& move : moves) {
    SCOPED_TRACE(move.name);
    g_now = move.now;
    EXPECT_EQ(manager().OnMoveMiniFrame(frame), move.floats);
    EXPECT_EQ(m_toolbar->GetParentDockBar() == nullptr, static_cast<bool>(move.floats));
    if (!move.floats) {
      EXPECT_EQ(m_toolbar->GetParentDockBar(), BottomDockBar());
    }
  }

  frame = FloatToolbar();
  ASSERT_NE(frame, nullptr);
  pane = StartPaneDrag();
  ASSERT_NE(pane, nullptr);
  RestOnBottomDockBar();
  g_now = 2000;
  EXPECT_FALSE(manager().OnMoveMiniFrame(frame)) << "markers on the screen: no wait";
  EXPECT_EQ(m_toolbar->GetParentDockBar(), BottomDockBar());
  pane->SendMessage(WM_CANCELMODE);
}

}  // namespace
