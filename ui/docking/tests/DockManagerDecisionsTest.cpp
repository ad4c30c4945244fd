// Where a dragged bar lands: the edge bands of the dock site, docking by
// program, the wait before a floating frame docks, and the docking mode.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/HeldKeys.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/docking/tests/DockManagerTestSupport.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

using docktest::DockManagerTest;

constexpr DWORD kPaneBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;

// The docking clock, set by the test.
std::clock_t g_now = 0;
std::clock_t FakeClock() { return g_now; }

// The docking mode, the theme and the clock are static in the manager and outlive a test, so the
// fixture saves the first two before each test and puts all three back afterwards.
class DockManagerDecisionsTest : public DockManagerTest {
 protected:
  void SetUp() override {
    DockManagerTest::SetUp();
    CDovoGlyphImages::Initialize();
    m_savedMode = CDovoDockManager::GetDockMode();
    m_savedTheme = CDovoDockManager::GetSmartDockingTheme();
  }
  void TearDown() override {
    // Left in place, the fake clock would stand still at the last g_now for whatever runs next.
    CDovoDockManager::m_clockSource = &std::clock;
    // The theme is passed in together with the smart mode, so that mode is set first to restore
    // the theme. The saved mode follows and has to come last, or the process would be left in
    // smart mode.
    CDovoDockManager::SetDockMode(CDovoDockManager::kSmartDocking, m_savedTheme);
    CDovoDockManager::SetDockMode(m_savedMode);
    DockManagerTest::TearDown();
  }

  // The client rectangle whose screen position is `screen`.
  CRect ClientFromScreen(CRect screen) const {
    m_frame->ScreenToClient(screen);
    return screen;
  }

  int m_savedMode = 0;
  int m_savedTheme = 0;
};

