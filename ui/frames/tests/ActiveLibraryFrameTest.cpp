#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "ui/frames/ActiveLibraryFrame.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"

namespace {

// Each kind of library frame counts as the active one from its activation
// until another window is activated or the frame goes; a plain frame never.
TEST(ActiveLibraryFrameTest, ALibraryFrameIsTheActiveOneFromItsActivationUntilItIsDeactivatedOrGoes) {
  std::unique_ptr<CWinApp> ownApp;
  if (AfxGetApp() == nullptr) ownApp = std::make_unique<CWinApp>(L"ActiveLibraryFrameTest");
  auto* plain = new CFrameWnd;
  ASSERT_TRUE(plain->Create(nullptr, L"Plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(400, 60, 700, 300)));
  const struct {
    const char* name;
    CFrameWnd* frame;
  } cases[] = {{"frame", new CDovoFrameWnd}, {"MDI frame", new CDovoMDIFrameWnd}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(test.frame->Create(nullptr, L"Library", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 360, 300)));
    test.frame->SetActiveWindow();
    EXPECT_EQ(ActiveLibraryFrame::Get(), test.frame);
    plain->SetActiveWindow();
    EXPECT_EQ(ActiveLibraryFrame::Get(), nullptr);
    test.frame->SetActiveWindow();
    ASSERT_EQ(ActiveLibraryFrame::Get(), test.frame);
    test.frame->DestroyWindow();
    EXPECT_EQ(ActiveLibraryFrame::Get(), nullptr);
  }
  // A frame that goes while still recorded, its deactivation never seen,
  // leaves no record of a window that is gone.
  for (CFrameWnd* frame : {static_cast<CFrameWnd*>(new CDovoFrameWnd), static_cast<CFrameWnd*>(new CDovoMDIFrameWnd)}) {
    ASSERT_TRUE(frame->Create(nullptr, L"Library", WS_OVERLAPPEDWINDOW, CRect(60, 60, 360, 300)));
    plain->SetActiveWindow();
    ActiveLibraryFrame::OnActivated(frame);
    frame->DestroyWindow();
    EXPECT_EQ(ActiveLibraryFrame::Get(), nullptr);
  }
  plain->DestroyWindow();
  wintest::pumpPendingMessages();
}

}  // namespace
