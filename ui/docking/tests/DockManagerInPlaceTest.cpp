#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/tests/DockManagerTestSupport.h"

namespace docktest {
namespace {

std::string Describe(const CRect& rect) { return wintest::RecordingLook::describe(rect); }

// A pane that notes, each time it is shown or hidden, whether it was asked
// to go through its auto-hide bar and whether layout was held off.
class FlagNotingPane : public CDovoDockingControlBar {
 public:
  struct Call {
    BOOL show;
    BOOL showThroughAutoHideBar;
    BOOL layoutSuspended;
    bool operator==(const Call& other) const {
      return show == other.show && showThroughAutoHideBar == other.showThroughAutoHideBar &&
             layoutSuspended == other.layoutSuspended;
    }
  };

  CSize CalcFixedLayout(BOOL /*stretch*/, BOOL /*horizontal*/) override { return CSize(80, 80); }
  void ShowControlBar(BOOL show, BOOL delay, BOOL activate) override {
    m_calls.push_back({show, IsShowThroughAutoHideBar(), CDovoDockManager::m_bDisableRecalcLayout});
    CDovoDockingControlBar::ShowControlBar(show, delay, activate);
  }

  std::vector<Call> m_calls;
};

// A bar whose pane is auto-hidden: its window is hidden though the bar is
// in use.
class AutoHiddenTestBar : public FixedSizeTestBar {
 public:
  using FixedSizeTestBar::FixedSizeTestBar;
  BOOL IsAutoHideMode() const override { return TRUE; }
};

// A top dock bar with a menu row and a toolbar row, a status bar, a closed
// bar, an auto-hidden bar and a left pane; all but one toolbar carry the
// hide-in-place style.
class DockManagerInPlaceTest : public DockManagerTest {
 protected:
  void SetUp() override {
    DockManagerTest::SetUp();
    ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_TOP));
    m_menu = &DockAtTop(150, 20, {0, 0}, 1, true);
    m_kept = &DockAtTop(100, 26, {0, 30}, 2, false);
    m_toolbar = &DockAtTop(100, 26, {200, 30}, 3, true);
    m_status = &MakeBar(CBRS_ALIGN_BOTTOM, 400, 22, 4, FALSE);
    m_closed = &MakeBar(CBRS_ALIGN_BOTTOM, 400, 30, 5, FALSE);
    m_closed->ShowWindow(SW_HIDE);
    for (FixedSizeTestBar* bar : {m_status, m_closed}) {
      HideInPlace(*bar);
      manager().AddControlBar(bar);
    }
    ASSERT_TRUE(m_autoHidden.CreateIn(m_frame, 6));
    m_autoHidden.ShowWindow(SW_HIDE);
    HideInPlace(m_autoHidden);
    manager().AddControlBar(&m_autoHidden);
    ASSERT_TRUE(m_pane.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_HIDE_INPLACE, CRect(0, 0, 80, 80),
                              m_frame, 7, DOVO_CBRS_FLOAT));
    manager().AddControlBar(&m_pane);
    m_frame->RecalcLayout();
  }
  void TearDown() override {
    m_autoHidden.DestroyWindow();
    m_pane.DestroyWindow();
    CDovoDockingControlBar::m_showThroughAutoHideBar = FALSE;
    DockManagerTest::TearDown();
  }

  static void HideInPlace(CDovoBaseControlBar& bar) { bar.SetBarStyle(bar.GetBarStyle() | CBRS_HIDE_INPLACE); }

  FixedSizeTestBar& DockAtTop(int length, int thickness, CPoint at, UINT id, bool hideInPlace) {
    FixedSizeTestBar& bar = MakeBar(CBRS_ALIGN_TOP, length, thickness, id);
    if (hideInPlace) HideInPlace(bar);
    CRect place(at, CSize(length, thickness));
    m_frame->ClientToScreen(place);
    EXPECT_TRUE(manager().DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP, place));
    return bar;
  }

  // Which windows show, as 0 and 1: menu, kept toolbar, toolbar, status
  // bar, closed bar, auto-hidden bar, pane.
  std::string Shown() const {
    std::string shown;
    for (const CWnd* bar : Windows()) shown += bar->IsWindowVisible() ? '1' : '0';
    return shown;
  }
  // Where the bars that take strips stand, and what they leave.
  std::vector<std::string> Places() {
    std::vector<std::string> places;
    for (const CWnd* bar : {m_menu, m_kept, m_toolbar, m_status}) places.push_back(Describe(InClient(*bar)));
    places.push_back(Describe(InClient(m_pane)));
    places.push_back(Describe(manager().m_rectClientAreaBounds));
    return places;
  }
  std::vector<const CWnd*> Windows() const {
    return {m_menu, m_kept, m_toolbar, m_status, m_closed, &m_autoHidden, &m_pane};
  }

  FixedSizeTestBar* m_menu = nullptr;
  FixedSizeTestBar* m_kept = nullptr;
  FixedSizeTestBar* m_toolbar = nullptr;
  FixedSizeTestBar* m_status = nullptr;
  FixedSizeTestBar* m_closed = nullptr;
  AutoHiddenTestBar m_autoHidden{100, 20};
  FlagNotingPane m_pane;
};

