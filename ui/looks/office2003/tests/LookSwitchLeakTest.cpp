/*
 * Switches the application's look a thousand times with a frame and a tool bar open, and checks
 * that the number of GDI objects ends where it began. The counts are comparable only because the
 * same look is active at both readings.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/tests/GuiObjectCount.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

TEST(LookSwitchLeakTest, SwitchingBetweenAllLooksAThousandTimesKeepsTheGdiObjectCount) {
  CRuntimeClass* const looks[] = {RUNTIME_CLASS(CDovoVisualManager), RUNTIME_CLASS(CDovoVisualManagerXP),
                                  RUNTIME_CLASS(CDovoVisualManager2003)};
  // MFC frame windows delete themselves when destroyed, so the frame lives on the heap and
  // DestroyWindow below is its only release.
  auto* frame = new CDovoFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"Looks", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 150)));
  // Its window shape and text pen are made anew at every switch.
  CDovoToolBar toolBar;
  ASSERT_TRUE(
      toolBar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 26), nullptr, 0));
  // One round first, so that what the system caches on first use is counted.
  for (CRuntimeClass* look : looks) {
    CDovoVisualManager::SetDefaultManager(look);
    CDovoVisualManager::GetInstance();
  }
  const DWORD before = CountGdiObjects();
  for (int i = 0; i < 1000; ++i) {
    CDovoVisualManager::SetDefaultManager(looks[i % 3]);
    ASSERT_TRUE(CDovoVisualManager::GetInstance()->IsKindOf(looks[i % 3]));
  }
  // The loop ends on i = 999, and 999 % 3 = 0 is the classic look; the first count was taken under
  // looks[2], so that one is brought back.
  CDovoVisualManager::SetDefaultManager(looks[2]);
  CDovoVisualManager::GetInstance();
  EXPECT_EQ(CountGdiObjects(), before);
  frame->DestroyWindow();
  toolBar.DestroyWindow();
  // The default is cleared and the instance destroyed, so later tests do not inherit this look.
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager::DestroyInstance(TRUE);
}

}  // namespace
