/*
 * Double-clicks an application button in both looks and looks for the close command in the
 * window's message queue.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/tests/RibbonElementTestSupport.h"

namespace {

class RibbonMainButtonInputTest : public RibbonElementTest {};

TEST_F(RibbonMainButtonInputTest, ADoubleClickClosesTheFrameExceptInTheScenicLook) {
  for (const BOOL scenic : {FALSE, TRUE}) {
    SCOPED_TRACE(scenic ? "scenic" : "not scenic");
    m_ribbon.SetScenicLook(scenic);
    CDovoRibbonMainButton button(&m_ribbon);
    PutOnRibbon(button, CRect(0, 0, 40, 40));
    button.OnLButtonDblClk(CPoint(20, 20));
    MSG msg;
    // Taking the message out keeps the window from closing and keeps the first pass's message from
    // being found in the second.
    const BOOL posted = ::PeekMessage(&msg, m_window, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE);
    EXPECT_EQ(!scenic, posted);
    if (posted) {
      EXPECT_EQ(static_cast<WPARAM>(SC_CLOSE), msg.wParam);
    }
  }
}

}  // namespace
