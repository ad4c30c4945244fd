// A floating pane's frame dragged over a docked pane: after resting there
// for the dock delay it becomes the pane's tab on its caption or docks
// beside it in its border band, and the frame that held it goes.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <vector>

#include "testing/win32/win32/HeldKeys.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

// The docking clock, set by the test.
std::clock_t g_now = 0;
std::clock_t FakeClock() { return g_now; }

void PumpPosted() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

class MiniFramePaneDockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    m_savedMode = CDovoDockManager::GetDockMode();
    CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate);
    CDovoDockManager::m_clockSource = &FakeClock;
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
  }
  void TearDown() override {
    ::ReleaseCapture();
    for (auto& pane : m_panes) pane->DestroyWindow();
    PumpPosted();
    m_panes.clear();
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    CDovoDockManager::m_clockSource = &std::clock;
    CDovoDockManager::SetDockMode(m_savedMode);
    AfxDeleteTempMaps();
  }

  CDovoDockingControlBar& MakePane(UINT id) { return docktest::NewMultiFramePane(m_panes, m_frame, id); }
  // A pane docked at the left edge of the frame.
  CDovoDockingControlBar& DockedPane(UINT id) {
    CDovoDockingControlBar& pane = MakePane(id);
    EXPECT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_LEFT));
    m_frame->RecalcLayout();
    return pane;
  }
  // A pane floating in a frame of its own, right of the docked ones.
  CDovoMiniFrameWnd* FloatingPane(UINT id, CDovoDockingControlBar*& pane) {
    pane = &MakePane(id);
    EXPECT_TRUE(pane->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    EXPECT_TRUE(pane->FloatControlBar(CRect(450, 150, 600, 300)));
    return pane->GetParentMiniFrame();
  }

  static CPoint OnCaption(const CDovoDockingControlBar& pane) {
    CRect window;
    pane.GetWindowRect(window);
    return CPoint(window.left + 20, window.top + pane.GetCaptionHeight() / 2);
  }
  // A point in the pane's left border band, below its caption.
  static CPoint InLeftBand(const CDovoDockingControlBar& pane) {
    CRect window;
    pane.GetWindowRect(window);
    return CPoint(window.left + 5, window.CenterPoint().y + pane.GetCaptionHeight());
  }
  static CPoint OnFrameCaption(const CDovoMiniFrameWnd& frame) {
    CRect window;
    frame.GetWindowRect(window);
    CRect caption;
    frame.GetCaptionRect(caption);
    return window.TopLeft() + CPoint(caption.left + 10, caption.CenterPoint().y);
  }
  static void Send(CWnd& window, UINT message, CPoint screen) {
    ::SetCursorPos(screen.x, screen.y);
    window.ScreenToClient(&screen);
    window.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(screen.x, screen.y));
  }

  // Whether `pane` is a tab next to `other` in one tabbed pane.
  static bool TabbedTogether(const CDovoDockingControlBar& pane, const CDovoDockingControlBar& other) {
    auto* tabs = dynamic_cast<CDovoBaseTabWnd*>(pane.GetParent());
    auto* tabbed = tabs != nullptr ? dynamic_cast<CDovoTabbedControlBar*>(tabs->GetParent()) : nullptr;
    return tabbed != nullptr && other.GetParent() == tabs && tabbed->GetTabsNum() == 2;
  }
  static bool Beside(const CDovoDockingControlBar& pane, const CDovoDockingControlBar& other) {
    return pane.GetParentMiniFrame() == nullptr && pane.GetDefaultSlider() != nullptr &&
           pane.GetDefaultSlider() == other.GetDefaultSlider();
  }

  int m_savedMode = 0;
  // Deletes itself with its window.
  docktest::DockingTestFrame* m_frame = nullptr;
  docktest::Panes m_panes;
};

