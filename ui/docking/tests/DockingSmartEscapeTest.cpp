// Esc pressed in a floating pane while its frame is dragged over the
// smart-docking markers: the pane itself ends the frame's drag and floats on
// where it was; once another window took the mouse the drag is over already
// and the frame stays where it was.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/tests/SmartDockingDragTestSupport.h"

namespace {

using docktest::PumpPosted;
using docktest::WindowOf;

class DockingSmartEscapeTest : public docktest::SmartDockingDragFixture {
 protected:
  // A pane floating over the site, its frame pressed on the caption and
  // moved a little: the markers show.
  CDovoDockingControlBar& DraggedFloatingPane(UINT id) {
    CDovoDockingControlBar* pane = nullptr;
    CDovoMiniFrameWnd* frame = FloatingPane(id, pane);
    EXPECT_NE(frame, nullptr);
    if (frame != nullptr) StartDrag(*frame);
    return *pane;
  }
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
    if (c.frameHoldsMouse) {
      EXPECT_TRUE(handled);
    }
    PumpPosted();
    m_site->m_bHelpMode = FALSE;
    frame->m_bHelpMode = FALSE;

    EXPECT_FALSE(frame->IsCaptured()) << "the frame's drag has ended";
    EXPECT_FALSE(markers()->IsShown()) << "and the markers went with it";
    EXPECT_EQ(pane.GetParentMiniFrame(), frame) << "the pane still floats";
    EXPECT_EQ(WindowOf(*frame), where);
    ::ReleaseCapture();
    frame->SendMessage(WM_CANCELMODE);
    PumpPosted();
    // The next pane floats where this one is: its caption would be a tab target.
    pane.DestroyWindow();
    PumpPosted();
  }
}

}  // namespace
