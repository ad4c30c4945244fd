// A floating frame's own non-client area: borders, caption, hit codes.
#include <gtest/gtest.h>

#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/tests/MiniFrameTestSupport.h"

namespace {

using docktest::MiniFrameTest;
using Frame = CDovoMiniFrameWnd;

// Checks how a floating frame divides its window into borders, caption and client area, and which
// hit code each part answers. FloatPane and FloatToolBar make the two kinds of frame, which differ
// in border width, corners, caption state and customize mode. ClientInWindow and HitAt work in
// window coordinates, so expected values do not depend on where the frame stands on the screen.
// Some tests change switches of the dock manager or the toolbar class before asking. The last test
// follows a frame's entries in the manager's list and the window map.
TEST_F(MiniFrameTest, TheClientAreaLiesInsideTheBordersAndBelowTheCaption) {
  const struct {
    const char* name;
    bool toolBar;
    int border;
  } cases[] = {{"toolbar", true, 3}, {"pane", false, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame* frame = c.toolBar ? FloatToolBar(CRect(100, 100, 300, 200)) : FloatPane(CRect(100, 100, 300, 200));
    CRect window;
    frame->GetWindowRect(window);
    const int caption = frame->GetCaptionHeight();
    EXPECT_EQ(caption, ::GetSystemMetrics(SM_CYSMCAPTION));
    const CRect client = ClientInWindow(*frame);
    // For the pane's 200 x 100 window with a border of 4, the client runs from 4 to 196 across and
    // from 4 plus the caption height to 96 down.
    EXPECT_EQ(client.left, c.border);
    EXPECT_EQ(client.top, c.border + caption);
    EXPECT_EQ(client.right, window.Width() - c.border);
    EXPECT_EQ(client.bottom, window.Height() - c.border);
    CRect captionRect;
    frame->GetCaptionRect(captionRect);
    // The caption lies between the side borders, and its bottom is the client's top, so no gap is
    // left between them.
    EXPECT_EQ(captionRect, CRect(c.border, c.border, window.Width() - c.border, c.border + caption));
    frame->DestroyWindow();
  }
}

TEST_F(MiniFrameTest, AMaximizedFrameHasNoBorders) {
  manager().m_bMaximizeFloatingBars = TRUE;
  Frame* frame = FloatPane(CRect(100, 100, 300, 200));
  frame->SetCaptionButtons(Frame::kButtonClose | Frame::kButtonMaximize);
  frame->Maximize();
  ASSERT_TRUE(frame->IsMaximized());
  CRect window;
  frame->GetWindowRect(window);
  CRect work;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(window, work);
  // The borders shrink to nothing but the caption stays, so the client still starts one caption
  // height down.
  EXPECT_EQ(ClientInWindow(*frame), CRect(0, frame->GetCaptionHeight(), window.Width(), window.Height()));
  CRect caption;
  frame->GetCaptionRect(caption);
  EXPECT_EQ(caption, CRect(0, 0, window.Width(), frame->GetCaptionHeight()));
  // One pixel in from the left would be inside the 4-pixel border of a frame that is not
  // maximized.
  EXPECT_NE(HitAt(*frame, CPoint(1, window.Height() / 2)), HTLEFT) << "no border to size from";

  frame->Restore();
  frame->GetWindowRect(window);
  EXPECT_EQ(window, CRect(100, 100, 300, 200));
  // The border must come back with the old rectangle, not just the size.
  EXPECT_EQ(ClientInWindow(*frame).left, 4);
  frame->DestroyWindow();
}

// Points in window coordinates of a 200 x 100 frame; the corners' size
// is half the cursor's.
TEST_F(MiniFrameTest, APaneFrameSizesFromEdgesAndCornersAToolbarFrameFromItsEdgesOnly) {
  // With a 32-pixel cursor the corners are 16 pixels, so the rows "beside the corner" at 17 are
  // just past them and must answer the plain edge.
  const int cx = ::GetSystemMetrics(SM_CXCURSOR) / 2;
  const int cy = ::GetSystemMetrics(SM_CYCURSOR) / 2;
  // A toolbar's frame has no corner codes, so each corner falls to one of its edges: both top
  // corners to the top, the bottom-right one to the bottom, but the bottom-left one to the left.
  const struct {
    const char* name;
    CPoint at;
    LRESULT pane;
    LRESULT toolBar;
  } cases[] = {
      {"top-left corner", {1, 1}, HTTOPLEFT, HTTOP},
      {"top edge", {100, 1}, HTTOP, HTTOP},
      {"top-right corner", {198, 1}, HTTOPRIGHT, HTTOP},
      {"right edge", {198, 50}, HTRIGHT, HTRIGHT},
      {"bottom-right corner", {198, 98}, HTBOTTOMRIGHT, HTBOTTOM},
      {"bottom edge", {100, 98}, HTBOTTOM, HTBOTTOM},
      {"bottom-left corner", {1, 98}, HTBOTTOMLEFT, HTLEFT},
      {"left edge", {1, 50}, HTLEFT, HTLEFT},
      {"left edge beside the corner", {1, cy + 1}, HTLEFT, HTLEFT},
      {"top edge beside the corner", {cx + 1, 1}, HTTOP, HTTOP},
      {"client", {100, 60}, HTCLIENT, HTCLIENT},
  };
  Frame* pane = FloatPane(CRect(100, 100, 300, 200));
  Frame* toolBar = FloatToolBar(CRect(100, 300, 300, 400));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HitAt(*pane, c.at), c.pane);
    EXPECT_EQ(HitAt(*toolBar, c.at), c.toolBar);
  }
  pane->DestroyWindow();
  toolBar->DestroyWindow();
}

