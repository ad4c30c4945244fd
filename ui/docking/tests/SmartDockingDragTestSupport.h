#pragma once
// Panes floated over a dock site in the smart docking mode and dragged by
// their frame's caption over the markers.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/docking/tests/SmartDockingTestSupport.h"

namespace docktest {

inline void PumpPosted() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

inline CRect WindowOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect;
}

class SmartDockingDragFixture : public SmartDockingTest {
 protected:
  void SetUp() override {
    SmartDockingTest::SetUp();
    UseTheme(1);
    m_site->RecalcLayout();
  }
  void TearDown() override {
    DestroyPanes();
    SmartDockingTest::TearDown();
  }
  // Ends any drag and every pane made so far; cases of a table start afresh.
  void DestroyPanes() {
    ::ReleaseCapture();
    for (auto& pane : m_panes) pane->DestroyWindow();
    PumpPosted();
    m_panes.clear();
  }

  CDovoSmartDockingManager* markers() { return m_site->GetDockManager()->m_pSDManager; }

  CDovoDockingControlBar& MakePane(UINT id) { return NewMultiFramePane(m_panes, m_site, id); }
  // A pane docked at the right, then floated over the site; its frame.
  CDovoMiniFrameWnd* FloatingPane(UINT id, CDovoDockingControlBar*& pane) {
    pane = &MakePane(id);
    EXPECT_TRUE(pane->DockToFrameWindow(CBRS_ALIGN_RIGHT));
    EXPECT_TRUE(pane->FloatControlBar(CRect(420, 200, 570, 350)));
    m_site->RecalcLayout();
    return pane->GetParentMiniFrame();
  }

  static void Send(CWnd& window, UINT message, CPoint screen) {
    ::SetCursorPos(screen.x, screen.y);
    window.ScreenToClient(&screen);
    window.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(screen.x, screen.y));
  }
  // Presses the frame's caption and moves a little: the markers start.
  void StartDrag(CDovoMiniFrameWnd& frame) {
    CRect caption;
    frame.GetCaptionRect(caption);
    const CPoint press = WindowOf(frame).TopLeft() + CPoint(caption.left + 10, caption.CenterPoint().y);
    Send(frame, WM_LBUTTONDOWN, press);
    Send(frame, WM_MOUSEMOVE, press + CPoint(4, 4));
    ASSERT_NE(markers(), nullptr);
    ASSERT_TRUE(markers()->IsShown());
  }

  Panes m_panes;
};

}  // namespace docktest
