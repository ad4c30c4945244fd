#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/InputSeam.h"
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/tests/AutoHideRecordingLook.h"
#include "ui/docking/tests/AutoHideTestPane.h"
#include "ui/docking/tests/DockManagerTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace docktest {

// An auto-hidden pane whose slides are recorded and end at once where they
// would end: out shows the pane, in hides it. It may carry a small icon.
class SlideRecordingPane : public AutoHideTestPane {
 public:
  struct SlideCall {
    BOOL slideOut;
    BOOL useTimer;
  };
  void Slide(BOOL bSlideOut, BOOL bUseTimer = TRUE) override {
    m_slides.push_back({bSlideOut, bUseTimer});
    ShowWindow(bSlideOut ? SW_SHOW : SW_HIDE);
  }
  std::vector<SlideCall> m_slides;
};

// The toolbars of the panes made one group, the first one active.
inline std::vector<CDovoAutoHideToolBar*> Group(const std::vector<SlideRecordingPane*>& panes) {
  std::vector<CDovoAutoHideToolBar*> toolBars;
  for (SlideRecordingPane* pane : panes) toolBars.push_back(pane->GetAutoHideToolBar());
  for (size_t i = 0; i < toolBars.size(); ++i) {
    toolBars[i]->m_bFirstInGroup = i == 0;
    toolBars[i]->m_bLastInGroup = i + 1 == toolBars.size();
  }
  toolBars.front()->SetActiveInGroup(TRUE);
  return toolBars;
}

// A frame of 400 x 300 with an auto-hide strip at every edge and the panes
// a test pins to them, slid in; the cursor and the timers are the test's,
// and so is the look. The display's colour depth and remote session are
// fixed, whatever the machine says.
class AutoHideStripTest : public DockManagerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    m_bitsPerPixel = dovoGlobalData.m_bitsPerPixel;
    m_remoteSession = dovoGlobalData.m_remoteSession;
    dovoGlobalData.m_bitsPerPixel = 32;
    dovoGlobalData.m_remoteSession = FALSE;
    m_look = std::make_unique<AutoHideRecordingLook>();
    DockManagerTest::SetUp();
    ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
    ASSERT_TRUE(manager().EnableAutoHideBars(CBRS_ALIGN_ANY));
    m_frame->RecalcLayout();
  }
  void TearDown() override {
    for (auto& pane : m_panes) {
      if (CDovoSlider* slider = pane->GetDefaultSlider()) slider->DestroyWindow();
      pane->DestroyWindow();
    }
    m_panes.clear();
    DockManagerTest::TearDown();
    CDovoAutoHideToolBar::m_pAutoHideButtonRTC = RUNTIME_CLASS(CDovoAutoHideButton);
    m_look.reset();
    dovoGlobalData.m_bitsPerPixel = m_bitsPerPixel;
    dovoGlobalData.m_remoteSession = m_remoteSession;
  }

  // A pane of the frame in auto-hide mode at the side, not yet on a toolbar.
  SlideRecordingPane& MakePane(DWORD side, UINT id, LPCTSTR text) {
    m_panes.push_back(std::make_unique<SlideRecordingPane>());
    SlideRecordingPane& pane = *m_panes.back();
    EXPECT_TRUE(pane.CreateIn(m_frame, CSize(100, 80), id, text));
    EXPECT_TRUE(pane.EnterAutoHideMode(side));
    return pane;
  }

  // The pane, pinned to the side with its button on a toolbar of its own
  // (or on the toolbar given), and slid in.
  SlideRecordingPane& Pin(DWORD side, UINT id, LPCTSTR text = L"Output", CDovoAutoHideToolBar* toolBar = nullptr) {
    SlideRecordingPane& pane = MakePane(side, id, text);
    EXPECT_NE(manager().AutoHideBar(&pane, toolBar), nullptr);
    pane.ShowWindow(SW_HIDE);
    pane.GetDefaultSlider()->ShowWindow(SW_HIDE);
    return pane;
  }

  CDovoAutoHideDockBar* Strip(DWORD side) {
    return dynamic_cast<CDovoAutoHideDockBar*>(manager().FindDockBar(side, FALSE));
  }

  // The mouse comes to the client point of the toolbar.
  void MoveOver(CDovoAutoHideToolBar& toolBar, CPoint point) {
    CPoint screen = point;
    toolBar.ClientToScreen(&screen);
    m_seam.setCursorPos(screen);
    toolBar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
  }
  // The cursor goes away from every strip without the toolbar hearing of it.
  void MoveCursorAway() {
    CRect client;
    m_frame->GetClientRect(client);
    CPoint centre = client.CenterPoint();
    m_frame->ClientToScreen(&centre);
    m_seam.setCursorPos(centre);
  }
  void Click(CDovoAutoHideToolBar& toolBar, CPoint point) {
    toolBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    toolBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }
  // How often the window set the timer with the ID, and the last delay it asked for.
  int TimerSets(const CWnd& window, UINT_PTR id, UINT* delay = nullptr) const {
    int count = 0;
    for (const auto& call : m_seam.timerCalls()) {
      if (call.action != wintest::InputSeam::TimerAction::set || call.window != window.GetSafeHwnd() || call.id != id) {
        continue;
      }
      ++count;
      if (delay != nullptr) *delay = call.elapse;
    }
    return count;
  }

  wintest::InputSeam m_seam;
  std::unique_ptr<AutoHideRecordingLook> m_look;
  std::vector<std::unique_ptr<SlideRecordingPane>> m_panes;

 private:
  int m_bitsPerPixel = 0;
  BOOL m_remoteSession = FALSE;
};

}  // namespace docktest
