/*
 * Checks, over a table of settings, that a scoped guard holds the static popup menu animation type
 * at 0 and on destruction leaves a concrete type behind.
 */
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoDisableMenuAnimation.h"

namespace {

TEST(RibbonDisableMenuAnimationTest, MenusOpenAtOnceWhileItLivesAndTheResolvedAnimationComesBack) {
  const int savedType = CDovoPopupMenu::m_AnimationType;
  const BOOL savedAnimation = dovoGlobalData.m_menuAnimation;
  const BOOL savedFade = dovoGlobalData.m_menuFade;
  const struct {
    const char* name;
    int type;
    BOOL systemAnimation;
    BOOL systemFade;
    // An explicit type returns unchanged whatever the system flags say; kSystemAnimation returns
    // as the type the flags select, so animation TRUE with fade FALSE gives 2, and animation FALSE
    // gives 0 even with fade TRUE.
    int after;
  } cases[] = {
      {"the application's slide", 2, FALSE, FALSE, 2},
      {"the application's fade", 3, FALSE, TRUE, 3},
      {"the system's, fading", CDovoPopupMenu::kSystemAnimation, TRUE, TRUE, 3},
      {"the system's, sliding", CDovoPopupMenu::kSystemAnimation, TRUE, FALSE, 2},
      {"the system's, none", CDovoPopupMenu::kSystemAnimation, FALSE, TRUE, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoPopupMenu::m_AnimationType = test.type;
    dovoGlobalData.m_menuAnimation = test.systemAnimation;
    dovoGlobalData.m_menuFade = test.systemFade;
    {
      // The inner block ends the guard's life before the restored type is checked.
      CDovoDisableMenuAnimation noAnimation;
      EXPECT_EQ(CDovoPopupMenu::m_AnimationType, 0);
    }
    EXPECT_EQ(CDovoPopupMenu::m_AnimationType, test.after);
  }
  // These settings outlive the test; the EXPECT checks don't return early, so a mismatch still
  // reaches this restore.
  CDovoPopupMenu::m_AnimationType = savedType;
  dovoGlobalData.m_menuAnimation = savedAnimation;
  dovoGlobalData.m_menuFade = savedFade;
}

}  // namespace
