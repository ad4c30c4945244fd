// The MDI frame's own message handlers, one row each: what a handler does to
// the frame's bars and floating frames.
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/QueuedLook.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/ActiveLibraryFrame.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

constexpr UINT kFloatingId = 0xE810;
const UINT kButtons[] = {0x9001, 0x9002};

// A toolbar that counts the idle updates and look changes it hears.
class CountingToolBar : public CDovoToolBar {
 public:
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override {
    m_updates++;
    CDovoToolBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_CHANGEVISUALMANAGER) m_lookChanges++;
    return CDovoToolBar::WindowProc(message, wParam, lParam);
  }
  void OnLookChanged() override {
    m_relaidOut++;
    CDovoToolBar::OnLookChanged();
  }
  int m_updates = 0;
  int m_lookChanges = 0;
  int m_relaidOut = 0;
};

// The frame with the hooks an application may override: it counts the moves
// of floating frames it is asked about and may keep them floating, and may
// give the tip of a menu's items.
class HookedMDIFrame : public CDovoMDIFrameWnd {
 public:
  BOOL OnMoveMiniFrame(CWnd* pFrame) override {
    m_movesAsked++;
    return m_keepFloating || CDovoMDIFrameWnd::OnMoveMiniFrame(pFrame);
  }
  BOOL OnGetButtonToolTip(CDovoToolbarButton* pButton, CString& strText) override {
    if (m_tip.IsEmpty()) return CDovoMDIFrameWnd::OnGetButtonToolTip(pButton, strText);
    strText = m_tip;
    return TRUE;
  }
  // Counts the commands that reach the frame's own command routing.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (nCode == CN_COMMAND && pHandlerInfo == nullptr) m_commandsRouted.push_back(nID);
    return CDovoMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
  int m_movesAsked = 0;
  BOOL m_keepFloating = FALSE;
  CString m_tip;
  std::vector<UINT> m_commandsRouted;
};

// The docking clock, moved on by the test while one of these lives.
std::clock_t g_now = 0;
std::clock_t FakeClock() { return g_now; }
struct FakeDockingClock {
  FakeDockingClock() { CDovoDockManager::m_clockSource = &FakeClock; }
  ~FakeDockingClock() { CDovoDockManager::m_clockSource = &std::clock; }
};

// A document and its view, for the windows ID_WINDOW_NEW opens on it.
class NoteDocument : public CDocument {
  DECLARE_DYNCREATE(NoteDocument)
};

IMPLEMENT_DYNCREATE(NoteDocument, CDocument)

class NoteView : public CView {
  DECLARE_DYNCREATE(NoteView)

