/*
 * Runs the popup menu's opening animation with a fake clock and hand-fired timer ticks, so sizes
 * and fade levels come out exactly. Open builds a menu with the chosen animation type, Tick moves
 * the clock and fires the timer, and the tests read the visible size, the fade percentage or the
 * pixels drawn on a memory canvas. The clock function and the animation type are static members of
 * the menu class, so they must be set before a menu is created.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

// The animation's clock, moved by the test.
DWORD g_now = 1000;
DWORD WINAPI TestClock() { return g_now; }

const int kShadow = 4;
const COLORREF kBelow = RGB(0, 0, 200);

class PopupMenuAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the seam the timers would not be under the test's control, so setup stops here.
    ASSERT_TRUE(m_seam.installed());
    CDovoPopupMenu::m_pfnAnimationClock = TestClock;
    g_now = 1000;
  }
  void TearDown() override { Close(); }

  void Open(int animationType) {
    Close();
    // A menu takes its type into account while it is constructed, so this assignment must come
    // before make_unique.
    CDovoPopupMenu::m_AnimationType = animationType;
    m_menu = std::make_unique<PlacedPopupMenu>();
    AddRows(*m_menu, 6, 120);
    m_menu->m_nShadowDepth = kShadow;
    ASSERT_TRUE(m_menu->Create(nullptr, 100, 100, nullptr));
  }
  // Can be called with no menu or with a window already gone. The window is destroyed before its
  // object is deleted.
  void Close() {
    if (m_menu != nullptr && m_menu->GetSafeHwnd() != nullptr) m_menu->DestroyWindow();
    m_menu.reset();
  }
  // One tick of the animation timer, `elapsed` milliseconds after the last one.
  void Tick(DWORD elapsed) {
    // The clock moves before the timer fires, so the handler sees the new elapsed time.
    g_now += elapsed;
    ASSERT_TRUE(m_seam.fireTimer(m_menu->GetSafeHwnd(), CDovoPopupMenu::kAnimationTimerId));
  }
  bool TimerRuns() const { return m_seam.timerPending(m_menu->GetSafeHwnd(), CDovoPopupMenu::kAnimationTimerId); }
  int RowHeight() { return m_menu->GetMenuBar()->GetRowHeight(); }
  int ColumnWidth() { return m_menu->GetMenuBar()->GetColumnWidth(); }
  // The shadow adds 4 pixels to the width and 4 to the height of the final menu size.
  CSize FullSize() const { return m_menu->m_FinalSize + CSize(kShadow, kShadow); }
  // DrawAnimation over a canvas of one colour, the window's size.
  wintest::MemoryCanvas DrawAnimationOver(COLORREF below) {
    wintest::MemoryCanvas canvas(FullSize());
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(CRect(CPoint(0, 0), FullSize()), below);
    m_menu->DrawAnimation(dc);
    return canvas;
  }

  // Members are destroyed in reverse order, so the settings object outlives the seam and the menu.
  PopupMenuSettings m_settings;
  wintest::InputSeam m_seam;
  std::unique_ptr<PlacedPopupMenu> m_menu;
};

TEST_F(PopupMenuAnimationTest, UnfoldGrowsByAColumnAndARowForEveryStepThatPassed) {
  Open(CDovoPopupMenu::kAnimationUnfold);
  ASSERT_FALSE(m_menu->m_bAnimationDone);
  ASSERT_TRUE(TimerRuns());
  EXPECT_EQ(m_seam.timerCalls().back().elapse, CDovoPopupMenu::kAnimationPeriod);
  // One column and one row are visible before the first tick, so the step counts below start from
  // 1 and not from 0.
  EXPECT_EQ(m_menu->m_AnimationSize, CSize(ColumnWidth(), RowHeight()));
  EXPECT_FALSE(m_menu->GetMenuBar()->IsWindowVisible()) << "the items wait for the animation";

  struct Step {
    DWORD elapsed;
    int units;
  };
  // Steps are rounded half up: 37 ms are 2.47 steps, 8 ms 0.53 steps.
  for (const Step& step : {Step{15, 2}, Step{37, 4}, Step{8, 5}}) {
    // Whole steps are added to the size already reached: 15 ms gives 1 + 1 = 2 units, 37 ms gives
    // 2 + 2 = 4 and 8 ms gives 4 + 1 = 5.
    Tick(step.elapsed);
    EXPECT_EQ(m_menu->m_AnimationSize, CSize(step.units * ColumnWidth(), step.units * RowHeight()))
        << step.elapsed << " ms";
  }
  EXPECT_FALSE(m_menu->m_bAnimationDone);
}

TEST_F(PopupMenuAnimationTest, EachTypeStepsItsOwnWayAndEndsWithTheWholeMenu) {
  struct Case {
    const char* what;
    int type;
    // The visible part after one step, in columns and rows; -1 for the full size.
    int columns;
    int rows;
  };
  for (const Case& c :
       {Case{"slide", CDovoPopupMenu::kAnimationSlide, -1, 2}, Case{"unfold", CDovoPopupMenu::kAnimationUnfold, 2, 2},
        Case{"fade", CDovoPopupMenu::kAnimationFade, -1, -1}}) {
    SCOPED_TRACE(c.what);
    Open(c.type);
    Tick(15);
    // A slide has its full width at once and grows in height, an unfold grows both ways, and a
    // fade has the full size from the first tick.
    EXPECT_EQ(m_menu->m_AnimationSize.cx, c.columns < 0 ? FullSize().cx : c.columns * ColumnWidth());
    EXPECT_EQ(m_menu->m_AnimationSize.cy, c.rows < 0 ? FullSize().cy : c.rows * RowHeight());
    // The limit of 40 ticks keeps an animation that does not finish from hanging the test; the
    // checks below then fail instead.
    for (int tick = 0; tick < 40 && TimerRuns(); ++tick) Tick(15);
    EXPECT_TRUE(m_menu->m_bAnimationDone);
    EXPECT_FALSE(TimerRuns());
    EXPECT_EQ(m_menu->m_AnimationSize, FullSize());
    EXPECT_TRUE(m_menu->GetMenuBar()->IsWindowVisible());
  }
}

TEST_F(PopupMenuAnimationTest, FadeTakesTenPercentATickAndEndsPastAHundred) {
  Open(CDovoPopupMenu::kAnimationFade);
  for (int percent = 10; percent <= 100; percent += 10) {
    Tick(15);
    EXPECT_EQ(m_menu->m_nFadeAlpha, percent);
  }
  // Ten ticks bring the fade to exactly 100 and it still counts as running; the eleventh goes past
  // 100 and ends it.
  EXPECT_FALSE(m_menu->m_bAnimationDone);
  Tick(15);
  EXPECT_TRUE(m_menu->m_bAnimationDone);
}

TEST_F(PopupMenuAnimationTest, HalfwayThroughTheFadeTheMenuIsHalfItsColourAndHalfWhatIsBelow) {
  Open(CDovoPopupMenu::kAnimationFade);
  // Hidden, the menu paints nothing on its ticks: the canvas gets its first drawing.
  m_menu->ShowWindow(SW_HIDE);
  for (int tick = 0; tick < 5; ++tick) Tick(15);
  ASSERT_EQ(m_menu->m_nFadeAlpha, 50);
  // The first drawing takes what lies below; a plain menu is drawn over it.
  wintest::MemoryCanvas canvas = DrawAnimationOver(kBelow);
  const CRect full(CPoint(0, 0), FullSize());
  // The finished menu drawn over the same colour gives the unblended border pixel from which the
  // expected mix is computed.
  wintest::MemoryCanvas menuAlone(FullSize());
  CDC* menuDC = CDC::FromHandle(menuAlone.dc());
  menuDC->FillSolidRect(full, kBelow);
  m_menu->DrawMenu(menuDC);
  const CPoint onBorder(0, FullSize().cy / 2);
  const COLORREF border = menuAlone.pixel(onBorder.x, onBorder.y);
  // If the border had the background's colour, a mix of the two would look the same at every
  // percentage and prove nothing.
  ASSERT_NE(border, kBelow);
  EXPECT_EQ(canvas.pixel(onBorder.x, onBorder.y), CDovoDrawManager::MixColorsPercent(kBelow, border, 50));
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/popup-menu-fade-half.png"));
}

TEST_F(PopupMenuAnimationTest, AnUnfoldFromTheRightShowsTheMenusTopLeftAtTheRightEdge) {
  Open(CDovoPopupMenu::kAnimationUnfold);
  m_menu->ShowWindow(SW_HIDE);
  m_menu->m_bAnimateFromLeft = FALSE;
  Tick(15);
  const wintest::MemoryCanvas canvas = DrawAnimationOver(kBelow);
  const int shown = m_menu->m_AnimationSize.cx;
  // A part as wide as the window would put the first sampled pixel at x = -1.
  ASSERT_LT(shown, FullSize().cx);
  // The part shown fills the last `shown` pixel columns, so this is the last background column and
  // the next one to the right is the menu's column 0.
  EXPECT_EQ(canvas.pixel(FullSize().cx - shown - 1, 2), kBelow) << "left of the unfolded part";
  EXPECT_NE(canvas.pixel(FullSize().cx - shown, 2), kBelow) << "the menu's left border";
  // The visible rows run from 0 to cy - 1, so row cy is the first one below them.
  EXPECT_EQ(canvas.pixel(2, m_menu->m_AnimationSize.cy), kBelow) << "below the unfolded part";
}

TEST_F(PopupMenuAnimationTest, OnAScreenOfEightBitsFadingIsSwitchedOffForGood) {
  dovoGlobalData.m_bitsPerPixel = 8;
  Open(CDovoPopupMenu::kAnimationFade);
  // Opening the menu changed the static type itself, so later menus would not animate either until
  // the type is set again, as done below.
  EXPECT_EQ(CDovoPopupMenu::m_AnimationType, CDovoPopupMenu::kAnimationNone);
  EXPECT_TRUE(m_menu->m_bAnimationDone);
  EXPECT_FALSE(TimerRuns());

  CDovoPopupMenu::m_AnimationType = CDovoPopupMenu::kAnimationSlide;
  // This menu gets no window: the flag is already decided by the constructor.
  PlacedPopupMenu sliding;
  EXPECT_FALSE(sliding.m_bAnimationDone) << "sliding still works on 8 bits";
}

}  // namespace
