#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using Log = std::vector<std::string>;

// A document frame, MFC's or the library's, that notes the preview's close
// command and its own close by the system command.
template <class Frame>
class NotingChild : public Frame {
 public:
  explicit NotingChild(Log& log, std::string previewClosed = "preview closed")
      : m_log(log), m_previewClosed(std::move(previewClosed)) {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && LOWORD(wParam) == AFX_ID_PREVIEW_CLOSE) m_log.push_back(m_previewClosed);
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
      m_log.push_back("child closed");
      return 0;
    }
    return Frame::WindowProc(message, wParam, lParam);
  }
  Log& m_log;
  std::string m_previewClosed;
};

// A shown MDI frame of the library with one open child.
class MDIFrameWndTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDIFrameWndTest");
    m_frame = new CDovoMDIFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 560, 420)));
    m_frameHandle = m_frame->GetSafeHwnd();
    m_child = new NotingChild<CMDIChildWnd>(m_log);
    ASSERT_TRUE(m_child->Create(nullptr, L"Mailbox", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                CFrameWnd::rectDefault, m_frame));
    m_child->MDIActivate();
  }
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
    for (HMENU menu : m_menus) {
      if (::IsMenu(menu)) ::DestroyMenu(menu);
    }
  }
  // A menu bar of one popup whose Window popup the MDI client may fill.
  HMENU MakeMenu(const wchar_t* popupText) {
    HMENU popup = ::CreatePopupMenu();
    ::AppendMenuW(popup, MF_STRING, ID_WINDOW_CASCADE, L"&Cascade");
    HMENU menu = ::CreateMenu();
    ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), popupText);
    m_menus.push_back(menu);
    return menu;
  }

  std::unique_ptr<CWinApp> m_ownApp;
  CDovoMDIFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
  Log m_log;
  NotingChild<CMDIChildWnd>* m_child = nullptr;  // deletes itself with its window
  CDovoMenuBar m_bar;
  std::vector<HMENU> m_menus;
};

TEST_F(MDIFrameWndTest, ACloseDuringAChildsPrintPreviewEndsOnlyThePreview) {
  m_frame->m_pPrintPreviewChild = m_child;
  m_frame->SendMessage(WM_CLOSE);
  EXPECT_EQ(m_log, Log{"preview closed"});
  ASSERT_TRUE(::IsWindow(m_frameHandle));
  EXPECT_EQ(m_frame->m_pPrintPreviewChild, nullptr);
  EXPECT_FALSE(m_frame->m_bClosing);

  ::SendMessageW(m_frameHandle, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindow(m_frameHandle)) << "the next close closes the frame";
}