TEST_F(DockManagerDecisionsTest, APointNearsTheDockSiteInTheBandsOfEnabledSides) {
  // The manager holds its bounds in client coordinates but is asked about screen points.
  // Converting the bounds lets the rows below use plain screen numbers: an outer edge of
  // 0,0,800,600 and an inner one of 100,100,700,500.
  manager().m_rectOuterEdgeBounds = ClientFromScreen(CRect(0, 0, 800, 600));
  manager().m_rectClientAreaBounds = ClientFromScreen(CRect(100, 100, 700, 500));
  // The outer band lies only outside its edge: y -10 is in it, y -20 is too far and y 5 is already
  // inside. The inner band also reaches inwards, so y 110 still counts for the inner top edge at
  // 100. Where two bands meet, as at -5,-5, the top wins over the left.
  const struct {
    const char* name;
    DWORD enabled;
    CPoint point;
    BOOL nearSite;
    DWORD alignment;
    BOOL outer;
  } cases[] = {
      {"above the outer top edge", CBRS_ALIGN_ANY, {400, -10}, TRUE, CBRS_ALIGN_TOP, TRUE},
      {"beyond the band", CBRS_ALIGN_ANY, {400, -20}, FALSE, 0, FALSE},
      {"in the top and the left band", CBRS_ALIGN_ANY, {-5, -5}, TRUE, CBRS_ALIGN_TOP, TRUE},
      {"left of the outer edge", CBRS_ALIGN_ANY, {-5, 300}, TRUE, CBRS_ALIGN_LEFT, TRUE},
      {"below the outer edge", CBRS_ALIGN_ANY, {400, 610}, TRUE, CBRS_ALIGN_BOTTOM, TRUE},
      {"right of the outer edge", CBRS_ALIGN_ANY, {814, 300}, TRUE, CBRS_ALIGN_RIGHT, TRUE},
      {"just inside the outer edge", CBRS_ALIGN_ANY, {400, 5}, FALSE, 0, FALSE},
      {"straddling the inner top edge", CBRS_ALIGN_ANY, {400, 110}, TRUE, CBRS_ALIGN_TOP, FALSE},
      {"straddling the inner right edge", CBRS_ALIGN_ANY, {690, 300}, TRUE, CBRS_ALIGN_RIGHT, FALSE},
      {"in the view", CBRS_ALIGN_ANY, {400, 300}, FALSE, 0, FALSE},
      {"top band, top not enabled", CBRS_ALIGN_LEFT, {400, -10}, FALSE, 0, FALSE},
      {"no side enabled", 0, {-5, -5}, FALSE, 0, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager().m_dwEnabledDockingAlignment = c.enabled;
    // Both results start at 99, a value no row expects, so a miss passes only if the call itself
    // writes 0 and FALSE.
    DWORD alignment = 99;
    BOOL outer = 99;
    EXPECT_EQ(manager().IsPointNearDockSite(c.point, alignment, outer), c.nearSite);
    EXPECT_EQ(alignment, c.alignment);
    EXPECT_EQ(outer, c.outer);
  }
}

TEST_F(DockManagerDecisionsTest, APaneDocksByProgramOnlyAtASideItMayDockTo) {
  ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
  CDovoDockingControlBar pane;
  ASSERT_TRUE(pane.Create(L"Folders", m_frame, CRect(0, 0, 120, 150), TRUE, 101, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                          kPaneBehaviour));
  // The pane's own sides are narrower than the manager's, which allow all four, so a refusal on
  // the right can only come from the pane.
  pane.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP);

  // A refused side leaves no trace: the pane gets no slider and does not enter the manager's list,
  // and the same pane can still be docked at the top below.
  manager().DockControlBar(&pane, AFX_IDW_DOCKBAR_RIGHT);
  EXPECT_EQ(pane.GetDefaultSlider(), nullptr);
  EXPECT_EQ(manager().GetControlBars().Find(&pane), nullptr);

  EXPECT_TRUE(manager().DockControlBar(&pane, AFX_IDW_DOCKBAR_TOP));
  ASSERT_NE(pane.GetDefaultSlider(), nullptr);
  EXPECT_EQ(pane.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
  // The pane was created with CBRS_LEFT, so both the pane and its new slider must have taken the
  // side from the dock bar ID, not from the creation style.
  EXPECT_EQ(pane.GetDefaultSlider()->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
  EXPECT_NE(manager().GetControlBars().Find(&pane), nullptr);
  pane.DestroyWindow();
}

// OnMoveMiniFrame returns TRUE while the frame goes on floating and FALSE once it has docked the
// bar. The wait of 200 belongs to one dock bar: it starts at 1000 over the top, and again at 1250
// over the bottom, so docking is due at 1450 and not at 1200.
TEST_F(DockManagerDecisionsTest, AFloatingToolbarDocksOnceTheCursorRestedOnOneDockBarForTheDelay) {
  ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
  m_frame->RecalcLayout();
  docktest::FixedSizeTestBar& bar = MakeBar(CBRS_ALIGN_TOP, 100, 24, 7);
  ASSERT_TRUE(manager().DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP));
  CRect floating(CPoint(200, 200), CSize(100, 24));
  m_frame->ClientToScreen(floating);
  // Floating the docked bar is what gives it the mini frame whose moves are tested below.
  ASSERT_TRUE(bar.FloatControlBar(floating));
  CDovoMiniFrameWnd* frame = bar.GetParentMiniFrame();
  ASSERT_NE(frame, nullptr);
  CDovoDockBar* top = manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
  CDovoDockBar* bottom = manager().FindDockBar(CBRS_ALIGN_BOTTOM, TRUE);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(bottom, nullptr);
  // Both dock bars are empty lines. The cursor rests just past a dock bar's
  // outer edge, the frame on its inner side: near enough to dock there.
  auto restOn = [&](CDovoDockBar* dockBar, CPoint cursor) {
    ::SetCursorPos(cursor.x, cursor.y);
    CDovoDockBar* reached = nullptr;
    // Confirms that the cursor position really selects this dock bar, so that a later failure
    // points to the timing and not to the geometry.
    EXPECT_TRUE(bar.NeedsStateChange(CDovoDockManager::m_dockSensitivity, reached));
    EXPECT_EQ(reached, dockBar);
  };
  CRect topRect;
  top->GetWindowRect(topRect);
  CRect bottomRect;
  bottom->GetWindowRect(bottomRect);
  CDovoDockManager::m_clockSource = &FakeClock;

  // A rectangle's bottom is one past its last row, so top - 1 here and plain bottom further down
  // are both the first pixel outside their dock bar.
  restOn(top, {topRect.CenterPoint().x, topRect.top - 1});
  g_now = 1000;
  EXPECT_TRUE(manager().OnMoveMiniFrame(frame)) << "first move over the top";
  g_now = 1199;
  EXPECT_TRUE(manager().OnMoveMiniFrame(frame)) << "199 ms over the top";
  restOn(bottom, {bottomRect.CenterPoint().x, bottomRect.bottom});
  g_now = 1250;
  // Counted from the first move at 1000 this would be 250, long enough to dock. TRUE shows that
  // changing the dock bar restarted the count.
  EXPECT_TRUE(manager().OnMoveMiniFrame(frame)) << "a new target waits again";
  g_now = 1449;
  EXPECT_TRUE(manager().OnMoveMiniFrame(frame)) << "199 ms over the bottom";
  EXPECT_EQ(bar.GetParentMiniFrame(), frame);
  g_now = 1450;
  {
    // The clock stays at 1450 for this call and the one after the block. Ctrl alone makes the
    // difference: it keeps the bar floating, yet the time already waited is not lost.
    wintest::HeldKeys control(false, true);
    EXPECT_TRUE(manager().OnMoveMiniFrame(frame)) << "200 ms over the bottom, Ctrl held";
    EXPECT_EQ(bar.GetParentMiniFrame(), frame);
  }
  EXPECT_FALSE(manager().OnMoveMiniFrame(frame)) << "200 ms over the bottom";
  EXPECT_EQ(bar.GetParentDockBar(), bottom);
}

TEST_F(DockManagerDecisionsTest, ADraggedPaneBecomesATabOverACaptionAndDocksBesideInTheBorderBand) {
  CDovoDockingControlBar target;
  ASSERT_TRUE(target.Create(L"Folders", m_frame, CRect(0, 0, 150, 200), TRUE, 101, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                            kPaneBehaviour));
  ASSERT_TRUE(target.DockToFrameWindow(CBRS_ALIGN_LEFT));
  m_frame->RecalcLayout();
  CRect window;
  target.GetWindowRect(window);
  const int caption = target.GetCaptionHeight();
  // The centre of the part below the caption. With a window from 0 to 200 and a caption of 20, the
  // centre 100 moves down by 10 to 110, halfway between 20 and 200.
  const CPoint body(window.CenterPoint().x, window.CenterPoint().y + caption / 2);
  const struct {
    const char* name;
    CPoint point;
    // The target is docked on the left. Allowing only the right side turns the caption hit, which
    // would give a tab, into no docking at all.
    DWORD enabled;
    int status;
    bool found;
  } cases[] = {
      {"caption", {window.left + 20, window.top + caption / 2}, CBRS_ALIGN_ANY, kDockingStatusTab, true},
      {"left border band", {window.left + 5, body.y}, CBRS_ALIGN_ANY, kDockingStatusBeside, true},
      {"middle", body, CBRS_ALIGN_ANY, kDockingStatusNone, true},
      {"caption, the target's side not enabled",
       {window.left + 20, window.top + caption / 2},
       CBRS_ALIGN_RIGHT,
       kDockingStatusNone,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoBaseControlBar* found = nullptr;
    // The status and the bar found are separate answers: in the middle of the pane, or with its
    // side not enabled, the status is none but the target is still reported. The 15 is the width
    // tried for the border band, so a point 5 from the left edge docks beside.
    EXPECT_EQ(manager().DetermineDockTarget(c.point, 15, c.enabled, found, nullptr, nullptr), c.status);
    EXPECT_EQ(found == &target, c.found);
  }
  target.DestroyWindow();
}

TEST_F(DockManagerDecisionsTest, TheSmartModeStoresItsThemeAndCustomMarkersSwitchThemesOff) {
  CDovoDockManager::SetDockMode(CDovoDockManager::kSmartDocking, 3);
  EXPECT_EQ(CDovoDockManager::GetDockMode(), 0x81);
  EXPECT_EQ(CDovoDockManager::GetSmartDockingTheme(), 3);
  EXPECT_EQ(CDovoDockManager::GetSmartDockingThemeInForce(), 3);

  CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  EXPECT_EQ(CDovoDockManager::GetDockMode(), 2);
  EXPECT_EQ(CDovoDockManager::GetSmartDockingTheme(), 3) << "another mode keeps the theme";

  CDovoSmartDockingParams& params = CDovoDockManager::GetSmartDockingParams();
  // A single custom marker bitmap is enough to make the theme in force 0. The stored theme stays 3
  // and applies again as soon as the ID is back to 0.
  params.m_uiMarkerBmpResID[0] = 30000;
  EXPECT_EQ(CDovoDockManager::GetSmartDockingThemeInForce(), 0);
  // The parameters are reached by reference and this fixture does not restore them, so the reset
  // also keeps the custom marker from reaching later tests.
  params.m_uiMarkerBmpResID[0] = 0;
  EXPECT_EQ(CDovoDockManager::GetSmartDockingThemeInForce(), 3);
}

}  // namespace
