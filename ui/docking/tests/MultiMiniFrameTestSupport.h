#pragma once
// Docking panes that may share a floating frame, floated into frames made
// for several panes, with the cursor the frames read held by the test.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace docktest {

class MultiMiniFrameTest : public DockedPaneTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    m_seam.setCursorPos(CPoint(5, 5));
    DockedPaneTest::SetUp();
  }

  // A pane floated alone at `rect` (screen); it floats in a frame for several.
  CDovoDockingControlBar& FloatingPane(UINT id, LPCTSTR name, const CRect& rect) {
    CDovoDockingControlBar& pane = NewMultiFramePane(m_panes, m_frame, id);
    pane.SetWindowText(name);
    EXPECT_TRUE(pane.FloatControlBar(rect, DM_UNKNOWN));
    wintest::pumpPendingMessages();
    return pane;
  }
  static CDovoMultiMiniFrameWnd* FrameOf(const CDovoDockingControlBar& pane) {
    return dynamic_cast<CDovoMultiMiniFrameWnd*>(pane.GetParentMiniFrame());
  }
  // A new pane dropped into the frame of `target`, at the side of the
  // target the cursor is near.
  CDovoDockingControlBar& JoinAt(CDovoDockingControlBar& target, UINT id, LPCTSTR name, DWORD side) {
    CDovoDockingControlBar& pane = NewMultiFramePane(m_panes, m_frame, id);
    pane.SetWindowText(name);
    m_seam.setCursorPos(NearEdge(target, side));
    EXPECT_FALSE(FrameOf(target)->DockBarAtCursor(&pane)) << "the pane was placed";
    wintest::pumpPendingMessages();
    return pane;
  }
  // A point inside the window, a few pixels from the middle of one edge.
  static CPoint NearEdge(const CWnd& window, DWORD side) {
    CRect rect;
    window.GetWindowRect(rect);
    const CPoint middle = rect.CenterPoint();
    switch (side) {
      case CBRS_ALIGN_LEFT:
        return CPoint(rect.left + 3, middle.y);
      case CBRS_ALIGN_RIGHT:
        return CPoint(rect.right - 3, middle.y);
      case CBRS_ALIGN_BOTTOM:
        return CPoint(middle.x, rect.bottom - 3);
      default:
        return CPoint(middle.x, rect.top + 3);
    }
  }
  // The middle of the pane's own caption.
  static CPoint OnCaption(const CDovoDockingControlBar& pane) {
    CRect rect;
    pane.GetWindowRect(rect);
    return CPoint(rect.CenterPoint().x, rect.top + pane.GetCaptionHeight() / 2);
  }
  static CRect ClientOnScreen(const CWnd& window) {
    CRect client;
    window.GetClientRect(client);
    window.ClientToScreen(client);
    return client;
  }
  // Off the screen: destroyed, or hidden while a pane that left keeps its
  // way back to the frame.
  static bool Gone(HWND frame) { return !::IsWindow(frame) || !::IsWindowVisible(frame); }
  static CRect WindowOf(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    return rect;
  }

  wintest::InputSeam m_seam;
};

}  // namespace docktest
