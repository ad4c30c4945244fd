// A docking pane dragged by its caption: when a drag floats it, how Esc
// ends it, and what it does over another pane with and without Ctrl.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/HeldKeys.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

using docktest::kPaneBehaviour;

class DockingPaneDragTest : public docktest::DockedPaneTest {
 protected:
  // A point of the pane's caption, on the screen.
  static CPoint OnCaption(const CDovoDockingControlBar& pane) {
    // 20 pixels in from the left keeps clear of the caption buttons, which sit at the right end.
    CRect window;
    pane.GetWindowRect(window);
    return CPoint(window.left + 20, window.top + pane.GetCaptionHeight() / 2);
  }

  // The caption lies above the client area, so y comes out negative for a press there; MAKELPARAM
  // keeps its low 16 bits, from which the signed value can be read back.
  static LPARAM ClientPoint(const CWnd& window, CPoint screen) {
    window.ScreenToClient(&screen);
    return MAKELPARAM(screen.x, screen.y);
  }
};

TEST_F(DockingPaneDragTest, OnlyADragBeyondTheDragBoxFromInsideThePaneFloatsIt) {
  CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate);
  // The limit itself still counts as inside: with a box of 4, a move of 4 leaves the pane docked
  // and a move of 5 floats it. Each direction is enough alone.
  const CSize box(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
  const struct {
    const char* name;
    CPoint pressOffset;
    CPoint moveBy;
    bool floats;
  } cases[] = {
      {"within the box", {0, 0}, {box.cx, box.cy}, false},
      {"past the box across", {0, 0}, {box.cx + 1, 0}, true},
      {"past the box down", {0, 0}, {0, box.cy + 1}, true},
      {"pressed and dragged outside the pane", {0, -40}, {0, -30}, false},
  };
  UINT id = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, ++id);
    // In the last case the offset of -40 puts the press above the pane. The move of 30 from there
    // must not float it, since the drag did not begin inside.
    const CPoint press = OnCaption(pane) + c.pressOffset;
    ::SetCursorPos(press.x, press.y);
    // The real cursor is placed before each message, so code that asks the system for the position
    // sees the same point as the lParam.
    pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(pane, press));
    const CPoint moved = press + c.moveBy;
    ::SetCursorPos(moved.x, moved.y);
    pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(pane, moved));
    EXPECT_EQ(pane.GetParentMiniFrame() != nullptr, c.floats);
    ::ReleaseCapture();
    // Once the pane floats, the mini frame carries the drag on, so the button release goes there
    // to end it before the pane is destroyed.
    if (CDovoMiniFrameWnd* frame = pane.GetParentMiniFrame()) {
      frame->SendMessage(WM_LBUTTONUP, 0, 0);
      pane.DestroyWindow();
    }
  }
}

// A move without MK_LBUTTON means the release went unnoticed, and lost capture means the mouse now
// belongs to someone else. Both must end the drag, not just skip one move.
TEST_F(DockingPaneDragTest, AnImmediateDragWhoseButtonIsUpOrWhoseCaptureIsGoneStopsAndFloatsNothing) {
  CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate);
  const struct {
    const char* name;
    UINT moveFlags;
    bool loseCapture;
    bool floats;
  } cases[] = {
      {"button held", MK_LBUTTON, false, true},
      {"button up unseen", 0, false, false},
      {"capture taken away", MK_LBUTTON, true, false},
  };
  UINT id = 250;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, ++id);
    const CPoint press = OnCaption(pane);
    ::SetCursorPos(press.x, press.y);
    pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(pane, press));
    // Makes sure a drag was under way, or the cases that float nothing would pass without testing
    // anything.
    ASSERT_TRUE(pane.m_bDragging);
    if (c.loseCapture) ::ReleaseCapture();
    // Well past the drag box, so the button flag and the capture alone decide the outcome.
    const CPoint moved = press + CPoint(::GetSystemMetrics(SM_CXDRAG) + 10, 0);
    ::SetCursorPos(moved.x, moved.y);
    pane.SendMessage(WM_MOUSEMOVE, c.moveFlags, ClientPoint(pane, moved));
    EXPECT_EQ(pane.GetParentMiniFrame() != nullptr, c.floats);
    if (!c.floats) {
      EXPECT_FALSE(pane.m_bDragging);
      EXPECT_NE(::GetCapture(), pane.GetSafeHwnd());
      // A later move with the button down starts nothing either.
      pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(pane, moved + CPoint(20, 0)));
      // The button is reported down again here; a drag that had only been paused would float the
      // pane now.
      EXPECT_EQ(pane.GetParentMiniFrame(), nullptr);
    }
    ::ReleaseCapture();
    if (CDovoMiniFrameWnd* frame = pane.GetParentMiniFrame()) frame->SendMessage(WM_LBUTTONUP, 0, 0);
    pane.DestroyWindow();
  }
}