TEST_F(MiniFramePaneDockTest, ARestingDraggedFrameBecomesATabOnTheCaptionAndDocksBesideInTheBand) {
  const struct {
    const char* name;
    bool onCaption;
  } cases[] = {{"caption", true}, {"border band", false}};
  UINT id = 500;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& target = DockedPane(++id);
    CDovoDockingControlBar* dragged = nullptr;
    CDovoMiniFrameWnd* frame = FloatingPane(++id, dragged);
    ASSERT_NE(frame, nullptr);
    const HWND frameWindow = frame->GetSafeHwnd();

    g_now = 1000;
    Send(*frame, WM_LBUTTONDOWN, OnFrameCaption(*frame));
    ASSERT_TRUE(frame->IsCaptured());
    const CPoint over = c.onCaption ? OnCaption(target) : InLeftBand(target);
    Send(*frame, WM_MOUSEMOVE, over);
    EXPECT_EQ(dragged->GetParentMiniFrame(), frame) << "the first move over the pane waits";
    EXPECT_TRUE(frame->IsCaptured());

    // The cursor rests; the frame's timer asks again.
    g_now = 1219;
    frame->SendMessage(WM_TIMER, CDovoMiniFrameWnd::kDockDelayTimer);
    EXPECT_EQ(dragged->GetParentMiniFrame(), frame) << "219 ms";
    g_now = 1220;
    frame->SendMessage(WM_TIMER, CDovoMiniFrameWnd::kDockDelayTimer);
    EXPECT_EQ(TabbedTogether(*dragged, target), c.onCaption);
    EXPECT_EQ(Beside(*dragged, target), !c.onCaption);

    // The drag goes on with the docked pane; the frame goes.
    if (CWnd* holder = CWnd::FromHandle(::GetCapture())) Send(*holder, WM_LBUTTONUP, over);
    PumpPosted();
    // A frame for several panes stays hidden while a docked pane may float
    // back into it.
    EXPECT_FALSE(::IsWindow(frameWindow) && ::IsWindowVisible(frameWindow));
    EXPECT_EQ(dragged->GetParentMiniFrame(), nullptr);
  }
}

TEST_F(MiniFramePaneDockTest, DockToTargetDocksTheFramesPaneWhereTheTargetTakesIt) {
  const struct {
    const char* name;
    int method;
    bool tab;
  } cases[] = {{"beside", 1, false}, {"as a tab", 2, true}};
  UINT id = 600;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& target = DockedPane(++id);
    CDovoDockingControlBar* dragged = nullptr;
    CDovoMiniFrameWnd* frame = FloatingPane(++id, dragged);
    ASSERT_NE(frame, nullptr);
    const HWND frameWindow = frame->GetSafeHwnd();
    // Docking beside needs the cursor in one of the target's bands.
    const CPoint cursor = InLeftBand(target);
    ::SetCursorPos(cursor.x, cursor.y);
    frame->EnterDragMode(nullptr);

    EXPECT_EQ(frame->DockToTarget(c.method, &target, 0), kFrameDockedAway);
    EXPECT_EQ(TabbedTogether(*dragged, target), c.tab);
    EXPECT_EQ(Beside(*dragged, target), !c.tab);
    EXPECT_NE(::GetCapture(), frameWindow) << "the frame's drag ended";
    ::ReleaseCapture();
    PumpPosted();
    // A frame for several panes stays hidden while a docked pane may float
    // back into it.
    EXPECT_FALSE(::IsWindow(frameWindow) && ::IsWindowVisible(frameWindow));
  }
}

TEST_F(MiniFramePaneDockTest, AFrameCanDockWhereTheDockManagerNamesATarget) {
  CDovoDockingControlBar& target = DockedPane(701);
  CDovoDockingControlBar* dragged = nullptr;
  CDovoMiniFrameWnd* frame = FloatingPane(702, dragged);
  ASSERT_NE(frame, nullptr);
  CRect window;
  target.GetWindowRect(window);
  const CPoint middle(window.CenterPoint().x, window.CenterPoint().y + target.GetCaptionHeight() / 2);
  const struct {
    const char* name;
    CPoint cursor;
    bool control;
    BOOL can;
  } cases[] = {
      {"caption", OnCaption(target), false, TRUE},
      {"border band", InLeftBand(target), false, TRUE},
      {"middle of the pane", middle, false, FALSE},
      {"caption, Ctrl held", OnCaption(target), true, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ::SetCursorPos(c.cursor.x, c.cursor.y);
    wintest::HeldKeys keys(false, c.control);
    EXPECT_EQ(frame->CanDockAtCursor(), c.can);
  }
}

}  // namespace