 protected:
  void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(NoteView, CView)

// What the help mode looked like while it ran, and how often it ran.
struct HelpSeen {
  int runs = 0;
  BOOL contextHelp = FALSE;
  BOOL helpMode = FALSE;
  BOOL hook = FALSE;
  // Asked on the first run: help without a topic, as a command without
  // one gives, after the help mode ended.
  bool askAgain = false;
};

CDovoMDIFrameWnd* g_helpFrame = nullptr;
HelpSeen g_help;

// Notes the help mode's state and leaves it with Escape, or first asks for
// help without a topic, whose help mode takes the look queued again.
void LookAndLeave(wintest::QueuedLook& look) {
  g_help.runs++;
  g_help.contextHelp = g_helpFrame->m_bContextHelp;
  g_help.helpMode = g_helpFrame->m_bHelpMode;
  g_help.hook = CDovoToolBar::IsMouseHookInstalled();
  if (g_help.askAgain && g_help.runs == 1) {
    look.queue();
    g_helpFrame->ExitHelpMode();
    g_helpFrame->WinHelp(0);
    return;
  }
  ::PostMessage(g_helpFrame->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
}

// The check state an update handler gives, and whether it let routing go on.
class NotedCmdUI : public CCmdUI {
 public:
  void SetCheck(int nCheck) override { m_check = nCheck; }
  int m_check = -1;
};

// A menu bar on the frame with one title, "&File", the way an application
// builds it from its menu.
struct FileMenuBar {
  explicit FileMenuBar(CFrameWnd* frame) {
    HMENU file = ::CreatePopupMenu();
    ::AppendMenuW(file, MF_STRING, 32863, L"&Open");
    m_menu = ::CreateMenu();
    ::AppendMenuW(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    m_frame = frame;
    if (!m_bar.Create(frame)) ADD_FAILURE() << "no menu bar";
    m_bar.CreateFromMenu(m_menu, TRUE, TRUE);
    m_bar.SetWindowPos(nullptr, 0, 0, 300, 24, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  ~FileMenuBar() {
    m_bar.DestroyWindow();
    wintest::pumpPendingMessages();
    if (m_bar.GetMenu() != m_menu) ::DestroyMenu(m_menu);
  }
  LRESULT TypeInMenu(UINT character) {
    return m_frame->SendMessage(WM_MENUCHAR, MAKEWPARAM(character, MF_POPUP), reinterpret_cast<LPARAM>(m_menu));
  }
  static void CloseOpenMenu() {
    if (CDovoPopupMenu* open = CDovoPopupMenu::GetActiveMenu()) open->SendMessage(WM_CLOSE);
    wintest::pumpPendingMessages();
  }

  CFrameWnd* m_frame = nullptr;
  HMENU m_menu = nullptr;
  CDovoMenuBar m_bar;
};

// A shown MDI frame with a toolbar docked at the top (the View menu's
// toolbar) and another floating.
class MDIFrameHandlersTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDIFrameHandlersTest");
    m_frame = new HookedMDIFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 660, 480)));
    m_frameHandle = m_frame->GetSafeHwnd();
    ASSERT_TRUE(m_frame->GetDockManager()->EnableDocking(CBRS_ALIGN_ANY));
    for (CountingToolBar* bar : {&m_docked, &m_floating}) {
      const UINT id = bar == &m_docked ? ID_VIEW_TOOLBAR : kFloatingId;
      ASSERT_TRUE(bar->Create(m_frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, id));
      ASSERT_TRUE(bar->SetButtons(kButtons, 2));
      bar->EnableDocking(CBRS_ALIGN_ANY);
      m_frame->DockControlBar(bar);
    }
    ASSERT_TRUE(m_floating.FloatControlBar(CRect(300, 300, 400, 340)));
    ASSERT_NE(FloatingFrame(), nullptr);
    // What the floating toolbar holds, as a combo box button holds its combo.
    m_content = std::make_unique<wintest::TestWindow>(m_floating.GetSafeHwnd(), RECT{0, 0, 4, 4},
                                                      [this](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                                                        if (m == DOVO_WM_CHANGEVISUALMANAGER) m_contentLookChanges++;
                                                        return ::DefWindowProcW(w, m, wp, lp);
                                                      });
    m_frame->RecalcLayout();
    wintest::pumpPendingMessages();
  }
  void TearDown() override {
    m_content.reset();
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
    m_pane.reset();
  }

