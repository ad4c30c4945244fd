/*
 * Tests the application bar that docks at screen edges, with a recording object in place of the
 * system's shell. The fixture creates a real popup window whose questions about monitors, pointer
 * and Ctrl key are answered from values the test sets. A test drives the bar by calls and window
 * messages, then checks its state, its window rectangle and the rectangles it reserved. The tests
 * of stored state make a SandboxedApplication first and use the key it names. Slide animation
 * stays off except in the test of the slide itself.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoAppBarWnd.h"

namespace {

// One request the bar made of the shell.
struct ShellCall {
  DWORD message;
  UINT edge;
  // Copied on entry. This shell never adjusts a rectangle, so the one noted for ABM_SETPOS is also
  // the one the bar gets back.
  CRect rect;
  LPARAM lParam;
};

// A shell that notes the bar's requests and keeps the auto-hide bars of the
// edges, on a desktop of the monitors the test gives.
class RecordingShell : public CDovoAppBarShell {
 public:
  UINT_PTR AppBarMessage(DWORD message, APPBARDATA& data) override {
    m_calls.push_back({message, data.uEdge, CRect(data.rc), data.lParam});
    switch (message) {
      case ABM_GETAUTOHIDEBAR:
        // Indexing the map adds a null entry for an edge not seen before, so an unused edge
        // answers that it has no bar.
        return reinterpret_cast<UINT_PTR>(m_autoHideBars[data.uEdge]);
      case ABM_SETAUTOHIDEBAR:
        return SetAutoHideBar(data.uEdge, data.hWnd, data.lParam != 0);
      case ABM_GETSTATE:
        return m_taskbarState;
      default:
        // Other requests succeed, so registering and positioning do not fail in these tests.
        return TRUE;
    }
  }
  BOOL MonitorRectFromPoint(POINT point, CRect& rect) override {
    // The first monitor is the answer for a point on none of them, so the list must not be empty.
    rect = m_monitors.front();
    for (const CRect& monitor : m_monitors) {
      // PtInRect leaves out the right and bottom edges: x = 1024 lies on a second monitor that
      // starts there, not on the first one.
      if (monitor.PtInRect(point)) rect = monitor;
    }
    return TRUE;
  }
  BOOL MonitorRectFromWindow(HWND window, CRect& rect) override {
    CRect windowRect;
    ::GetWindowRect(window, windowRect);
    return MonitorRectFromPoint(windowRect.CenterPoint(), rect);
  }
  // The work area is the whole monitor, as if no taskbar took any room, so the expected docked
  // rectangles reach the monitor's edges.
  BOOL WorkAreaFromWindow(HWND window, CRect& rect) override { return MonitorRectFromWindow(window, rect); }
  CPoint CursorPos() override { return m_cursor; }
  BOOL IsControlDown() override { return m_control; }

  // The rectangles the bar reserved, in order.
  std::vector<CRect> Reserved() const {
    std::vector<CRect> reserved;
    for (const ShellCall& call : m_calls) {
      // Only ABM_SETPOS reserves space; a rectangle that the bar merely asks about is left out.
      if (call.message == ABM_SETPOS) reserved.push_back(call.rect);
    }
    return reserved;
  }

  std::vector<CRect> m_monitors{CRect(0, 0, 1024, 768)};
  std::map<UINT, HWND> m_autoHideBars;
  UINT_PTR m_taskbarState = 0;
  CPoint m_cursor{500, 500};
  BOOL m_control = FALSE;
  std::vector<ShellCall> m_calls;

 private:
  // Keeps one auto-hide bar per edge: a second window is refused, while the owner may ask again.
  // Switching off by a window that is not the owner changes nothing and still returns TRUE.
  UINT_PTR SetAutoHideBar(UINT edge, HWND window, bool on) {
    HWND& owner = m_autoHideBars[edge];
    if (on) {
      if (owner != nullptr && owner != window) return FALSE;
      owner = window;
    } else if (owner == window) {
      owner = nullptr;
    }
    return TRUE;
  }
};

// Makes inner state flags of the bar public so that the tests can check them directly.
class TestAppBar : public CDovoAppBarWnd {
 public:
  using CDovoAppBarWnd::m_bAutoHideOn;
  using CDovoAppBarWnd::m_bCollapsed;
  using CDovoAppBarWnd::m_bInSizeMove;
  using CDovoAppBarWnd::m_bRegistered;
};

class AppBarWndTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the window is created, so that a request made during creation already goes to the
    // recorder.
    m_bar.SetShell(&m_shell);
    // Without the slide, a test can check the final rectangle straight after the message that
    // caused it.
    m_bar.m_bNoSlideAnimation = TRUE;
    ASSERT_TRUE(m_bar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Bar", WS_POPUP | WS_VISIBLE,
                               CRect(300, 300, 500, 450), nullptr, 0));
  }
  void TearDown() override {
    // The window goes while m_bar is still a whole object, so its handlers can still run.
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
  }

  CRect WindowRect() {
    CRect rect;
    m_bar.GetWindowRect(rect);
    return rect;
  }
  // A press in the bar, moves to the screen points, a release at the last.
  void Drag(std::initializer_list<CPoint> screenPoints) {
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    CPoint client;
    for (const CPoint& point : screenPoints) {
      client = point;
      // Converted anew for each point: the bar may have followed the previous move, and client
      // coordinates shift with the window.
      m_bar.ScreenToClient(&client);
      m_bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    }
    m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  }

  // Declared before the bar and so destroyed after it; the bar holds a pointer to this shell.
  RecordingShell m_shell;
  TestAppBar m_bar;
};

// The docked sizes are 80 pixels at the sides and 60 at the top and bottom. On a monitor of 1024 x
// 768 a bar at the bottom therefore starts at 768 - 60 = 708, and one at the right of the second
// monitor at 2048 - 80 = 1968.
TEST_F(AppBarWndTest, ADragDocksAtTheEdgeItAllowsNearestThePointerOnThatPointersMonitor) {
  const CRect second(1024, 0, 2048, 768);
  struct Case {
    const char* name;
    DWORD style;
    BOOL control;
    CPoint point;
    int side;
    CRect window;
  };
  constexpr DWORD kAll = 0x37;
  // With the sides disallowed, the height alone decides even at x = 2: y = 300 is 300 from the top
  // and 468 from the bottom, so the top wins; y = 500 is 268 from the bottom, so the bottom wins.
  const Case cases[] = {
      {"near the left edge", kAll, FALSE, {2, 300}, ABE_LEFT, CRect(0, 0, 80, 768)},
      {"near the bottom edge", kAll, FALSE, {500, 766}, ABE_BOTTOM, CRect(0, 708, 1024, 768)},
      {"sides disallowed", kAll & ~APPBAR_ALLOW_DOCK_SIDES, FALSE, {2, 300}, ABE_TOP, CRect(0, 0, 1024, 60)},
      {"sides disallowed, low", kAll & ~APPBAR_ALLOW_DOCK_SIDES, FALSE, {2, 500}, ABE_BOTTOM, CRect(0, 708, 1024, 768)},
      {"right edge of the second monitor", kAll, FALSE, {2046, 300}, ABE_RIGHT, CRect(1968, 0, 2048, 768)},
  };
  m_shell.m_monitors.push_back(second);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a floating bar, so that the dock of the case before cannot satisfy the
    // checks.
    m_bar.Float();
    m_bar.m_dwAppBarStyle = c.style;
    m_shell.m_control = c.control;
    Drag({CPoint(400, 400), c.point});
    EXPECT_EQ(m_bar.m_uSide, c.side);
    EXPECT_TRUE(m_bar.m_bRegistered);
    EXPECT_EQ(WindowRect(), c.window);
    ASSERT_FALSE(m_shell.Reserved().empty());
    // The calls pile up over the cases; only the last reservation belongs to this one.
    EXPECT_EQ(m_shell.Reserved().back(), c.window);
  }
}

TEST_F(AppBarWndTest, ACtrlDragFloatsTheBarEvenAtAnEdge) {
  ASSERT_TRUE(m_bar.SetSide(ABE_TOP));
  m_shell.m_control = TRUE;
  // The drag ends at the point that docks the bar at the left in the test above; here Ctrl is
  // down, so it must float and give up its registration.
  Drag({CPoint(400, 400), CPoint(2, 300)});
  EXPECT_EQ(m_bar.m_uSide, CDovoAppBarWnd::kFloating);
  EXPECT_FALSE(m_bar.m_bRegistered);
  EXPECT_TRUE(WindowRect().PtInRect(CPoint(2, 300))) << "the bar follows the pointer";
}

TEST_F(AppBarWndTest, AutoHideOnAnEdgeWithAnotherAutoHideBarIsRefusedAndTheBarStaysDocked) {
  ASSERT_TRUE(m_bar.SetSide(ABE_TOP));
  const CRect docked = WindowRect();
  EXPECT_EQ(docked, CRect(0, 0, 1024, 60));
  // A window other than the bar's owns the edge, so SetAutoHideBar refuses the request.
  m_shell.m_autoHideBars[ABE_TOP] = ::GetDesktopWindow();
  m_bar.SetAutoHide(TRUE);
  EXPECT_FALSE(m_bar.m_bAutoHideOn);
  EXPECT_EQ(WindowRect(), docked);
  // The last reservation is still the full 60 pixels, not the strip of an auto-hide bar.
  EXPECT_EQ(m_shell.Reserved().back(), docked);
}

TEST_F(AppBarWndTest, AnAutoHideBarCollapsesToAStripSlidesOutOnItAndBackAtTheFirstTickOutside) {
  ASSERT_TRUE(m_bar.SetSide(ABE_TOP));
  ASSERT_TRUE(m_bar.SetAutoHide(TRUE));
  ASSERT_TRUE(m_bar.m_bAutoHideOn);
  EXPECT_EQ(m_shell.Reserved().back(), CRect(0, 0, 1024, 2)) << "the shell keeps only the strip";

  // The pointer is still at its initial (500, 500), outside the bar, so this tick collapses it.
  m_bar.SendMessage(WM_TIMER, 1);
  EXPECT_TRUE(m_bar.m_bCollapsed);
  EXPECT_EQ(WindowRect(), CRect(0, 0, 1024, 2));

  // The strip covers rows 0 and 1, so this point is on it.
  m_shell.m_cursor = CPoint(500, 1);
  m_bar.SendMessage(WM_NCMOUSEMOVE, HTCLIENT, MAKELPARAM(500, 1));
  EXPECT_FALSE(m_bar.m_bCollapsed);
  EXPECT_EQ(WindowRect(), CRect(0, 0, 1024, 60));

  // Row 30 is outside the strip but inside the expanded bar of 60 pixels: the tick must compare
  // the pointer with the expanded window.
  m_shell.m_cursor = CPoint(500, 30);
  m_bar.SendMessage(WM_TIMER, 1);
  EXPECT_FALSE(m_bar.m_bCollapsed) << "the pointer is still on the bar";
  m_shell.m_cursor = CPoint(500, 300);
  m_bar.SendMessage(WM_TIMER, 1);
  EXPECT_TRUE(m_bar.m_bCollapsed);
  EXPECT_EQ(WindowRect(), CRect(0, 0, 1024, 2));
}

TEST_F(AppBarWndTest, AFirstFloatWithoutASavedPlacePutsTheBarOnItsScreen) {
  ASSERT_TRUE(m_bar.SetSide(ABE_LEFT));
  ASSERT_TRUE(m_bar.Float());
  const CRect floating = WindowRect();
  EXPECT_FALSE(floating.IsRectEmpty());
  CRect visible;
  EXPECT_TRUE(visible.IntersectRect(floating, m_shell.m_monitors.front()));
  // Equality means that the whole window lies on the monitor, not just a part of it.
  EXPECT_EQ(visible, floating);
}

TEST_F(AppBarWndTest, AMoveLoopThatChangesNothingLetsTheBarFollowTheShellAgain) {
  ASSERT_TRUE(m_bar.SetSide(ABE_TOP));
  m_bar.SendMessage(WM_ENTERSIZEMOVE);
  ASSERT_TRUE(m_bar.m_bInSizeMove);
  // No move came between the two messages, so leaving the loop must clear the flag by itself.
  m_bar.SendMessage(WM_EXITSIZEMOVE);
  EXPECT_FALSE(m_bar.m_bInSizeMove);
}

TEST_F(AppBarWndTest, TheStateReadsBackFromTheRegistryWithTheTaskbarsOnTopValue) {
  // Made before any state is saved, because the key read below lies under its path.
  SandboxedApplication application;
  ASSERT_TRUE(m_bar.SetSide(ABE_RIGHT));
  m_bar.m_rectFloat = CRect(10, 20, 210, 320);
  // Not the usual 60, so a saved height can be told from the default one.
  m_bar.m_dimsDocked[ABE_TOP] = 44;
  m_shell.m_taskbarState = ABS_ALWAYSONTOP;
  // The notice makes the bar ask the shell for its state. The flag then holds ABS_ALWAYSONTOP
  // itself, which is 2, and not TRUE.
  m_bar.SendMessage(DOVO_WM_APPBAR_CALLBACK, ABN_STATECHANGE);
  EXPECT_EQ(m_bar.m_bAlwaysOnTop, ABS_ALWAYSONTOP);
  ASSERT_TRUE(m_bar.SaveState(nullptr, 7));

  const CString key = application.ApplicationPath() + L"DOVOAppBars\\DOVOAppBar-7";
  DWORD onTop = 0;
  DWORD size = sizeof(onTop);
  ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, key, L"IsAlwaysOnTop", RRF_RT_REG_DWORD, nullptr, &onTop, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(onTop, 2u);
  // Every value under its own name, as another reader of the key finds them.
  std::set<std::wstring> names;
  HKEY opened = nullptr;
  ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &opened), ERROR_SUCCESS);
  wchar_t name[64];
  // The length is set back to 64 each time, because RegEnumValueW replaces it with the length of
  // the name it returned.
  for (DWORD index = 0, length = 64;
       ::RegEnumValueW(opened, index, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
       index++, length = 64) {
    names.insert(name);
  }
  ::RegCloseKey(opened);
  // Comparing whole sets also catches a value too many, and does not depend on the order of
  // enumeration.
  EXPECT_EQ(names, (std::set<std::wstring>{L"IsAutoHide", L"IsAlwaysOnTop", L"Side", L"RectFloat", L"DimsDock0",
                                           L"DimsDock1", L"DimsDock2", L"DimsDock3"}));
  DWORD side = 0;
  size = sizeof(side);
  ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, key, L"Side", RRF_RT_REG_DWORD, nullptr, &side, &size), ERROR_SUCCESS);
  EXPECT_EQ(side, static_cast<DWORD>(ABE_RIGHT));
  DWORD topHeight = 0;
  size = sizeof(topHeight);
  // The number in the name is the edge: ABE_TOP is 1.
  ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, key, L"DimsDock1", RRF_RT_REG_DWORD, nullptr, &topHeight, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(topHeight, 44u) << "the height docked at the top";

  // A second bar reads the state back, so nothing can come from the memory of the first.
  TestAppBar restored;
  restored.SetShell(&m_shell);
  ASSERT_TRUE(restored.LoadState(nullptr, 7));
  EXPECT_EQ(restored.m_uSide, ABE_RIGHT);
  EXPECT_EQ(restored.m_bAlwaysOnTop, 2);
  EXPECT_EQ(restored.m_rectFloat, CRect(10, 20, 210, 320));
  EXPECT_EQ(restored.m_dimsDocked[ABE_TOP], 44);
  EXPECT_EQ(restored.m_dimsDocked[ABE_RIGHT], 80);
  // Nothing was saved under the number 8, and loading must say so.
  EXPECT_FALSE(restored.LoadState(nullptr, 8));
}

// Values another writer left: a side the bar does not know keeps the current
// one (it indexes the docked sizes), and a docked size stays on the screen.
TEST_F(AppBarWndTest, AStoredSideOfNoEdgeIsIgnoredAndStoredSizesAreBounded) {
  SandboxedApplication application;
  const CString key = application.ApplicationPath() + L"DOVOAppBars\\DOVOAppBar-9";
  auto store = [&](LPCWSTR name, DWORD value) {
    ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_DWORD, &value, sizeof(value)), ERROR_SUCCESS);
  };
  // The bar starts at ABE_RIGHT, so that result for another stored side means it was ignored. The
  // edges run from 0 to 3, which makes 4 the first number past them; floating is no edge but is
  // still accepted.
  const struct {
    int side;
    int expected;
  } sides[] = {{7, ABE_RIGHT},  {4, ABE_RIGHT},           {-1, ABE_RIGHT},
               {-3, ABE_RIGHT}, {ABE_BOTTOM, ABE_BOTTOM}, {CDovoAppBarWnd::kFloating, CDovoAppBarWnd::kFloating}};
  for (const auto& c : sides) {
    TestAppBar bar;
    bar.SetShell(&m_shell);
    bar.m_uSide = ABE_RIGHT;
    bar.m_rectFloat = CRect(1, 2, 3, 4);
    store(L"Side", static_cast<DWORD>(c.side));
    ASSERT_TRUE(bar.LoadState(nullptr, 9));
    EXPECT_EQ(bar.m_uSide, c.expected) << "stored side " << c.side;
    // No floating rectangle is stored yet, so the one set above must survive the load.
    EXPECT_EQ(bar.m_rectFloat, CRect(1, 2, 3, 4)) << "stored side " << c.side;
    // The sizes are in edge order: left, top, right, bottom.
    EXPECT_EQ(std::vector<int>(bar.m_dimsDocked, bar.m_dimsDocked + 4), (std::vector<int>{80, 60, 80, 60}));
  }
  // On the bar's own screen of 1024 x 768.
  store(L"DimsDock0", static_cast<DWORD>(-50));
  store(L"DimsDock1", 0);
  store(L"DimsDock2", 100000);
  store(L"DimsDock3", 100000);
  ASSERT_TRUE(m_bar.LoadState(nullptr, 9));
  // A size is kept between 1 and the screen's extent in that direction: -50 and 0 become 1, while
  // 100000 becomes 1024 for the right edge and 768 for the bottom one.
  EXPECT_EQ(std::vector<int>(m_bar.m_dimsDocked, m_bar.m_dimsDocked + 4), (std::vector<int>{1, 1, 1024, 768}));
  // A floating rectangle is a window's: one past a window length, or inside
  // out, keeps the one the bar has; one on a monitor left of this one is taken.
  const struct {
    // The second rectangle's width, 100 + 0x7FFFFFFF, does not fit in an int, so a check that
    // simply subtracts the edges could miss it.
    CRect stored;
    CRect expected;
  } floats[] = {{CRect(0, 0, 0x7FFFFFFF, 10), CRect(1, 2, 3, 4)},
                {CRect(-0x7FFFFFFF, 0, 100, 100), CRect(1, 2, 3, 4)},
                {CRect(0, 0, 10, 40000), CRect(1, 2, 3, 4)},
                {CRect(300, 300, 100, 100), CRect(1, 2, 3, 4)},
                {CRect(-1200, 20, -900, 220), CRect(-1200, 20, -900, 220)}};
  for (const auto& c : floats) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored.left << "," << c.stored.top << "," << c.stored.right << ","
                                    << c.stored.bottom);
    {
      // The writer's object ends with this block, before the bar reads the key.
      CDovoRegistry registry;
      ASSERT_TRUE(registry.CreateKey(key));
      ASSERT_TRUE(registry.Write(L"RectFloat", c.stored));
    }
    TestAppBar bar;
    bar.SetShell(&m_shell);
    bar.m_rectFloat = CRect(1, 2, 3, 4);
    ASSERT_TRUE(bar.LoadState(nullptr, 9));
    EXPECT_EQ(bar.m_rectFloat, c.expected);
  }
}

TEST_F(AppBarWndTest, AFloatingBarSizesFromEveryEdgeAndCornerADockedOneOnlyTowardsTheScreen) {
  // The caption starts below the sizing frame, whose thickness depends on the system's settings,
  // so the points on it are computed.
  const CSize frame(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
  struct Case {
    const char* name;
    int side;
    CPoint point;
    LRESULT hit;
  };
  // Right and bottom edges are exclusive: the last pixel of the floating window is (499, 449), and
  // the last row of a bar docked at the top is 59. A docked bar sizes only at its inner edge.
  const Case cases[] = {
      {"floating, top-left corner", CDovoAppBarWnd::kFloating, {300, 300}, HTTOPLEFT},
      {"floating, bottom-right corner", CDovoAppBarWnd::kFloating, {499, 449}, HTBOTTOMRIGHT},
      {"floating, left edge", CDovoAppBarWnd::kFloating, {300, 375}, HTLEFT},
      {"floating, right edge", CDovoAppBarWnd::kFloating, {499, 375}, HTRIGHT},
      {"floating, caption", CDovoAppBarWnd::kFloating, {400, 300 + frame.cy + 1}, HTCAPTION},
      {"floating, client", CDovoAppBarWnd::kFloating, {400, 440}, HTCLIENT},
      {"floating, outside", CDovoAppBarWnd::kFloating, {600, 600}, HTNOWHERE},
      {"top, lower edge", ABE_TOP, {500, 59}, HTBOTTOM},
      {"top, screen edge", ABE_TOP, {500, 0}, HTCLIENT},
      {"top, left end", ABE_TOP, {0, 30}, HTCLIENT},
      {"left, inner edge", ABE_LEFT, {79, 300}, HTRIGHT},
      {"left, screen edge", ABE_LEFT, {0, 300}, HTCLIENT},
      {"right, inner edge", ABE_RIGHT, {1024 - 80, 300}, HTLEFT},
      {"bottom, inner edge", ABE_BOTTOM, {500, 768 - 60}, HTTOP},
      {"bottom, caption", ABE_BOTTOM, {500, 768 - 60 + frame.cy + 1}, HTCLIENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.side == CDovoAppBarWnd::kFloating) {
      m_bar.Float();
      // The points in the table assume this rectangle, wherever Float put the bar.
      m_bar.MoveWindow(CRect(300, 300, 500, 450));
    } else {
      ASSERT_TRUE(m_bar.SetSide(static_cast<UINT>(c.side)));
    }
    // WM_NCHITTEST carries screen coordinates, so the points need no conversion.
    EXPECT_EQ(m_bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(c.point.x, c.point.y)), c.hit);
  }
}

// Notes where the window went on each move or resize, in order.
class MoveRecorder {
 public:
  explicit MoveRecorder(HWND window) {
    s_window = window;
    s_tops.clear();
    // The hook sees messages sent to windows of this thread, so the bar needs no code of its own
    // for the recording.
    m_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &Record, nullptr, ::GetCurrentThreadId());
  }
  ~MoveRecorder() { ::UnhookWindowsHookEx(m_hook); }
  MoveRecorder(const MoveRecorder&) = delete;
  MoveRecorder& operator=(const MoveRecorder&) = delete;
  // Static because the hook procedure is given no object; only one recorder can therefore be in
  // use at a time.
  static inline std::vector<int> s_tops;

 private:
  static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The lParam is looked into only for HC_ACTION, and only for the window being watched.
    if (code == HC_ACTION && message->hwnd == s_window && message->message == WM_WINDOWPOSCHANGED) {
      const auto* position = reinterpret_cast<const WINDOWPOS*>(message->lParam);
      // A bar grown in place reports no move: its new size counts too, so
      // that the first step is where the slide starts, whatever the clock.
      if ((position->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) s_tops.push_back(position->y);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline HWND s_window = nullptr;
  HHOOK m_hook = nullptr;
};

TEST_F(AppBarWndTest, WithFullWindowDragsTheBarSlidesOutFromBehindTheEdgeAndBackStepByStep) {
  // The setting belongs to the user's session, not to the test, so it is read here and put back
  // after the slides.
  BOOL fullDrag = FALSE;
  ::SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &fullDrag, 0);
  ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
  ASSERT_TRUE(m_bar.SetSide(ABE_BOTTOM));
  ASSERT_TRUE(m_bar.SetAutoHide(TRUE));
  // Switched on only now, so that docking and hiding above happen without a slide.
  m_bar.m_bNoSlideAnimation = FALSE;
  m_shell.m_cursor = CPoint(500, 300);
  std::vector<int> collapsing;
  {
    MoveRecorder recorder(m_bar.GetSafeHwnd());
    m_bar.SendMessage(WM_TIMER, 1);
    // Copied before the next recorder clears the shared list.
    collapsing = MoveRecorder::s_tops;
  }
  // The strip is 2 pixels high: 768 - 2 = 766.
  EXPECT_EQ(WindowRect(), CRect(0, 766, 1024, 768));
  std::vector<int> expanding;
  {
    MoveRecorder recorder(m_bar.GetSafeHwnd());
    m_shell.m_cursor = CPoint(500, 767);
    m_bar.SendMessage(WM_NCMOUSEMOVE, HTCLIENT, MAKELPARAM(500, 767));
    expanding = MoveRecorder::s_tops;
  }
  ::SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, fullDrag, nullptr, 0);
  EXPECT_EQ(WindowRect(), CRect(0, 708, 1024, 768));

  // Sliding down into the edge, then the strip; sliding up from behind the edge.
  ASSERT_GT(collapsing.size(), 2u);
  EXPECT_TRUE(std::is_sorted(collapsing.begin(), collapsing.end())) << "down, step by step";
  EXPECT_EQ(collapsing.back(), 766);
  ASSERT_GT(expanding.size(), 2u);
  EXPECT_GE(expanding.front(), 760) << "the whole bar starts from behind the edge";
  // Reverse iterators turn the check round: the tops must never grow, though equal neighbours
  // pass.
  EXPECT_TRUE(std::is_sorted(expanding.rbegin(), expanding.rend())) << "up, step by step";
  EXPECT_EQ(expanding.back(), 708);
}

}  // namespace