// The frame ends a preview only in its active child, and only when that
// child is one of the library's: the close command reaches it at once.
TEST_F(MDIFrameWndTest, ClosingThePreviewChildEndsOnlyTheActiveLibraryChildsPreview) {
  auto* inbox = new NotingChild<CDovoMDIChildWnd>(m_log, "inbox's preview closed");  // deletes itself with its window
  auto* sent = new NotingChild<CDovoMDIChildWnd>(m_log, "sent's preview closed");    // deletes itself with its window
  for (CMDIChildWnd* child : {static_cast<CMDIChildWnd*>(inbox), static_cast<CMDIChildWnd*>(sent)}) {
    ASSERT_TRUE(child->Create(nullptr, L"Folder", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                              m_frame));
  }
  const struct {
    const char* what;
    CMDIChildWnd* active;
    CMDIChildWnd* inPreview;
    Log closed;
  } cases[] = {
      {"the active child in preview", inbox, inbox, {"inbox's preview closed"}},
      {"no child in preview", inbox, nullptr, {}},
      {"a child in preview behind the active one", inbox, sent, {}},
      {"an active child in preview that is not the library's", m_child, m_child, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.active->MDIActivate();
    ASSERT_EQ(m_frame->MDIGetActive(), c.active);
    m_frame->m_pPrintPreviewChild = c.inPreview;
    m_log.clear();
    m_frame->ClosePrintPreviewChild();
    EXPECT_EQ(m_log, c.closed);
    // Left in preview, the child would end its preview itself once the next row activates another.
    m_frame->m_pPrintPreviewChild = nullptr;
  }
}

// A menu the MDI client is given for the frame goes to the menu bar while
// the frame has one, and only then.
TEST_F(MDIFrameWndTest, AnMdiMenuReachesTheWindowsMenuBarOnlyWithoutTheLibrarysMenuBar) {
  for (const BOOL withBar : {TRUE, FALSE}) {
    SCOPED_TRACE(withBar ? "with the menu bar" : "without a menu bar");
    if (withBar) {
      ASSERT_TRUE(m_bar.Create(m_frame));
    }
    if (!withBar) m_bar.DestroyWindow();
    const HMENU menu = MakeMenu(withBar ? L"&Mail" : L"&Post");
    const HMENU windowPopup = ::GetSubMenu(menu, 0);
    ::SendMessageW(m_frame->m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                   reinterpret_cast<LPARAM>(windowPopup));
    EXPECT_EQ(::GetMenu(m_frameHandle), withBar ? nullptr : menu);
    if (withBar) {
      EXPECT_EQ(m_bar.GetMenu(), menu);
    }
  }
}

// The menu bar's Window popup is the one the frame copies the children
// from, again after every refresh of the MDI client's list.
TEST_F(MDIFrameWndTest, ARefreshOfTheWindowMenuFindsTheMenuBarsWindowPopup) {
  ASSERT_TRUE(m_bar.Create(m_frame));
  const HMENU menu = MakeMenu(L"&Mail");
  ::SendMessageW(m_frame->m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                 reinterpret_cast<LPARAM>(::GetSubMenu(menu, 0)));
  ASSERT_EQ(m_bar.GetMenu(), menu);
  m_frame->m_hmenuWindow = nullptr;
  ::SendMessageW(m_frame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
  EXPECT_EQ(m_frame->m_hmenuWindow, ::GetSubMenu(menu, 0));
}

// Ctrl+F4 while a window holds the mouse (a tab being dragged) ends its
// capture before the MDI client closes the active child.
TEST_F(MDIFrameWndTest, CtrlF4EndsTheCaptureBeforeClosingTheActiveChild) {
  wintest::TestWindow holder(m_frameHandle, RECT{0, 0, 20, 20}, [this](HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_CANCELMODE) {
      m_log.push_back("capture cancelled");
      ::ReleaseCapture();
    }
    return ::DefWindowProcW(w, m, wp, lp);
  });
  BYTE keys[256] = {};
  ASSERT_TRUE(::GetKeyboardState(keys));
  BYTE pressed[256];
  std::copy(std::begin(keys), std::end(keys), std::begin(pressed));
  pressed[VK_CONTROL] = 0x80;
  ::SetKeyboardState(pressed);
  for (const BOOL captured : {FALSE, TRUE}) {
    SCOPED_TRACE(captured ? "while a window holds the mouse" : "with nothing holding the mouse");
    m_log.clear();
    if (captured) ::SetCapture(holder.handle());
    MSG msg{m_child->GetSafeHwnd(), WM_KEYDOWN, VK_F4, 0, 0, {0, 0}};
    EXPECT_TRUE(m_frame->PreTranslateMessage(&msg));
    const Log expected = captured ? Log{"capture cancelled", "child closed"} : Log{"child closed"};
    EXPECT_EQ(m_log, expected);
  }
  ::SetKeyboardState(keys);
  ::ReleaseCapture();
}

// The frame's client mode is the client area's: MDI tabs, tab groups or
// neither, whichever was switched on last.
TEST_F(MDIFrameWndTest, TheClientModeFollowsTheClientAreasTabbedModes) {
  const struct {
    const char* what;
    BOOL tabs;
    BOOL groups;
    int mode;
  } cases[] = {
      {"MDI tabs", TRUE, FALSE, 1},
      {"tab groups", FALSE, TRUE, 2},
      {"plain MDI", FALSE, FALSE, 0},
      {"tab groups after tabs", TRUE, TRUE, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m_frame->m_wndClientArea.EnableMDITabs(c.tabs, CDovoMDITabOptions());
    if (c.groups || m_frame->m_wndClientArea.IsMDITabbedGroup()) {
      m_frame->m_wndClientArea.EnableMDITabbedGroups(c.groups, CDovoMDITabOptions());
    }
    int mode = -1;
    EXPECT_EQ(m_frame->GetMDIClientMode(&mode) != FALSE, c.mode != 0);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(m_frame->GetMDIClientMode(nullptr) != FALSE, c.mode != 0);
  }
}

// The frame hides its bars and shows exactly those again; hidden twice, or
// shown with nothing hidden, it answers FALSE and changes nothing.
TEST_F(MDIFrameWndTest, TheBarsHideAndComeBackExactlyAsTheyWere) {
  CDovoToolBar shown;
  CDovoToolBar hidden;
  ASSERT_TRUE(shown.Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE811));
  ASSERT_TRUE(hidden.Create(m_frame, WS_CHILD | CBRS_TOP, 0xE812));
  m_frame->GetDockManager()->AddControlBar(&shown);
  m_frame->GetDockManager()->AddControlBar(&hidden);
  m_frame->RecalcLayout();
  EXPECT_FALSE(m_frame->ShowControlBars(TRUE)) << "nothing hidden yet";

  EXPECT_TRUE(m_frame->ShowControlBars(FALSE));
  EXPECT_FALSE(shown.IsWindowVisible());
  EXPECT_FALSE(m_frame->ShowControlBars(FALSE)) << "hidden already";
  hidden.ShowControlBar(TRUE, FALSE, FALSE);
  hidden.ShowControlBar(FALSE, FALSE, FALSE);

  EXPECT_TRUE(m_frame->ShowControlBars(TRUE));
  EXPECT_TRUE(shown.IsWindowVisible());
  EXPECT_FALSE(hidden.IsWindowVisible()) << "it was hidden before";
  EXPECT_FALSE(m_frame->ShowControlBars(TRUE));
  shown.DestroyWindow();
  hidden.DestroyWindow();
}

// The bar's Window menu gets the MDI client's list after a separator, and the
// frame is sent WM_MDIREFRESHMENU as it copies it; a window-manager command takes the place of "More Windows...", or
// stands at the end in any case when it is to show always.
TEST_F(MDIFrameWndTest, TheWindowMenuListsTheChildrenAndTheWindowManagerInPlaceOfMoreWindows) {
  constexpr UINT kManager = 0xE900;
  constexpr UINT kFirstChild = AFX_IDM_FIRST_MDICHILD;
  constexpr UINT kMoreWindows = AFX_IDM_FIRST_MDICHILD + 9;
  constexpr UINT kSeparator = 0;
  const struct {
    const char* what;
    UINT manager;
    BOOL always;
    BOOL moreWindows;
    BOOL personalized;
    std::vector<UINT> items;
  } cases[] = {
      {"no window manager", 0, FALSE, TRUE, FALSE, {ID_WINDOW_CASCADE, kSeparator, kFirstChild, kMoreWindows}},
      {"the manager for More Windows",
       kManager,
       FALSE,
       TRUE,
       FALSE,
       {ID_WINDOW_CASCADE, kSeparator, kFirstChild, kManager}},
      {"every child listed: no manager", kManager, FALSE, FALSE, FALSE, {ID_WINDOW_CASCADE, kSeparator, kFirstChild}},
      {"the manager always", kManager, TRUE, FALSE, FALSE, {ID_WINDOW_CASCADE, kSeparator, kFirstChild, kManager}},
      {"personalized menus keep it",
       kManager,
       FALSE,
       TRUE,
       TRUE,
       {ID_WINDOW_CASCADE, kSeparator, kFirstChild, kManager}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HMENU windowPopup = ::CreatePopupMenu();
    ::AppendMenuW(windowPopup, MF_STRING, ID_WINDOW_CASCADE, L"&Cascade");
    ::AppendMenuW(windowPopup, MF_STRING | MF_CHECKED, kFirstChild, L"&1 Mailbox");
    if (c.moreWindows) ::AppendMenuW(windowPopup, MF_STRING, kMoreWindows, L"&More Windows...");
    m_frame->m_hmenuWindow = windowPopup;
    m_frame->m_uiWindowsDlgMenuId = c.manager;
    m_frame->m_strWindowsDlgMenuText = L"&Windows...";
    m_frame->m_bShowWindowsDlgAlways = c.always;
    if (c.personalized) CDovoToolBar::m_basicCommands.AddTail(ID_WINDOW_CASCADE);

    CDovoPopupMenu popup;
    popup.InsertItem(CDovoToolbarMenuButton(ID_WINDOW_CASCADE, nullptr, -1, L"&Cascade"));
    wintest::MessageRecorder recorder;
    recorder.watch(m_frame->GetSafeHwnd(), wintest::WindowRole::parent);
    EXPECT_TRUE(m_frame->ShowPopupMenu(&popup));
    int refreshes = 0;
    for (const auto& message : recorder.messages()) refreshes += message.message == WM_MDIREFRESHMENU ? 1 : 0;
    EXPECT_EQ(refreshes, 1) << "the frame hears the list is copied, once";
    std::vector<UINT> items;
    for (int i = 0; i < popup.GetMenuItemCount(); i++) {
      const CDovoToolbarMenuButton* item = popup.GetMenuItem(i);
      items.push_back((item->m_nStyle & TBBS_SEPARATOR) != 0 ? kSeparator : item->m_nID);
      if (item->m_nID == kFirstChild) {
        EXPECT_NE(item->m_nStyle & TBBS_CHECKED, 0u) << "the active child keeps its check";
      }
      if (item->m_nID == kManager) {
        EXPECT_EQ(std::wstring(item->m_strText.GetString()), L"&Windows...");
      }
    }
    EXPECT_EQ(items, c.items);
    if (c.personalized) {
      EXPECT_TRUE(CDovoToolBar::IsBasicCommand(kManager));
      CDovoToolBar::m_basicCommands.RemoveAll();
    }
    EXPECT_FALSE(CDovoToolBar::IsBasicCommand(kManager));
    m_frame->m_hmenuWindow = nullptr;
    ::DestroyMenu(windowPopup);
  }
}

}  // namespace
