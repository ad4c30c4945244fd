#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/frames/CZODIrevIradazErudido.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/frames/tests/FrameImplTestSupport.h"

namespace {

constexpr UINT kFullScreenCommand = 0x8123;
constexpr UINT kStandardBar = 0xE810;
constexpr UINT kFoldersPane = 101;

// Two monitors side by side on the test desktop, and taskbars the test
// puts on their edges.
class TwoMonitorShell : public CDovoAppBarShell {
 public:
  static inline const CRect kPrimary{0, 0, 640, 1024};
  static inline const CRect kSecondary{640, 0, 1280, 1024};

  UINT_PTR AppBarMessage(DWORD message, APPBARDATA& data) override {
    if (message == ABM_GETAUTOHIDEBAR) {
      for (const UINT edge : m_autoHideEdges)
        if (edge == data.uEdge) return reinterpret_cast<UINT_PTR>(::GetDesktopWindow());
      return 0;
    }
    if (message == ABM_GETSTATE) return m_state;
    return 0;
  }
  BOOL MonitorRectFromRect(const RECT& area, CRect& rect) override {
    const CPoint centre = CRect(area).CenterPoint();
    rect = kSecondary.PtInRect(centre) ? kSecondary : kPrimary;
    return TRUE;
  }

  std::vector<UINT> m_autoHideEdges;
  UINT_PTR m_state = ABS_AUTOHIDE;
};

// A library frame with a docked toolbar, whose full-screen mode the
// application turned on.
class FullScreenModeTest : public frametest::FrameImplTest {
 protected:
  void SetUp() override {
    FrameImplTest::SetUp();
    ASSERT_TRUE(m_toolbar.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, kStandardBar));
    m_toolbar.SetWindowText(L"Standard");
    m_frame->AddControlBar(&m_toolbar);
    ASSERT_TRUE(m_frame->GetDockManager()->EnableDocking(CBRS_ALIGN_ANY));
    ASSERT_TRUE(m_pane.Create(L"Folders", m_frame, CRect(0, 0, 120, 150), TRUE, kFoldersPane,
                              WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, DOVO_CBRS_FLOAT));
    m_pane.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(m_frame->GetDockManager()->DockControlBar(&m_pane, AFX_IDW_DOCKBAR_LEFT));
    m_frame->RecalcLayout();
    fullScreen().m_uiFullScreenCmd = kFullScreenCommand;
    fullScreen().SetShell(&m_shell);
  }
  void TearDown() override {
    if (fullScreen().IsFullScreen()) fullScreen().LeaveFullScreen(m_frame);
    fullScreen().SetShell(nullptr);
    m_toolbar.DestroyWindow();
    m_pane.DestroyWindow();
    FrameImplTest::TearDown();
  }
  CDovoFullScreenImpl& fullScreen() { return impl().m_FullScreen; }
  // The frame's content in screen coordinates.
  CRect ClientOnScreen() const {
    CRect client;
    m_frame->GetClientRect(client);
    m_frame->ClientToScreen(client);
    return client;
  }
  CRect WindowRect() const {
    CRect window;
    m_frame->GetWindowRect(window);
    return window;
  }

  TwoMonitorShell m_shell;
  CDovoToolBar m_toolbar;
  CDovoDockingControlBar m_pane;
};

