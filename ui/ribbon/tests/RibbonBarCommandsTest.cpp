#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/ribbon/tests/TwoCategoryRibbonTest.h"

namespace {

using ribbontest::TwoCategoryRibbonTest;

// A command the frame has no handler for.
constexpr UINT kClipboardOptions = 0x8101;

// The frame's update handlers reach the active category's elements and the
// launch buttons of its panels; without a handler each is disabled.
TEST_F(TwoCategoryRibbonTest, UpdatesReachTheActiveCategorysLaunchButtonsToo) {
  CDovoRibbonPanel* clipboard = m_home->GetPanel(0);
  clipboard->GetLaunchButton().SetID(kClipboardOptions);
  ASSERT_TRUE(clipboard->HasLaunchButton());
  CDovoRibbonPanel* zoom = m_view->GetPanel(0);
  zoom->GetLaunchButton().SetID(kClipboardOptions);
  m_ribbon.OnUpdateCmdUI(m_frame, TRUE);
  EXPECT_TRUE(clipboard->GetElement(0)->IsDisabled());
  EXPECT_TRUE(clipboard->GetLaunchButton().IsDisabled());
  EXPECT_FALSE(zoom->GetLaunchButton().IsDisabled()) << "View is not the active category";
}

}  // namespace
