/*
 * Docks bars of fixed size and checks which row takes them, how the rows stack and how high the
 * dock bar grows. The cases enter by a rectangle, by a saved row index, beside another bar, or by
 * hiding and removing bars that are already docked. Several tables rebuild the fixture by hand
 * after a case, so references to bars and rows end with that case. Two static flags,
 * m_restoringLayout and m_noDockManager, outlive a fixture, so the tests put them back themselves.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/tests/DockBarTestSupport.h"

namespace docktest {
namespace {

// The arguments of one Dock call; the tables leave out the minimum length, which is passed as 1.
struct Docked {
  int length;
  int thickness;
  CPoint at;
  BOOL exclusive;
};

using DockBarDockTest = DockBarTest;

// An exclusive bar neither joins a row nor lets another bar in. The toolbar aimed at y 0 beside
// the 20-pixel menu bar therefore gets row 1, while a 30-pixel toolbar beside a 24-pixel one joins
// row 0 and thickens it to 30.
TEST_F(DockBarDockTest, ABarGoesIntoTheRowUnderItsRectangleUnlessTheRowIsExclusive) {
  const Docked menu{300, 20, {0, 0}, TRUE};
  const struct {
    const char* name;
    std::vector<Docked> before;
    Docked docked;
    int row;
    std::vector<int> extents;
  } cases[] = {
      {"a toolbar beside the menu bar", {menu}, {100, 24, {310, 0}, FALSE}, 1, {20, 24}},
      {"the menu bar among toolbars",
       {{100, 24, {0, 0}, FALSE}, {100, 24, {150, 0}, FALSE}},
       {300, 20, {100, 0}, TRUE},
       1,
       {24, 20}},
      {"a toolbar beside a toolbar", {{100, 24, {0, 0}, FALSE}}, {100, 30, {150, 0}, FALSE}, 0, {30}},
      {"a toolbar below the rows", {{100, 24, {0, 0}, FALSE}}, {100, 24, {0, 40}, FALSE}, 1, {24, 24}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Docked& d : c.before) Dock(d.length, d.thickness, d.at, 1, d.exclusive);
    FixedSizeTestBar& bar = Dock(c.docked.length, c.docked.thickness, c.docked.at, 1, c.docked.exclusive);

    EXPECT_EQ(RowOf(bar), c.row);
    EXPECT_EQ(bar.m_dockRow, Row(c.row));
    ASSERT_EQ(RowCount(), static_cast<int>(c.extents.size()));
    // Rows lie against each other without gaps, so the running sum is the next row's offset and,
    // in the end, the dock bar's height: extents 20 and 24 give offsets 0 and 20 and height 44.
    int offset = 0;
    for (size_t index = 0; index < c.extents.size(); ++index) {
      EXPECT_EQ(Row(static_cast<int>(index))->GetOffset(), offset) << index;
      EXPECT_EQ(Row(static_cast<int>(index))->GetExtent(), c.extents[index]) << index;
      offset += c.extents[index];
    }
    EXPECT_EQ(DockBarHeight(), offset);
    // Along the row the bar keeps the x it was docked at, but across it takes the row's offset:
    // the toolbar docked at y 40 ends up at y 24, right under the first row.
    EXPECT_EQ(InDockBar(bar),
              CRect(CPoint(c.docked.at.x, Row(c.row)->GetOffset()), CSize(c.docked.length, c.docked.thickness)));
    EXPECT_NE(dockBar().m_lstControlBars.Find(&bar), nullptr);
    // Gives the next case an empty dock bar. SetUp has to follow, because the framework runs
    // TearDown once more when the test body ends.
    TearDown();
    SetUp();
  }
}

// Docking a second time must add neither a second row nor a second entry in the bar list.
TEST_F(DockBarDockTest, ABarAlreadyDockedIsLeftAlone) {
  FixedSizeTestBar& bar = Dock(100, 24, {0, 0});
  dockBar().DockControlBar(&bar, DM_STANDARD);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(dockBar().m_lstControlBars.GetCount(), 1);
}

TEST_F(DockBarDockTest, ARestoredLayoutMakesTheRowsUpToTheSavedIndexAndNoMoreThanFitTheFrame) {
  CRect site;
  m_frame->GetClientRect(site);
  // The highest row index the frame allows, rounded down: a client height of 250 gives 10. Larger
  // saved indexes end at this one, and negative ones at 0.
  const int fitting = site.Height() / 24;
  const struct {
    int savedIndex;
    int row;
  } cases[] = {{3, 3}, {0, 0}, {-5, 0}, {0x7FFFFFFF, fitting}, {fitting + 1, fitting}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.savedIndex);
    FixedSizeTestBar& bar = MakeBar(100, 24);
    bar.SetRestoredVisible(TRUE);
    bar.m_recentDockInfo.m_pRecentDockBar = &dockBar();
    bar.m_recentDockInfo.m_nRecentRowIndex = c.savedIndex;
    CDovoDockManager::m_restoringLayout = TRUE;
    const BOOL docked = bar.DockToBar(&dockBar(), nullptr, DM_DBL_CLICK);
    // The flag is static, so it is cleared before the assertion, which would leave the test on
    // failure and keep it set for later ones.
    CDovoDockManager::m_restoringLayout = FALSE;

    ASSERT_TRUE(docked);
    EXPECT_EQ(RowCount(), c.row + 1);
    EXPECT_EQ(RowOf(bar), c.row);
    // The empty rows made on the way to the saved index take the bar's thickness too, so index 3
    // gives four rows and a height of 96.
    for (int index = 0; index <= c.row; ++index) EXPECT_EQ(Row(index)->GetExtent(), 24) << index;
    EXPECT_EQ(DockBarHeight(), 24 * (c.row + 1));
    TearDown();
    SetUp();
  }
}

// Read before the frame took its size, a layout still puts the bar in its
// saved row; the screen bounds the rows made for it then.
TEST_F(DockBarDockTest, ALayoutReadBeforeTheFrameHasItsSizeKeepsTheSavedRow) {
  const int screenRows = ::GetSystemMetrics(SM_CYVIRTUALSCREEN) / 24;
  // Keeps the saved index 3 below the screen's bound, so that case tests the saved row and not the
  // limit.
  ASSERT_GT(screenRows, 3);
  const struct {
    int savedIndex;
    int row;
  } cases[] = {{3, 3}, {1, 1}, {0x7FFFFFFF, screenRows}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.savedIndex);
    m_frame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
    CRect site;
    m_frame->GetClientRect(site);
    // If the client area had room for a row, the frame's height could set the limit instead of the
    // screen's.
    ASSERT_LT(site.Height(), 24) << "a frame without room for a row";
    FixedSizeTestBar& bar = MakeBar(100, 24);
    bar.SetRestoredVisible(TRUE);
    bar.m_recentDockInfo.m_pRecentDockBar = &dockBar();
    bar.m_recentDockInfo.m_nRecentRowIndex = c.savedIndex;
    CDovoDockManager::m_restoringLayout = TRUE;
    const BOOL docked = bar.DockToBar(&dockBar(), nullptr, DM_DBL_CLICK);
    CDovoDockManager::m_restoringLayout = FALSE;

    ASSERT_TRUE(docked);
    EXPECT_EQ(RowCount(), c.row + 1);
    EXPECT_EQ(RowOf(bar), c.row);
    TearDown();
    SetUp();
  }
}

// The bar ends 10 pixels before the reference: 250 - 80 - 10 puts its left edge at 160 and its
// right edge at 240. That place is also stored as its home.
TEST_F(DockBarDockTest, DockingLeftOfABarPutsItBeforeThatBarInItsRow) {
  FixedSizeTestBar& reference = Dock(100, 24, {250, 0});
  FixedSizeTestBar& bar = MakeBar(80, 24);
  bar.ShowWindow(SW_HIDE);
  ASSERT_TRUE(dockBar().DockControlBarLeftOf(&bar, &reference));

  EXPECT_EQ(RowOf(bar), 0);
  EXPECT_EQ(InDockBar(bar), CRect(250 - 80 - 10, 0, 250 - 10, 24));
  EXPECT_EQ(dockBar().m_lstControlBars.GetHead(), &bar);
  EXPECT_EQ(bar.m_storedRect, CRect(160, 0, 240, 24));
  EXPECT_FALSE(Row(0)->m_bShowAll);

  // A reference bar that stands in no row gives no place to dock at, so the call reports FALSE.
  FixedSizeTestBar& undocked = MakeBar(80, 24);
  EXPECT_FALSE(dockBar().DockControlBarLeftOf(&bar, &undocked));
}

// The steps build on each other: hiding the lower bar takes its 30 pixels off the 54, and showing
// it brings them back.
TEST_F(DockBarDockTest, HidingTheOnlyBarOfARowHidesTheRowAndTheDockBarShrinksByIt) {
  Dock(100, 24, {0, 0});
  FixedSizeTestBar& lower = Dock(100, 30, {0, 30});
  ASSERT_EQ(RowOf(lower), 1);
  ASSERT_EQ(DockBarHeight(), 54);
  const struct {
    BOOL show;
    BOOL rowVisible;
    int height;
    CSize rowSize;
  } steps[] = {{FALSE, FALSE, 24, {32767, 0}}, {TRUE, TRUE, 54, {100, 30}}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.show);
    lower.ShowControlBar(step.show, FALSE, FALSE);
    EXPECT_EQ(Row(1)->IsVisible(), step.rowVisible);
    EXPECT_EQ(DockBarHeight(), step.height);
    EXPECT_EQ(Row(1)->CalcFixedLayout(FALSE, TRUE), step.rowSize);
    EXPECT_EQ(RowOf(lower), 1) << "a hidden row keeps its bars";
  }
}

// The upper row is 30 thick because of its second bar, and the lower one is 24. Taking the lower
// bar leaves 30; taking the thick bar leaves two rows of 24, which is 48.
TEST_F(DockBarDockTest, RemovingTheLastBarOfARowDeletesItAndAThinnerRestShrinksIt) {
  const struct {
    const char* name;
    int removed;
    int rows;
    int height;
  } cases[] = {{"the only bar of the lower row", 2, 1, 30}, {"the thick bar of the upper row", 1, 2, 24 + 24}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FixedSizeTestBar* bars[] = {&Dock(100, 24, {0, 0}), &Dock(100, 30, {150, 0}), &Dock(100, 24, {0, 40})};
    ASSERT_EQ(DockBarHeight(), 54);
    dockBar().RemoveControlBar(bars[c.removed]);
    EXPECT_EQ(RowCount(), c.rows);
    EXPECT_EQ(DockBarHeight(), c.height);
    // The bar can still be read here because the fixture owns it; removal only takes it out of the
    // dock bar.
    EXPECT_EQ(bars[c.removed]->m_dockRow, nullptr);
    EXPECT_EQ(dockBar().m_lstControlBars.Find(bars[c.removed]), nullptr);
    TearDown();
    SetUp();
  }
}

TEST_F(DockBarDockTest, TheDockBarsOfTheEdgesStartAsStripsWithTheirIds) {
  const struct {
    DWORD alignment;
    int id;
    BOOL horizontal;
  } cases[] = {{CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP, TRUE},
               {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT, FALSE},
               {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT, FALSE},
               {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM, TRUE}};
  CRect client;
  m_frame->GetClientRect(client);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    CDovoDockBar* edge = new CDovoDockBar;
    // The control id passed is 0, so the id checked below has to come from the alignment style.
    ASSERT_TRUE(edge->Create(WS_CHILD | WS_VISIBLE | c.alignment, CRect(), m_frame, 0));
    EXPECT_EQ(edge->GetDockBarID(), c.id);
    EXPECT_EQ(edge->GetDlgCtrlID(), c.id);
    CRect window;
    edge->GetWindowRect(window);
    m_frame->ScreenToClient(window);
    EXPECT_EQ(c.horizontal ? window.Height() : window.Width(), 0);
    EXPECT_EQ(c.horizontal ? window.Width() : window.Height(), c.horizontal ? client.Width() : client.Height());
    // A row grows the strip toward the middle of the frame.
    edge->AddRow(nullptr, 24);
    CRect grown;
    edge->GetWindowRect(grown);
    m_frame->ScreenToClient(grown);
    EXPECT_EQ(c.horizontal ? grown.Height() : grown.Width(), 24);
    // For the right and bottom edges the outer side must stay on the client border while the strip
    // grows; for the other two both sides of the comparison are 0.
    EXPECT_EQ(c.alignment == CBRS_ALIGN_RIGHT    ? grown.right
              : c.alignment == CBRS_ALIGN_BOTTOM ? grown.bottom
                                                 : 0,
              c.alignment == CBRS_ALIGN_RIGHT    ? client.right
              : c.alignment == CBRS_ALIGN_BOTTOM ? client.bottom
                                                 : 0);
    edge->DestroyWindow();
    delete edge;
  }
}

TEST(DockBarDialogTest, UnderTheMainDialogTheDockBarRaisesTheDialogFlag) {
  const struct {
    const char* name;
    bool mainWindow;
  } cases[] = {{"the main window", true}, {"another dialog", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateEx(0, AfxRegisterWndClass(0), L"Dialog", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    std::unique_ptr<CWinApp> ownApp;
    // Reading and setting m_pMainWnd needs an application object, so one is made if the test
    // program has none.
    if (AfxGetApp() == nullptr) ownApp = std::make_unique<CWinApp>(L"DockBarDialogTest");
    CWinApp* app = AfxGetApp();
    CWnd* previous = app->m_pMainWnd;
    if (c.mainWindow) app->m_pMainWnd = &dialog;
    CDovoBaseControlBar::m_noDockManager = FALSE;
    CDovoDockBar* dockBar = new CDovoDockBar;
    ASSERT_TRUE(dockBar->Create(WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(), &dialog, 0));
    dockBar->AdjustFrameLayout();
    EXPECT_EQ(CDovoBaseControlBar::m_noDockManager != FALSE, c.mainWindow);
    // Restored before the dialog is destroyed, since MFC posts a quit message when the thread's
    // main window goes away.
    app->m_pMainWnd = previous;
    dockBar->DestroyWindow();
    delete dockBar;
    // The dock bar leaving its dialog raises the flag again.
    CDovoBaseControlBar::m_noDockManager = FALSE;
    dialog.DestroyWindow();
  }
}

}  // namespace
}  // namespace docktest