// The frame's content covers the monitor the frame is on, and the bar that
// leads back floats on that monitor too, holding the one locked button.
TEST_F(FullScreenModeTest, TheFrameCoversItsOwnMonitorWithTheCloseBarOnIt) {
  const struct {
    const char* what;
    CRect normal;
    CRect monitor;
  } cases[] = {{"secondary monitor", CRect(700, 100, 1200, 500), TwoMonitorShell::kSecondary},
               {"primary monitor", CRect(40, 40, 540, 440), TwoMonitorShell::kPrimary}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_frame->SetWindowPos(nullptr, c.normal.left, c.normal.top, c.normal.Width(), c.normal.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);

    fullScreen().EnterFullScreen(m_frame);

    ASSERT_TRUE(fullScreen().IsFullScreen());
    EXPECT_EQ(ClientOnScreen(), c.monitor);
    EXPECT_EQ(WindowRect(), CRect(fullScreen().m_rectFullScreen));
    EXPECT_FALSE(m_toolbar.IsWindowVisible());
    EXPECT_FALSE(m_pane.IsWindowVisible());
    EXPECT_TRUE(m_frame->GetStyle() & WS_VISIBLE) << "the frame draws again";

    CZODIrevIradazErudido* bar = fullScreen().m_pFullScreenBar;
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsWindowVisible());
    CDovoMiniFrameWnd* floating = bar->GetParentMiniFrame();
    ASSERT_NE(floating, nullptr);
    CRect floatingRect;
    floating->GetWindowRect(floatingRect);
    EXPECT_EQ(floatingRect.TopLeft(), c.monitor.TopLeft() + CSize(100, 100));
    EXPECT_TRUE(c.monitor.PtInRect(floatingRect.CenterPoint()));
    CString caption;
    bar->GetWindowText(caption);
    EXPECT_EQ(caption, L"Full Screen");
    ASSERT_EQ(bar->GetCount(), 1);
    EXPECT_EQ(bar->GetButton(0)->m_nID, kFullScreenCommand);
    EXPECT_EQ(bar->GetButton(0)->m_strText, L"Close Full Screen");
    EXPECT_TRUE(bar->GetButton(0)->m_bLocked);

    const HWND floatingWindow = floating->GetSafeHwnd();
    if (c.monitor == TwoMonitorShell::kPrimary) {
      ::RedrawWindow(floatingWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      EXPECT_TRUE(wintest::savePng(wintest::captureWindow(floatingWindow), TEST_OUTPUT_DIR "/full-screen-bar.png"));
    }
    fullScreen().LeaveFullScreen(m_frame);

    EXPECT_FALSE(fullScreen().IsFullScreen());
    EXPECT_EQ(fullScreen().m_pFullScreenBar, nullptr);
    EXPECT_FALSE(::IsWindow(floatingWindow));
    EXPECT_EQ(WindowRect(), c.normal);
    EXPECT_TRUE(m_toolbar.IsWindowVisible());
    EXPECT_TRUE(m_pane.IsWindowVisible());
  }
}

