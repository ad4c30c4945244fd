/*
 * Drives the caption buttons of a live frame with mouse messages and checks their layout, their
 * hit codes and the system commands they post. Expected places are worked out from CalcCaptionRect
 * and the look's button size. Commands are taken off the message queue before the frame can act on
 * them, so pressing close or minimize leaves the window as it was. Tests that loop over cases open
 * a new frame for each one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/frames/tests/FrameCaptionTestSupport.h"

namespace captiontest {
namespace {

constexpr UINT kClose = CDovoFrameCaptionButton::kHitClose;
constexpr UINT kMaximize = CDovoFrameCaptionButton::kHitMaximize;
constexpr UINT kMinimize = CDovoFrameCaptionButton::kHitMinimize;
constexpr UINT kOutside = 0;

// Each coordinate keeps its low 16 bits, so a negative one survives when it is read back as a
// signed short.
LPARAM Packed(CPoint point) { return MAKELPARAM(point.x, point.y); }

// The command of the WM_SYSCOMMAND posted to the window, 0 when none was.
UINT TakePostedSysCommand(HWND window) {
  MSG message;
  // PM_REMOVE takes the command out of the queue, so it is never dispatched and cannot leak into
  // the next case.
  if (!::PeekMessageW(&message, window, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) return 0;
  return static_cast<UINT>(message.wParam);
}

std::vector<UINT> ButtonHits(const CDovoFrameCaptionButtonList& buttons) {
  std::vector<UINT> hits;
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) {
    hits.push_back(static_cast<CDovoFrameCaptionButton*>(buttons.GetNext(position))->m_nHit);
  }
  return hits;
}

TEST_F(FrameCaptionTest, ButtonsLineUpLeftwardsFromTheCaptionsRightEnd) {
  CaptionTestFrame& frame = OpenFrame();
  // The list runs from the right end of the caption, so close comes first.
  ASSERT_EQ((std::vector<UINT>{kClose, kMaximize, kMinimize}), ButtonHits(frame.m_Impl.m_lstCaptionSysButtons));
  const CRect caption = frame.m_Impl.CalcCaptionRect();
  // A button is at least 2 pixels lower than the caption and is centred in it. In a caption of 23,
  // a button of 15 starts 4 pixels down, while one of 30 is cut to 21 and starts 1 pixel down.
  const int height = std::min<int>(m_look->m_ncButtonSize.cy, caption.Height() - 2);
  int right = caption.right;
  for (const UINT hit : {kClose, kMaximize, kMinimize}) {
    SCOPED_TRACE(hit);
    const CRect rect = Button(hit).GetRect();
    EXPECT_EQ(rect, CRect(right - m_look->m_ncButtonSize.cx, caption.top + (caption.Height() - height) / 2, right,
                          caption.top + (caption.Height() - height) / 2 + height));
    right -= m_look->m_ncButtonSize.cx;
  }
}

TEST_F(FrameCaptionTest, ButtonsTakeTheLooksSizeOrTheSystemsWhenTheLookGivesNone) {
  NONCLIENTMETRICS metrics = {};
  ASSERT_TRUE(dovoGlobalData.GetNonClientMetrics(metrics));
  const struct {
    const char* name;
    CSize lookSize;
    CSize expected;
  } cases[] = {
      {"the look's", CSize(31, 15), CSize(31, 15)},
      {"the system's", CSize(0, 0), CSize(metrics.iCaptionWidth, metrics.iCaptionHeight)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the frame opens, so that its buttons are laid out with this size.
    m_look->m_ncButtonSize = c.lookSize;
    CaptionTestFrame& frame = OpenFrame();
    const CRect caption = frame.m_Impl.CalcCaptionRect();
    const CRect close = Button(kClose).GetRect();
    EXPECT_EQ(close.Width(), c.expected.cx);
    EXPECT_EQ(close.Height(), std::min<int>(c.expected.cy, caption.Height() - 2));
    EXPECT_EQ(close.right, caption.right);
    frame.DestroyWindow();
    // Cleared by hand so the fixture does not keep pointing at the destroyed frame.
    m_frame = nullptr;
  }
}

TEST_F(FrameCaptionTest, ReleaseOnThePressedButtonPostsItsCommandAndElsewhereNothing) {
  struct Case {
    const char* name;
    BOOL maximized;
    UINT pressed;
    UINT releasedOver;
    UINT command;
  };
  const Case cases[] = {
      {"close, released outside", FALSE, kClose, kOutside, 0},
      {"close, released on minimize", FALSE, kClose, kMinimize, 0},
      {"close", FALSE, kClose, kClose, SC_CLOSE},
      {"minimize", FALSE, kMinimize, kMinimize, SC_MINIMIZE},
      {"maximize", FALSE, kMaximize, kMaximize, SC_MAXIMIZE},
      {"maximize while maximized", TRUE, kMaximize, kMaximize, SC_RESTORE},
      {"minimize while maximized", TRUE, kMinimize, kMinimize, SC_MINIMIZE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptionTestFrame& frame = OpenFrame();
    if (c.maximized) {
      frame.ShowWindow(SW_MAXIMIZE);
      wintest::pumpPendingMessages();
    }
    const HWND window = frame.GetSafeHwnd();
    // Hovering makes the button hot and captures the mouse. This has to come first, because with
    // the capture held the press and release arrive as client messages.
    frame.SendMessage(WM_NCMOUSEMOVE, c.pressed, Packed(ScreenCentre(Button(c.pressed))));
    EXPECT_EQ(frame.m_Impl.m_nHotSysButton, c.pressed);
    EXPECT_EQ(::GetCapture(), window);
    // The position is left at 0: the press goes to the hot button, not to whatever lies under the
    // point.
    frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(Button(c.pressed).m_bPushed);

    CRect windowRect;
    frame.GetWindowRect(windowRect);
    // The centre of the window is clear of the caption, so it counts as outside every button.
    CPoint release = c.releasedOver == kOutside ? windowRect.CenterPoint() : ScreenCentre(Button(c.releasedOver));
    // Mouse messages carry client coordinates, and a button in the caption lies above the client
    // area, so its y is negative here.
    frame.ScreenToClient(&release);
    // The move tells the frame where the pointer is before the release, which decides whether the
    // command is posted.
    frame.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Packed(release));
    frame.SendMessage(WM_LBUTTONUP, 0, Packed(release));

    EXPECT_EQ(TakePostedSysCommand(window), c.command);
    EXPECT_FALSE(Button(c.pressed).m_bPushed);
    EXPECT_EQ(frame.m_Impl.m_nPressedSysButton, 0u);
    EXPECT_NE(::GetCapture(), window);
    frame.DestroyWindow();
    m_frame = nullptr;
  }
}

TEST_F(FrameCaptionTest, CaptionAnswersTheHitTestAndTheClientIsLeftToTheSystem) {
  CaptionTestFrame& frame = OpenFrame();
  const CRect caption = frame.m_Impl.CalcCaptionRect();
  CRect window;
  frame.GetWindowRect(window);
  CPoint clientCentre(0, 0);
  frame.ClientToScreen(&clientCentre);
  clientCentre += CSize(50, 50);
  struct Case {
    const char* name;
    CPoint screen;
    LRESULT hit;
  };
  const Case cases[] = {
      {"caption middle", window.TopLeft() + CPoint(caption.CenterPoint().x - 60, caption.CenterPoint().y), HTCAPTION},
      {"icon", window.TopLeft() + CPoint(caption.left + 3, caption.CenterPoint().y), HTSYSMENU},
      {"close button", ScreenCentre(Button(kClose)), kClose},
      {"client", clientCentre, HTCLIENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(frame.SendMessage(WM_NCHITTEST, 0, Packed(c.screen)), c.hit);
  }
}

TEST_F(FrameCaptionTest, SystemMenuGraysMaximizeWhenMaximizedAndRestoreWhenNormal) {
  CaptionTestFrame& frame = OpenFrame();
  auto grayed = [&frame](UINT command) {
    return (frame.GetSystemMenu(FALSE)->GetMenuState(command, MF_BYCOMMAND) & MF_GRAYED) != 0;
  };
  frame.ShowWindow(SW_MAXIMIZE);
  frame.m_Impl.UpdateSystemMenuState();
  EXPECT_TRUE(grayed(SC_MAXIMIZE));
  EXPECT_FALSE(grayed(SC_RESTORE));

  frame.ShowWindow(SW_RESTORE);
  // The second update has to clear the gray it set on maximize as well as set it on restore, so
  // both commands are checked again.
  frame.m_Impl.UpdateSystemMenuState();
  EXPECT_FALSE(grayed(SC_MAXIMIZE));
  EXPECT_TRUE(grayed(SC_RESTORE));
}

}  // namespace
}  // namespace captiontest
