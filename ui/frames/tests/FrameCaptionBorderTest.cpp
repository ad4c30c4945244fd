/*
 * Checks that a frame gives up its system border while the look draws captions, and regains it
 * under another look only if it was created with one. Each test changes the look first and then
 * sends DOVO_WM_CHANGEVISUALMANAGER, since the frame adjusts its style on that message.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/tests/FrameCaptionTestSupport.h"

namespace captiontest {
namespace {

// Where the client area starts, from the window's top-left corner.
CSize ClientOffset(CWnd& frame) {
  CRect window;
  frame.GetWindowRect(window);
  CPoint origin(0, 0);
  frame.ClientToScreen(&origin);
  return origin - window.TopLeft();
}

TEST_F(FrameCaptionTest, LookThatDrawsCaptionsTakesTheBorderAndTheClassicLookGivesItBack) {
  CaptionTestFrame& frame = OpenFrame();
  EXPECT_EQ(frame.GetStyle() & WS_BORDER, 0u);
  EXPECT_TRUE(frame.m_Impl.m_bHasBorder);
  // The caption stays: the frame keeps room for it above the client area.
  const CSize border = CDovoGlobalUtils::GetSystemBorders(&frame);
  // With a border of 8 and a caption of 23, for example, the client area starts at (8, 31).
  EXPECT_EQ(ClientOffset(frame), CSize(border.cx, border.cy + ::GetSystemMetrics(SM_CYCAPTION)));
  EXPECT_GT(m_look->count("OnNcPaint"), 0);

  m_look.reset();
  CDovoVisualManager::GetInstance();
  frame.SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
  // WS_CAPTION includes WS_BORDER, so comparing the whole mask also proves the border is back.
  EXPECT_EQ(frame.GetStyle() & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  CRect expected(0, 0, 0, 0);
  ::AdjustWindowRectEx(expected, frame.GetStyle(), FALSE, frame.GetExStyle());
  // Adjusting an empty rectangle moves its left and top below zero by the frame's thickness, hence
  // the signs.
  EXPECT_EQ(ClientOffset(frame), CSize(-expected.left, -expected.top));
}

TEST_F(FrameCaptionTest, FrameWithoutBorderAtCreationGetsNone) {
  m_look->m_ownerDrawCaption = FALSE;
  CaptionTestFrame& frame = OpenFrame(WS_POPUP | WS_THICKFRAME | WS_SYSMENU | WS_VISIBLE);
  EXPECT_FALSE(frame.m_Impl.m_bHasBorder);
  m_look->m_ownerDrawCaption = TRUE;
  frame.SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
  m_look->m_ownerDrawCaption = FALSE;
  frame.SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
  EXPECT_EQ(frame.GetStyle() & WS_BORDER, 0u);
}

}  // namespace
}  // namespace captiontest
