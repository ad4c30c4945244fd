// Esc pressed in a floating pane while its frame is dragged over the
// smart-docking markers: the pane itself ends the frame's drag and floats on
// where it was; without the frame holding the mouse it leaves the key alone.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/docking/tests/SmartDockingTestSupport.h"

namespace {

void PumpPosted() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

CRect WindowOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect;
}

void Send(CWnd& window, UINT message, CPoint screen) {
  ::SetCursorPos(screen.x, screen.y);
  window.ScreenToClient(&screen);
  window.SendMessage(message, MK_LBUTTON, MAKELPARAM(screen.x, screen.y));
}

class DockingSmartEscapeTest : public docktest::SmartDockingTest {
 protected:
  void SetUp() override {
    SmartDockingTest::SetUp();
    UseTheme(1);
    m_site->RecalcLayout();
  }
  void TearDown() override {
    ::ReleaseCapture();
    for (auto& pane : m_panes) pane->DestroyWindow();
    PumpPosted();
    m_panes.clear();
    SmartDockingTest::TearDown();
  }

  CDovoSmartDockingManager* markers() { return m_site->GetDockManager()->m_pSDManager; }

  // A pane floating over the site, its frame pressed on the caption and
  // moved a little: the markers show.
  CDovoDockingControlBar& DraggedFloatingPane(UINT id) {
    CDovoDockingControlBar& pane = docktest::NewMultiFramePane(m_panes, m_site, id);
    EXPECT_TRUE(pane.DockToFrameWindow(CBRS_ALIGN_RIGHT));
    EXPECT_TRUE(pane.FloatControlBar(CRect(420, 200, 570, 350)));
    m_site->RecalcLayout();
    CDovoMiniFrameWnd* frame = pane.GetParentMiniFrame();
    EXPECT_NE(frame, nullptr);
    if (frame == nullptr) return pane;
    CRect caption;
    frame->GetCaptionRect(caption);
    const CPoint press = WindowOf(*frame).TopLeft() + CPoint(caption.left + 10, caption.CenterPoint().y);
    Send(*frame, WM_LBUTTONDOWN, press);
    Send(*frame, WM_MOUSEMOVE, press + CPoint(4, 4));
    return pane;
  }

  docktest::Panes m_panes;
};

TEST_F(DockingSmartEscapeTest, EscInThePaneEndsItsFramesDragOnlyWhileTheFrameHoldsTheMouse) {
  const struct {
    const char* name;
    bool frameHoldsMouse;
  } cases[] = {{"frame holds the mouse", true}, {"mouse taken elsewhere", false}};
  UINT id = 451;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& pane = DraggedFloatingPane(id++);
    CDovoMiniFrameWnd* frame = pane.GetParentMiniFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(markers(), nullptr);
    ASSERT_TRUE(markers()->IsShown());
    ASSERT_EQ(::GetCapture(), frame->GetSafeHwnd());
    if (!c.frameHoldsMouse) m_site->SetCapture();
    const CRect where = WindowOf(*frame);
    // The frames' own Esc handling stays out: only the pane's answers.
    m_site->m_bHelpMode = TRUE;
    frame->m_bHelpMode = TRUE;

    MSG escape = {};
    escape.hwnd = pane.GetSafeHwnd();
    escape.message = WM_KEYDOWN;
    escape.wParam = VK_ESCAPE;
    const BOOL handled = pane.PreTranslateMessage(&escape);
    if (c.frameHoldsMouse) EXPECT_TRUE(handled);
    PumpPosted();
    m_site->m_bHelpMode = FALSE;
    frame->m_bHelpMode = FALSE;

    EXPECT_EQ(frame->IsCaptured(), !c.frameHoldsMouse) << "the frame's drag ends with the key";
    EXPECT_EQ(markers()->IsShown() != FALSE, !c.frameHoldsMouse) << "and the markers go with it";
    EXPECT_EQ(pane.GetParentMiniFrame(), frame) << "the pane still floats";
    EXPECT_EQ(WindowOf(*frame), where);
    ::ReleaseCapture();
    frame->SendMessage(WM_CANCELMODE);
    PumpPosted();
  }
}

}  // namespace
