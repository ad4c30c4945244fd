#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonQuickAccessCustomizeButton.h"
#include "ui/ribbon/tests/RibbonLayoutMeasures.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using Frame = wintest::CommandOfferingFrame<CFrameWnd>;

constexpr UINT kOffered = Frame::kFirstOffered;
constexpr UINT kNotOffered = 0x9300;

// A shown frame whose ribbon draws the caption and has one tab of three buttons, two of them on the quick
// access toolbar.
class RibbonBarCaptionToolbar : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new Frame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    CDovoRibbonPanel* panel = m_ribbon.AddCategory(L"&Home")->AddPanel(L"Clipboard");
    for (UINT command = kOffered; command < kOffered + 3; ++command) {
      panel->Add(std::make_unique<CDovoRibbonButton>(command, L"Command"));
    }
    m_ribbon.SetQuickAccessCommands({kOffered, kOffered + 1}, FALSE);
    LayOut();
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    wintest::pumpPendingMessages();
  }
  void LayOut() {
    m_ribbon.SetWindowPos(nullptr, 0, 0, 600, m_ribbon.CalcFixedLayout(FALSE, TRUE).cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_ribbon.RecalcLayout();
  }
  CDovoRibbonQuickAccessToolbar& Toolbar() { return m_ribbon.GetQuickAccessToolbar(); }

  SandboxedApplication m_application;
  ribbontest::LayoutMeasures m_measures;
  CDovoRibbonBar m_ribbon;
  Frame* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

TEST_F(RibbonBarCaptionToolbar, TheToolbarStartsInTheCaptionAndTheLooksAreToldWhereItIs) {
  EXPECT_TRUE(m_ribbon.IsQuickAccessToolbarOnTop());
  const CRect caption = m_ribbon.GetCaptionRect();
  const CRect toolbar = Toolbar().GetRect();
  ASSERT_FALSE(toolbar.IsRectEmpty());
  EXPECT_GE(toolbar.top, caption.top);
  EXPECT_LE(toolbar.bottom, caption.bottom) << "in the caption, not in a row below the ribbon";

  EXPECT_EQ(m_ribbon.GetQuickAccessToolbarLocation(), toolbar);
  ASSERT_NE(Toolbar().GetCustomizeButton(), nullptr);
  EXPECT_EQ(m_ribbon.GetQATCustomizeRect(), Toolbar().GetCustomizeButton()->GetRect());
  EXPECT_FALSE(m_ribbon.GetQATCustomizeRect().IsRectEmpty());
  EXPECT_EQ(m_ribbon.GetQATElementCount(), 3) << "two commands and the customize button";

  // Below the ribbon the toolbar takes a row at the bar's bottom; the looks hear of that too.
  m_ribbon.SetQuickAccessToolbarOnTop(FALSE);
  LayOut();
  CRect client;
  m_ribbon.GetClientRect(client);
  EXPECT_EQ(Toolbar().GetRect().bottom, client.bottom);
  EXPECT_EQ(m_ribbon.GetQuickAccessToolbarLocation(), Toolbar().GetRect());
}

// The frame's update handlers reach the elements at the right end of the tab row as they reach the panels'.
TEST_F(RibbonBarCaptionToolbar, TabRowElementsFollowTheFramesUpdateHandlers) {
  m_ribbon.AddToTabs(std::make_unique<CDovoRibbonButton>(kOffered + 2, L"Offered"));
  m_ribbon.AddToTabs(std::make_unique<CDovoRibbonButton>(kNotOffered, L"Not offered"));
  CDovoRibbonButtonsGroup& tabElements = m_ribbon.GetTabElements();
  ASSERT_EQ(tabElements.GetCount(), 2);
  tabElements.GetButton(0)->m_bIsDisabled = TRUE;
  m_ribbon.OnUpdateCmdUI(m_frame, TRUE);
  EXPECT_FALSE(tabElements.GetButton(0)->IsDisabled()) << "the frame offers its command";
  EXPECT_TRUE(tabElements.GetButton(1)->IsDisabled()) << "no handler for its command";
}

// Unless the bar is told, the look says whether it is scenic; once told, the bar keeps its own setting.
TEST(RibbonBarScenicLook, TheLookDecidesUntilTheBarIsTold) {
  ribbontest::ForClassicAndScenicLooks([](const char* /*name*/, BOOL lookScenic) {
    CDovoRibbonBar ribbon;
    EXPECT_EQ(ribbon.IsScenicLook(), lookScenic);
    for (const BOOL told : {TRUE, FALSE}) {
      ribbon.SetScenicLook(told);
      EXPECT_EQ(ribbon.IsScenicLook(), told);
    }
  });
}

}  // namespace
