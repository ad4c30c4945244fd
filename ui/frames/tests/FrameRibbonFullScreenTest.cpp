#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/controls/CDovoDialog.h"
#include "ui/frames/tests/FrameRibbonTestSupport.h"
#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"

namespace ribbontest {
namespace {

using FrameRibbonFullScreen = RibbonFrameTest;

constexpr UINT kFullScreenId = 0x8124;

// A ribbon command given in full screen brings the frame back first; the
// full-screen command alone brings it back, not back and in again.
TEST_F(FrameRibbonFullScreen, ARibbonCommandLeavesFullScreenFirst) {
  CDovoRibbonPanel* panel = m_view->AddPanel(L"Window");
  panel->Add(std::make_unique<ImageButton>(kFullScreenId, kCutColour, L"Full Screen"));
  CDovoFullScreenImpl& fullScreen = impl().m_FullScreen;
  fullScreen.m_uiFullScreenCmd = kFullScreenId;
  for (const UINT command : {kPasteId, kFullScreenId}) {
    SCOPED_TRACE(command);
    fullScreen.EnterFullScreen(m_frame);
    ASSERT_TRUE(fullScreen.IsFullScreen());
    CDovoBaseRibbonElement* element = m_ribbon.FindByID(command);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->NotifyCommand(FALSE));
    EXPECT_FALSE(fullScreen.IsFullScreen());
  }
  EXPECT_TRUE(m_ribbon.FindByID(kPasteId)->NotifyCommand(FALSE));
  EXPECT_FALSE(fullScreen.IsFullScreen()) << "outside full screen a command changes nothing";
}

const UINT kBeforeBackstageView = ::RegisterWindowMessage(L"ZURE_ON_BEFORE_RIBBON_BACKSTAGE_VIEW");

// A frame that keeps the backstage view shut, noting whether it was still in full screen when asked.
class BackstageRefusingFrame : public CDovoFrameWnd {
 public:
  BOOL m_asked = FALSE;
  BOOL m_fullScreenWhenAsked = FALSE;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kBeforeBackstageView) {
      m_asked = TRUE;
      m_fullScreenWhenAsked = m_Impl.IsFullScreen();
      return 1;
    }
    return CDovoFrameWnd::WindowProc(message, wParam, lParam);
  }
};

class FrameRibbonBackstageFullScreen : public RibbonFrameTest {
 protected:
  CDovoFrameWnd* MakeFrame() override { return m_refusing = new BackstageRefusingFrame; }
  BackstageRefusingFrame* m_refusing = nullptr;  // deletes itself with its window
};

// The backstage view opens over the frame as it was before full screen: the frame leaves full screen first.
TEST_F(FrameRibbonBackstageFullScreen, ShowingTheBackstageViewLeavesFullScreenFirst) {
  m_ribbon.SetBackstageMode(TRUE);
  auto page = std::make_unique<CDovoRibbonButton>(0x9002, L"Page");
  page->SetCommandButtonMode();
  page->AddSubItem(std::make_unique<CDovoRibbonBackstageViewItemForm>(100, RUNTIME_CLASS(CDovoDialog)));
  m_ribbon.AddBackstageCategory(L"File")->Insert(std::move(page), -1);
  CDovoFullScreenImpl& fullScreen = impl().m_FullScreen;
  fullScreen.m_uiFullScreenCmd = kFullScreenId;
  fullScreen.EnterFullScreen(m_frame);
  ASSERT_TRUE(fullScreen.IsFullScreen());

  EXPECT_TRUE(m_ribbon.ShowBackstageView(RUNTIME_CLASS(CDovoDialog)));
  EXPECT_TRUE(m_refusing->m_asked);
  EXPECT_FALSE(m_refusing->m_fullScreenWhenAsked);
  EXPECT_FALSE(fullScreen.IsFullScreen());
}

}  // namespace
}  // namespace ribbontest
