/*
 * Checks the ways the dock manager finds its bars: by side, by control ID, by screen point and by
 * runtime class. Bars reach the manager by several routes, namely its own list, a dock bar, a
 * tabbed pane, a slider, a mini frame or the process-wide map of floating bars, and the ID lookup
 * has to follow each of them. The point lookup also depends on the state of smart docking, which
 * the test sets by hand instead of dragging.
 */
#include <gtest/gtest.h>

#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockingBarsMap.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/DockManagerTestSupport.h"

namespace docktest {
namespace {

using DockManagerLookupTest = DockManagerTest;

// The list keeps the order of the two enabling calls: the top and left dock bars first, then the
// auto-hide bar for the top. Of the two top entries, the outer is therefore listed[0] and the
// inner listed[2]. A side with a single bar, like the left, returns it for the inner lookup too.
TEST_F(DockManagerLookupTest, TheOuterDockBarOfASideIsNearerTheHead) {
  ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT));
  ASSERT_TRUE(manager().EnableAutoHideBars(CBRS_ALIGN_TOP));
  const Bars listed = Listed(manager().m_lstControlBars);
  ASSERT_EQ(listed.size(), 3u);
  const struct {
    const char* name;
    DWORD alignment;
    BOOL outer;
    CDovoBaseControlBar* expected;
  } cases[] = {
      {"top, outer", CBRS_ALIGN_TOP, TRUE, listed[0]},     {"top, inner", CBRS_ALIGN_TOP, FALSE, listed[2]},
      {"top with border bits", CBRS_TOP, TRUE, listed[0]}, {"left, inner", CBRS_ALIGN_LEFT, FALSE, listed[1]},
      {"bottom", CBRS_ALIGN_BOTTOM, TRUE, nullptr},
  };
  for (const auto& test : cases) {
    // CBRS_TOP carries a border bit besides the alignment, and the lookup has to ignore it.
    SCOPED_TRACE(test.name);
    EXPECT_EQ(manager().FindDockBar(test.alignment, test.outer), test.expected);
  }
  EXPECT_NE(dynamic_cast<CDovoAutoHideDockBar*>(listed[2]), nullptr);
}

// The places a bar may be found by its ID, each made in its own window.
class DockManagerFindByIdTest : public DockManagerTest {
 protected:
  static constexpr UINT kDockedId = 11;
  static constexpr UINT kTabId = 12;
  static constexpr UINT kAutoHiddenId = 13;
  static constexpr UINT kFloatingId = 14;
  static constexpr UINT kMappedId = 15;

