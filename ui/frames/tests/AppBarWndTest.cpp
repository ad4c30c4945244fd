#include <afxwin.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoAppBarWnd.h"

namespace {

// One request the bar made of the shell.
struct ShellCall {
  DWORD message;
  UINT edge;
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
        return reinterpret_cast<UINT_PTR>(m_autoHideBars[data.uEdge]);
      case ABM_SETAUTOHIDEBAR:
        return SetAutoHideBar(data.uEdge, data.hWnd, data.lParam != 0);
      case ABM_GETSTATE:
        return m_taskbarState;
      default:
        return TRUE;
    }
  }
  BOOL MonitorRectFromPoint(POINT point, CRect& rect) override {
    rect = m_monitors.front();
    for (const CRect& monitor : m_monitors) {
      if (monitor.PtInRect(point)) rect = monitor;
    }
    return TRUE;
  }
  BOOL MonitorRectFromWindow(HWND window, CRect& rect) override {
    CRect windowRect;
    ::GetWindowRect(window, windowRect);
    return MonitorRectFromPoint(windowRect.CenterPoint(), rect);
  }
  BOOL WorkAreaFromWindow(HWND window, CRect& rect) override { return MonitorRectFromWindow(window, rect); }
  CPoint CursorPos() override { return m_cursor; }
  BOOL IsControlDown() override { return m_control; }

  // The rectangles the bar reserved, in order.
  std::vector<CRect> Reserved() const {
    std::vector<CRect> reserved;
    for (const ShellCall& call : m_calls) {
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
    m_bar.SetShell(&m_shell);
    m_bar.m_bNoSlideAnimation = TRUE;
    ASSERT_TRUE(m_bar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"Bar", WS_POPUP | WS_VISIBLE,
                               CRect(300, 300, 500, 450), nullptr, 0));
  }
  void TearDown() override {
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
      m_bar.ScreenToClient(&client);
      m_bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    }
    m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  }

  RecordingShell m_shell;
  TestAppBar m_bar;
};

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
    m_bar.Float();
    m_bar.m_dwAppBarStyle = c.style;
    m_shell.m_control = c.control;
    Drag({CPoint(400, 400), c.point});
    EXPECT_EQ(m_bar.m_uSide, c.side);
    EXPECT_TRUE(m_bar.m_bRegistered);
    EXPECT_EQ(WindowRect(), c.window);
    ASSERT_FALSE(m_shell.Reserved().empty());
    EXPECT_EQ(m_shell.Reserved().back(), c.window);
  }
}

TEST_F(AppBarWndTest, ACtrlDragFloatsTheBarEvenAtAnEdge) {
  ASSERT_TRUE(m_bar.SetSide(ABE_TOP));
  m_shell.m_control = TRUE;
  Drag({CPoint(400, 400), CPoint(2, 300)});
  EXPECT_EQ(m_bar.m_uSide, CDovoAppBarWnd::kFloating);
  EXPECT_FALSE(m_bar.m_bRegistered);
  EXPECT_TRUE(WindowRect().PtInRect(CPoint(2, 300))) << "the bar follows the pointer";
}

TEST_F(AppBarWndTest, AutoHideOnAnEdgeWithAnotherAutoHideBarIsRefusedAndTheBarStaysDocked) {
  ASSERT_TRUE(m_bar.SetSide(ABE_TOP));
  const CRect docked = WindowRect();
  EXPECT_EQ(docked, CRect(0, 0, 1024, 60));
  m_shell.m_autoHideBars[ABE_TOP] = ::GetDesktopWindow();
  m_bar.SetAutoHide(TRUE);
  EXPECT_FALSE(m_bar.m_bAutoHideOn);
  EXPECT_EQ(WindowRect(), docked);
  EXPECT_EQ(m_shell.Reserved().back(), docked);
}

TEST_F(AppBarWndTest, AnAutoHideBarCollapsesToAStripSlidesOutOnItAndBackAtTheFirstTickOutside) {
  ASSERT_TRUE(m_bar.SetSide(ABE_TOP));
  ASSERT_TRUE(m_bar.SetAutoHide(TRUE));
  ASSERT_TRUE(m_bar.m_bAutoHideOn);
  EXPECT_EQ(m_shell.Reserved().back(), CRect(0, 0, 1024, 2)) << "the shell keeps only the strip";

  m_bar.SendMessage(WM_TIMER, 1);
  EXPECT_TRUE(m_bar.m_bCollapsed);
  EXPECT_EQ(WindowRect(), CRect(0, 0, 1024, 2));

  m_shell.m_cursor = CPoint(500, 1);
  m_bar.SendMessage(WM_NCMOUSEMOVE, HTCLIENT, MAKELPARAM(500, 1));
  EXPECT_FALSE(m_bar.m_bCollapsed);
  EXPECT_EQ(WindowRect(), CRect(0, 0, 1024, 60));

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
  EXPECT_EQ(visible, floating);
}

TEST_F(AppBarWndTest, AMoveLoopThatChangesNothingLetsTheBarFollowTheShellAgain) {
  ASSERT_TRUE(m_bar.SetSide(ABE_TOP));
  m_bar.SendMessage(WM_ENTERSIZEMOVE);
  ASSERT_TRUE(m_bar.m_bInSizeMove);
  m_bar.SendMessage(WM_EXITSIZEMOVE);
  EXPECT_FALSE(m_bar.m_bInSizeMove);
}

TEST_F(AppBarWndTest, TheStateReadsBackFromTheRegistryWithTheTaskbarsOnTopValue) {
  SandboxedApplication application;
  ASSERT_TRUE(m_bar.SetSide(ABE_RIGHT));
  m_bar.m_rectFloat = CRect(10, 20, 210, 320);
  m_bar.m_dimsDocked[ABE_TOP] = 44;
  m_shell.m_taskbarState = ABS_ALWAYSONTOP;
  m_bar.SendMessage(DOVO_WM_APPBAR_CALLBACK, ABN_STATECHANGE);
  EXPECT_EQ(m_bar.m_bAlwaysOnTop, ABS_ALWAYSONTOP);
  ASSERT_TRUE(m_bar.SaveState(nullptr, 7));

  const CString key = application.ApplicationPath() + L"DOVOAppBars\\DOVOAppBar-7";
  DWORD onTop = 0;
  DWORD size = sizeof(onTop);
  ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, key, L"IsAlwaysOnTop", RRF_RT_REG_DWORD, nullptr, &onTop, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(onTop, 2u);

  TestAppBar restored;
  restored.SetShell(&m_shell);
  ASSERT_TRUE(restored.LoadState(nullptr, 7));
  EXPECT_EQ(restored.m_uSide, ABE_RIGHT);
  EXPECT_EQ(restored.m_bAlwaysOnTop, 2);
  EXPECT_EQ(restored.m_rectFloat, CRect(10, 20, 210, 320));
  EXPECT_EQ(restored.m_dimsDocked[ABE_TOP], 44);
  EXPECT_EQ(restored.m_dimsDocked[ABE_RIGHT], 80);
  EXPECT_FALSE(restored.LoadState(nullptr, 8));
}

}  // namespace