 public:
  CDovoMiniFrameWnd* FloatingFrame() { return m_floating.GetParentMiniFrame(); }
  BOOL FloatingShown() { return FloatingFrame() != nullptr && FloatingFrame()->IsWindowVisible(); }
  // The update handler of a View command: its check, or -2 when it let
  // routing go on to other handlers.
  int UpdateOf(UINT id) {
    NotedCmdUI state;
    state.m_nID = id;
    state.m_nIndexMax = 1;
    if (!m_frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr)) return -2;
    return state.m_check;
  }

  std::unique_ptr<CWinApp> m_ownApp;
  HookedMDIFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
  // Runs what asks for the help mode with a look at it waiting in the queue.
  void RunHelp(const std::function<void()>& ask, bool askAgain) {
    g_helpFrame = m_frame;
    g_help = {};
    g_help.askAgain = askAgain;
    wintest::QueuedLook look([&look] { LookAndLeave(look); });
    ASSERT_TRUE(look.queue());
    ask();
    g_helpFrame = nullptr;
  }
  // A document open in a child of the frame, maximized or not, and the
  // window ID_WINDOW_NEW opens on it.
  struct NewWindow {
    BOOL oldMaximized = FALSE;
    BOOL newMaximized = FALSE;
    bool differs = false;
  };
  NewWindow OpenNewWindow(BOOL maximized) {
    CWinApp* application = AfxGetApp();
    CWnd* const mainWindow = application->m_pMainWnd;
    application->m_pMainWnd = m_frame;
    CMultiDocTemplate notes(0, RUNTIME_CLASS(NoteDocument), RUNTIME_CLASS(CDovoMDIChildWnd), RUNTIME_CLASS(NoteView));
    CDocument* document = notes.OpenDocumentFile(nullptr);
    NewWindow result;
    if (document != nullptr) {
      CMDIChildWnd* old = m_frame->MDIGetActive();
      if (maximized) old->ShowWindow(SW_MAXIMIZE);
      m_frame->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
      CMDIChildWnd* created = m_frame->MDIGetActive();
      result = {old->IsZoomed(), created->IsZoomed(), created != old};
      document->OnCloseDocument();
    }
    application->m_pMainWnd = mainWindow;
    return result;
  }

  // Sends the floating toolbar's frame a move, as Windows does while its
  // caption is dragged.
  void MoveFloatingFrame() {
    CRect window;
    FloatingFrame()->GetWindowRect(window);
    FloatingFrame()->SendMessage(WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&window));
  }
  // A pane auto-hidden at the left edge, behind its strip.
  CDovoDockingControlBar* AutoHiddenPane() {
    constexpr DWORD behaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;
    CDovoDockManager& manager = *m_frame->GetDockManager();
    if (!manager.EnableAutoHideBars(CBRS_ALIGN_LEFT)) return nullptr;
    m_pane = std::make_unique<CDovoDockingControlBar>();
    if (!m_pane->Create(L"Folders", m_frame, CRect(0, 0, 150, 120), TRUE, 0x9100, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                        behaviour)) {
      return nullptr;
    }
    m_pane->EnableDocking(CBRS_ALIGN_ANY);
    if (!m_pane->DockToFrameWindow(CBRS_ALIGN_LEFT)) return nullptr;
    m_frame->RecalcLayout();
    // Without the slide's timer: the pane is behind its strip at once.
    if (m_pane->ChangeAutoHideMode(TRUE, CBRS_ALIGN_LEFT, nullptr, FALSE) == nullptr) return nullptr;
    return m_pane.get();
  }

  CountingToolBar m_docked;
  CountingToolBar m_floating;
  std::unique_ptr<wintest::TestWindow> m_content;
  int m_contentLookChanges = 0;
  // Its window goes with the frame's.
  std::unique_ptr<CDovoDockingControlBar> m_pane;
};

// Where a window lies in the frame's client area.
CRect InFrame(const CWnd& frame, const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  frame.ScreenToClient(rect);
  return rect;
}

struct HandlerRow {
  const char* handler;
  std::function<void(MDIFrameHandlersTest&)> run;
};

