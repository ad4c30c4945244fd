#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "testing/win32/win32/QueuedLook.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/frames/tests/FrameImplTestSupport.h"

namespace {

// A main frame that maps Shift+F1's command to the library's help mode.
class HelpFrame : public CDovoFrameWnd {
 protected:
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpFrame, CDovoFrameWnd)
ON_COMMAND(ID_CONTEXT_HELP, EnterContextHelp)
END_MESSAGE_MAP()

// What the help mode looked like while it ran.
struct Seen {
  bool ran = false;
  BOOL contextHelp = FALSE;
  BOOL helpMode = FALSE;
  BOOL hook = FALSE;
};

CDovoFrameWnd* g_frame = nullptr;
Seen g_seen;

// Once the help mode waits for a click, notes its state and leaves it with Escape.
void LookAndLeave() {
  g_seen = {true, g_frame->m_bContextHelp, g_frame->m_bHelpMode, CDovoToolBar::IsMouseHookInstalled()};
  ::PostMessage(g_frame->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
}

TEST(FrameContextHelpTest, TheHelpModeRunsWithTheToolbarsHookAndEndsWithout) {
  SandboxedApplication application;
  auto* frame = new HelpFrame;
  ASSERT_TRUE(frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
  const HWND window = frame->GetSafeHwnd();
  g_frame = frame;
  const struct {
    const char* name;
    std::function<void()> ask;
  } cases[] = {
      {"Shift+F1's command", [&] { frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP); }},
      {"help without a topic", [&] { frame->WinHelp(0); }},
      {"HTML help without a topic", [&] { frame->HtmlHelp(0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_seen = {};
    wintest::QueuedLook look(LookAndLeave);
    ASSERT_TRUE(look.queue());
    c.ask();
    EXPECT_TRUE(g_seen.ran);
    EXPECT_TRUE(g_seen.contextHelp);
    EXPECT_TRUE(g_seen.helpMode);
    EXPECT_TRUE(g_seen.hook) << "the toolbars track the mouse while the frame holds it";
    EXPECT_FALSE(frame->m_bContextHelp);
    EXPECT_FALSE(frame->m_bHelpMode);
    EXPECT_FALSE(CDovoToolBar::IsMouseHookInstalled());
  }
  g_frame = nullptr;
  ::DestroyWindow(window);
}

}  // namespace
