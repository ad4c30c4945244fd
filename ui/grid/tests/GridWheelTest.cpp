/*
 * Drives a grid with wheel and scroll messages and compares its vertical offset with whole row
 * heights. The fixtures build a real window in a host; WheelGrid records the scroll steps, and
 * WheelLines holds the system setting at three lines a notch, so 40 wheel units make one line.
 * Messages are sent straight to the grid, except in one test that goes through the system's input
 * queue. Loops that reuse a grid take it back to the top before each case.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "ui/grid/tests/GridWindowFixture.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// Counts the vertical scroll steps the grid takes and opens its zoom range.
class WheelGrid : public CDovoGridCtrl {
 public:
  void OnVScrollChanging(int newPosition, int /*oldPosition*/) override { steps.push_back(newPosition); }
  float Remainder() const { return m_fWheelRemainder; }
  void ClearRemainder() { m_fWheelRemainder = 0; }
  int VertPage() const { return m_nVertScrollPage; }
  int VertTotal() const { return m_nVertScrollTotal; }
  void AllowZoom() {
    m_dMinScale = 0.5;
    m_dMaxScale = 2.0;
  }
  std::vector<int> steps;
};

// Three lines per notch while a test runs; the session's value comes back after.
class WheelLines {
 public:
  // The old value is read before the new one is set. Neither call passes update flags, so the
  // user's profile stays as it is and no change is broadcast.
  explicit WheelLines(UINT lines) {
    ::SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &saved_, 0);
    ::SystemParametersInfo(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
  }
  ~WheelLines() { ::SystemParametersInfo(SPI_SETWHEELSCROLLLINES, saved_, nullptr, 0); }

 private:
  UINT saved_ = 3;
};

class GridWheelTest : public gridtest::GridWindowFixture<WheelGrid> {
 protected:
  void SetUp() override {
    CreateGrid({120}, 200);
    m_grid.steps.clear();
  }
  // At a client point, in the screen coordinates the message carries.
  void Wheel(short delta, WPARAM keys = 0, CPoint at = CPoint(50, 80)) {
    m_grid.ClientToScreen(&at);
    // The signed delta travels as the 16 bits of the high word: -120 goes as 0xFF88. Negative
    // turns scroll down.
    m_grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<WORD>(delta)), MAKELPARAM(at.x, at.y));
  }
  int Rows(int count) const { return count * m_grid.GetRowHeight(); }

  WheelLines m_lines{3};
};

TEST_F(GridWheelTest, NotchesAndFractionsScrollWholeLines) {
  struct Case {
    std::vector<short> deltas;
    int lines;
  };
  // At 40 units a line, the fourth case goes 3 lines down and stores half a line. The first +20
  // drops that half and stores half a line up, and the second +20 completes one line up: 3 - 1 =
  // 2.
  const Case cases[] = {
      {{-120}, 3},
      // 40 units are exactly one line: nothing is left to carry.
      {{-40, -20}, 1},
      {{-40, -20, -20}, 2},
      // A turn back drops the half line carried down.
      {{-120, -20, 20, 20}, 2},
      {{-120, -120, 120}, 3},
  };
  for (const Case& c : cases) {
    // The lParam has to name the grid's own bar, or the message scrolls nothing.
    m_grid.SendMessage(WM_VSCROLL, SB_TOP, reinterpret_cast<LPARAM>(m_grid.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd()));
    m_grid.ClearRemainder();
    for (short delta : c.deltas) Wheel(delta);
    EXPECT_EQ(Rows(c.lines), m_grid.GetVertScrollOffset()) << c.deltas.size() << " turns";
  }
}

TEST_F(GridWheelTest, FortyUnitsLeaveNoRemainder) {
  Wheel(-40);
  EXPECT_EQ(0.0f, m_grid.Remainder());
  Wheel(-20);
  // The remainder counts lines, negative for down: -20 / 40 = -0.5, which a float holds exactly.
  EXPECT_EQ(-0.5f, m_grid.Remainder());
}

TEST_F(GridWheelTest, LinesUpToTheLimitStepAndMoreJumpByPosition) {
  struct Case {
    short delta;
    size_t steps;
  };
  // 1960 / 40 is 49 lines, taken one step each; 2000 / 40 is 50 lines and already arrives as a
  // single step. Either way the offset ends at the full count of rows.
  const Case cases[] = {{-1960, 49}, {-2000, 1}, {-2400, 1}};
  for (const Case& c : cases) {
    m_grid.SendMessage(WM_VSCROLL, SB_TOP, reinterpret_cast<LPARAM>(m_grid.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd()));
    m_grid.steps.clear();
    Wheel(c.delta);
    EXPECT_EQ(c.steps, m_grid.steps.size()) << c.delta;
    EXPECT_EQ(Rows(-c.delta / 40), m_grid.GetVertScrollOffset()) << c.delta;
  }
}

// The real input path once: a wheel turn of the system's mouse over the grid.
TEST_F(GridWheelTest, ARealWheelTurnScrollsTheFocusedGrid) {
  // The system hands a wheel turn to the foreground window's focus, and a
  // busy machine takes a while to make the host the foreground window.
  ::SetForegroundWindow(m_host.handle());
  ASSERT_TRUE(wintest::pumpMessagesUntil([this] { return ::GetForegroundWindow() == m_host.handle(); }));
  m_grid.SetFocus();
  ASSERT_EQ(m_grid.GetSafeHwnd(), ::GetFocus());
  CPoint over(60, 60);
  m_grid.ClientToScreen(&over);
  INPUT input[2] = {};
  input[0].type = INPUT_MOUSE;
  // Absolute mouse coordinates run from 0 to 65535 over the primary screen, so the pixels are
  // scaled to that range. The move comes first so that the turn happens over the grid.
  input[0].mi.dx = over.x * 65535 / ::GetSystemMetrics(SM_CXSCREEN);
  input[0].mi.dy = over.y * 65535 / ::GetSystemMetrics(SM_CYSCREEN);
  input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  input[1].type = INPUT_MOUSE;
  input[1].mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
  input[1].mi.dwFlags = MOUSEEVENTF_WHEEL;
  ASSERT_EQ(2u, ::SendInput(2, input, sizeof(INPUT)));
  // SendInput only queues the turn, so messages have to be pumped until the grid has moved.
  EXPECT_TRUE(wintest::pumpMessagesUntil([this] { return m_grid.GetVertScrollOffset() != 0; }));
  EXPECT_EQ(Rows(3), m_grid.GetVertScrollOffset());
}

