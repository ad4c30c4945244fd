/*
 * Checks that switching the library's look gives a docked toolbar a rounded window region or takes
 * it away, while a menu bar keeps none. The test puts both bars in one dock bar, walks a list of
 * looks with SetDefaultManager and asks Windows for each bar's region after each switch. The bars
 * are not recreated in between, so the change has to reach windows that already exist.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/menus/CDovoMenuBar.h"

namespace {

// GetWindowRgn copies into a region that must already exist, hence the empty probe. It answers
// ERROR when no region is set on the window.
BOOL HasRegion(CWnd& wnd) {
  HRGN probe = ::CreateRectRgn(0, 0, 0, 0);
  const int kind = ::GetWindowRgn(wnd.GetSafeHwnd(), probe);
  ::DeleteObject(probe);
  return kind != ERROR;
}

TEST(ToolbarShapeTest, TheLookDecidesWhichToolbarsGetRoundedCornersAtEverySwitch) {
  // Only bars docked in a dock bar take the rounded shape.
  wintest::TestWindow host(SIZE{200, 80});
  CDovoDockBar dockBar;
  ASSERT_TRUE(dockBar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 160, 60),
                               CWnd::FromHandle(host.handle()), 0xE81B, DWORD{0}));
  CDovoToolBar toolBar;
  CDovoMenuBar menuBar;
  for (CWnd* bar : {static_cast<CWnd*>(&toolBar), static_cast<CWnd*>(&menuBar)})
    ASSERT_TRUE(
        bar->CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 26), &dockBar, 0));
  // The 2003 look comes back after XP, so putting the shape on again is tested as well as taking
  // it off.
  const struct {
    CRuntimeClass* look;
    BOOL toolBarRounded;
  } cases[] = {
      {RUNTIME_CLASS(CDovoVisualManager2003), TRUE},
      {RUNTIME_CLASS(CDovoVisualManagerXP), FALSE},
      {RUNTIME_CLASS(CDovoVisualManager2003), TRUE},
      {RUNTIME_CLASS(CDovoVisualManager), FALSE},
  };
  for (const auto& c : cases) {
    CDovoVisualManager::SetDefaultManager(c.look);
    EXPECT_EQ(HasRegion(toolBar), c.toolBarRounded) << c.look->m_lpszClassName;
    EXPECT_FALSE(HasRegion(menuBar)) << c.look->m_lpszClassName;
  }
  // The last case left the toolbar without a region, so a rounding look returns before the outline
  // is probed.
  CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager2003));
  // The corner pixel falls outside the rounded outline.
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(::GetWindowRgn(toolBar.GetSafeHwnd(), region), ERROR);
  EXPECT_FALSE(::PtInRegion(region, 0, 0));
  // The middle of the 120 by 26 bar.
  EXPECT_TRUE(::PtInRegion(region, 60, 13));
  ::DeleteObject(region);
  // The bars go before their parent, and the windows before the look.
  toolBar.DestroyWindow();
  menuBar.DestroyWindow();
  dockBar.DestroyWindow();
  CDovoVisualManager::SetDefaultManager(nullptr);
  CDovoVisualManager::DestroyInstance(TRUE);
}

}  // namespace
