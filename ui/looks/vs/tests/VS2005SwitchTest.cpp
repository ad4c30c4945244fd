/*
 * Tests the look as the application's current one, set by SetDefaultManager and fetched by
 * GetInstance. One test checks that its colours are computed on the way, the other that repeated
 * switching leaks no GDI objects.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/tests/GuiObjectCount.h"
#include "ui/looks/vs/tests/VS2005LookFixture.h"

namespace {

using VS2005SwitchTest = VS2005Test;

TEST_F(VS2005SwitchTest, MadeCurrentTheLookHasItsColoursUpdated) {
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManagerVS2005));
  auto* look = dynamic_cast<CDovoVisualManagerVS2005*>(CDovoVisualManager::GetInstance());
  ASSERT_NE(look, nullptr);
  // Only the look's own colour update gives the separator this colour.
  EXPECT_EQ(PenColour(look->m_penSeparator), CDovoDrawManager::ScaleColorPercent(dovoGlobalData.m_colorBarFace, 84));
  EXPECT_TRUE(CDovoVisualManager2003::m_bUseThemeColorScheme);
  CDovoVisualManager::SetDefaultManager(nullptr);
}

TEST_F(VS2005SwitchTest, SwitchingToAndFromTheLookKeepsTheGdiObjectCount) {
  CRuntimeClass* const looks[] = {RUNTIME_CLASS(CDovoVisualManager2003), RUNTIME_CLASS(CDovoVisualManagerVS2005)};
  // Uses both looks once before counting, so objects made on first use and then kept do not look
  // like leaks.
  for (CRuntimeClass* look : looks) {
    CDovoVisualManager::SetDefaultManager(look);
    CDovoVisualManager::GetInstance()->OnUpdateSystemColors();
  }
  const DWORD before = CountGdiObjects();
  // The last round, i = 199, picks looks[1], the VS2005 look, which was also current when the
  // first count was taken. An odd number of rounds would compare two different looks.
  for (int i = 0; i < 200; ++i) {
    CDovoVisualManager::SetDefaultManager(looks[i % 2]);
    // A second colour update remakes every brush and pen of the look.
    CDovoVisualManager::GetInstance()->OnUpdateSystemColors();
  }
  EXPECT_EQ(CountGdiObjects(), before);
  CDovoVisualManager::SetDefaultManager(nullptr);
}

}  // namespace
