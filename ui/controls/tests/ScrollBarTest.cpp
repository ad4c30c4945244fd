/*
 * Tests a scroll bar control by what it draws and by the scroll messages its parent gets, with the
 * platform's own scroll bar as the measure in several tests. The fixture owns a host window, a
 * recorder on that host and a look that logs the parts drawn. A test creates a bar, sends it mouse
 * or timer messages, then reads the recorder or prints the bar and reads the look's log. Printing
 * clears that log first, while the recorder keeps collecting until it is cleared.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "testing/win32/MessageSequence.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "testing/win32/win32/TimerRecorder.h"
#include "ui/controls/CDovoScrollBar.h"
#include "ui/controls/tests/SmallControlLook.h"

namespace {

using wintest::ExpectedMessage;
using wintest::lparam;
using wintest::parent;
using wintest::sent;
using wintest::wparam;

// A bar whose thumb arithmetic a test can reach.
struct ThumbBar : CDovoScrollBar {
  using CDovoScrollBar::GetPosFromThumb;
};

// The width of a horizontal bar's arrow, used here as the thickness too, so the arrows are square.
const int kArrow = ::GetSystemMetrics(SM_CXHSCROLL);
// Horizontal bars are this long, so that their channel is 200 pixels.
const int kLength = 2 * kArrow + 200;

class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override { m_recorder.watch(m_host.handle(), wintest::WindowRole::parent); }
  // The windows go first, while the look they draw with still exists. AfxDeleteTempMaps then frees
  // the temporary CWnd objects from CWnd::FromHandle, which MFC normally drops in idle time.
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    if (m_native != nullptr) ::DestroyWindow(m_native);
    m_look.reset();
    CDovoVisualManager::DestroyInstance(FALSE);
    AfxDeleteTempMaps();
  }

  static CRect BarRect(DWORD style, int length) {
    return (style & SBS_VERT) != 0 ? CRect(10, 10, 10 + kArrow, 10 + length) : CRect(10, 10, 10 + length, 10 + kArrow);
  }
  static void SetInfo(HWND bar, int min, int max, UINT page, int pos) {
    SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, min, max, page, pos, 0};
    ::SetScrollInfo(bar, SB_CTL, &info, TRUE);
  }

  void Create(DWORD style, int length, int min, int max, UINT page, int pos) {
    ASSERT_TRUE(
        m_bar.Create(WS_CHILD | WS_VISIBLE | style, BarRect(style, length), CWnd::FromHandle(m_host.handle()), 300));
    SetInfo(m_bar.GetSafeHwnd(), min, max, page, pos);
  }

  // Wine's own scroll bar of the same shape, beside ours.
  void CreateNative(DWORD style, int length, int min, int max, UINT page, int pos) {
    CRect rect = BarRect(style, length);
    rect.OffsetRect(0, 40);
    m_native = ::CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                                 rect.Height(), m_host.handle(), nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, m_native);
    SetInfo(m_native, min, max, page, pos);
  }

  // What the bar asked the look to draw when it printed itself.
  std::vector<SmallControlCall> Printed(const char* part) {
    // Clearing first limits the log to this one print, so counts such as one thumb are exact. The
    // log stays afterwards, and tests read other parts of the same print from m_look.
    m_look->Clear();
    wintest::renderClient(m_bar.GetSafeHwnd());
    return m_look->Calls(part);
  }

  // The scroll messages the host got from one bar, in order.
  std::vector<wintest::RecordedMessage> ScrollMessages(HWND bar) const {
    std::vector<wintest::RecordedMessage> found;
    for (const wintest::RecordedMessage& message : m_recorder.messages()) {
      // A control's scroll message carries its own window handle in lParam; this separates our bar
      // from the native one, which has the same parent.
      if ((message.message == WM_HSCROLL || message.message == WM_VSCROLL) &&
          message.lParam == reinterpret_cast<LPARAM>(bar)) {
        found.push_back(message);
      }
    }
    return found;
  }

  // Sent, not posted, so the bar has handled it on return. MAKELPARAM keeps 16 bits of each
  // coordinate and MFC reads them back signed, so points above the bar work.
  void Mouse(UINT message, CPoint point, WPARAM keys) {
    m_bar.SendMessage(message, keys, MAKELPARAM(point.x, point.y));
  }
  void Click(CPoint point) {
    Mouse(WM_MOUSEMOVE, point, 0);
    Mouse(WM_LBUTTONDOWN, point, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, point, 0);
  }
  // Wine's bar tracks the mouse in a loop of its own until the button is up.
  void NativeDrag(CPoint from, CPoint to) {
    // The release, and the move if there is one, must be queued before the press is sent: the
    // press returns only when the loop has read the release, so anything posted after it would
    // come too late.
    if (from != to) ::PostMessageW(m_native, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    ::PostMessageW(m_native, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    ::SendMessageW(m_native, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  }

  wintest::TestWindow m_host{SIZE{400, 400}};
  wintest::MessageRecorder m_recorder;
  std::unique_ptr<SmallControlLook> m_look = std::make_unique<SmallControlLook>();
  CDovoScrollBar m_bar;
  HWND m_native = nullptr;
};

int Start(const CRect& rect, BOOL horizontal) { return horizontal ? rect.left : rect.top; }
int End(const CRect& rect, BOOL horizontal) { return horizontal ? rect.right : rect.bottom; }

struct ThumbCase {
  const char* name;
  DWORD style;
  int min, max;
  UINT page;
  int pos;
};

// The highest position is max - page + 1, so the end rows use 100 - 10 + 1 = 91 and 255 - 16 + 1 =
// 240. The tiny page, 1 of 10000 values on 200 pixels, scales to less than a pixel and needs the
// minimum length.
const ThumbCase kThumbCases[] = {
    {"at the start", SBS_HORZ, 0, 100, 10, 0},    {"in the middle", SBS_HORZ, 0, 100, 10, 45},
    {"at the end", SBS_HORZ, 0, 100, 10, 91},     {"half a page", SBS_HORZ, 0, 100, 50, 25},
    {"negative range", SBS_HORZ, -50, 50, 20, 0}, {"tiny page", SBS_HORZ, 0, 9999, 1, 5000},
    {"vertical", SBS_VERT, 0, 100, 10, 30},       {"vertical at the end", SBS_VERT, 0, 255, 16, 240},
};

TEST_F(ScrollBarTest, ThumbSitsWhereWinePutsItsOwn) {
  for (const ThumbCase& c : kThumbCases) {
    SCOPED_TRACE(c.name);
    Create(c.style, kLength, c.min, c.max, c.page, c.pos);
    const BOOL horizontal = (c.style & SBS_VERT) == 0;
    const auto thumbs = Printed("Thumb");
    ASSERT_EQ(1u, thumbs.size());
    SCROLLBARINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetScrollBarInfo(m_bar.GetSafeHwnd(), OBJID_CLIENT, &info));
    // Both sides are measured along the bar from its own start; one pixel either way is allowed
    // for rounding.
    EXPECT_NEAR(info.xyThumbTop, Start(thumbs[0].rect, horizontal), 1);
    EXPECT_NEAR(info.xyThumbBottom, End(thumbs[0].rect, horizontal), 1);
    EXPECT_GE(End(thumbs[0].rect, horizontal) - Start(thumbs[0].rect, horizontal), 8);
    m_bar.DestroyWindow();
  }
}

// 200 pixels shared by 100000 values give a page of 1 far less than a pixel. The thumb is drawn 8
// wide all the same, right after the first arrow.
TEST_F(ScrollBarTest, ThumbIsNeverShorterThanEightPixels) {
  Create(SBS_HORZ, kLength, 0, 99999, 1, 0);
  const auto thumbs = Printed("Thumb");
  ASSERT_EQ(1u, thumbs.size());
  EXPECT_EQ(CRect(kArrow, 0, kArrow + 8, kArrow), thumbs[0].rect);
}

// With a page of 0 the bar looks disabled, yet its arrows still scroll. The click in the channel
// yields SB_ENDSCROLL alone, the click on the far arrow SB_LINEDOWN before it.
TEST_F(ScrollBarTest, PageZeroDrawsDisabledWithoutThumbAndScrollsThroughArrowsOnly) {
  Create(SBS_HORZ, kLength, 0, 100, 0, 50);
  EXPECT_TRUE(Printed("Thumb").empty());
  const auto channels = m_look->Calls("Channel");
  ASSERT_EQ(1u, channels.size());
  EXPECT_EQ(CRect(kArrow, 0, kLength - kArrow, kArrow), channels[0].rect);
  EXPECT_EQ(SmallControlLook::kDisabled, channels[0].state);
  for (const SmallControlCall& button : m_look->Calls("Button")) EXPECT_EQ(SmallControlLook::kDisabled, button.state);

  Click(CPoint(kLength / 2, 5));
  Click(CPoint(kLength - 3, 5));
  // A release ends every interaction, one that scrolled nothing too.
  static const ExpectedMessage arrowOnly[] = {
      {WM_HSCROLL, sent | wparam, SB_ENDSCROLL},
      {WM_HSCROLL, sent | wparam, SB_LINEDOWN},
      {WM_HSCROLL, sent | wparam, SB_ENDSCROLL},
  };
  EXPECT_TRUE(wintest::matchesMessageSequence(arrowOnly, ScrollMessages(m_bar.GetSafeHwnd())));
}

TEST_F(ScrollBarTest, BarShorterThanTwoArrowsSplitsBetweenThemWithoutThumb) {
  // Four pixels too short for two whole arrows. With a 17 pixel arrow the length is 30, so the
  // buttons take 0 to 15 and 15 to 30.
  const int length = 2 * kArrow - 4;
  Create(SBS_HORZ, length, 0, 100, 10, 0);
  EXPECT_TRUE(Printed("Thumb").empty());
  EXPECT_TRUE(m_look->Calls("Channel").empty());
  const auto buttons = m_look->Calls("Button");
  ASSERT_EQ(2u, buttons.size());
  EXPECT_EQ(CRect(0, 0, length / 2, kArrow), buttons[0].rect);
  EXPECT_TRUE(buttons[0].first);
  EXPECT_EQ(CRect(length - length / 2, 0, length, kArrow), buttons[1].rect);
  EXPECT_FALSE(buttons[1].first);
}

TEST_F(ScrollBarTest, ArrowClickSendsWhatWinesOwnBarSends) {
  Create(SBS_HORZ, kLength, 0, 100, 10, 40);
  CreateNative(SBS_HORZ, kLength, 0, 100, 10, 40);
  const CPoint secondArrow(kLength - kArrow / 2, kArrow / 2);
  Click(secondArrow);
  NativeDrag(secondArrow, secondArrow);
  static const ExpectedMessage lineDown[] = {
      {WM_HSCROLL, sent | wparam, SB_LINEDOWN},
      {WM_HSCROLL, sent | wparam, SB_ENDSCROLL},
  };
  EXPECT_TRUE(wintest::matchesMessageSequence(lineDown, ScrollMessages(m_native)));
  EXPECT_TRUE(wintest::matchesMessageSequence(lineDown, ScrollMessages(m_bar.GetSafeHwnd())));
}

// Follows one held arrow from press to release. The ticks are sent by hand, so nothing has to
// wait, and the recorder shows the timers asked for: 500 ms, then 50 ms.
TEST_F(ScrollBarTest, HeldArrowScrollsAtOnceAfterTheFirstDelayThenRepeatsAndPausesOffTheArrow) {
  Create(SBS_HORZ, kLength, 0, 100, 10, 40);
  const CPoint arrow(kLength - kArrow / 2, kArrow / 2);
  const CPoint offArrow(kArrow + 3, kArrow / 2);
  const HWND bar = m_bar.GetSafeHwnd();

  // The pointer coming in starts the bar's watch for its leaving, with a
  // timer of its own: the recorder starts after it.
  Mouse(WM_MOUSEMOVE, arrow, 0);
  wintest::TimerRecorder timers;
  ASSERT_TRUE(timers.installed());
  Mouse(WM_LBUTTONDOWN, arrow, MK_LBUTTON);
  ASSERT_EQ(1u, timers.calls().size());
  EXPECT_EQ(CDovoScrollBar::kFirstDelayTimer, timers.calls()[0].id);
  EXPECT_EQ(500u, timers.calls()[0].elapse);
  m_bar.SendMessage(WM_TIMER, CDovoScrollBar::kFirstDelayTimer);
  ASSERT_EQ(2u, timers.calls().size());
  EXPECT_EQ(CDovoScrollBar::kRepeatTimer, timers.calls()[1].id);
  EXPECT_EQ(50u, timers.calls()[1].elapse);
  m_bar.SendMessage(WM_TIMER, CDovoScrollBar::kRepeatTimer);
  m_bar.SendMessage(WM_TIMER, CDovoScrollBar::kRepeatTimer);
  Mouse(WM_MOUSEMOVE, offArrow, MK_LBUTTON);
  // The pointer is off the arrow with the button still down, so this tick scrolls nothing.
  m_bar.SendMessage(WM_TIMER, CDovoScrollBar::kRepeatTimer);
  Mouse(WM_MOUSEMOVE, arrow, MK_LBUTTON);
  m_bar.SendMessage(WM_TIMER, CDovoScrollBar::kRepeatTimer);
  Mouse(WM_LBUTTONUP, arrow, 0);
  // The timers are gone with the button.
  m_bar.SendMessage(WM_TIMER, CDovoScrollBar::kRepeatTimer);
  m_bar.SendMessage(WM_TIMER, CDovoScrollBar::kFirstDelayTimer);

  const auto lineDown = MAKEWPARAM(SB_LINEDOWN, 0);
  // Four lines: one for the press, two for the repeats before the pointer left and one after it
  // came back. The first delay's tick only starts the repeat timer, and the ticks after the
  // release add nothing.
  const ExpectedMessage held[] = {
      {WM_HSCROLL, sent | wparam | lparam, lineDown, reinterpret_cast<LPARAM>(bar)},
      {WM_HSCROLL, sent | wparam | lparam, lineDown, reinterpret_cast<LPARAM>(bar)},
      {WM_HSCROLL, sent | wparam | lparam, lineDown, reinterpret_cast<LPARAM>(bar)},
      {WM_HSCROLL, sent | wparam | lparam, lineDown, reinterpret_cast<LPARAM>(bar)},
      {WM_HSCROLL, sent | wparam | lparam, SB_ENDSCROLL, reinterpret_cast<LPARAM>(bar)},
  };
  EXPECT_TRUE(wintest::matchesMessageSequence(held, ScrollMessages(bar)));
}

TEST_F(ScrollBarTest, HeldChannelPagesTowardsThePointer) {
  Create(SBS_VERT, kLength, 0, 100, 10, 40);
  CRect thumb = Printed("Thumb").at(0).rect;
  Click(CPoint(kArrow / 2, thumb.top - 2));
  Click(CPoint(kArrow / 2, thumb.bottom + 2));
  static const ExpectedMessage paged[] = {
      {WM_VSCROLL, sent | wparam, SB_PAGEUP},
      {WM_VSCROLL, sent | wparam, SB_ENDSCROLL},
      {WM_VSCROLL, sent | wparam, SB_PAGEDOWN},
      {WM_VSCROLL, sent | wparam, SB_ENDSCROLL},
  };
  EXPECT_TRUE(wintest::matchesMessageSequence(paged, ScrollMessages(m_bar.GetSafeHwnd())));
}

TEST_F(ScrollBarTest, ThumbDraggedFarFromTheBarGoesBackAndComesAgainWhenThePointerDoes) {
  // A 20 pixel thumb travels 180 pixels over positions 0 to 91.
  Create(SBS_HORZ, kLength, 0, 100, 10, 0);
  // Grabs the 20 pixel thumb in its middle. Later points are press plus an offset, which is how
  // far the thumb should travel.
  const CPoint press(kArrow + 10, kArrow / 2);
  Mouse(WM_MOUSEMOVE, press, 0);
  Mouse(WM_LBUTTONDOWN, press, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, press + CPoint(60, 0), MK_LBUTTON);
  // During a drag the position is read as nTrackPos. 60 of 180 pixels over 91 positions gives
  // 30.3, so 30.
  SCROLLINFO tracking = {};
  tracking.cbSize = sizeof(tracking);
  tracking.fMask = SIF_TRACKPOS;
  ASSERT_TRUE(::GetScrollInfo(m_bar.GetSafeHwnd(), SB_CTL, &tracking));
  EXPECT_EQ(30, tracking.nTrackPos);
  EXPECT_EQ(CRect(kArrow + 60, 0, kArrow + 80, kArrow), Printed("Thumb").at(0).rect);
  // 150 pixels below the press is too far from the bar: the thumb returns to where the drag began
  // but is still drawn pressed, since the drag is not over.
  Mouse(WM_MOUSEMOVE, press + CPoint(60, 150), MK_LBUTTON);
  const auto back = Printed("Thumb");
  ASSERT_EQ(1u, back.size());
  EXPECT_EQ(CRect(kArrow, 0, kArrow + 20, kArrow), back[0].rect);
  EXPECT_EQ(SmallControlLook::kPressed | SmallControlLook::kHighlighted, back[0].state);
  // 149 above is near enough to resume the drag at 30. Then 500 along runs past the bar's end but
  // not away from its side, so the thumb stops at the last position, 91.
  Mouse(WM_MOUSEMOVE, press + CPoint(60, -149), MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, press + CPoint(500, 0), MK_LBUTTON);
  Mouse(WM_LBUTTONUP, press + CPoint(500, 0), 0);

  // The press itself already tracks at position 0, and the jump back to the start is reported like
  // a move.
  static const ExpectedMessage dragged[] = {
      {WM_HSCROLL, sent | wparam, MAKEWPARAM(SB_THUMBTRACK, 0)},
      {WM_HSCROLL, sent | wparam, MAKEWPARAM(SB_THUMBTRACK, 30)},
      {WM_HSCROLL, sent | wparam, MAKEWPARAM(SB_THUMBTRACK, 0)},
      {WM_HSCROLL, sent | wparam, MAKEWPARAM(SB_THUMBTRACK, 30)},
      {WM_HSCROLL, sent | wparam, MAKEWPARAM(SB_THUMBTRACK, 91)},
      {WM_HSCROLL, sent | wparam, MAKEWPARAM(SB_THUMBPOSITION, 91)},
      {WM_HSCROLL, sent | wparam, SB_ENDSCROLL},
  };
  EXPECT_TRUE(wintest::matchesMessageSequence(dragged, ScrollMessages(m_bar.GetSafeHwnd())));
  EXPECT_EQ(91, m_bar.GetScrollPos());
}

// Makes the same drag on both bars and compares the last two messages; the number of tracking
// messages before them is left open.
TEST_F(ScrollBarTest, DragEndsAsWinesOwnBarEndsIt) {
  struct Drag {
    int pos;
    int along;
  };
  // Each drag stays within the 180 pixels of travel. In the third, position 40 puts the thumb at
  // 79, 50 back is 29, and 29 * 91 / 180 rounds to 15.
  const Drag drags[] = {{0, 60}, {0, 95}, {40, -50}, {10, 150}};
  for (const Drag& drag : drags) {
    SCOPED_TRACE(drag.along);
    // Forgets the previous round: a new window can be given a handle used before, and old messages
    // would then count as its own.
    m_recorder.clear();
    Create(SBS_HORZ, kLength, 0, 100, 10, drag.pos);
    CreateNative(SBS_HORZ, kLength, 0, 100, 10, drag.pos);
    const CRect thumb = Printed("Thumb").at(0).rect;
    const CPoint press = thumb.CenterPoint();
    Mouse(WM_MOUSEMOVE, press, 0);
    Mouse(WM_LBUTTONDOWN, press, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, press + CPoint(drag.along, 0), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, press + CPoint(drag.along, 0), 0);
    NativeDrag(press, press + CPoint(drag.along, 0));

    const auto ours = ScrollMessages(m_bar.GetSafeHwnd());
    const auto wines = ScrollMessages(m_native);
    ASSERT_GE(ours.size(), 2u);
    ASSERT_GE(wines.size(), 2u);
    const auto& ourPosition = ours[ours.size() - 2];
    const auto& winePosition = wines[wines.size() - 2];
    EXPECT_EQ(SB_THUMBPOSITION, LOWORD(ourPosition.wParam));
    EXPECT_EQ(SB_THUMBPOSITION, LOWORD(winePosition.wParam));
    EXPECT_NEAR(static_cast<int>(HIWORD(winePosition.wParam)), static_cast<int>(HIWORD(ourPosition.wParam)), 1);
    EXPECT_EQ(SB_ENDSCROLL, LOWORD(ours.back().wParam));
    EXPECT_EQ(SB_ENDSCROLL, LOWORD(wines.back().wParam));
    m_bar.DestroyWindow();
    ::DestroyWindow(m_native);
    // Keeps TearDown from destroying the same handle again.
    m_native = nullptr;
  }
}

// The offset is how far the thumb has moved from firstLimit, not a coordinate; the distance
// between the limits is its travel.
struct PositionCase {
  const char* name;
  int min, max;
  UINT page;
  int offset, firstLimit, lastLimit;
  int expected;
};

// Travel is 196 - 16 = 180. Offset 59 gives 59 * 91 / 180 = 29.8, so 30; in the offset range 90 is
// half of the 100 steps from -50, so 0. Offset 250 is held at the end. Without travel there is
// nothing to divide by.
const PositionCase kPositionCases[] = {
    {"start", 0, 100, 10, 0, 16, 196, 0},
    {"a third", 0, 100, 10, 60, 16, 196, 30},
    {"rounded up", 0, 100, 10, 59, 16, 196, 30},
    {"end", 0, 100, 10, 180, 16, 196, 91},
    {"past the end", 0, 100, 10, 250, 16, 196, 91},
    {"offset range", -50, 50, 1, 90, 16, 196, 0},
    // A thumb that fills its channel has nowhere to go: the first position.
    {"no travel", -50, 50, 1, 0, 16, 16, -50},
    {"no travel, thumb moved", -50, 50, 1, 3, 16, 16, -50},
    {"limits crossed", -50, 50, 1, -3, 16, 11, -50},
};

TEST_F(ScrollBarTest, PositionFromThumbOffset) {
  for (const PositionCase& c : kPositionCases) {
    SCOPED_TRACE(c.name);
    // The range and page reach the bar through its window's scroll info, so even this arithmetic
    // needs a real window.
    ThumbBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | SBS_HORZ, BarRect(SBS_HORZ, kLength), CWnd::FromHandle(m_host.handle()), 301));
    SetInfo(bar.GetSafeHwnd(), c.min, c.max, c.page, c.min);
    EXPECT_EQ(c.expected, bar.GetPosFromThumb(c.offset, c.firstLimit, c.lastLimit));
    bar.DestroyWindow();
  }
}

TEST_F(ScrollBarTest, DoubleClickOnAnArrowPostsOneMoreLine) {
  Create(SBS_HORZ, kLength, 0, 100, 10, 40);
  const HWND bar = m_bar.GetSafeHwnd();
  // This point is in the channel beyond the thumb, which ends at 99 of 200 pixels while the click
  // is at 140. A double click there posts nothing.
  Mouse(WM_LBUTTONDBLCLK, CPoint(kLength / 2 + 40, 5), MK_LBUTTON);
  Mouse(WM_LBUTTONDBLCLK, CPoint(3, 5), MK_LBUTTON);
  // Still empty because the message is posted, not sent; it reaches the host once the queue is
  // pumped.
  EXPECT_TRUE(ScrollMessages(bar).empty());
  wintest::pumpPendingMessages();
  static const ExpectedMessage posted[] = {{WM_HSCROLL, wintest::posted | wparam, SB_LINEUP}};
  EXPECT_TRUE(wintest::matchesMessageSequence(posted, ScrollMessages(bar)));
}

TEST_F(ScrollBarTest, HiddenBarStaysHiddenWhenItsPositionChanges) {
  // Created directly, since the Create helper would add WS_VISIBLE. The redraw asked for below
  // must not show the window.
  ASSERT_TRUE(m_bar.Create(WS_CHILD | SBS_HORZ, BarRect(SBS_HORZ, kLength), CWnd::FromHandle(m_host.handle()), 300));
  SetInfo(m_bar.GetSafeHwnd(), 0, 100, 10, 0);
  m_bar.SetScrollPos(20, TRUE);
  EXPECT_FALSE(m_bar.IsWindowVisible());
  EXPECT_EQ(20, m_bar.GetScrollPos());
}

TEST_F(ScrollBarTest, SystemDrawsTheBarWhenTheLookLeavesItAndNoColoursAreSet) {
  m_look->m_ownerDrawScrollBar = FALSE;
  Create(SBS_HORZ, kLength, 0, 100, 10, 40);
  Printed("Thumb");
  EXPECT_TRUE(m_look->Calls("Thumb").empty());
  EXPECT_TRUE(m_look->Calls("Button").empty());
}

TEST_F(ScrollBarTest, OwnColoursPaintTheBarWithoutTheLook) {
  m_look->m_ownerDrawScrollBar = FALSE;
  Create(SBS_HORZ, kLength, 0, 100, 10, 40);
  ScrollBarColors colors;
  colors.m_clrBackground = RGB(220, 230, 240);
  colors.m_clrPart = RGB(60, 90, 150);
  colors.m_clrPartBorder = RGB(20, 30, 60);
  m_bar.SetColors(colors);
  EXPECT_EQ(CDovoScrollBar::kOwnColors, m_bar.m_nVisualStyle);
  m_look->Clear();
  const wintest::MemoryCanvas canvas = wintest::renderClient(m_bar.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(m_look->Calls("Thumb").empty());
  // Position 40 of 0 to 91 puts the 20 pixel thumb 79 pixels along.
  EXPECT_EQ(RGB(60, 90, 150), canvas.pixel(kArrow + 89, kArrow / 2));
  // 79 is the thumb's first column, hence the border colour; the check above is 10 pixels further
  // in, and 40 lies in the channel before the thumb.
  EXPECT_EQ(RGB(20, 30, 60), canvas.pixel(kArrow + 79, kArrow / 2));
  EXPECT_EQ(RGB(220, 230, 240), canvas.pixel(kArrow + 40, kArrow / 2));
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/scrollbar-own-colours.png");

  // Colours with nothing filled in do not wipe the earlier ones: the background stays as it was.
  ScrollBarColors none;
  m_bar.SetColors(none);
  EXPECT_EQ(RGB(220, 230, 240), m_bar.GetColors().m_clrBackground);
}

TEST_F(ScrollBarTest, RendersThroughTheLook) {
  Create(SBS_VERT, 160, 0, 100, 25, 30);
  // Hovers over the first arrow, 3 pixels from the top, which must then print as highlighted.
  Mouse(WM_MOUSEMOVE, CPoint(kArrow / 2, 3), 0);
  m_look->Clear();
  const wintest::MemoryCanvas canvas = wintest::renderClient(m_bar.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/scrollbar-look.png");
  const auto buttons = m_look->Calls("Button");
  ASSERT_EQ(2u, buttons.size());
  EXPECT_EQ(SmallControlLook::kHighlighted, buttons[0].state);
}

}  // namespace
