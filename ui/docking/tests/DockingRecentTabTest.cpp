// A pane floated out of a tabbed pane goes back as one of its tabs when it
// is docked back (double click, show command); once that tabbed pane is
// gone it docks at the side it left, not into the pane that took the place.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/TabbedPaneTestSupport.h"

namespace {

// Shown again at the recent place.
constexpr int kDockMethodShow = 3;

class DockingRecentTabTest : public docktest::TabbedPaneTest {
 protected:
  // Floats the pane out of its tabbed pane as a user's detach does.
  static void Detach(CDovoTabbedControlBar& tabbed, CDovoDockingControlBar& pane) {
    CDovoBaseTabWnd* tabs = tabbed.GetUnderlyingTabWnd();
    ASSERT_TRUE(tabs->DetachTab(DM_UNKNOWN, TabOf(tabbed, pane), FALSE));
    ASSERT_NE(pane.GetParentMiniFrame(), nullptr);
  }
};

TEST_F(DockingRecentTabTest, AFloatedTabDocksBackIntoItsTabbedPane) {
  UINT id = 200;
  for (const int method : {static_cast<int>(DM_DBL_CLICK), kDockMethodShow}) {
    SCOPED_TRACE(method);
    CDovoDockingControlBar& first = DockedPane(CBRS_ALIGN_LEFT, ++id, L"Classes");
    CDovoDockingControlBar& floated = NewPane(++id, L"Output");
    CDovoDockingControlBar& third = NewPane(++id, L"Errors");
    CDovoTabbedControlBar* tabbed = TabbedOf({&first, &floated, &third});
    ASSERT_NE(tabbed, nullptr);
    Detach(*tabbed, floated);
    ASSERT_EQ(tabbed->GetTabsNum(), 2);
    ASSERT_NE(tabbed->GetDefaultSlider(), nullptr);
    // Floating, it may have taken another side since.
    floated.SetBarAlignment(CBRS_ALIGN_TOP);

    EXPECT_TRUE(floated.DockControlBar(nullptr, nullptr, method));
    m_frame->RecalcLayout();

    EXPECT_EQ(floated.GetParent(), tabbed->GetUnderlyingTabWnd()) << "a tab again";
    EXPECT_EQ(tabbed->GetTabsNum(), 3);
    EXPECT_EQ(floated.GetParentMiniFrame(), nullptr);
    EXPECT_EQ(tabbed->GetUnderlyingTabWnd()->GetActiveWnd(), &floated) << "the pane brought back shows";
    EXPECT_TRUE(floated.IsWindowVisible());
    // Back in the slider tree it left, through its tabbed pane: no node of its own there.
    EXPECT_EQ(floated.GetDefaultSlider(), tabbed->GetDefaultSlider());
    EXPECT_EQ(floated.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT)) << "the side it left";
    EXPECT_EQ(manager().GetControlBars().Find(static_cast<CDovoBaseControlBar*>(&floated)), nullptr);
    tabbed->DestroyWindow();
  }
}

TEST_F(DockingRecentTabTest, WhenItsTabbedPaneIsGoneThePaneDocksBesideThePaneThatTookItsPlace) {
  CDovoDockingControlBar& stays = DockedPane(CBRS_ALIGN_LEFT, 220, L"Classes");
  CDovoDockingControlBar& floated = NewPane(221, L"Output");
  CDovoTabbedControlBar* tabbed = TabbedOf({&stays, &floated});
  ASSERT_NE(tabbed, nullptr);
  const HWND tabbedWindow = tabbed->GetSafeHwnd();
  Detach(*tabbed, floated);
  ASSERT_FALSE(::IsWindow(tabbedWindow)) << "the last tab took the tabbed pane's place";
  ASSERT_EQ(stays.GetParent(), m_frame);

  EXPECT_TRUE(floated.DockControlBar(nullptr, nullptr, DM_DBL_CLICK));
  m_frame->RecalcLayout();

  EXPECT_EQ(floated.GetParentMiniFrame(), nullptr);
  EXPECT_EQ(floated.GetParent(), m_frame) << "docked, not a tab of the pane that took the place";
  EXPECT_NE(floated.GetDefaultSlider(), nullptr);
  EXPECT_EQ(floated.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT)) << "at the side it left";
  EXPECT_TRUE(floated.IsWindowVisible());
  EXPECT_EQ(stays.GetParent(), m_frame);
  EXPECT_TRUE(stays.IsWindowVisible());
}

}  // namespace
