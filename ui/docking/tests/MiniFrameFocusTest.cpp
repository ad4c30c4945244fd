// What a floating frame does with activation, the focus and right clicks,
// and which bar it answers for a point.
#include <gtest/gtest.h>

#include <vector>

#include "ui/docking/tests/MiniFrameTestSupport.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

using docktest::MiniFrameTest;
using Frame = CDovoMiniFrameWnd;

CRect WindowOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect;
}

// A point on the caption, left of the buttons, in screen coordinates.
CPoint OnCaption(const Frame& frame) {
  CRect caption;
  frame.GetCaptionRect(caption);
  // GetCaptionRect counts from the window's corner, so the corner is added to get screen
  // coordinates.
  return WindowOf(frame).TopLeft() + CPoint(caption.left + 10, caption.CenterPoint().y);
}

// The windows sent the bars-menu request while it is installed.
class PopupMenuRequests {
 public:
  PopupMenuRequests() {
    // The list is static and outlives each recorder, so it has to be emptied before the hook can
    // add to it.
    s_windows.clear();
    // This kind of hook sees messages sent to windows of this thread before their procedures do.
    // Posted messages do not pass through it.
    m_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &Record, nullptr, ::GetCurrentThreadId());
  }
  ~PopupMenuRequests() { ::UnhookWindowsHookEx(m_hook); }
  // A copy would remove the same hook a second time when it is destroyed.
  PopupMenuRequests(const PopupMenuRequests&) = delete;
  PopupMenuRequests& operator=(const PopupMenuRequests&) = delete;

  const std::vector<HWND>& windows() const { return s_windows; }

 private:
  static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // lParam points to a CWPSTRUCT only when the code is HC_ACTION, so that is tested before
    // anything is read through it.
    if (code == HC_ACTION && sent->message == DOVO_WM_POPUPMENU) s_windows.push_back(sent->hwnd);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }
  // The hook procedure gets no pointer of the caller's own, so it can reach the list only as a
  // static. Two recorders alive at once would share it.
  static inline std::vector<HWND> s_windows;
  HHOOK m_hook;
};

TEST_F(MiniFrameTest, OnlyAToolbarFrameComesUpWithoutActivationWhenItsCaptionOrBorderIsClicked) {
  const struct {
    const char* name;
    bool toolBar;
    WORD hit;
    LRESULT answer;
  } cases[] = {{"toolbar caption", true, HTCAPTION, MA_NOACTIVATE},
               {"toolbar border", true, HTLEFT, MA_NOACTIVATE},
               {"toolbar client", true, HTCLIENT, MA_ACTIVATE},
               {"pane caption", false, HTCAPTION, MA_ACTIVATE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame* frame = c.toolBar ? FloatToolBar(CRect(100, 100, 300, 200)) : FloatPane(CRect(100, 100, 300, 200));
    // Another popup above it, which the click must bring it over.
    CWnd cover;
    // The cover is made after the frame and shown at once, so it starts out above it.
    ASSERT_TRUE(cover.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE,
                               CRect(150, 150, 250, 250), m_frame, 0));
    const LRESULT answer =
        frame->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_frame->GetSafeHwnd()), MAKELPARAM(c.hit, 0));
    EXPECT_EQ(answer, c.answer);
    if (c.answer == MA_NOACTIVATE) {
      // A window that refuses activation is not raised by Windows, so the frame must have moved
      // itself. GW_HWNDPREV gives the window directly above the cover.
      EXPECT_EQ(::GetWindow(cover.GetSafeHwnd(), GW_HWNDPREV), frame->GetSafeHwnd()) << "brought over the cover";
    }
    cover.DestroyWindow();
    frame->DestroyWindow();
  }
}

