#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/frames/tests/FrameRibbonTestSupport.h"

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

}  // namespace
}  // namespace ribbontest
