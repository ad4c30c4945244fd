/*
 * Switches WS_EX_LAYOUTRTL on a bar's window and checks that the global right-to-left flag of the
 * looks follows, that a docked bar returns to its stored rectangle and that a floating one stays
 * put.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/tests/ControlBarTestSupport.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

using bartest::DockedBarTest;

class ControlBarLayoutDirectionTest : public DockedBarTest {
 protected:
  void TearDown() override {
    // The flag is static, so it would carry over into later tests.
    CDovoVisualManager::m_rightToLeft = FALSE;
    DockedBarTest::TearDown();
  }
  CRect PlaceInDockBar() {
    CRect rect = ScreenRect(bar());
    dockBar().ScreenToClient(rect);
    return rect;
  }
};

// The window strays from its stored place; a change of direction puts it back.
TEST_F(ControlBarLayoutDirectionTest, ADockedBarTellsTheLooksAndTakesItsStoredPlaceAgain) {
  CreateBar(DOVO_CBRS_FLOAT);
  const CRect stored = bar().m_storedRect;
  // Calling CWnd's version by name moves the window without running any override in the bar.
  bar().CWnd::SetWindowPos(nullptr, 60, 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  bar().ModifyStyleEx(0, WS_EX_LAYOUTRTL);

  EXPECT_TRUE(CDovoVisualManager::m_rightToLeft);
  EXPECT_EQ(PlaceInDockBar(), stored);

  bar().ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
  EXPECT_FALSE(CDovoVisualManager::m_rightToLeft);
}

TEST_F(ControlBarLayoutDirectionTest, AFloatingBarStaysWhereItIs) {
  CreateBar(DOVO_CBRS_FLOAT);
  ASSERT_TRUE(bar().FloatControlBar(CRect(320, 260, 420, 300)));
  const CRect before = ScreenRect(bar());
  // Shifted by 40 pixels so that a bar wrongly taking its stored place would visibly move.
  bar().m_storedRect.OffsetRect(40, 40);

  bar().ModifyStyleEx(0, WS_EX_LAYOUTRTL);

  EXPECT_TRUE(CDovoVisualManager::m_rightToLeft);
  EXPECT_EQ(ScreenRect(bar()), before);
}

}  // namespace