  void SetUp() override {
    DockManagerTest::SetUp();
    ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_TOP));
    m_dockBar = manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
    FixedSizeTestBar& docked = MakeBar(CBRS_ALIGN_TOP, 80, 24, kDockedId);
    ASSERT_TRUE(docked.DockToBar(m_dockBar, nullptr, DM_RECT));

    ASSERT_TRUE(m_tabbed.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 100, 200, 200), m_frame, 20));
    ASSERT_TRUE(m_tab.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 80), m_tabbed.GetTabWnd(), kTabId, 0));
    // Not detachable, so not wrapped: the tab is the bar itself.
    m_tabbed.GetTabWnd()->AddTab(&m_tab, L"Tab", static_cast<UINT>(-1), FALSE);
    // Only the tabbed pane is listed. The tab is never added itself, so finding it means looking
    // inside the pane.
    manager().AddControlBar(&m_tabbed);

    ASSERT_TRUE(m_autoHidden.Create(nullptr, WS_CHILD, CRect(0, 0, 100, 100), m_frame, kAutoHiddenId, 0));
    ASSERT_TRUE(m_slider.Create(nullptr, L"", WS_CHILD, CRect(0, 0, 4, 100), m_frame, 21));
    m_slider.m_pContainerManager = new CDovoBarContainerManager;
    // The hidden pane is known only to the slider's container, and the manager lists just the
    // slider, so the lookup must go through that container.
    m_slider.m_pContainerManager->AddBarToList(&m_autoHidden);
    manager().AddControlBar(&m_slider, TRUE, TRUE);

    m_miniFrame = new CDovoMiniFrameWnd;
    ASSERT_TRUE(m_miniFrame->Create(L"Floating", WS_POPUP | WS_VISIBLE, CRect(500, 500, 600, 560), m_frame));
    // The floating bar is a child of the mini frame and appears in no list of its own; the manager
    // can reach it only through the mini frame.
    ASSERT_TRUE(m_floating.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 90, 30), m_miniFrame, kFloatingId, 0));
    manager().AddMiniFrame(m_miniFrame);

    ASSERT_TRUE(m_mapped.Create(nullptr, WS_CHILD, CRect(0, 0, 90, 30), m_frame, kMappedId, 0));
    // This bar sits in neither the manager's list nor a mini frame. The map entry from its ID to
    // its window handle is the only way to it.
    CDovoDockingBarsMap::SetBar(kMappedId, m_mapped.GetSafeHwnd());
  }
  void TearDown() override {
    // The map is static, so an entry left behind would give later tests the handle of a destroyed
    // window.
    CDovoDockingBarsMap::RemoveBar(kMappedId);
    // The manager must drop its pointer first, since the mini frame object is gone once its window
    // is destroyed.
    manager().RemoveMiniFrame(m_miniFrame);
    m_floating.DestroyWindow();
    m_miniFrame->DestroyWindow();
    // The tab comes before the tabbed pane that contains it, so each object destroys its own
    // window instead of losing it along with its parent.
    for (CWnd* window : std::initializer_list<CWnd*>{&m_tab, &m_tabbed, &m_autoHidden, &m_slider, &m_mapped}) {
      window->DestroyWindow();
    }
    DockManagerTest::TearDown();
  }

  CDovoDockBar* m_dockBar = nullptr;
  CDovoTabbedControlBar m_tabbed;
  CDovoControlBar m_tab;
  CDovoDockingControlBar m_autoHidden;
  CDovoSlider m_slider;
  // Deletes itself with its window.
  CDovoMiniFrameWnd* m_miniFrame = nullptr;
  CDovoControlBar m_floating;
  CDovoControlBar m_mapped;
};

TEST_F(DockManagerFindByIdTest, FloatingBarsAreFoundOnlyWhenAskedFor) {
  const struct {
    const char* name;
    UINT id;
    // The flag covers both the mini frames and the map of floating bars: with FALSE neither is
    // looked at, although both bars exist.
    BOOL searchMiniFrames;
    CWnd* expected;
  } cases[] = {
      {"docked in a dock bar", kDockedId, FALSE, m_bars[0].get()},
      {"a tab of a tabbed pane", kTabId, FALSE, &m_tab},
      {"the tabbed pane itself", 20, FALSE, &m_tabbed},
      {"auto-hidden behind its slider", kAutoHiddenId, FALSE, &m_autoHidden},
      {"floating, not searched", kFloatingId, FALSE, nullptr},
      {"floating, searched", kFloatingId, TRUE, &m_floating},
      {"in the floating map, not searched", kMappedId, FALSE, nullptr},
      {"in the floating map, searched", kMappedId, TRUE, &m_mapped},
      {"nowhere", 99, TRUE, nullptr},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(manager().FindBarByID(test.id, test.searchMiniFrames), test.expected);
  }
  EXPECT_EQ(manager().FindDockBarByControlBar(m_bars[0].get()), m_dockBar);
  // The tab has no dock bar around it, so the answer is null and not the nearest dock bar.
  EXPECT_EQ(manager().FindDockBarByControlBar(&m_tab), nullptr);
}

