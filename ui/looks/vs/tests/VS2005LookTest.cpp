/*
 * Checks what constructing the VS2005 look sets, in its own fields and in static docking settings,
 * and the metrics it answers. The static settings outlive the look, so the fixture's TearDown puts
 * them back between tests.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/looks/vs/tests/VS2005LookFixture.h"

namespace {

using VS2005LookTest = VS2005Test;

TEST_F(VS2005LookTest, MadeByItsRunTimeClassItSwitchesDockingToSmartDockingWithCaptionMenus) {
  // Starts without the smart docking bit, so the later check shows that the look adds that bit and
  // keeps kImmediate.
  CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate);
  // CreateObject uses the default constructor and hands over ownership, which the unique_ptr
  // takes.
  std::unique_ptr<CObject> made(RUNTIME_CLASS(CDovoVisualManagerVS2005)->CreateObject());
  auto* look = dynamic_cast<CDovoVisualManagerVS2005*>(made.get());
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->IsKindOf(RUNTIME_CLASS(CDovoVisualManager2003)));
  EXPECT_TRUE(look->m_bAlwaysFillTab);
  EXPECT_FALSE(look->m_bTab3DEdges);
  EXPECT_TRUE(look->m_bMenuImageGutterOff);
  EXPECT_TRUE(look->m_bDroppedButtonShadow);
  EXPECT_FALSE(look->m_bDrawLastTabSeparator);
  EXPECT_TRUE(look->m_bMarkHighlightedMenuCheck);
  EXPECT_TRUE(CDovoDockingControlBar::m_captionMenuButton);
  EXPECT_FALSE(CDovoAutoHideButton::m_showText);
  EXPECT_EQ(CDovoDockManager::GetDockMode(), CDovoDockManager::kSmartDocking | CDovoDockManager::kImmediate);
  EXPECT_EQ(CDovoDockManager::GetSmartDockingTheme(), 0);
}

TEST_F(VS2005LookTest, TheClassicLookPutsCaptionMenusAndAutoHideTextBack) {
  { SchemeVS2005 look; }
  // The look is already destroyed here, yet its setting remains; making the classic look is what
  // resets it.
  ASSERT_TRUE(CDovoDockingControlBar::m_captionMenuButton);
  CDovoVisualManager classic;
  EXPECT_FALSE(CDovoDockingControlBar::m_captionMenuButton);
  EXPECT_TRUE(CDovoAutoHideButton::m_showText);
}

TEST_F(VS2005LookTest, AnswersItsMetrics) {
  SchemeVS2005 look;
  // Asking through the base class tests the virtual overrides.
  CDovoVisualManager& asked = look;
  EXPECT_EQ(asked.GetDockingBarCaptionExtraHeight(), -2);
  EXPECT_FALSE(asked.IsOutlookBarCaptionBorder(nullptr));
  EXPECT_EQ(asked.GetMDITabsBorderSize(), 1);
  EXPECT_FALSE(asked.HasOverlappedAutoHideButtons());
  // The fixture does not restore this static, so the test does. The loop uses EXPECT, which lets a
  // failing case still reach the restoring line.
  const int savedStyle = CDovoTabbedControlBar::m_tabStyle;
  const struct {
    int tabStyle;
    int border;
  } cases[] = {{0, 3}, {1, 3}, {5, 3}, {6, 0}, {7, 3}, {8, 3}};
  for (const auto& c : cases) {
    CDovoTabbedControlBar::m_tabStyle = c.tabStyle;
    EXPECT_EQ(asked.GetDockingTabsBorderSize(), c.border) << c.tabStyle;
  }
  CDovoTabbedControlBar::m_tabStyle = savedStyle;
}

}  // namespace
