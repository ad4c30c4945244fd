/*
 * Takes a bar's docking state through the registry and back, then compares what can be seen of it:
 * parent dock bar, row, rectangle and visibility. SaveAndRecreate() saves the bar, destroys it and
 * loads the state into a new hidden bar; loading alone docks and shows nothing, so each round trip
 * ends with RestoreLoadedDockState() on the frame's dock manager. The last two tests need no
 * registry: they check CopyState() and the manager's search for a dock bar by side.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/bars/tests/ControlBarTestSupport.h"
#include "ui/docking/CDovoDockManager.h"

namespace {

using bartest::DockedBarTest;
using bartest::SizedBar;

// A frame whose dock manager knows its top dock bar of two rows; the bars'
// state goes to a sandboxed registry key.
class ControlBarRestoreTest : public DockedBarTest {
 protected:
  void SetUp() override {
    DockedBarTest::SetUp();
    dockBar().AddRow(nullptr, kRowHeight);
    manager().AddControlBar(&dockBar());
  }
  CDovoDockManager& manager() { return *m_frame->GetDockManager(); }
  // The bar's place in the dock bar's client coordinates.
  CRect PlaceInDockBar() {
    CRect rect = ScreenRect(bar());
    dockBar().ScreenToClient(rect);
    return rect;
  }
  // The saved bar goes, and a new one takes its ID, hidden, outside the dock bar.
  void SaveAndRecreate() {
    ASSERT_TRUE(bar().SaveState());
    // Fetched while the bar still has its window, and null for a docked bar, which leaves nothing
    // more to destroy.
    CDovoMiniFrameWnd* miniFrame = BarMiniFrame();
    bar().DestroyWindow();
    if (miniFrame != nullptr) miniFrame->DestroyWindow();
    m_bar = std::make_unique<SizedBar>();
    // Without WS_VISIBLE, so the later visibility checks pass only if the restore itself shows the
    // bar.
    ASSERT_TRUE(m_bar->Create(nullptr, WS_CHILD, CRect(0, 0, 100, 24), m_frame, 201, DOVO_CBRS_FLOAT));
    bar().EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(bar().LoadState());
  }

  SandboxedApplication m_application;
};

TEST_F(ControlBarRestoreTest, ADockedBarComesBackToItsRowAndPlace) {
  CreateBar(DOVO_CBRS_FLOAT);
  // A top edge of kRowHeight lies in the second row, so a bar that merely came back to the first
  // row fails the index check.
  CRect place(150, kRowHeight, 250, kRowHeight + 24);
  dockBar().ClientToScreen(place);
  ASSERT_TRUE(bar().DockToBar(&dockBar(), place, DM_RECT));
  // Read back after docking, so the test does not depend on how the row arranges the bar.
  const CRect saved = PlaceInDockBar();

  SaveAndRecreate();
  EXPECT_FALSE(bar().m_bRecentFloatingState);
  bar().RestoreLoadedDockState(&manager());

  EXPECT_EQ(bar().GetParentDockBar(), &dockBar());
  EXPECT_EQ(dockBar().GetRowIndex(dockBar().FindRowByBar(&bar())), 1);
  EXPECT_EQ(PlaceInDockBar(), saved);
  EXPECT_TRUE(bar().IsWindowVisible()) << "it was saved visible";
}

TEST_F(ControlBarRestoreTest, AFloatingBarShowsAgainInItsFrame) {
  CreateBar(DOVO_CBRS_FLOAT);
  ASSERT_TRUE(bar().FloatControlBar(CRect(320, 260, 420, 300)));
  ASSERT_TRUE(bar().IsFloating());
  const CRect saved = ScreenRect(*BarMiniFrame());

  SaveAndRecreate();
  EXPECT_TRUE(bar().m_bRecentFloatingState);
  // The dock manager puts the frame back, unseen, where it was saved.
  ASSERT_TRUE(bar().FloatControlBar(bar().m_recentDockInfo.m_rectRecentFloatingRect, DM_UNKNOWN, false));
  // The frame has to be hidden at this point, or the visibility check at the end would prove
  // nothing.
  ASSERT_FALSE(BarMiniFrame()->IsWindowVisible());
  bar().RestoreLoadedDockState(&manager());

  EXPECT_TRUE(bar().IsFloating());
  EXPECT_EQ(ScreenRect(*BarMiniFrame()), saved);
  EXPECT_TRUE(BarMiniFrame()->IsWindowVisible());
  EXPECT_TRUE(bar().IsWindowVisible());
}

TEST_F(ControlBarRestoreTest, TheLoadedStateTravelsWithACopy) {
  CreateBar(DOVO_CBRS_FLOAT);
  SizedBar copy;
  bar().m_rectSavedDockedRect = CRect(1, 2, 3, 4);
  bar().m_bRecentFloatingState = TRUE;
  copy.CopyState(&bar());
  EXPECT_EQ(copy.m_rectSavedDockedRect, CRect(1, 2, 3, 4));
  EXPECT_TRUE(copy.m_bRecentFloatingState);
}

TEST_F(ControlBarRestoreTest, TheOuterDockBarOfASideIsTheFirstListed) {
  CDovoDockBar inner;
  ASSERT_TRUE(inner.Create(AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 40, 100, 40), m_frame, 301));
  inner.SetBarAlignment(CBRS_ALIGN_TOP);
  // Added after the fixture's own dock bar, so of the two at the top this one is listed second.
  manager().AddControlBar(&inner);

  EXPECT_EQ(manager().FindDockBar(CBRS_ALIGN_TOP, TRUE), &dockBar());
  EXPECT_EQ(manager().FindDockBar(CBRS_ALIGN_TOP, FALSE), &inner);
  EXPECT_EQ(manager().FindDockBar(CBRS_ALIGN_LEFT, TRUE), nullptr);
  // The dock bar is a local, so the manager has to drop its pointer before the object goes.
  manager().RemoveControlBarFromDockManager(&inner, TRUE, FALSE);
}

}  // namespace