// An edge where a taskbar hides itself keeps a 2-pixel strip uncovered,
// when the application asks for it; a taskbar always shown changes nothing.
TEST_F(FullScreenModeTest, AnAutoHiddenTaskbarKeepsItsStripWhenAsked) {
  const CRect monitor = TwoMonitorShell::kPrimary;
  const struct {
    const char* what;
    BOOL avoid;
    std::vector<UINT> edges;
    UINT_PTR state;
    CRect covered;
  } cases[] = {
      {"bottom, auto-hidden", TRUE, {ABE_BOTTOM}, ABS_AUTOHIDE, CRect(0, 0, 640, 1022)},
      {"left and top, auto-hidden", TRUE, {ABE_LEFT, ABE_TOP}, ABS_AUTOHIDE, CRect(2, 2, 640, 1024)},
      {"bottom, always on top as well", TRUE, {ABE_BOTTOM}, ABS_AUTOHIDE | ABS_ALWAYSONTOP, monitor},
      {"bottom, not asked", FALSE, {ABE_BOTTOM}, ABS_AUTOHIDE, monitor},
      {"no taskbar", TRUE, {}, ABS_AUTOHIDE, monitor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fullScreen().m_bAvoidAutoHideTaskbars = c.avoid;
    m_shell.m_autoHideEdges = c.edges;
    m_shell.m_state = c.state;

    fullScreen().EnterFullScreen(m_frame);
    ASSERT_TRUE(fullScreen().IsFullScreen());
    EXPECT_EQ(ClientOnScreen(), c.covered);
    fullScreen().LeaveFullScreen(m_frame);
  }
}

// Refuses the making of the full-screen bar, a child of the frame with the
// toolbar ID, while it lives.
class FullScreenBarRefusal {
 public:
  explicit FullScreenBarRefusal(HWND frame)
      : m_hook(::SetWindowsHookEx(WH_CBT, Hook, nullptr, ::GetCurrentThreadId())) {
    s_frame = frame;
  }
  ~FullScreenBarRefusal() { ::UnhookWindowsHookEx(m_hook); }
  FullScreenBarRefusal(const FullScreenBarRefusal&) = delete;
  FullScreenBarRefusal& operator=(const FullScreenBarRefusal&) = delete;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
      const CREATESTRUCT& create = *reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs;
      if (create.hwndParent == s_frame && create.hMenu == reinterpret_cast<HMENU>(AFX_IDW_TOOLBAR)) return 1;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline HWND s_frame = nullptr;
  HHOOK m_hook;
};

// Without its bar there would be no way back: the frame stays as it was,
// its bars come back and it draws again.
TEST_F(FullScreenModeTest, AFailedCloseBarLeavesTheBarsAndTheDrawingOn) {
  for (const bool withWorkspace : {true, false}) {
    SCOPED_TRACE(withWorkspace ? "with a workspace" : "without a workspace");
    // Without one nothing was saved on entering that could bring the bars back.
    if (!withWorkspace) m_application.m_workspace.reset();
    ASSERT_EQ(CDovoWorkspace::GetCurrent() != nullptr, withWorkspace);
    const CRect before = WindowRect();
    {
      FullScreenBarRefusal refusal(m_frame->GetSafeHwnd());
      fullScreen().EnterFullScreen(m_frame);
    }
    EXPECT_FALSE(fullScreen().IsFullScreen());
    EXPECT_EQ(fullScreen().m_pFullScreenBar, nullptr);
    EXPECT_TRUE(m_toolbar.IsWindowVisible());
    EXPECT_TRUE(m_pane.IsWindowVisible());
    EXPECT_TRUE(m_frame->GetStyle() & WS_VISIBLE) << "redraw is on";
    EXPECT_EQ(WindowRect(), before);
    if (!withWorkspace) m_application.m_workspace = std::make_unique<CDovoWorkspace>();
  }
}

// The frame answers the full-screen command (from the bar's button or the
// application's menu) by switching, and enables it; nothing happens while
// the mode is off or in print preview.
TEST_F(FullScreenModeTest, TheFullScreenCommandSwitchesAndPrintPreviewRefuses) {
  const CRect normal = WindowRect();
  m_frame->SendMessage(WM_COMMAND, kFullScreenCommand);
  EXPECT_TRUE(fullScreen().IsFullScreen());
  CCmdUI state;
  state.m_nID = kFullScreenCommand;
  state.m_nIndexMax = 1;
  EXPECT_TRUE(m_frame->OnCmdMsg(kFullScreenCommand, CN_UPDATE_COMMAND_UI, &state, nullptr));
  m_frame->SendMessage(WM_COMMAND, kFullScreenCommand);
  EXPECT_FALSE(fullScreen().IsFullScreen());
  EXPECT_EQ(WindowRect(), normal);

  m_frame->GetDockManager()->m_bPrintPreviewMode = TRUE;
  fullScreen().ToggleFullScreen();
  EXPECT_FALSE(fullScreen().IsFullScreen());
  m_frame->GetDockManager()->m_bPrintPreviewMode = FALSE;

  fullScreen().m_uiFullScreenCmd = static_cast<UINT>(-1);
  fullScreen().ToggleFullScreen();
  EXPECT_FALSE(fullScreen().IsFullScreen());
  EXPECT_FALSE(m_frame->OnCmdMsg(kFullScreenCommand, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(WindowRect(), normal);
}

// The frame's own placement survives a second request to enter.
TEST_F(FullScreenModeTest, EnteringTwiceKeepsTheNormalPlacement) {
  const CRect normal = WindowRect();
  fullScreen().EnterFullScreen(m_frame);
  fullScreen().EnterFullScreen(m_frame);
  fullScreen().LeaveFullScreen(m_frame);
  EXPECT_EQ(WindowRect(), normal);
}

// A pane the application keeps on the screen in full screen.
class StayingPane : public CDovoDockingControlBar {
 public:
  BOOL CanHideInFullScreen() const override { return m_stays ? FALSE : TRUE; }
  BOOL m_stays = TRUE;
};

// A tabbed pane with a tab that must stay keeps its place and hides only
// the tabs that may go; when all may go, the whole pane goes. Leaving
// loads the saved state, which builds the tabbed pane anew: it is looked
// up again each time, never kept across a leave.
TEST_F(FullScreenModeTest, ATabThatMustStayKeepsItsTabbedPaneInPlace) {
  StayingPane staying;
  ASSERT_TRUE(staying.Create(L"Tasks", m_frame, CRect(0, 0, 120, 150), TRUE, kFoldersPane + 1,
                             WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, DOVO_CBRS_FLOAT));
  staying.EnableDocking(CBRS_ALIGN_ANY);
  CDovoDockingControlBar* made = nullptr;
  ASSERT_NE(staying.AttachToTabWnd(&m_pane, DM_STANDARD, TRUE, &made), nullptr);
  ASSERT_NE(dynamic_cast<CDovoBaseTabbedBar*>(made), nullptr);
  m_frame->RecalcLayout();
  for (const BOOL stays : {TRUE, FALSE}) {
    SCOPED_TRACE(stays ? "one tab stays" : "all may go");
    CDovoBaseTabbedBar* tabbed = staying.GetParentTabbedBar();
    ASSERT_NE(tabbed, nullptr);
    ASSERT_EQ(m_pane.GetParentTabbedBar(), tabbed);
    const HWND tabbedWindow = tabbed->GetSafeHwnd();
    CDovoBaseTabWnd* tabs = tabbed->GetUnderlyingTabWnd();
    const int folders = tabs->GetTabFromHwnd(m_pane.GetSafeHwnd());
    const int tasks = tabs->GetTabFromHwnd(staying.GetSafeHwnd());
    ASSERT_GE(folders, 0);
    ASSERT_GE(tasks, 0);
    staying.m_stays = stays;

    fullScreen().EnterFullScreen(m_frame);
    // Nothing entering left in the queue may undo it.
    wintest::pumpPendingMessages();

    ASSERT_TRUE(fullScreen().IsFullScreen());
    ASSERT_TRUE(::IsWindow(tabbedWindow));
    EXPECT_EQ(::IsWindowVisible(tabbedWindow) != FALSE, stays != FALSE);
    if (stays) {
      EXPECT_FALSE(tabs->IsTabVisible(folders));
      EXPECT_TRUE(tabs->IsTabVisible(tasks));
      EXPECT_EQ(tabbed->GetParentMiniFrame(), nullptr) << "docked where it was";
    }
    fullScreen().LeaveFullScreen(m_frame);

    // Both tabs are back, shown, in one tabbed pane docked on the frame.
    CDovoBaseTabbedBar* back = staying.GetParentTabbedBar();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(m_pane.GetParentTabbedBar(), back);
    EXPECT_TRUE(back->IsWindowVisible());
    EXPECT_EQ(back->GetParentMiniFrame(), nullptr);
    CDovoBaseTabWnd* backTabs = back->GetUnderlyingTabWnd();
    EXPECT_TRUE(backTabs->IsTabVisible(backTabs->GetTabFromHwnd(m_pane.GetSafeHwnd())));
    EXPECT_TRUE(backTabs->IsTabVisible(backTabs->GetTabFromHwnd(staying.GetSafeHwnd())));
  }
  staying.DestroyWindow();
}

// The menu bar stays in full screen unless the application lets it go;
// then it comes back on leaving.
TEST_F(FullScreenModeTest, TheMenuBarStaysUnlessLetGoAndComesBack) {
  HMENU menu = ::CreateMenu();
  ::AppendMenuW(menu, MF_STRING, 32870, L"&Now");
  ::SetMenu(m_frame->GetSafeHwnd(), menu);
  CDovoMenuBar bar;
  ASSERT_TRUE(bar.Create(m_frame));
  m_frame->AddControlBar(&bar);
  ASSERT_EQ(impl().m_pMenuBar, &bar);
  for (const BOOL keep : {TRUE, FALSE}) {
    SCOPED_TRACE(keep ? "kept" : "let go");
    fullScreen().m_bKeepMenuBar = keep;
    bar.ShowControlBar(TRUE, FALSE, FALSE);
    fullScreen().EnterFullScreen(m_frame);
    ASSERT_TRUE(fullScreen().IsFullScreen());
    EXPECT_TRUE(fullScreen().m_bMenuBarWasVisible);
    EXPECT_EQ(bar.IsWindowVisible(), keep);
    // Let go, the bar holds the keyboard while hidden; the frame gets it back.
    if (!keep) bar.SetFocus();
    fullScreen().LeaveFullScreen(m_frame);
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_NE(::GetFocus(), bar.GetSafeHwnd());
  }
  bar.DestroyWindow();
}

// With the separate state switched on, state saved while in full screen
// goes to a section of its own, which starts empty; leaving goes back to
// the section the frame's normal state is in.
TEST_F(FullScreenModeTest, ASeparateStateSectionHoldsWhatIsSavedInFullScreen) {
  CDovoWorkspace& workspace = *m_application.m_workspace;
  const CString normalSection = workspace.GetRegistryBase();
  CDovoFullScreenImpl::m_bSeparateRegistryState = TRUE;
  fullScreen().EnterFullScreen(m_frame);
  EXPECT_STREQ(workspace.GetRegistryBase(), L"FullScreeenState");
  fullScreen().LeaveFullScreen(m_frame);
  EXPECT_STREQ(workspace.GetRegistryBase(), normalSection);
  CDovoFullScreenImpl::m_bSeparateRegistryState = FALSE;
  fullScreen().EnterFullScreen(m_frame);
  EXPECT_STREQ(workspace.GetRegistryBase(), normalSection);
}

// A view that shows nothing; it deletes itself with its window.
class PlainView : public CView {
 protected:
  void OnDraw(CDC*) override {}
};

// An MDI frame covers the monitor with its client area; it refuses while
// its active document window shows neither a view nor a pane.
TEST(FullScreenMDIFrameTest, TheClientAreaCoversTheMonitorUnlessTheActiveChildShowsNothing) {
  SandboxedApplication application;
  TwoMonitorShell shell;
  const CRect normal(700, 60, 1200, 420);
  const struct {
    const char* what;
    bool child;
    bool view;
    bool enters;
  } cases[] = {{"no child", false, false, true},
               {"a child showing nothing", true, false, false},
               {"a child with a view", true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* frame = new CDovoMDIFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, normal));
    const HWND frameWindow = frame->GetSafeHwnd();
    if (c.child) {
      auto* child = new CDovoMDIChildWnd;
      ASSERT_TRUE(child->Create(nullptr, L"Mailbox", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                CFrameWnd::rectDefault, frame));
      child->MDIActivate();
      if (c.view) {
        auto* view = new PlainView;
        ASSERT_TRUE(
            view->Create(nullptr, L"View", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), child, AFX_IDW_PANE_FIRST));
        child->SetActiveView(view, FALSE);
      }
    }
    CDovoFullScreenImpl& fullScreen = frame->m_Impl.m_FullScreen;
    fullScreen.m_uiFullScreenCmd = kFullScreenCommand;
    fullScreen.SetShell(&shell);

    fullScreen.EnterFullScreen(frame);

    EXPECT_EQ(fullScreen.IsFullScreen(), c.enters);
    CRect client;
    frame->GetClientRect(client);
    frame->ClientToScreen(client);
    CRect window;
    frame->GetWindowRect(window);
    if (c.enters) {
      EXPECT_EQ(client, TwoMonitorShell::kSecondary);
      fullScreen.LeaveFullScreen(frame);
      frame->GetWindowRect(window);
    }
    EXPECT_EQ(window, normal);
    EXPECT_FALSE(fullScreen.IsFullScreen());
    ::DestroyWindow(frameWindow);
    wintest::pumpPendingMessages();
  }
}

}  // namespace