TEST_F(DockingPaneDragTest, ADoubleClickFloatsADockedPaneOnlyFromItsCaptionAwayFromTheButtons) {
  const struct {
    const char* name;
    bool docked;
    bool onButton;
    bool floats;
  } cases[] = {
      {"docked, on the caption", true, false, true},
      {"docked, on the close button", true, true, false},
      {"not docked in a slider", false, false, false},
  };
  UINT id = 270;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar* pane = nullptr;
    if (c.docked) {
      pane = &DockedPane(CBRS_ALIGN_LEFT, ++id);
    } else {
      // Created straight on the frame and never docked, so it has no slider. m_panes owns it, as
      // the test keeps just a pointer.
      m_panes.push_back(std::make_unique<CDovoDockingControlBar>());
      pane = m_panes.back().get();
      ASSERT_TRUE(pane->Create(L"Pane", m_frame, CRect(0, 0, 150, 200), TRUE, ++id, WS_CHILD | WS_VISIBLE | CBRS_LEFT,
                               0, kPaneBehaviour));
    }
    CPoint point = OnCaption(*pane);
    if (c.onButton) {
      CRect window;
      pane->GetWindowRect(window);
      point = window.TopLeft() + pane->FindButtonByHit(CDovoCaptionButton::kHitClose)->GetRect().CenterPoint();
    }
    ::SetCursorPos(point.x, point.y);
    pane->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, ClientPoint(*pane, point));
    EXPECT_EQ(pane->GetParentMiniFrame() != nullptr, c.floats);
    // Checked in each case, so a double click on the close button must not hide the pane either.
    EXPECT_TRUE(pane->IsWindowVisible());
    ::ReleaseCapture();
    pane->DestroyWindow();
  }
}

TEST_F(DockingPaneDragTest, EscEndsAStandardDrag) {
  CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  // The run without Esc is the control: the drag and the capture must still be there, which shows
  // that the key ends them in the other run.
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Esc pressed" : "no Esc");
    CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, escape ? 301 : 300);
    const CPoint press = OnCaption(pane);
    ::SetCursorPos(press.x, press.y);
    pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(pane, press));
    ASSERT_TRUE(pane.m_bDragging);
    if (escape) {
      MSG key = {};
      key.hwnd = pane.GetSafeHwnd();
      key.message = WM_KEYDOWN;
      key.wParam = VK_ESCAPE;
      // The key is handed over directly because no message loop is running to translate it.
      EXPECT_TRUE(pane.PreTranslateMessage(&key));
      // Handles messages still waiting in the queue before the state is checked.
      wintest::pumpPendingMessages();
    }
    EXPECT_EQ(pane.m_bDragging, !escape);
    EXPECT_EQ(::GetCapture() == pane.GetSafeHwnd(), !escape);
    ::ReleaseCapture();
    pane.DestroyWindow();
  }
}

TEST_F(DockingPaneDragTest, OverAnotherPaneItBecomesATabOnTheCaptionDocksBesideInTheBandAndNothingWithCtrl) {
  CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  const struct {
    const char* name;
    bool onCaption;
    bool control;
    bool tab;
    bool beside;
  } cases[] = {
      {"caption", true, false, true, false},
      {"caption, Ctrl held", true, true, false, false},
      {"border band", false, false, false, true},
      {"border band, Ctrl held", false, true, false, false},
  };
  UINT id = 400;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The two panes start on opposite sides, so a slider they share afterwards can only come from
    // docking.
    CDovoDockingControlBar& target = DockedPane(CBRS_ALIGN_LEFT, ++id);
    CDovoDockingControlBar& dragged = DockedPane(CBRS_ALIGN_RIGHT, ++id);
    CRect window;
    target.GetWindowRect(window);
    // The second point is 5 pixels inside the left edge and below the caption's rows, so it lies
    // in the border band and not on the caption.
    const CPoint point =
        c.onCaption ? OnCaption(target) : CPoint(window.left + 5, window.CenterPoint().y + target.GetCaptionHeight());
    ::SetCursorPos(point.x, point.y);
    BOOL result = FALSE;
    CDovoBaseControlBar* handled = nullptr;
    {
      wintest::HeldKeys keys(false, c.control);
      // MoveByMouse is called directly, with no press before it, and takes no point: the cursor
      // placed above says where the pane is dragged. Ctrl is held just around this call.
      handled = dragged.MoveByMouse(result);
    }
    EXPECT_EQ(handled != nullptr, c.tab || c.beside);
    EXPECT_EQ(result != FALSE, c.tab || c.beside);
    // A tabbed pane sits two levels down: its parent is the tab window, and that window's parent
    // is the tabbed bar. Anything else on the way gives null.
    auto* tabs = dynamic_cast<CDovoBaseTabWnd*>(dragged.GetParent());
    auto* tabbed = tabs != nullptr ? dynamic_cast<CDovoTabbedControlBar*>(tabs->GetParent()) : nullptr;
    EXPECT_EQ(tabbed != nullptr, c.tab);
    if (tabbed != nullptr) {
      EXPECT_EQ(tabbed->GetTabsNum(), 2);
      // The target must have moved under the same tab window, since the new tabbed bar takes in
      // both panes.
      EXPECT_EQ(target.GetParent(), tabs);
    }
    // The tab case is left out of the slider comparison, so this checks docking beside alone; with
    // Ctrl held the two sliders must still differ.
    EXPECT_EQ(!c.tab && dragged.GetDefaultSlider() == target.GetDefaultSlider(), c.beside);
    dragged.DestroyWindow();
    target.DestroyWindow();
    // Destroyed last, after both of its panes; the pointer is null in the cases that made no tabs.
    if (tabbed != nullptr) tabbed->DestroyWindow();
  }
}

}  // namespace
