#include <afxdlgs.h>
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/tests/DialogResourceIds.h"

namespace {

// An application that notes the help topics it is asked for instead of
// starting a viewer.
class HelpApp : public CWinApp {
 public:
  HelpApp() : CWinApp(_T("HelpTests")) {}
  std::vector<DWORD_PTR> topics;
  void WinHelp(DWORD_PTR dwData, UINT nCmd) override {
    if (nCmd == HELP_CONTEXT) topics.push_back(dwData);
  }
};

// A key pressed and released on the keyboard, as the user would.
void PressKey(WORD vk) {
  INPUT inputs[2] = {};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = vk;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, inputs, sizeof(INPUT));
}

// The help dialog: shown modally, it is given one input and then closes.
// A WM_KEYDOWN input is a key pressed on the keyboard in the target.
class HelpDialog : public CDialog {
 public:
  HelpDialog() : CDialog(IDD_TEST_HELP) {}
  UINT m_message = 0;
  int m_nIDTarget = 0;  // the control that gets the input, 0 for the dialog
  WPARAM m_wParam = 0;
  LPARAM m_lParam = 0;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    HWND hWndTarget = m_nIDTarget != 0 ? ::GetDlgItem(m_hWnd, m_nIDTarget) : m_hWnd;
    if (m_message == WM_KEYDOWN) {
      SetForegroundWindow();
      ::SetFocus(hWndTarget);
      PressKey(static_cast<WORD>(m_wParam));
      // Closed once the key has come through the queue.
      SetTimer(1, 200, nullptr);
    } else {
      ::PostMessage(hWndTarget, m_message, m_wParam, m_lParam);
      PostMessage(WM_COMMAND, IDCANCEL);
    }
    return FALSE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TIMER && wParam == 1) {
      KillTimer(1);
      EndDialog(IDCANCEL);
      return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
  }
};

TEST(DialogHelp, F1AndTheHelpButtonAskForTheDialogsTopic) {
  const struct {
    const char* what;
    UINT nIDHelp;
    UINT message;
    int nIDTarget;
    WPARAM wParam;
    LPARAM lParam;
    std::vector<DWORD_PTR> topics;
  } cases[] = {
      {"the Help button", AFX_IDD_PRINTSETUP, BM_CLICK, ID_HELP, 0, 0, {HID_BASE_RESOURCE + AFX_IDD_PRINTSETUP}},
      {"F1 in a field", 300, WM_KEYDOWN, IDC_TEST_NAME, VK_F1, 1, {HID_BASE_RESOURCE + 300}},
      {"a topic asked for by name", 300, WM_COMMANDHELP, 0, 0, HID_BASE_COMMAND + 9, {HID_BASE_COMMAND + 9}},
      {"a dialog without help", 0, BM_CLICK, ID_HELP, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HelpApp app;
    HelpDialog dialog;
    dialog.m_nIDHelp = c.nIDHelp;
    dialog.m_message = c.message;
    dialog.m_nIDTarget = c.nIDTarget;
    dialog.m_wParam = c.wParam;
    dialog.m_lParam = c.lParam;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(c.topics, app.topics);
  }
}

// A sheet that notes the help requests that reach it.
class HelpSheet : public CPropertySheet {
 public:
  HelpSheet() : CPropertySheet(_T("Help")) {}
  std::vector<int> controls;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HELP) {
      controls.push_back(reinterpret_cast<HELPINFO*>(lParam)->iCtrlId);
      return TRUE;
    }
    return CPropertySheet::WindowProc(message, wParam, lParam);
  }
};

TEST(DialogHelp, F1OnAPageWithoutATopicIsLeftToItsSheet) {
  HelpApp app;
  HelpSheet sheet;
  CPropertyPage page(IDD_TEST_PAGE_ONE);
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create());
  sheet.SetForegroundWindow();
  page.GetDlgItem(IDC_TEST_NAME)->SetFocus();
  PressKey(VK_F1);
  MSG msg;
  while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (!sheet.PreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }
  EXPECT_EQ(std::vector<int>{IDC_TEST_NAME}, sheet.controls);
  EXPECT_TRUE(app.topics.empty());
  sheet.DestroyWindow();
}

// A frame that notes the help it would show.
class HelpFrame : public CFrameWnd {
 public:
  std::vector<DWORD_PTR> contexts;
  void WinHelp(DWORD_PTR dwData, UINT nCmd) override {
    if (nCmd == HELP_CONTEXT) contexts.push_back(dwData);
  }
};

class FrameHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new HelpFrame;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, _T("Help"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200)));
    frame->m_nIDHelp = 400;
    app.m_pMainWnd = frame;
  }
  void TearDown() override {
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
  }

  CWinApp app{_T("FrameHelpTests")};
  HelpFrame* frame = nullptr;
};

TEST_F(FrameHelpTest, TopicsReachTheMainWindowsHelp) {
  // Posted, as a bar asks for the help of one of its commands.
  frame->PostMessage(WM_COMMANDHELP, 0, HID_BASE_COMMAND + 77);
  MSG msg;
  while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
  EXPECT_EQ(std::vector<DWORD_PTR>{HID_BASE_COMMAND + 77}, frame->contexts);

  // Without a topic, the frame's own.
  EXPECT_TRUE(frame->SendMessage(WM_COMMANDHELP));
  frame->m_nIDHelp = 0;
  EXPECT_FALSE(frame->SendMessage(WM_COMMANDHELP));
  EXPECT_EQ((std::vector<DWORD_PTR>{HID_BASE_COMMAND + 77, HID_BASE_RESOURCE + 400}), frame->contexts);

  // A dialog's topic goes to the main window too.
  HelpDialog dialog;
  dialog.m_nIDHelp = 300;
  dialog.m_message = WM_COMMAND;
  dialog.m_wParam = ID_HELP;
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
  EXPECT_EQ(HID_BASE_RESOURCE + 300, frame->contexts.back());
}

}  // namespace
