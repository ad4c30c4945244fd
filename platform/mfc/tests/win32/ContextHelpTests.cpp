/*
 * Drives context help mode with real window messages and checks which topic each click, key, menu
 * choice or command gives. Input is posted to the frame first, then the command that enters help
 * mode is sent; the mode's own message loop takes the posted messages, and what it leaves is
 * dispatched afterwards. The frame collects topics in one vector and commands it ran in another,
 * and the tests compare both with what each case expects. An MDI frame and its child then go
 * through the same steps, with the main frame expected to answer for both.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "../DocViewResourceIds.h"

namespace {

// Command topics are HID_BASE_COMMAND (0x10000) plus the id, so this one's topic is 0x18001.
constexpr UINT kRefreshCommand = 0x8001;  // F5 in the frame's accelerators

// A frame that notes the help it would show instead of starting the viewer,
// and the commands it runs; with knowsTopics FALSE it has no help topics.
// Shift+F1 is mapped as a main frame maps it.
class HelpFrame : public CFrameWnd {
  DECLARE_MESSAGE_MAP()

 public:
  std::vector<DWORD_PTR> contexts;
  std::vector<UINT> commands;
  BOOL knowsTopics = TRUE;

  void WinHelp(DWORD_PTR dwData, UINT nCmd) override {
    // Other help requests, such as HELP_QUIT, leave no entry, so the vector holds topics alone.
    if (nCmd == HELP_CONTEXT) contexts.push_back(dwData);
  }
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    const bool bOurs = nID == kRefreshCommand || nID == ID_DEFAULT_HELP || nID == 1234;
    // CN_UPDATE_COMMAND_UI asks for a command's state, and a non-null pHandlerInfo asks only who
    // would handle it. Neither runs the command, so both go to the base class and commands stays a
    // list of what really ran.
    if (bOurs && nCode != static_cast<int>(CN_UPDATE_COMMAND_UI) && pHandlerInfo == nullptr) {
      commands.push_back(nID);
      return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }

 protected:
  // The Escape below is posted, not sent, so the current message is finished first and whichever
  // loop reads the queue next, the menu's or help mode's, receives it.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Zero says the request was not handled, after which the frame is expected to run
    // ID_DEFAULT_HELP instead.
    if (message == WM_COMMANDHELP && !knowsTopics) return FALSE;
    // A menu still waiting once its keys are used up is closed, and once
    // a menu is over, after the command it gave, help mode is ended.
    if ((message == WM_ENTERIDLE && wParam == MSGF_MENU) || message == WM_EXITMENULOOP)
      PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A pane that names its own help context, and says whether help mode was on.
BEGIN_MESSAGE_MAP(HelpFrame, CFrameWnd)
ON_COMMAND(ID_CONTEXT_HELP, CFrameWnd::OnContextHelp)
END_MESSAGE_MAP()

class HelpPane : public CWnd {
 public:
  BOOL m_modeSeen = FALSE;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HELPHITTEST) {
      // Read during the hit test, because the mode is over again by the time a test can look.
      m_modeSeen = GetParentFrame()->m_bHelpMode;
      return HID_BASE_COMMAND + 42;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// What the help mode left in the queue.
void DispatchLeftOvers() {
  // The null window in the call below takes messages for every window of this thread. No
  // accelerator is translated here, so a leftover F5 cannot turn into a command.
  MSG msg;
  while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
}

class ContextHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new HelpFrame;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, _T("Help"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
    // The topic for a click on the bare frame is HID_BASE_RESOURCE plus this id.
    frame->m_nIDHelp = IDR_TEST_MDI_MAIN;
    ACCEL refresh = {FVIRTKEY, VK_F5, kRefreshCommand};
    frame->m_hAccelTable = ::CreateAcceleratorTable(&refresh, 1);
    app.m_pMainWnd = frame;
    // The two children leave most of the frame bare: the pane covers client points 0 to 199 both
    // ways and the edit 220 to 299 by 20 to 39, so (300, 250) hits neither.
    ASSERT_TRUE(pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), frame, 7));
    ASSERT_TRUE(field.Create(_T("EDIT"), nullptr, WS_CHILD | WS_VISIBLE, CRect(220, 20, 300, 40), frame, 1234));
  }
  void TearDown() override {
    // Destroying the application's main window makes MFC post a quit message, which would wait in
    // the queue for the next test. Clearing the pointer first prevents that.
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
  }

  struct Queued {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  // Help mode with these messages waiting for it.
  void RunHelpMode(std::vector<Queued> queued) {
    // Everything must be queued beforehand, since the SendMessage below returns only when help
    // mode has ended. A list with nothing in it that ends the mode would hang the test.
    for (const Queued& msg : queued) ::PostMessage(frame->m_hWnd, msg.message, msg.wParam, msg.lParam);
    frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
    DispatchLeftOvers();
  }

  CWinApp app{_T("ContextHelpTests")};  // topics of commands reach the main window's help
  HelpFrame* frame = nullptr;
  HelpPane pane;
  CWnd field;
};

TEST_F(ContextHelpTest, AClickGivesTheHelpOfWhatIsUnderIt) {
  const struct {
    const char* what;
    // In client coordinates of the frame, also where a child covers the point.
    POINT point;
    DWORD_PTR context;
  } cases[] = {
      {"a window that answers", {50, 50}, HID_BASE_COMMAND + 42},
      {"a control", {250, 30}, HID_BASE_CONTROL + 1234},
      {"the frame itself", {300, 250}, HID_BASE_RESOURCE + IDR_TEST_MDI_MAIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frame->contexts.clear();
    RunHelpMode({{WM_MOUSEMOVE, 0, MAKELPARAM(c.point.x, c.point.y)},
                 {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.point.x, c.point.y)}});
    // The list has one element, so a topic given twice fails as well as a wrong one.
    EXPECT_EQ(std::vector<DWORD_PTR>{c.context}, frame->contexts);
    EXPECT_FALSE(frame->m_bHelpMode);
    EXPECT_EQ(::GetCapture(), nullptr);
  }
  // Nothing resets the flag, so the value from the first case is still there after the loop.
  EXPECT_TRUE(pane.m_modeSeen);
}

TEST_F(ContextHelpTest, EscapeOrTheRightButtonLeaveWithoutHelp) {
  for (UINT message : {WM_KEYDOWN, WM_RBUTTONDOWN}) {
    SCOPED_TRACE(message);
    // The point lies on the pane, which would give a topic, so an empty list shows that the right
    // button was not taken for a help click.
    RunHelpMode({{message, message == WM_KEYDOWN ? static_cast<WPARAM>(VK_ESCAPE) : MK_RBUTTON, MAKELPARAM(50, 50)}});
    EXPECT_TRUE(frame->contexts.empty());
    EXPECT_FALSE(frame->m_bHelpMode);
    EXPECT_TRUE(frame->CanEnterHelpMode());
  }
}

TEST_F(ContextHelpTest, ACommandGivenInHelpModeIsAnsweredWithItsHelp) {
  // A window handle in lParam marks WM_COMMAND as a control's notification; zero there means a
  // menu or an accelerator.
  const LPARAM fromField = reinterpret_cast<LPARAM>(field.m_hWnd);
  const Queued clickOnFrame = {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 250)};
  const DWORD_PTR frameTopic = HID_BASE_RESOURCE + IDR_TEST_MDI_MAIN;
  // The topic of a window command comes from its position among the SC_ values: SC_CLOSE is
  // 0xF060, and (0xF060 - 0xF000) >> 4 gives the 6 added to AFX_IDS_SCFIRST.
  const struct {
    const char* what;
    std::vector<Queued> queued;
    BOOL knowsTopics;
    std::vector<DWORD_PTR> contexts;
    std::vector<UINT> commands;
  } cases[] = {
      {"a menu command", {{WM_COMMAND, kRefreshCommand, 0}}, TRUE, {HID_BASE_COMMAND + kRefreshCommand}, {}},
      {"a shortcut key", {{WM_KEYDOWN, VK_F5, 1}}, TRUE, {HID_BASE_COMMAND + kRefreshCommand}, {}},
      {"a window command", {{WM_SYSCOMMAND, SC_CLOSE, 0}}, TRUE, {HID_BASE_COMMAND + AFX_IDS_SCFIRST + 6}, {}},
      {"a command without a topic", {{WM_COMMAND, kRefreshCommand, 0}}, FALSE, {}, {ID_DEFAULT_HELP}},
      // These still run, and help mode goes on to the click.
      {"a control's notification",
       {{WM_COMMAND, MAKEWPARAM(1234, EN_CHANGE), fromField}, clickOnFrame},
       TRUE,
       {frameTopic},
       {1234}},
      {"the default help command",
       {{WM_COMMAND, ID_DEFAULT_HELP, 0}, clickOnFrame},
       TRUE,
       {frameTopic},
       {ID_DEFAULT_HELP}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frame->contexts.clear();
    frame->commands.clear();
    // Set on each round, or the FALSE of one case would carry over into those after it.
    frame->knowsTopics = c.knowsTopics;
    std::vector<Queued> queued = c.queued;
    // Ends the mode should the command not.
    queued.push_back({WM_KEYDOWN, VK_ESCAPE, 1});
    RunHelpMode(queued);
    EXPECT_EQ(c.contexts, frame->contexts);
    EXPECT_EQ(c.commands, frame->commands);
    EXPECT_FALSE(frame->m_bHelpMode);
    EXPECT_EQ(::GetCapture(), nullptr);
    // Had SC_CLOSE run, the frame object would be gone with its window, and the next round would
    // use a dead pointer.
    ASSERT_TRUE(::IsWindow(frame->m_hWnd));
  }
}

TEST_F(ContextHelpTest, AMenuOpenedInHelpModeGivesTheHelpOfTheCommandChosen) {
  CMenu popup;
  popup.CreatePopupMenu();
  popup.AppendMenu(MF_STRING, kRefreshCommand, _T("&Refresh"));
  CMenu bar;
  bar.CreateMenu();
  // Once appended, the popup is destroyed along with the bar. Detach keeps the CMenu object from
  // destroying it a second time.
  bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), _T("&View"));
  frame->SetMenu(&bar);
  // The command has no message map entry, so MFC would grey the item on opening the popup and the
  // mnemonic would choose nothing.
  frame->m_bAutoMenuEnable = FALSE;
  CRect item;
  ::GetMenuItemRect(frame->m_hWnd, bar.m_hMenu, 0, &item);
  // The menu bar lies above the client area, so the centre has a negative y. MAKELPARAM keeps the
  // low 16 bits, which give the same value when read as a signed number.
  frame->ScreenToClient(&item);
  // Down into the popup, then the item's mnemonic.
  const Queued chooseRefresh[] = {{WM_KEYDOWN, VK_DOWN, 1}, {WM_CHAR, 'r', 1}};

  const struct {
    const char* what;
    std::vector<Queued> opening;
  } cases[] = {
      {"the menu key", {{WM_SYSKEYDOWN, VK_F10, 1}, {WM_SYSKEYUP, VK_F10, static_cast<LPARAM>(0xC0000001)}}},
      {"a click on the menu bar",
       {{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frame->contexts.clear();
    frame->commands.clear();
    std::vector<Queued> queued = c.opening;
    queued.insert(queued.end(), std::begin(chooseRefresh), std::end(chooseRefresh));
    RunHelpMode(queued);
    EXPECT_EQ(std::vector<DWORD_PTR>{HID_BASE_COMMAND + kRefreshCommand}, frame->contexts);
    EXPECT_TRUE(frame->commands.empty());
    EXPECT_FALSE(frame->m_bHelpMode);
    EXPECT_EQ(::GetCapture(), nullptr);
  }
  // The local bar destroys its menu on return, before TearDown, so the frame has to let go of it
  // here.
  frame->SetMenu(nullptr);
}

TEST_F(ContextHelpTest, OutsideHelpModeCommandsRunAndTheHelpButtonEntersIt) {
  frame->SendMessage(WM_COMMAND, kRefreshCommand);
  EXPECT_EQ(std::vector<UINT>{kRefreshCommand}, frame->commands);

  ::PostMessage(frame->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
  // The click is already waiting, so the mode entered from the caption's help button ends on the
  // pane at (50, 50).
  frame->SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP);
  DispatchLeftOvers();
  EXPECT_EQ(std::vector<DWORD_PTR>{HID_BASE_COMMAND + 42}, frame->contexts);
  EXPECT_TRUE(pane.m_modeSeen);
  EXPECT_FALSE(frame->m_bHelpMode);
}

// An MDI frame that maps Shift+F1 and notes the help it would show.
class HelpMDIFrame : public CMDIFrameWnd {
  DECLARE_MESSAGE_MAP()

 public:
  std::vector<DWORD_PTR> contexts;
  void WinHelp(DWORD_PTR dwData, UINT nCmd) override {
    if (nCmd == HELP_CONTEXT) contexts.push_back(dwData);
  }
};

BEGIN_MESSAGE_MAP(HelpMDIFrame, CMDIFrameWnd)
ON_COMMAND(ID_CONTEXT_HELP, CMDIFrameWnd::OnContextHelp)
END_MESSAGE_MAP()

TEST(MDIContextHelp, TheMainFrameRunsHelpModeAndAnswersItsChildsCommands) {
  CWinApp app(_T("MDIContextHelpTests"));
  auto* frame = new HelpMDIFrame;  // frames delete themselves with their windows
  ASSERT_TRUE(frame->Create(nullptr, _T("Help"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
  app.m_pMainWnd = frame;
  auto* child = new CMDIChildWnd;
  ASSERT_TRUE(
      child->Create(nullptr, _T("Note"), WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame));
  // The main frame passes commands on to its active child, so the child has to be active before
  // the cases run.
  ASSERT_EQ(frame->MDIGetActive(), child);

  const struct {
    const char* what;
    HWND hWndEntering;
    UINT message;
    WPARAM wParam;
  } cases[] = {
      {"Shift+F1 on the main frame", frame->m_hWnd, WM_COMMAND, ID_CONTEXT_HELP},
      {"the child's help button", child->m_hWnd, WM_SYSCOMMAND, SC_CONTEXTHELP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frame->contexts.clear();
    // The child's close command, then Escape should it not end the mode.
    ::PostMessage(child->m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    ::PostMessage(frame->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
    ::SendMessage(c.hWndEntering, c.message, c.wParam, 0);
    DispatchLeftOvers();
    EXPECT_EQ(std::vector<DWORD_PTR>{HID_BASE_COMMAND + AFX_IDS_SCFIRST + 6}, frame->contexts);
    EXPECT_FALSE(child->m_bHelpMode);
    EXPECT_FALSE(frame->m_bHelpMode);
    // A living child shows that its close command was answered with help and not carried out; the
    // next round also posts to this window.
    ASSERT_TRUE(::IsWindow(child->m_hWnd));
  }
  app.m_pMainWnd = nullptr;
  frame->DestroyWindow();
}

}  // namespace
