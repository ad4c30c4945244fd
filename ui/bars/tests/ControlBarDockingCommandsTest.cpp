/*
 * Runs the docking commands of a bar's context menu without showing a menu. A substitute menu
 * manager is installed in the global pointer and answers with the command the test chose. The bar
 * then acts on it by floating in a mini frame or docking again, and the test compares its place
 * before and after.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/tests/ControlBarTestSupport.h"
#include "ui/menus/CDovoContextMenuManager.h"

namespace {

using bartest::DockedBarTest;

// Command IDs are unsigned, so these negative values are cast to match what the menu returns.
constexpr UINT kFloating = static_cast<UINT>(-102);
constexpr UINT kDocking = static_cast<UINT>(-103);

// Picks the command the test names, as if the user had.
class PickingMenuManager : public CDovoContextMenuManager {
 public:
  // Returns at once, where a real menu would wait for the user.
  UINT TrackPopupMenu(HMENU /*menu*/, int /*x*/, int /*y*/, CWnd* /*owner*/, BOOL /*rightAlign*/) override {
    return m_choice;
  }
  UINT m_choice = 0;
};

class ControlBarDockingCommandsTest : public DockedBarTest {
 protected:
  void SetUp() override {
    DockedBarTest::SetUp();
    g_pContextMenuManager = &m_manager;
  }
  void TearDown() override {
    // The manager is a member of the fixture, so the global pointer is reset before the manager is
    // destroyed.
    g_pContextMenuManager = nullptr;
    DockedBarTest::TearDown();
  }
  void Choose(UINT command) {
    m_manager.m_choice = command;
    EXPECT_TRUE(bar().ShowDockingContextMenu(CPoint(200, 200)));
  }
  // Measured from the dock bar, so places can be compared wherever the frame is on screen.
  CRect PlaceInDockBar() {
    CRect rect = ScreenRect(bar());
    dockBar().ScreenToClient(rect);
    return rect;
  }
  // Lets an emptied frame go, as it asked to.
  static void DeliverPosted(HWND window) {
    MSG message;
    while (::IsWindow(window) && ::PeekMessage(&message, window, 0, 0, PM_REMOVE)) ::DispatchMessage(&message);
  }

  PickingMenuManager m_manager;
};

TEST_F(ControlBarDockingCommandsTest, FloatingFloatsTheBarAndDockingDocksItBack) {
  CreateBar(DOVO_CBRS_FLOAT);
  const CRect docked = PlaceInDockBar();
  // The place the bar floats to: the mini frame must open with its corner at 300, 240.
  bar().m_recentDockInfo.m_rectRecentFloatingRect = CRect(300, 240, 400, 280);

  Choose(kFloating);

  CDovoMiniFrameWnd* miniFrame = BarMiniFrame();
  ASSERT_NE(miniFrame, nullptr);
  EXPECT_TRUE(bar().IsFloating());
  EXPECT_EQ(ScreenRect(*miniFrame).TopLeft(), CPoint(300, 240));
  EXPECT_TRUE(miniFrame->IsWindowVisible());
  EXPECT_EQ(dockBar().FindRowByBar(&bar()), nullptr);

  // Docking empties the frame and it goes away, so the handle is kept now; the frame object must
  // not be used afterwards.
  const HWND frameWindow = miniFrame->GetSafeHwnd();
  Choose(kDocking);
  DeliverPosted(frameWindow);

  EXPECT_FALSE(::IsWindow(frameWindow)) << "the emptied frame goes";
  EXPECT_EQ(bar().GetParentDockBar(), &dockBar());
  EXPECT_EQ(dockBar().GetRowIndex(dockBar().FindRowByBar(&bar())), 0);
  EXPECT_EQ(PlaceInDockBar(), docked);
  EXPECT_EQ(bar().GetBarStyle() & CBRS_FLOATING, 0u);
}

}  // namespace
