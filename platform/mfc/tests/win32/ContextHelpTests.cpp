#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "../DocViewResourceIds.h"

namespace {

// A frame that notes the help it would show instead of starting the viewer.
class HelpFrame : public CFrameWnd {
 public:
  std::vector<DWORD_PTR> contexts;
  void WinHelp(DWORD_PTR dwData, UINT nCmd) override {
    if (nCmd == HELP_CONTEXT) contexts.push_back(dwData);
  }
};

// A pane that names its own help context, and says whether help mode was on.
class HelpPane : public CWnd {
 public:
  BOOL m_modeSeen = FALSE;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HELPHITTEST) {
      m_modeSeen = GetParentFrame()->m_bHelpMode;
      return HID_BASE_COMMAND + 42;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class ContextHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new HelpFrame;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, _T("Help"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
    frame->m_nIDHelp = IDR_TEST_MDI_MAIN;
    ASSERT_TRUE(pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), frame, 7));
    ASSERT_TRUE(field.Create(_T("EDIT"), nullptr, WS_CHILD | WS_VISIBLE, CRect(220, 20, 300, 40), frame, 1234));
  }
  void TearDown() override { frame->DestroyWindow(); }

  struct Queued {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  // Help mode with these messages waiting for it.
  void RunHelpMode(std::vector<Queued> queued) {
    for (const Queued& msg : queued) ::PostMessage(frame->m_hWnd, msg.message, msg.wParam, msg.lParam);
    frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP);
  }

  HelpFrame* frame = nullptr;
  HelpPane pane;
  CWnd field;
};

TEST_F(ContextHelpTest, AClickGivesTheHelpOfWhatIsUnderIt) {
  const struct {
    const char* what;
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
    EXPECT_EQ(std::vector<DWORD_PTR>{c.context}, frame->contexts);
    EXPECT_FALSE(frame->m_bHelpMode);
    EXPECT_EQ(::GetCapture(), nullptr);
  }
  EXPECT_TRUE(pane.m_modeSeen);
}

TEST_F(ContextHelpTest, EscapeOrTheRightButtonLeaveWithoutHelp) {
  for (UINT message : {WM_KEYDOWN, WM_RBUTTONDOWN}) {
    SCOPED_TRACE(message);
    RunHelpMode({{message, message == WM_KEYDOWN ? static_cast<WPARAM>(VK_ESCAPE) : MK_RBUTTON, MAKELPARAM(50, 50)}});
    EXPECT_TRUE(frame->contexts.empty());
    EXPECT_FALSE(frame->m_bHelpMode);
    EXPECT_TRUE(frame->CanEnterHelpMode());
  }
}

}  // namespace
