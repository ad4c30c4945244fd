#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CBroviDOVOVisualManager2007.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/ShellBars.h"
#include "app/shell/tests/win32/ShellOpenCounter.h"
#include "app/shell/tests/win32/ProgramFrameInProcess.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoToolBar.h"

namespace {

const std::wstring kWebPageOpened = L"open https://www.tavrel.example/eml-viewer/ 3";  // maximised

// The program's main frame in this process, shown, with the start-up
// wizard left out.
class FrameHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = OpenProgramFrame(ownApp_, L"FrameHelpTests");
    ASSERT_NE(frame_, nullptr);
    frame_->SetWindowPos(&CWnd::wndTop, 0, 0, 1000, 650, 0);
    frame_->ShowWindow(SW_SHOW);
    frame_->UpdateWindow();
    wintest::pumpPendingMessages();
  }
  void TearDown() override {
    AfxGetApp()->m_pMainWnd = nullptr;
    if (frame_ != nullptr && frame_->GetSafeHwnd() != nullptr) frame_->DestroyWindow();
  }

  std::unique_ptr<CWinApp> ownApp_;
  CMainFrame* frame_ = nullptr;
};

// The toolbar's and the menu's Software Help and F1 open the web page;
// Ctrl+H's command is the local help file, not the page.
TEST_F(FrameHelp, BothHelpCommandsAndF1OpenTheWebPageMaximised) {
  ShellOpenCounter shell;
  ASSERT_TRUE(shell.installed());
  frame_->SendMessage(WM_COMMAND, ID_HELP_ONLINE, 0);
  frame_->SendMessage(WM_COMMAND, ID_MENU_HELP, 0);
  HELPINFO help = {};
  help.cbSize = sizeof(help);
  help.iContextType = HELPINFO_WINDOW;
  help.hItemHandle = frame_->GetSafeHwnd();
  EXPECT_EQ(frame_->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help)), TRUE);
  EXPECT_EQ(ShellOpenCounter::opened(), std::vector<std::wstring>(3, kWebPageOpened));
}

// A press on the banner the look draws in the toolbar opens the web page;
// one on the toolbar beside it, or anywhere else, does not.
TEST_F(FrameHelp, OnlyAPressOnTheToolbarBannerOpensTheWebPage) {
  ASSERT_NE(ShellToolBar, nullptr);
  CRect bar;
  ShellToolBar->GetClientRect(&bar);
  CRect banner = CBroviDOVOVisualManager2007::GetBannerRect(bar);
  ASSERT_FALSE(banner.IsRectEmpty());
  ShellToolBar->ClientToScreen(&banner);
  CRect toolbar;
  ShellToolBar->GetWindowRect(&toolbar);
  const struct {
    const char* where;
    CPoint point;
    bool opens;
  } presses[] = {
      {"the banner's middle", banner.CenterPoint(), true},
      {"the toolbar left of the banner", CPoint(banner.left - 2, banner.CenterPoint().y), false},
      {"the panes below", CPoint(banner.CenterPoint().x, toolbar.bottom + 40), false},
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.where);
    ShellOpenCounter shell;
    ASSERT_TRUE(shell.installed());
    const HWND target = ::WindowFromPoint(press.point);
    MSG msg = {target, WM_LBUTTONDOWN, MK_LBUTTON, 0, 0, press.point};
    frame_->PreTranslateMessage(&msg);
    EXPECT_EQ(ShellOpenCounter::opened(),
              press.opens ? std::vector<std::wstring>{kWebPageOpened} : std::vector<std::wstring>{});
  }
}

}  // namespace