TEST_F(MiniFrameTest, AToolbarFrameHandsTheFocusBackAfterSizingAPaneFramePassesItToItsPane) {
  m_frame->SetActiveWindow();
  // The main frame needs to hold the focus first, or the toolbar's frame would have no earlier
  // window to remember and hand back.
  m_frame->SetFocus();
  ASSERT_EQ(::GetFocus(), m_frame->GetSafeHwnd());
  Frame* toolBarFrame = FloatToolBar(CRect(100, 100, 300, 200));
  toolBarFrame->SetFocus();
  EXPECT_EQ(::GetFocus(), toolBarFrame->GetSafeHwnd()) << "a toolbar does not take the focus";
  EXPECT_EQ(toolBarFrame->m_hFocusBeforeActivate, m_frame->GetSafeHwnd());
  // Sent by itself, this message stands for the end of a sizing or moving loop without one having
  // run. The remembered window is used up by it and must be null afterwards.
  toolBarFrame->SendMessage(WM_EXITSIZEMOVE);
  EXPECT_EQ(::GetFocus(), m_frame->GetSafeHwnd());
  EXPECT_EQ(toolBarFrame->m_hFocusBeforeActivate, nullptr);
  toolBarFrame->DestroyWindow();

  Frame* paneFrame = FloatPane(CRect(100, 100, 300, 200));
  paneFrame->SetFocus();
  EXPECT_EQ(::GetFocus(), m_pane->GetSafeHwnd());
  // The focus went on to the pane, so there is nothing to hand back later and nothing is
  // remembered.
  EXPECT_EQ(paneFrame->m_hFocusBeforeActivate, nullptr);
  paneFrame->DestroyWindow();
}

TEST_F(MiniFrameTest, ARightClickOnTheCaptionAsksTheDockSiteForTheBarsMenu) {
  const struct {
    const char* name;
    bool onCaption;
    bool dragging;
    bool asked;
  } cases[] = {{"caption", true, false, true}, {"client", false, false, false}, {"while dragged", true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame* frame = FloatToolBar(CRect(100, 100, 300, 200));
    CRect client;
    frame->GetClientRect(client);
    frame->ClientToScreen(client);
    const CPoint at = c.onCaption ? OnCaption(*frame) : client.CenterPoint();
    // The drag starts before the recorder is made, so what is recorded comes from the right click
    // alone.
    if (c.dragging) frame->EnterDragMode(nullptr);
    PopupMenuRequests requests;
    frame->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()), MAKELPARAM(at.x, at.y));
    EXPECT_EQ(requests.windows(), c.asked ? std::vector<HWND>{m_frame->GetSafeHwnd()} : std::vector<HWND>{});
    // The drag is ended before its window is destroyed, so the next test does not begin in the
    // middle of it.
    if (c.dragging) frame->SendMessage(WM_CANCELMODE);
    frame->DestroyWindow();
  }
}

TEST_F(MiniFrameTest, TheBarUnderAPointIsTheHeldBarWhereItLiesAndShows) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 200));
  // Taken once while the pane shows; the cases where it is hidden ask about the same points.
  const CRect bar = WindowOf(*m_pane);
  const struct {
    const char* name;
    CPoint at;
    bool shown;
    BOOL checkVisible;
    bool found;
  } cases[] = {{"inside", bar.CenterPoint(), true, TRUE, true},
               {"on the caption", OnCaption(*frame), true, TRUE, false},
               {"outside", bar.BottomRight() + CPoint(5, 5), true, FALSE, false},
               {"hidden, shown ones asked", bar.CenterPoint(), false, TRUE, false},
               {"hidden, any asked", bar.CenterPoint(), false, FALSE, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_pane->ShowWindow(c.shown ? SW_SHOWNA : SW_HIDE);
    // Position and visibility are judged apart. The outside point finds nothing even with the
    // visibility check off, and the hidden pane is found at its centre only then.
    EXPECT_EQ(frame->ControlBarFromPoint(c.at, 0, c.checkVisible), c.found ? m_pane.get() : nullptr);
  }
  frame->DestroyWindow();
}

}  // namespace