TEST_F(MiniFrameTest, TheCaptionAnswersTheClientOutsideItsButtonsAndTheButtonsOwnCodes) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 200));
  ASSERT_NE(frame->FindButton(Frame::kHitClose), nullptr);
  CRect caption;
  frame->GetCaptionRect(caption);
  // With HTCLIENT, Windows sends a press on the caption as an ordinary client mouse message and
  // does not start its own move loop. The frame's own dragging depends on that.
  EXPECT_EQ(HitAt(*frame, CPoint(caption.left + 10, caption.CenterPoint().y)), HTCLIENT);
  const CRect close = frame->FindButton(Frame::kHitClose)->GetRect();
  EXPECT_EQ(HitAt(*frame, close.CenterPoint()), HTCLOSE);
  CRect window;
  frame->GetWindowRect(window);
  // HitTest takes a screen point, hence the added corner. With TRUE it names the caption for what
  // it is, at the same point that answered HTCLIENT above.
  EXPECT_EQ(frame->HitTest(window.TopLeft() + CPoint(caption.left + 10, caption.CenterPoint().y), TRUE), HTCAPTION);
  // The window is 200 wide, so x = 300 lies outside it.
  EXPECT_EQ(HitAt(*frame, CPoint(300, 50)), HTNOWHERE);
  frame->DestroyWindow();
}

TEST_F(MiniFrameTest, InCustomizeModeOnlyAToolbarFrameAnswers) {
  Frame* pane = FloatPane(CRect(100, 100, 300, 200));
  Frame* toolBar = FloatToolBar(CRect(100, 300, 300, 400));
  CDovoToolBar::m_bCustomizeMode = TRUE;
  // A corner, the caption, the client area and the opposite corner: points that answer outside
  // customize mode and must all fall silent in it.
  for (const CPoint at : {CPoint(1, 1), CPoint(100, 10), CPoint(100, 60), CPoint(198, 98)}) {
    EXPECT_EQ(HitAt(*pane, at), HTNOWHERE);
  }
  EXPECT_EQ(HitAt(*toolBar, CPoint(100, 60)), HTCLIENT);
  EXPECT_EQ(HitAt(*toolBar, CPoint(1, 50)), HTLEFT);
  pane->DestroyWindow();
  toolBar->DestroyWindow();
}

TEST_F(MiniFrameTest, AToolbarFrameHasNoMaximizeButtonAndNeverAnActiveCaption) {
  manager().m_bMaximizeFloatingBars = TRUE;
  Frame* frame = FloatToolBar(CRect(100, 100, 300, 200));
  frame->SetCaptionButtons(Frame::kButtonClose | Frame::kButtonMaximize);
  EXPECT_EQ(frame->FindButton(Frame::kHitMaximize), nullptr);
  // The maximize bit is dropped from the stored flags too, even though the manager's switch would
  // allow the button.
  EXPECT_EQ(frame->m_dwButtonFlags, Frame::kButtonClose);

  frame->m_bActiveCaption = TRUE;
  // Forgets earlier drawing calls, so that only those of the WM_NCPAINT below are checked.
  m_look.Clear();
  frame->SendMessage(WM_NCPAINT);
  // Without this the loop below would pass even if no button had been drawn.
  ASSERT_FALSE(m_look.m_buttons.empty());
  for (const auto& call : m_look.m_buttons) EXPECT_FALSE(call.active);
  frame->DestroyWindow();

  // A pane's frame shows the same state active.
  Frame* pane = FloatPane(CRect(100, 100, 300, 200));
  pane->m_bActiveCaption = TRUE;
  m_look.Clear();
  pane->SendMessage(WM_NCPAINT);
  ASSERT_FALSE(m_look.m_buttons.empty());
  EXPECT_TRUE(m_look.m_buttons.front().active);
  pane->DestroyWindow();
}

TEST_F(MiniFrameTest, AFrameIsListedWithItsDockManagerWhileItsWindowLives) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 200));
  EXPECT_NE(manager().m_lstMiniFrames.Find(frame), nullptr);
  // Copied while the window lives, since the frame no longer has the handle after DestroyWindow.
  // The later lookups use the frame pointer and the handle only as keys.
  const HWND window = frame->GetSafeHwnd();
  EXPECT_NE(Frame::GetFrameWindows().Find(window), nullptr);
  frame->DestroyWindow();
  EXPECT_EQ(manager().m_lstMiniFrames.Find(frame), nullptr);
  EXPECT_EQ(Frame::GetFrameWindows().Find(window), nullptr);

  // A frame whose owner has no dock manager is refused before a window is made.
  auto* plain = new CFrameWnd;  // deletes itself with its window
  ASSERT_TRUE(plain->Create(nullptr, L"Plain"));
  // A local object is enough, because Create must fail and leave no window to destroy.
  Frame orphan;
  EXPECT_FALSE(orphan.Create(L"", 0, CRect(0, 0, 50, 50), plain));
  EXPECT_EQ(orphan.GetSafeHwnd(), nullptr);
  plain->DestroyWindow();
}

}  // namespace
