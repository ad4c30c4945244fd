// The MDI frame's own message handlers, one row each: what a handler does to
// the frame's bars and floating frames.
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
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
  int m_updates = 0;
  int m_lookChanges = 0;
};

// The check state an update handler gives, and whether it let routing go on.
class NotedCmdUI : public CCmdUI {
 public:
  void SetCheck(int nCheck) override { m_check = nCheck; }
  int m_check = -1;
};

// A shown MDI frame with a toolbar docked at the top (the View menu's
// toolbar) and another floating.
class MDIFrameHandlersTest : public testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDIFrameHandlersTest");
    m_frame = new CDovoMDIFrameWnd;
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
    m_frame->RecalcLayout();
    wintest::pumpPendingMessages();
  }
  void TearDown() override {
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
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
  CDovoMDIFrameWnd* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
  CountingToolBar m_docked;
  CountingToolBar m_floating;
};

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
      {"ZURE_CHANGEVISUALMANAGER: the docked bars hear of the new look",
       [](MDIFrameHandlersTest& t) {
         const int docked = t.m_docked.m_lookChanges;
         EXPECT_EQ(t.m_frame->SendMessage(DOVO_WM_CHANGEVISUALMANAGER), 0);
         EXPECT_GT(t.m_docked.m_lookChanges, docked);
       }},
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
  };
  for (const HandlerRow& row : rows) {
    SCOPED_TRACE(row.handler);
    row.run(*this);
    wintest::pumpPendingMessages();
  }
}

}  // namespace
