#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/bars/CDovoToolbarMenuButton.h"

namespace {

constexpr DWORD kTabbedChild = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME;
constexpr DWORD kPlainChild = kTabbedChild | WS_SYSMENU;

CRect ScreenClientRect(HWND window) {
  CRect rect;
  ::GetClientRect(window, rect);
  ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// A library MDI frame in plain MDI, over Wine's own MDI client.
class MDIChildWndTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDIChildWndTest");
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->GetSafeHwnd();
  }
  void TearDown() override {
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }
  CDovoMDIChildWnd* Open(DWORD style, const CRect& rect = CFrameWnd::rectDefault) {
    auto* child = new CDovoMDIChildWnd;
    EXPECT_TRUE(child->Create(nullptr, L"Inbox", style, rect, m_frame));
    return child;
  }
  CRect RectInClient(CWnd& child) {
    CRect rect;
    child.GetWindowRect(rect);
    ::MapWindowPoints(nullptr, m_frame->m_hWndMDIClient, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  std::unique_ptr<CWinApp> m_ownApp;
  CDovoMDIFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
};

// Made tabbed, a child covers the client with its client area at once,
// before any layout of the tabs.
TEST_F(MDIChildWndTest, AChildCreatedTabbedCoversTheClientArea) {
  m_frame->m_wndClientArea.EnableMDITabs(TRUE, CDovoMDITabOptions());
  CDovoMDIChildWnd* child = Open(kTabbedChild, CRect(10, 20, 210, 170));
  EXPECT_EQ(ScreenClientRect(child->GetSafeHwnd()), ScreenClientRect(m_frame->m_hWndMDIClient));
  EXPECT_EQ(child->m_rectNormal, CRect(10, 20, 210, 170)) << "where it was to stand";
}

// Losing the system menu makes the child tabbed, over the whole client;
// getting it back puts it where it stood. A maximized child keeps no place
// to go back to.
TEST_F(MDIChildWndTest, AChildThatBecomesTabbedAndOrdinaryAgainGoesBackToItsPlace) {
  CDovoMDIChildWnd* child = Open(kPlainChild, CRect(10, 20, 210, 170));
  const CRect normal = RectInClient(*child);
  child->ModifyStyle(WS_SYSMENU, 0);
  EXPECT_EQ(child->m_rectNormal, normal);
  EXPECT_EQ(ScreenClientRect(child->GetSafeHwnd()), ScreenClientRect(m_frame->m_hWndMDIClient));
  child->ModifyStyle(0, WS_SYSMENU);
  EXPECT_EQ(RectInClient(*child), normal);

  CDovoMDIChildWnd* maximized = Open(kPlainChild);
  maximized->MDIMaximize();
  maximized->ModifyStyle(WS_SYSMENU, 0);
  EXPECT_TRUE(maximized->m_rectNormal.IsRectEmpty());
  maximized->ModifyStyle(0, WS_SYSMENU);
  EXPECT_TRUE(maximized->IsZoomed()) << "still filling the client, not moved to a place of its own";
}

// Escape cancels a tab drag of the child's group only while the group's
// window holds the mouse.
TEST_F(MDIChildWndTest, EscapeCancelsTheTabGroupsDragOnlyWhileItHoldsTheMouse) {
  CDovoMDIChildWnd* child = Open(kTabbedChild);
  CDovoTabWnd group;
  ASSERT_TRUE(group.Create(3, CRect(0, 0, 100, 30), m_frame, 77));
  child->m_pTabGroupWnd = &group;
  for (const BOOL captured : {TRUE, FALSE}) {
    SCOPED_TRACE(captured ? "captured" : "not captured");
    if (captured) {
      group.SetCapture();
    } else {
      ::ReleaseCapture();
    }
    MSG escape = {child->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    child->PreTranslateMessage(&escape);
    MSG cancel;
    EXPECT_EQ(::PeekMessageW(&cancel, group.GetSafeHwnd(), WM_CANCELMODE, WM_CANCELMODE, PM_REMOVE) != FALSE, captured);
  }
  child->m_pTabGroupWnd = nullptr;
  group.DestroyWindow();
}

// While a library menu is open the keys are its own: the child neither
// translates them nor ends a tab drag with Escape.
TEST_F(MDIChildWndTest, AnOpenLibraryMenuKeepsTheKeysFromTheChild) {
  CDovoMDIChildWnd* child = Open(kTabbedChild);
  CDovoTabWnd group;
  ASSERT_TRUE(group.Create(3, CRect(0, 0, 100, 30), m_frame, 77));
  child->m_pTabGroupWnd = &group;
  CDovoPopupMenu menu;
  auto item = std::make_unique<CDovoToolbarMenuButton>();
  item->m_rect = CRect(0, 0, 30, 20);
  menu.GetMenuBar()->AddItem(std::move(item));
  ASSERT_TRUE(menu.Create(nullptr, 300, 300, nullptr));
  CDovoPopupMenu::SetActiveMenu(&menu);
  group.SetCapture();
  MSG escape = {child->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
  EXPECT_FALSE(child->PreTranslateMessage(&escape));
  MSG cancel;
  EXPECT_FALSE(::PeekMessageW(&cancel, group.GetSafeHwnd(), WM_CANCELMODE, WM_CANCELMODE, PM_REMOVE));
  ::ReleaseCapture();
  CDovoPopupMenu::SetActiveMenu(nullptr);
  menu.DestroyWindow();
  child->m_pTabGroupWnd = nullptr;
  group.DestroyWindow();
}

// A frame that notes the closes it is sent instead of closing.
class CloseNotingFrame : public CDovoMDIFrameWnd {
 public:
  int m_closes = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CLOSE) {
      ++m_closes;
      return 0;
    }
    return CDovoMDIFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A document window opened or closed while the frame shows its own print
// preview ends that preview first.
TEST_F(MDIChildWndTest, AChildMadeOrClosedDuringTheFramesPreviewEndsIt) {
  auto* frame = new CloseNotingFrame;  // deletes itself with its window
  ASSERT_TRUE(frame->Create(nullptr, L"Preview", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(80, 80, 480, 380)));
  const HWND frameHandle = frame->GetSafeHwnd();
  auto* child = new CDovoMDIChildWnd;  // deletes itself with its window
  ASSERT_TRUE(child->Create(nullptr, L"Inbox", kPlainChild, CRect(10, 10, 200, 150), frame));
  EXPECT_EQ(frame->m_closes, 0) << "no preview yet";
  CPrintPreviewState state;
  frame->GetDockManager()->SetPrintPreviewMode(TRUE, &state);
  auto* another = new CDovoMDIChildWnd;  // deletes itself with its window
  ASSERT_TRUE(another->Create(nullptr, L"Sent", kPlainChild, CRect(10, 10, 200, 150), frame));
  EXPECT_EQ(frame->m_closes, 1);
  child->MDIDestroy();
  EXPECT_EQ(frame->m_closes, 2);
  frame->GetDockManager()->SetPrintPreviewMode(FALSE, &state);
  ::DestroyWindow(frameHandle);
}

// With the redraw lock on, the MDI client stops drawing while a child is
// activated or closed and draws once afterwards; by default, and while the
// frame closes, it never stops.
TEST_F(MDIChildWndTest, TheRedrawLockHoldsTheClientsDrawingAroundActivationAndClosing) {
  CDovoMDIChildWnd* inbox = Open(kPlainChild);
  Open(kPlainChild);
  const struct {
    const char* what;
    BOOL noLock;
    BOOL frameClosing;
    std::vector<WPARAM> redraws;
  } cases[] = {
      {"the default", TRUE, FALSE, {}},
      {"the lock", FALSE, FALSE, {FALSE, TRUE, FALSE, TRUE}},
      {"the lock while the frame closes", FALSE, TRUE, {FALSE, TRUE}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CDovoMDIFrameWnd::m_bNoRedrawLock = c.noLock;
    m_frame->m_bClosing = c.frameClosing;
    wintest::MessageRecorder recorder;
    recorder.watch(m_frame->m_hWndMDIClient, wintest::WindowRole::parent);
    inbox->ActivateFrame();
    auto* spare = Open(kPlainChild);
    spare->MDIDestroy();
    std::vector<WPARAM> redraws;
    for (const auto& message : recorder.messages()) {
      if (message.message == WM_SETREDRAW) redraws.push_back(message.wParam);
    }
    EXPECT_EQ(redraws, c.redraws);
  }
  CDovoMDIFrameWnd::m_bNoRedrawLock = TRUE;
  m_frame->m_bClosing = FALSE;
}

// A child in print preview is the main frame's preview child until it
// leaves it, and sent to the background it ends its preview.
TEST_F(MDIChildWndTest, AChildsPreviewIsTheFramesAndEndsWhenTheChildIsDeactivated) {
  // The frame is the application's main window for the test's length.
  struct MainWindow {
    explicit MainWindow(CWnd* window) : before(AfxGetThread()->m_pMainWnd) { AfxGetThread()->m_pMainWnd = window; }
    ~MainWindow() { AfxGetThread()->m_pMainWnd = before; }
    CWnd* before;
  } main(m_frame);
  CDovoMDIChildWnd* inbox = Open(kPlainChild);
  CDovoMDIChildWnd* sent = Open(kPlainChild);
  inbox->MDIActivate();
  CPrintPreviewState state;
  inbox->OnSetPreviewMode(TRUE, &state);
  EXPECT_EQ(m_frame->m_pPrintPreviewChild, inbox);

  sent->MDIActivate();
  MSG close;
  ASSERT_TRUE(::PeekMessageW(&close, inbox->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(LOWORD(close.wParam), AFX_ID_PREVIEW_CLOSE);
  inbox->OnSetPreviewMode(FALSE, &state);
  EXPECT_EQ(m_frame->m_pPrintPreviewChild, nullptr);
}

// Activated as a frame, an ordinary child shows as asked, a tabbed one
// maximized, and a tab group's child in its group's place.
TEST_F(MDIChildWndTest, ActivatingTheFrameShowsATabbedChildMaximizedAndAGroupsChildNormal) {
  const struct {
    const char* what;
    int mode;  // 0 plain MDI, 1 MDI tabs, 2 tab groups
    DWORD style;
    bool iconic;
    bool zoomed;
  } cases[] = {
      {"an ordinary child", 0, kPlainChild, true, false},
      {"a tabbed child", 1, kTabbedChild, false, true},
      {"a tab group's child", 2, kPlainChild, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_frame->m_wndClientArea.EnableMDITabs(c.mode == 1, CDovoMDITabOptions());
    m_frame->m_wndClientArea.EnableMDITabbedGroups(c.mode == 2, CDovoMDITabOptions());
    CDovoMDIChildWnd* child = Open(c.style);
    m_frame->m_wndClientArea.UpdateTabs(FALSE);
    child->ActivateFrame(SW_SHOWMINIMIZED);
    EXPECT_TRUE(child->IsWindowVisible());
    EXPECT_EQ(child->IsIconic() != FALSE, c.iconic);
    EXPECT_EQ(child->IsZoomed() != FALSE, c.zoomed);
    child->MDIDestroy();
  }
}

}  // namespace