TEST_F(MDIFrameHandlersTest, EachHandlerDoesWhatTheFrameAsksOfIt) {
  const HandlerRow rows[] = {
      {"WM_SIZE minimized and restored: the floating toolbar hides and comes back",
       [](MDIFrameHandlersTest& t) {
         t.m_frame->ShowWindow(SW_MINIMIZE);
         EXPECT_TRUE(t.m_frame->m_bIsMinimized);
         EXPECT_FALSE(t.FloatingShown());
         t.m_frame->ShowWindow(SW_RESTORE);
         EXPECT_FALSE(t.m_frame->m_bIsMinimized);
         EXPECT_TRUE(t.FloatingShown());
       }},
      {"WM_SIZE maximized: noted, and the restore after it noted too",
       [](MDIFrameHandlersTest& t) {
         t.m_frame->ShowWindow(SW_MAXIMIZE);
         EXPECT_TRUE(t.m_frame->m_bWasMaximized);
         t.m_frame->ShowWindow(SW_RESTORE);
         EXPECT_FALSE(t.m_frame->m_bWasMaximized);
       }},
      {"WM_SIZE while closing: only the base runs, the floating toolbar stays",
       [](MDIFrameHandlersTest& t) {
         t.m_frame->m_bClosing = TRUE;
         t.m_frame->SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
         EXPECT_FALSE(t.m_frame->m_bIsMinimized);
         EXPECT_TRUE(t.FloatingShown());
         t.m_frame->m_bClosing = FALSE;
       }},
      {"WM_SIZE while closing: the caption keeps its region and buttons; open, they follow the new size",
       [](MDIFrameHandlersTest& t) {
         wintest::RecordingLook look;
         look.m_ownerDrawCaption = TRUE;
         for (const BOOL closing : {TRUE, FALSE}) {
           SCOPED_TRACE(closing ? "closing" : "open");
           t.m_frame->m_bClosing = closing;
           look.clear();
           t.m_frame->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(590, 410));
           EXPECT_EQ(look.count("OnSetWindowRegion") != 0, !closing);
           EXPECT_EQ(look.count("OnLayoutCaptionButtons") != 0, !closing);
         }
       }},
      {"WM_ACTIVATEAPP: the floating toolbar hides with the application and comes back",
       [](MDIFrameHandlersTest& t) {
         t.m_frame->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
         EXPECT_FALSE(t.FloatingShown());
         t.m_frame->SendMessage(WM_ACTIVATEAPP, TRUE, 0);
         EXPECT_TRUE(t.FloatingShown());
       }},
      {"WM_IDLEUPDATECMDUI: the floating frames update their bars",
       [](MDIFrameHandlersTest& t) {
         const int before = t.m_floating.m_updates;
         EXPECT_EQ(t.m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0), 0);
         EXPECT_GT(t.m_floating.m_updates, before);
       }},
      {"ZURE_CHANGEVISUALMANAGER: the docked bars and what the floating bar holds hear of the new look",
       [](MDIFrameHandlersTest& t) {
         const int docked = t.m_docked.m_lookChanges;
         const int content = t.m_contentLookChanges;
         EXPECT_EQ(t.m_frame->SendMessage(DOVO_WM_CHANGEVISUALMANAGER), 0);
         EXPECT_GT(t.m_docked.m_lookChanges, docked);
         EXPECT_EQ(t.m_contentLookChanges, content + 1) << "through the floating frame, once";
       }},
      {"WM_CREATE: the frame is one of the library's frames, which a look switch reaches, floating bars too",
       [](MDIFrameHandlersTest& t) {
         EXPECT_NE(CDovoFrameWnd::GetFrameList().Find(t.m_frame), nullptr);
         const int docked = t.m_docked.m_lookChanges;
         const int content = t.m_contentLookChanges;
         const int relaidOut = t.m_floating.m_relaidOut;
         CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager));
         EXPECT_GT(t.m_docked.m_lookChanges, docked);
         EXPECT_GT(t.m_contentLookChanges, content);
         EXPECT_GT(t.m_floating.m_relaidOut, relaidOut) << "a toolbar takes a new look through its own step";
       }},
      {"WM_EXITSIZEMOVE: the frame lays out what moved under it",
       [](MDIFrameHandlersTest& t) {
         const auto placed = [&t] {
           CRect client;
           t.m_frame->m_wndClientArea.GetWindowRect(client);
           t.m_frame->ScreenToClient(client);
           return client;
         };
         const CRect laidOut = placed();
         // Moved behind the layout's back, as a drag of the frame's border may leave it.
         t.m_frame->m_wndClientArea.SetWindowPos(nullptr, 5, 5, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE);
         EXPECT_EQ(t.m_frame->SendMessage(WM_EXITSIZEMOVE), 0);
         EXPECT_EQ(placed(), laidOut);
       }},
      {"WM_POWERBROADCAST: only a resume makes the library read the system again",
       [](MDIFrameHandlersTest& t) {
         const HICON system = ::LoadIconW(nullptr, IDI_APPLICATION);
         const struct {
           WPARAM event;
           HICON read;
         } cases[] = {{PBT_APMSUSPEND, nullptr}, {PBT_APMPOWERSTATUSCHANGE, nullptr}, {PBT_APMRESUMESUSPEND, system}};
         for (const auto& c : cases) {
           SCOPED_TRACE(c.event);
           dovoGlobalData.m_iconApplication = nullptr;
           t.m_frame->SendMessage(WM_POWERBROADCAST, c.event, 0);
           EXPECT_EQ(dovoGlobalData.m_iconApplication, c.read);
         }
         dovoGlobalData.m_iconApplication = system;
       }},
      {"ID_CONTEXT_HELP: the help mode runs with the toolbars' hook and ends without it",
       [](MDIFrameHandlersTest& t) {
         t.RunHelp([&t] { t.m_frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP); }, false);
         EXPECT_EQ(g_help.runs, 1);
         EXPECT_TRUE(g_help.contextHelp);
         EXPECT_TRUE(g_help.helpMode);
         EXPECT_TRUE(g_help.hook) << "the toolbars track the mouse while the frame holds it";
         EXPECT_FALSE(t.m_frame->m_bContextHelp);
         EXPECT_FALSE(t.m_frame->m_bHelpMode);
         EXPECT_FALSE(CDovoToolBar::IsMouseHookInstalled());
       }},
      {"WinHelp without a topic while the help mode runs: the help mode starts again",
       [](MDIFrameHandlersTest& t) {
         t.RunHelp([&t] { t.m_frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP); }, true);
         EXPECT_EQ(g_help.runs, 2);
         EXPECT_TRUE(g_help.helpMode) << "the second run is a help mode of its own";
         EXPECT_TRUE(g_help.hook);
         EXPECT_FALSE(t.m_frame->m_bContextHelp);
         EXPECT_FALSE(CDovoToolBar::IsMouseHookInstalled());
       }},
      {"ID_WINDOW_NEW: the new window of the document is maximized when the active one was",
       [](MDIFrameHandlersTest& t) {
         for (const BOOL maximized : {TRUE, FALSE}) {
           SCOPED_TRACE(maximized ? "maximized" : "restored");
           const NewWindow opened = t.OpenNewWindow(maximized);
           EXPECT_TRUE(opened.differs);
           EXPECT_EQ(opened.newMaximized, maximized);
           EXPECT_FALSE(opened.oldMaximized && opened.newMaximized) << "only the active child is maximized";
         }
       }},
      {"DIDAZARADU_CREATE and DIDAZARADU_DELETE: a user toolbar is made floating and goes again",
       [](MDIFrameHandlersTest& t) {
         t.m_frame->m_Impl.SetUserToolbarRange(0xE830, 0xE832, L"UserToolbars");
         auto* bar = reinterpret_cast<CDovoToolBar*>(
             t.m_frame->SendMessage(DOVO_WM_CREATE, 0, reinterpret_cast<LPARAM>(L"Mailboxes")));
         ASSERT_NE(bar, nullptr);
         EXPECT_EQ(bar->GetDlgCtrlID(), 0xE830);
         EXPECT_NE(bar->GetParentMiniFrame(), nullptr) << "it floats";
         EXPECT_EQ(t.m_frame->m_Impl.m_listUserDefinedToolbars.GetCount(), 1);
         EXPECT_TRUE(t.m_frame->SendMessage(DOVO_WM_DELETE, 0, reinterpret_cast<LPARAM>(bar)));
         EXPECT_TRUE(t.m_frame->m_Impl.m_listUserDefinedToolbars.IsEmpty());
       }},
      {"WM_MENUCHAR: a title of the menu bar takes its letter and the menu loop is done; another is the system's",
       [](MDIFrameHandlersTest& t) {
         FileMenuBar file(t.m_frame);
         const struct {
           UINT character;
           BOOL taken;
         } cases[] = {{'f', TRUE}, {'F', TRUE}, {'q', FALSE}};
         for (const auto& c : cases) {
           SCOPED_TRACE(c.character);
           EXPECT_EQ(file.TypeInMenu(c.character) == MAKELRESULT(2, 0xFFFF), c.taken);
           EXPECT_EQ(file.m_bar.GetDroppedDownMenu() != nullptr, c.taken);
           FileMenuBar::CloseOpenMenu();
         }
       }},
      {"WM_ACTIVATE: the frame becomes the active one, paints at once when clicked, lets the menu bar go when "
       "deactivated and gives an open backstage view the focus back",
       [](MDIFrameHandlersTest& t) {
         FileMenuBar file(t.m_frame);
         t.m_frame->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
         EXPECT_EQ(ActiveLibraryFrame::Get(), nullptr);
         const struct {
           const char* what;
           WORD state;
           BOOL painted;
         } activations[] = {{"by a click", WA_CLICKACTIVE, TRUE}, {"otherwise", WA_ACTIVE, FALSE}};
         for (const auto& a : activations) {
           SCOPED_TRACE(a.what);
           t.m_frame->UpdateWindow();
           t.m_frame->Invalidate();
           t.m_frame->SendMessage(WM_ACTIVATE, MAKEWPARAM(a.state, 0), 0);
           EXPECT_EQ(::GetUpdateRect(t.m_frameHandle, nullptr, FALSE) == FALSE, a.painted);
           EXPECT_EQ(ActiveLibraryFrame::Get(), t.m_frame) << "a toolbar control's keys hand the focus back to it";
         }
         ASSERT_EQ(file.TypeInMenu('f'), MAKELRESULT(2, 0xFFFF));
         ASSERT_EQ(file.m_bar.m_iHighlighted, 0);
         t.m_frame->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
         EXPECT_EQ(file.m_bar.m_iHighlighted, -1);
         EXPECT_EQ(ActiveLibraryFrame::Get(), nullptr);
         FileMenuBar::CloseOpenMenu();
         CDovoRibbonBackstageView backstage;
         CRect client;
         t.m_frame->GetClientRect(client);
         ASSERT_TRUE(backstage.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, client, t.m_frame, 0));
         t.m_frame->m_Impl.m_pBackstageView = &backstage;
         t.m_frame->SetFocus();
         t.m_frame->SendMessage(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
         EXPECT_EQ(::GetFocus(), backstage.GetSafeHwnd()) << "an open backstage view takes the focus back";
         t.m_frame->m_Impl.m_pBackstageView = nullptr;
       }},
      {"WM_WINDOWPOSCHANGED: the menu bar shows the active child's buttons while it is maximized, and only then",
       [](MDIFrameHandlersTest& t) {
         auto* child = new CDovoMDIChildWnd;  // deletes itself with its window
         ASSERT_TRUE(child->Create(nullptr, L"Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   CFrameWnd::rectDefault, t.m_frame));
         for (const BOOL maximized : {TRUE, FALSE}) {
           SCOPED_TRACE(maximized ? "maximized" : "restored");
           maximized ? child->MDIMaximize() : child->MDIRestore();
           // Made now and set the other way, the bar has only the frame to set it right.
           FileMenuBar file(t.m_frame);
           file.m_bar.SetMaximizeMode(!maximized, child);
           ASSERT_EQ(file.m_bar.IsMaximizeMode(), !maximized);
           CRect frame;
           t.m_frame->GetWindowRect(frame);
           t.m_frame->SetWindowPos(nullptr, frame.left + 8, frame.top, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
           EXPECT_EQ(file.m_bar.IsMaximizeMode(), maximized);
         }
         child->DestroyWindow();
       }},
      {"OnCommand from a shortcut: a user tool that does not start leaves the command to the frame",
       [](MDIFrameHandlersTest& t) {
         CDovoUserToolsManager tools(0x9200, 0x9201, 0x9203);
         // A tool with no program to start.
         const UINT tool = tools.CreateNewTool()->m_commandId;
         const struct {
           const char* what;
           UINT command;
         } cases[] = {{"a tool that does not start", tool}, {"a command of no tool", tool + 1}};
         for (const auto& c : cases) {
           SCOPED_TRACE(c.what);
           t.m_frame->m_commandsRouted.clear();
           t.m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(c.command, 1), 0);
           EXPECT_EQ(t.m_frame->m_commandsRouted, std::vector<UINT>{c.command});
         }
       }},
      {"DIDAZARADU_POPUPMENU: a toolbar may show its own menu",
       [](MDIFrameHandlersTest& t) { EXPECT_TRUE(t.m_frame->SendMessage(DOVO_WM_POPUPMENU)); }},
      {"ID_VIEW_TOOLBAR: hides the shown bar of its id and shows it again, the update checks it",
       [](MDIFrameHandlersTest& t) {
         EXPECT_EQ(t.UpdateOf(ID_VIEW_TOOLBAR), 1);
         t.m_frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
         EXPECT_FALSE(t.m_docked.IsWindowVisible());
         EXPECT_EQ(t.UpdateOf(ID_VIEW_TOOLBAR), 0);
         t.m_frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
         EXPECT_TRUE(t.m_docked.IsWindowVisible());
       }},
      {"ID_VIEW_REBAR without such a bar: the update routes on and the command is not taken",
       [](MDIFrameHandlersTest& t) {
         EXPECT_EQ(t.UpdateOf(ID_VIEW_REBAR), -2);
         EXPECT_FALSE(t.m_frame->OnCmdMsg(ID_VIEW_REBAR, CN_COMMAND, nullptr, nullptr));
       }},
      {"NegotiateBorderSpace: the border left is what the docked bars leave",
       [](MDIFrameHandlersTest& t) {
         CRect border;
         EXPECT_TRUE(t.m_frame->NegotiateBorderSpace(CFrameWnd::borderGet, border));
         CRect docked;
         t.m_docked.GetWindowRect(docked);
         t.m_frame->ScreenToClient(docked);
         EXPECT_EQ(border.top, docked.bottom);
         EXPECT_TRUE(t.m_frame->NegotiateBorderSpace(CFrameWnd::borderRequest, border));
       }},
      {"ControlBarFromPoint and IsPointNearDockSite: the frame answers as its dock manager",
       [](MDIFrameHandlersTest& t) {
         CDovoDockManager& manager = *t.m_frame->GetDockManager();
         CRect docked;
         t.m_docked.GetWindowRect(docked);
         CDovoBaseControlBar* const under = t.m_frame->ControlBarFromPoint(docked.CenterPoint(), 0, true, nullptr);
         EXPECT_NE(under, nullptr) << "the docked toolbar's site";
         EXPECT_EQ(under, manager.ControlBarFromPoint(docked.CenterPoint(), 0, true, nullptr));
         CRect client;
         t.m_frame->GetClientRect(client);
         manager.m_rectOuterEdgeBounds = client;
         const DWORD enabled = manager.m_dwEnabledDockingAlignment;
         manager.m_dwEnabledDockingAlignment = CBRS_ALIGN_ANY;
         CPoint top(client.CenterPoint().x, -10);
         t.m_frame->ClientToScreen(&top);
         DWORD alignment = 0;
         BOOL outer = FALSE;
         EXPECT_TRUE(t.m_frame->IsPointNearDockSite(top, alignment, outer));
         EXPECT_EQ(alignment, static_cast<DWORD>(CBRS_ALIGN_TOP));
         EXPECT_TRUE(outer);
         top.y += 200;
         EXPECT_FALSE(t.m_frame->IsPointNearDockSite(top, alignment, outer));
         manager.m_rectOuterEdgeBounds.SetRectEmpty();
         manager.m_dwEnabledDockingAlignment = enabled;
       }},
      {"AddControlBar: a ribbon status bar is made, docked at the bottom and known as the frame's",
       [](MDIFrameHandlersTest& t) {
         auto* status = new CDovoRibbonStatusBar;
         ASSERT_TRUE(status->Create(t.m_frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR));
         EXPECT_EQ(t.m_frame->GetControlBar(AFX_IDW_STATUS_BAR), status);
         EXPECT_EQ(t.m_frame->m_Impl.m_pRibbonStatusBar, status);
         t.m_frame->RecalcLayout();
         CRect client;
         t.m_frame->GetClientRect(client);
         CRect bar;
         status->GetWindowRect(bar);
         t.m_frame->ScreenToClient(bar);
         EXPECT_EQ(bar.bottom, client.bottom);
         EXPECT_GT(bar.Height(), 0);
         t.m_frame->RemoveControlBarFromDockManager(status, FALSE);
         status->DestroyWindow();
         delete status;
       }},
      {"OnGetButtonToolTip: a menu item's tip is the frame's when it gives one, else the command names it",
       [](MDIFrameHandlersTest& t) {
         FileMenuBar file(t.m_frame);
         ASSERT_EQ(file.TypeInMenu('f'), MAKELRESULT(2, 0xFFFF));
         CDovoToolbarMenuButton* title = file.m_bar.GetDroppedDownMenu();
         ASSERT_TRUE(title != nullptr && title->m_pPopupMenu != nullptr);
         const CDovoPopupMenuBar& items = *title->m_pPopupMenu->GetMenuBar();
         const CPoint open = items.GetButton(0)->m_rect.CenterPoint();
         const wchar_t* const frameTip = L"Opens a mailbox";
         // The frame's tip names the item by its index, the command's by the command.
         const struct {
           const wchar_t* frameTip;
           INT_PTR result;
         } cases[] = {{frameTip, 0}, {L"", 32863}};
         for (const auto& c : cases) {
           SCOPED_TRACE(c.result);
           t.m_frame->m_tip = c.frameTip;
           TOOLINFO info = {};
           info.cbSize = sizeof(info);
           EXPECT_EQ(items.OnToolHitTest(open, &info), c.result);
           CString shown;
           if (info.lpszText != nullptr && info.lpszText != LPSTR_TEXTCALLBACK) {
             shown = info.lpszText;
             free(info.lpszText);
           }
           EXPECT_EQ(shown == frameTip, c.frameTip == frameTip) << CStringA(shown).GetString();
         }
         t.m_frame->m_tip.Empty();
         FileMenuBar::CloseOpenMenu();
       }},
      {"OnMoveMiniFrame: a floating toolbar resting over the top dock site docks there when the frame lets it",
       [](MDIFrameHandlersTest& t) {
         wintest::InputSeam seam;
         ASSERT_TRUE(seam.installed());
         CRect site;
         t.m_docked.GetParentDockBar()->GetWindowRect(site);
         seam.setCursorPos(CPoint(site.right - 20, site.CenterPoint().y));
         const FakeDockingClock clock;
         for (const BOOL keepFloating : {TRUE, FALSE}) {
           SCOPED_TRACE(keepFloating ? "the frame keeps it floating" : "the frame asks its dock manager");
           ASSERT_NE(t.FloatingFrame(), nullptr);
           t.m_frame->m_keepFloating = keepFloating;
           t.m_frame->m_movesAsked = 0;
           // The first move over the site starts the wait, the one after it docks.
           t.MoveFloatingFrame();
           g_now += CDovoDockManager::kToolbarDockDelay;
           t.MoveFloatingFrame();
           EXPECT_EQ(t.m_frame->m_movesAsked, 2);
           EXPECT_EQ(t.m_floating.GetParentDockBar() == t.m_docked.GetParentDockBar(), !keepFloating);
         }
         t.m_frame->m_keepFloating = FALSE;
       }},
      {"WM_EXITSIZEMOVE: a pane behind its auto-hide strip goes back to the frame's edge",
       [](MDIFrameHandlersTest& t) {
         CDovoDockingControlBar* pane = t.AutoHiddenPane();
         ASSERT_NE(pane, nullptr);
         CDovoSlider* slider = pane->GetDefaultSlider();
         ASSERT_NE(slider, nullptr);
         ASSERT_FALSE(pane->IsWindowVisible());
         // Left where the frame's old edges were.
         const CRect before = InFrame(*t.m_frame, *slider);
         slider->SetWindowPos(nullptr, before.left + 40, before.top + 30, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
         EXPECT_EQ(t.m_frame->SendMessage(WM_EXITSIZEMOVE), 0);
         const CRect& edges = t.m_frame->GetDockManager()->m_rectOuterEdgeBounds;
         const CRect after = InFrame(*t.m_frame, *slider);
         EXPECT_EQ(after.left, edges.left);
         EXPECT_EQ(after.top, edges.top);
         EXPECT_EQ(after.bottom, edges.bottom);
         pane->ChangeAutoHideMode(FALSE, CBRS_ALIGN_LEFT, nullptr, FALSE);
       }},
  };
  for (const HandlerRow& row : rows) {
    SCOPED_TRACE(row.handler);
    row.run(*this);
    wintest::pumpPendingMessages();
  }
  CDovoVisualManager::SetDefaultManager(nullptr);
}

// The last handler: the frame's windows go, the floating frames after the
// docked bars, and the frame leaves the library's frames.
TEST_F(MDIFrameHandlersTest, WMDestroyTakesTheBarsAndFloatingFramesAndLeavesTheFrameList) {
  const HWND floatingFrame = FloatingFrame()->GetSafeHwnd();
  CFrameWnd* const listed = m_frame;
  ::DestroyWindow(m_frameHandle);
  EXPECT_FALSE(::IsWindow(floatingFrame));
  EXPECT_EQ(m_docked.GetSafeHwnd(), nullptr);
  EXPECT_EQ(CDovoFrameWnd::GetFrameList().Find(listed), nullptr);
}

}  // namespace
