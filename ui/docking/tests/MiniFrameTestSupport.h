#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/InputSeam.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/CaptionRecordingLook.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/docking/tests/FixedSizeTestBar.h"
#include "ui/foundation/CDovoGlyphImages.h"

inline std::ostream& operator<<(std::ostream& out, const CRect& rect) {
  return out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace docktest {

// A frame with a dock manager, and floating frames made for it: one holds
// a toolbar, the other a resizable bar (a pane's kind of frame).
class MiniFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    m_seam.setCursorPos(CPoint(700, 700));
    CDovoGlyphImages::Initialize();
    m_frame = new DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
  }
  void TearDown() override {
    CDovoToolBar::m_bCustomizeMode = FALSE;
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }

  CDovoDockManager& manager() { return *m_frame->GetDockManager(); }

  // A shown frame at `rect` (screen) holding a new toolbar; the frame
  // deletes itself with its window.
  CDovoMiniFrameWnd* FloatToolBar(const CRect& rect, LPCTSTR name = L"Standard") {
    auto* frame = new CDovoMiniFrameWnd;
    EXPECT_TRUE(frame->Create(L"", WS_VISIBLE, rect, m_frame));
    m_toolBar = std::make_unique<CDovoToolBar>();
    EXPECT_TRUE(m_toolBar->Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 201));
    m_toolBar->SetWindowText(name);
    frame->AddControlBar(m_toolBar.get());
    return frame;
  }
  // A shown frame at `rect` holding a bar that resizes with it.
  CDovoMiniFrameWnd* FloatPane(const CRect& rect, DWORD behaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE) {
    auto* frame = new CDovoMiniFrameWnd;
    EXPECT_TRUE(frame->Create(L"", WS_VISIBLE, rect, m_frame));
    m_pane = std::make_unique<FixedSizeTestBar>(120, 60);
    EXPECT_TRUE(m_pane->CreateIn(frame, 202));
    m_pane->SetBehaviourStyle(behaviour);
    m_pane->SetWindowText(L"Folders");
    frame->AddControlBar(m_pane.get());
    return frame;
  }

  // The client area in window coordinates.
  static CRect ClientInWindow(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    CRect client;
    window.GetClientRect(client);
    window.ClientToScreen(client);
    client.OffsetRect(-rect.TopLeft());
    return client;
  }
  static LRESULT HitAt(CWnd& window, CPoint inWindow) {
    CRect rect;
    window.GetWindowRect(rect);
    const CPoint screen = rect.TopLeft() + inWindow;
    return window.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  }

  // The cursor, the keys and the timers the frames see.
  wintest::InputSeam m_seam;
  CaptionRecordingLook m_look;
  // Deletes itself with its window.
  DockingTestFrame* m_frame = nullptr;
  std::unique_ptr<CDovoToolBar> m_toolBar;
  std::unique_ptr<FixedSizeTestBar> m_pane;
};

}  // namespace docktest
