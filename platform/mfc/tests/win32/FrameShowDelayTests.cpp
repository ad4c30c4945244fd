#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Notes whether it was visible at each idle update it is sent.
class VisibilityNotingFrame : public CFrameWnd {
 public:
  std::vector<BOOL> m_visibleAtUpdate;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_IDLEUPDATECMDUI) m_visibleAtUpdate.push_back(IsWindowVisible());
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

struct ShowDelayCase {
  const char* name;
  BOOL visibleBefore;
  int showDelay;
  std::vector<BOOL> visibleAtUpdate;
  BOOL visibleAfter;
};

// The delayed command takes effect at the next idle time: a hide before the
// frame's update, a show after it; the frame is updated even while hidden
// when a command is pending.
TEST(FrameShowDelay, TheNextIdleTimeHidesBeforeAndShowsAfterTheUpdate) {
  const ShowDelayCase cases[] = {
      {"nothing pending, visible", TRUE, -1, {TRUE}, TRUE},
      {"nothing pending, hidden", FALSE, -1, {}, FALSE},
      {"hide", TRUE, SW_HIDE, {FALSE}, FALSE},
      {"show without activation", FALSE, SW_SHOWNA, {FALSE}, TRUE},
      {"show while shown", TRUE, SW_SHOWNA, {TRUE}, TRUE},
  };
  CWinApp app(_T("ShowDelay"));
  for (const ShowDelayCase& test : cases) {
    SCOPED_TRACE(test.name);
    auto* frame = new VisibilityNotingFrame;
    ASSERT_TRUE(frame->Create(nullptr, _T("Floating"), WS_OVERLAPPEDWINDOW | (test.visibleBefore ? WS_VISIBLE : 0)));
    EXPECT_EQ(frame->m_nShowDelay, -1) << "nothing is pending after creation";
    frame->m_nShowDelay = test.showDelay;

    app.OnIdle(0);
    EXPECT_EQ(frame->m_visibleAtUpdate, test.visibleAtUpdate);
    EXPECT_EQ(frame->IsWindowVisible(), test.visibleAfter);
    EXPECT_EQ(frame->m_nShowDelay, -1) << "a command is carried out once";

    frame->m_visibleAtUpdate.clear();
    app.OnIdle(0);
    EXPECT_EQ(frame->IsWindowVisible(), test.visibleAfter) << "the next idle time changes nothing";
    frame->DestroyWindow();
  }
}

}  // namespace