TEST_F(GridWheelTest, CtrlWheelZoomsAndDoesNotScroll) {
  m_grid.AllowZoom();
  // Anchored at the list's corner, the zoom keeps the list where it is.
  Wheel(-120, MK_CONTROL, m_grid.GetListRect().TopLeft());
  // Each notch changes the scale by 0.1: from 1.0 to 0.9, then back to 1.0 and on to 1.1.
  EXPECT_DOUBLE_EQ(0.9, m_grid.GetZoomScale());
  Wheel(120, MK_CONTROL, m_grid.GetListRect().TopLeft());
  Wheel(120, MK_CONTROL, m_grid.GetListRect().TopLeft());
  EXPECT_DOUBLE_EQ(1.1, m_grid.GetZoomScale());
  EXPECT_EQ(0, m_grid.GetVertScrollOffset());
  EXPECT_TRUE(m_grid.steps.empty());
}

TEST_F(GridWheelTest, TheWheelBelongsToAnOpenPopupMenu) {
  CDovoPopupMenu menu;
  ASSERT_TRUE(menu.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  CDovoPopupMenu::SetActiveMenu(&menu);
  Wheel(-120);
  // The active menu is reset before the local menu goes away, so the second turn reaches the grid
  // again.
  CDovoPopupMenu::SetActiveMenu(nullptr);
  menu.DestroyWindow();
  EXPECT_EQ(0, m_grid.GetVertScrollOffset());
  Wheel(-120);
  EXPECT_EQ(Rows(3), m_grid.GetVertScrollOffset());
}

TEST_F(GridWheelTest, ScrollingReachesOnlyTheScrollBarChild) {
  CScrollBar* bar = m_grid.GetScrollBarCtrl(SB_VERT);
  ASSERT_NE(nullptr, bar);
  EXPECT_EQ(m_grid.GetSafeHwnd(), ::GetParent(bar->GetSafeHwnd()));
  wintest::MessageRecorder recorder;
  recorder.watch(bar->GetSafeHwnd(), wintest::WindowRole::child);
  Wheel(-120);

  bool scrollBarMessage = false;
  for (const wintest::RecordedMessage& message : recorder.messages()) {
    // The scroll bar messages lie between these two numbers; one of them is enough to show that
    // the grid told its bar.
    if (message.message >= SBM_SETPOS && message.message <= SBM_GETSCROLLBARINFO) scrollBarMessage = true;
  }
  EXPECT_TRUE(scrollBarMessage);
  EXPECT_EQ(Rows(3), bar->SendMessage(SBM_GETPOS));
  EXPECT_EQ(0u, m_grid.GetStyle() & (WS_VSCROLL | WS_HSCROLL));
  SCROLLINFO own = {sizeof own, SIF_POS, 0, 0, 0, 0, 0};
  // The call may fail, since the window has no bar of its own; if it succeeds, the position must
  // be 0.
  EXPECT_FALSE(::GetScrollInfo(m_grid.GetSafeHwnd(), SB_VERT, &own) && own.nPos != 0);
}

// A thumb drag reads the bar's track position; a spin of a cell scrolls nothing.
TEST_F(GridWheelTest, OnlyTheGridsOwnBarScrollsIt) {
  CScrollBar other;
  ASSERT_TRUE(other.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 10, 50), &m_grid, 1));
  m_grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(other.GetSafeHwnd()));
  EXPECT_EQ(0, m_grid.GetVertScrollOffset());
  m_grid.SendMessage(WM_VSCROLL, SB_LINEDOWN,
                     reinterpret_cast<LPARAM>(m_grid.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd()));
  EXPECT_EQ(Rows(1), m_grid.GetVertScrollOffset());
}

class GridShortListTest : public gridtest::GridWindowFixture<WheelGrid> {
 protected:
  void SetUp() override { CreateGrid({120}, 2); }
};

TEST_F(GridShortListTest, ContentShorterThanThePageDisablesTheBar) {
  CScrollBar* bar = m_grid.GetScrollBarCtrl(SB_VERT);
  ASSERT_NE(nullptr, bar);
  SCROLLINFO info = {sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(bar->GetScrollInfo(&info, SIF_ALL));
  EXPECT_EQ(0, info.nMax);
  EXPECT_EQ(0u, info.nPage);
  EXPECT_EQ(0, m_grid.VertPage());
  EXPECT_EQ(0, m_grid.VertTotal());
  SCROLLBARINFO state = {};
  state.cbSize = sizeof state;
  ASSERT_TRUE(::GetScrollBarInfo(bar->GetSafeHwnd(), OBJID_CLIENT, &state));
  // The first entry holds the state of the bar as a whole, the later ones that of its parts.
  EXPECT_NE(0u, state.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
  CRect window;
  m_grid.GetWindowRect(window);
  EXPECT_FALSE(m_grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)),
                                  MAKELPARAM(window.left + 5, window.top + 5)));
  EXPECT_EQ(0, m_grid.GetVertScrollOffset());
}

}  // namespace
