/*
 * Checks that CWnd's scroll-bar members go to a separate scroll-bar control when the window names
 * one through GetScrollBarCtrl, and leave the window's own bar alone. A table of calls runs in
 * order against one owner and its bar, with a fresh recorder watching both windows for each call.
 * Messages may reach just the bar, and must be scroll-bar messages. The calls build on each other,
 * and the position, range and arrow state they leave behind are checked at the end.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "testing/win32/MessageNames.h"
#include "testing/win32/win32/MessageRecorder.h"

namespace {

// A window whose vertical bar is a scroll-bar control of its own.
class BarOwner : public CWnd {
 public:
  CScrollBar m_bar;
  // The scroll members ask this to find out whether a control stands in for a bar; null means the
  // window's own bar. The cast is needed because the method is const but hands out a control to be
  // changed.
  CScrollBar* GetScrollBarCtrl(int nBar) const override {
    return nBar == SB_VERT ? const_cast<CScrollBar*>(&m_bar) : nullptr;
  }
};

// The scroll-bar control messages lie in one block of numbers, so two comparisons cover them.
bool IsScrollBarMessage(UINT message) { return message >= SBM_SETPOS && message <= SBM_GETSCROLLBARINFO; }

TEST(ScrollBarRouting, BarMembersTalkToTheControlOnly) {
  BarOwner owner;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, _T("owner"), WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr));
  ASSERT_TRUE(owner.m_bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(180, 0, 200, 200), &owner, 1));
  ::PeekMessage(nullptr, nullptr, 0, 0, PM_NOREMOVE);

  // A range of 0 to 99 with a page of 10 lets the position go up to 90, so the 40 set later is not
  // clipped. The lambdas hold this by reference, and GetScrollInfo writes into it.
  SCROLLINFO info = {};
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = 99;
  info.nPage = 10;
  info.nPos = 5;
  int low = 0;
  int high = 0;
  // The system enables a control's arrows without a message to it.
  const struct {
    const char* call;
    std::function<void()> run;
    bool messagesTheBar;
  } calls[] = {
      {"SetScrollInfo", [&] { owner.SetScrollInfo(SB_VERT, &info, FALSE); }, true},
      {"GetScrollInfo", [&] { owner.GetScrollInfo(SB_VERT, &info); }, true},
      {"SetScrollPos", [&] { owner.SetScrollPos(SB_VERT, 40, FALSE); }, true},
      {"GetScrollPos", [&] { owner.GetScrollPos(SB_VERT); }, true},
      {"SetScrollRange", [&] { owner.SetScrollRange(SB_VERT, 0, 199, FALSE); }, true},
      {"GetScrollRange", [&] { owner.GetScrollRange(SB_VERT, &low, &high); }, true},
      {"GetScrollLimit", [&] { owner.GetScrollLimit(SB_VERT); }, true},
      {"EnableScrollBar", [&] { owner.EnableScrollBar(SB_VERT, ESB_DISABLE_UP); }, false},
  };
  for (const auto& call : calls) {
    wintest::MessageRecorder recorder;
    recorder.watch(owner.m_hWnd, wintest::WindowRole::parent);
    recorder.watch(owner.m_bar.m_hWnd, wintest::WindowRole::child);
    // The bar sends this to its parent when it paints; it would otherwise count as a message to
    // the owner.
    recorder.ignore(WM_CTLCOLORSCROLLBAR);
    call.run();
    bool sawBarMessage = false;
    for (const auto& message : recorder.messages()) {
      EXPECT_EQ(message.window, wintest::WindowRole::child)
          << call.call << " sent " << wintest::messageName(message.message) << " to the owner";
      if (message.window == wintest::WindowRole::child) {
        EXPECT_TRUE(IsScrollBarMessage(message.message)) << call.call << ": " << wintest::messageName(message.message);
        sawBarMessage = true;
      }
    }
    // With no messages recorded the inner loop does not run and the flag stays false, which is
    // what EnableScrollBar expects.
    EXPECT_EQ(sawBarMessage, call.messagesTheBar) << call.call;
  }

  // The 40 came from SetScrollPos and survives the later change of range to 0 to 199.
  EXPECT_EQ(::GetScrollPos(owner.m_bar.m_hWnd, SB_CTL), 40);
  EXPECT_EQ(high, 199);
  EXPECT_EQ(owner.GetScrollPos(SB_VERT), 40);
  EXPECT_EQ(::GetScrollPos(owner.m_hWnd, SB_VERT), 0) << "the window's own bar is untouched";
  SCROLLBARINFO barInfo = {};
  barInfo.cbSize = sizeof(barInfo);
  ASSERT_TRUE(::GetScrollBarInfo(owner.m_bar.m_hWnd, OBJID_CLIENT, &barInfo));
  // Element 0 describes the bar as a whole, and element 1 its top arrow button.
  EXPECT_NE(barInfo.rgstate[1] & STATE_SYSTEM_UNAVAILABLE, 0u) << "the control's up arrow is disabled";
  owner.DestroyWindow();
}

}  // namespace