TEST_F(DockManagerLookupTest, APointFindsABarWithinTheSensitivityUnlessAnEdgeMarkerIsLit) {
  FixedSizeTestBar& bar = MakeBar(CBRS_ALIGN_TOP, 100, 30, 1);
  bar.SetWindowPos(nullptr, 100, 100, 100, 30, SWP_NOZORDER | SWP_NOACTIVATE);
  manager().AddControlBar(&bar);
  CRect window;
  bar.GetWindowRect(window);
  // The bottom of a window rectangle is the first row outside it, so bottom + 4 is the fifth row
  // below the bar. A sensitivity of 5 reaches it and 4 does not.
  const CPoint below(window.CenterPoint().x, window.bottom + 4);
  const struct {
    const char* name;
    CPoint point;
    int sensitivity;
    bool exact;
    // A lit edge marker, such as 0 or 3, takes over: no bar is found even at the bar's own centre.
    // Marker 4 belongs to a pane's side and leaves the bar to be found.
    int marker;
    bool found;
  } cases[] = {
      {"inside", window.CenterPoint(), 0, true, CDovoSmartDockingManager::kNoMarker, true},
      {"4 px below, sensitivity 5", below, 5, false, CDovoSmartDockingManager::kNoMarker, true},
      {"4 px below, sensitivity 4", below, 4, false, CDovoSmartDockingManager::kNoMarker, false},
      {"4 px below, exact", below, 5, true, CDovoSmartDockingManager::kNoMarker, false},
      {"left edge marker lit", window.CenterPoint(), 0, true, 0, false},
      {"bottom edge marker lit", window.CenterPoint(), 0, true, 3, false},
      {"pane side marker lit", window.CenterPoint(), 0, true, 4, true},
  };
  manager().m_pSDManager = new CDovoSmartDockingManager;
  // Puts the manager in the marker phase by hand; the highlighted marker only matters during it.
  manager().m_pSDManager->m_bStarted = TRUE;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    manager().m_pSDManager->m_nHighlightedMarker = test.marker;
    EXPECT_EQ(manager().ControlBarFromPoint(test.point, test.sensitivity, test.exact), test.found ? &bar : nullptr);
  }
  manager().m_pSDManager->m_bStarted = FALSE;
  // Marker 0 would hide the bar if the phase were running, so finding the bar here shows that the
  // phase is checked as well.
  manager().m_pSDManager->m_nHighlightedMarker = 0;
  EXPECT_EQ(manager().ControlBarFromPoint(window.CenterPoint(), 0, true), &bar) << "no marker phase runs";
  bar.ShowWindow(SW_HIDE);
  // A hidden bar is still found by default. The fifth argument limits the search to visible bars,
  // and the sixth leaves out one given bar, such as the one being dragged.
  EXPECT_EQ(manager().ControlBarFromPoint(window.CenterPoint(), 0, true), &bar);
  EXPECT_EQ(manager().ControlBarFromPoint(window.CenterPoint(), 0, true, nullptr, TRUE), nullptr);
  EXPECT_EQ(manager().ControlBarFromPoint(window.CenterPoint(), 0, true, nullptr, FALSE, &bar), nullptr);
}

TEST_F(DockManagerLookupTest, TheBarListFilterTakesTheExactClassOnly) {
  CDovoControlBar plain;
  CDovoBaseToolBar toolBar;
  ASSERT_TRUE(plain.Create(nullptr, WS_CHILD, CRect(0, 0, 50, 20), m_frame, 1, 0));
  ASSERT_TRUE(toolBar.Create(nullptr, WS_CHILD, CRect(0, 0, 50, 20), m_frame, 2, 0));
  manager().AddControlBar(&plain);
  manager().AddControlBar(&toolBar);
  const struct {
    const char* name;
    CRuntimeClass* filter;
    Bars expected;
  } cases[] = {
      {"no filter", nullptr, {&plain, &toolBar}},
      {"control bar", RUNTIME_CLASS(CDovoControlBar), {&plain}},
      {"toolbar", RUNTIME_CLASS(CDovoBaseToolBar), {&toolBar}},
      {"base bar", RUNTIME_CLASS(CDovoBaseControlBar), {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CObList list;
    manager().GetControlBarList(list, FALSE, test.filter);
    Bars found;
    // The loop has no step of its own because GetNext moves the position on. The list holds plain
    // pointers, so the bars remain owned by the test.
    for (POSITION position = list.GetHeadPosition(); position != nullptr;) {
      found.push_back(static_cast<CDovoBaseControlBar*>(list.GetNext(position)));
    }
    EXPECT_EQ(found, test.expected);
  }
  plain.DestroyWindow();
  toolBar.DestroyWindow();
}

}  // namespace
}  // namespace docktest