TEST_F(DockManagerInPlaceTest, TheHideInPlaceBarsGoAndComeBackExactlyAndTheOthersStay) {
  ASSERT_EQ(Shown(), "1111001");
  const std::vector<std::string> before = Places();

  manager().ShowInPlaceControlBars(FALSE);
  EXPECT_EQ(Shown(), "0100000");
  EXPECT_TRUE(manager().m_bHiddenForInPlace);
  // The kept toolbar's row is the only one left in the top dock bar.
  EXPECT_EQ(Describe(InClient(*m_kept)), "0,0,100,26");
  EXPECT_EQ(Describe(manager().m_rectClientAreaBounds), "0,26,400,300");
  // The auto-hidden bar is remembered too, the closed one is not.
  EXPECT_NE(manager().m_lstBarsHiddenInPlace.Find(m_autoHidden.GetSafeHwnd()), nullptr);
  EXPECT_EQ(manager().m_lstBarsHiddenInPlace.Find(m_closed->GetSafeHwnd()), nullptr);

  // A second hiding finds nothing shown; it must not forget what the first hid.
  manager().ShowInPlaceControlBars(FALSE);
  EXPECT_EQ(Shown(), "0100000");

  manager().ShowInPlaceControlBars(TRUE);
  EXPECT_EQ(Shown(), "1111011");
  EXPECT_FALSE(manager().m_bHiddenForInPlace);
  // The auto-hidden bar goes back behind its button.
  m_autoHidden.ShowWindow(SW_HIDE);
  m_frame->RecalcLayout();
  EXPECT_EQ(Places(), before);
}

TEST_F(DockManagerInPlaceTest, PanesAreShownAndHiddenThroughTheirAutoHideBarsWhileNoLayoutRuns) {
  manager().ShowInPlaceControlBars(FALSE);
  manager().ShowInPlaceControlBars(TRUE);
  const std::vector<FlagNotingPane::Call> expected = {{FALSE, TRUE, TRUE}, {TRUE, TRUE, TRUE}};
  EXPECT_EQ(m_pane.m_calls, expected);
  EXPECT_FALSE(m_pane.IsShowThroughAutoHideBar());
  EXPECT_FALSE(CDovoDockManager::m_bDisableRecalcLayout);

  // A bulk operation that suspended layout keeps it suspended.
  CDovoDockManager::m_bDisableRecalcLayout = TRUE;
  manager().ShowInPlaceControlBars(FALSE);
  EXPECT_TRUE(CDovoDockManager::m_bDisableRecalcLayout);
}

using DockManagerBarRectsTest = DockManagerTest;

// Two toolbars of 100 in the top row of a 400-wide frame; the second is
// moved from 150 to 250, and the frame narrowed to 300 and widened again.
TEST_F(DockManagerBarRectsTest, StoredBarRectsAreTheHomesALaterLayoutReturnsTo) {
  const struct {
    const char* name;
    bool store;
    const char* afterNarrowing;
    const char* afterWidening;
  } cases[] = {
      {"stored", true, "200,0,300,24", "250,0,350,24"},
      {"not stored", false, "200,0,300,24", "150,0,250,24"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_TOP));
    CDovoDockBar* top = manager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
    FixedSizeTestBar* bars[2] = {&MakeBar(CBRS_ALIGN_TOP, 100, 24, 1), &MakeBar(CBRS_ALIGN_TOP, 100, 24, 2)};
    for (int index = 0; index < 2; ++index) {
      CRect place(CPoint(150 * index, 0), CSize(100, 24));
      m_frame->ClientToScreen(place);
      ASSERT_TRUE(manager().DockControlBar(bars[index], AFX_IDW_DOCKBAR_TOP, place));
    }
    m_frame->RecalcLayout();
    bars[1]->SetWindowPos(nullptr, 250, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, nullptr);
    manager().m_rectClientAreaBounds.SetRectEmpty();
    if (c.store) {
      manager().StoreBarRects();
      // The frame was laid out afterwards.
      EXPECT_EQ(Describe(manager().m_rectClientAreaBounds), "0,24,400,300");
    }
    EXPECT_EQ(top->FindRowByBar(bars[1]), top->FindRowByBar(bars[0]));
    for (const auto& [width, expected] : {std::pair{300, c.afterNarrowing}, std::pair{400, c.afterWidening}}) {
      SCOPED_TRACE(width);
      CRect window;
      m_frame->GetWindowRect(window);
      CRect client;
      m_frame->GetClientRect(client);
      m_frame->SetWindowPos(nullptr, 0, 0, window.Width() + width - client.Width(), window.Height(),
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      m_frame->RecalcLayout();
      EXPECT_EQ(Describe(InClient(*bars[1])), expected);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace docktest
