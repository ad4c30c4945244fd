/*
 * Measures on real windows how a bar changes size through StretchBar() and MoveBarToRect(), and
 * what CalcDeltaToRect() answers without moving it. WantingBar replaces the layout calculation
 * with a fixed wanted size, so the wanted, current and minimum sizes can be chosen independently.
 * CreateAt() sets these up and creates the window, and every table case destroys it again before
 * the next one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"

namespace {

// A bar that asks for a length of its own, whatever its window has.
class WantingBar : public CDovoControlBar {
 public:
  // Ignores both arguments, so an upright case has to supply its wanted size already turned, as 24
  // by 100.
  CSize CalcFixedLayout(BOOL /*stretch*/, BOOL /*horizontal*/) override { return m_wanted; }
  CSize m_wanted{100, 24};
};

class ControlBarStretchTest : public testing::Test {
 protected:
  void TearDown() override {
    m_bar.DestroyWindow();
    AfxDeleteTempMaps();
  }
  // The bar at `rect` of the host's client area.
  void CreateAt(const CRect& rect, DWORD alignment, CSize wanted, CSize minimum) {
    // Size, minimum and style are set before Create(), so they already hold for whatever creation
    // asks of the bar.
    m_bar.m_wanted = wanted;
    m_bar.m_minSize = minimum;
    m_bar.SetBarStyle(alignment);
    ASSERT_TRUE(m_bar.Create(nullptr, WS_CHILD | WS_VISIBLE, rect, Host(), 1, 0));
  }
  CWnd* Host() const { return CWnd::FromHandle(m_host.handle()); }
  CRect PlaceInHost() const {
    CRect rect;
    m_bar.GetWindowRect(rect);
    Host()->ScreenToClient(rect);
    return rect;
  }

  wintest::TestWindow m_host{SIZE{400, 300}};
  WantingBar m_bar;
};

TEST_F(ControlBarStretchTest, StretchGivesWhatIsMissingAndKeepsTheMinimum) {
  // What is missing is the wanted length less the current one: 100 - 70 = 30, so a stretch of 50
  // is cut to 30. Shrinking stops at the minimum: from 70 with a minimum of 40, a stretch of -50
  // is cut to -30. The answer is the part applied.
  const struct {
    DWORD alignment;
    int current;
    int minimum;
    int stretch;
    int applied;
  } cases[] = {
      {CBRS_ALIGN_TOP, 100, 1, 20, 0},                                          // nothing missing
      {CBRS_ALIGN_TOP, 70, 1, 20, 20},                                          // part of what is missing
      {CBRS_ALIGN_TOP, 70, 1, 50, 30},                                          // all that is missing, no more
      {CBRS_ALIGN_TOP, 70, 40, -20, -20},  {CBRS_ALIGN_TOP, 70, 40, -50, -30},  // down to the minimum, no further
      {CBRS_ALIGN_TOP, 40, 40, -10, 0},    {CBRS_ALIGN_LEFT, 60, 1, 10, 10},    // upright: the height is the length
      {CBRS_ALIGN_LEFT, 60, 50, -30, -10},
  };
  for (const auto& c : cases) {
    const BOOL horizontal = c.alignment == CBRS_ALIGN_TOP;
    const CSize wanted = horizontal ? CSize(100, 24) : CSize(24, 100);
    const CSize minimum = horizontal ? CSize(c.minimum, 1) : CSize(1, c.minimum);
    CreateAt(horizontal ? CRect(10, 10, 10 + c.current, 34) : CRect(10, 10, 34, 10 + c.current), c.alignment, wanted,
             minimum);
    const CRect before = PlaceInHost();
    EXPECT_EQ(m_bar.StretchBar(c.stretch, nullptr), c.applied) << c.current << " " << c.stretch;
    // Only the far edge may move, the right one of a horizontal bar or the bottom one of an
    // upright bar; the top left corner stays.
    CRect expected = before;
    (horizontal ? expected.right : expected.bottom) += c.applied;
    EXPECT_EQ(PlaceInHost(), expected) << c.current << " " << c.stretch;
    m_bar.DestroyWindow();
  }
}

TEST_F(ControlBarStretchTest, MovingToARectangleAnswersTheChangeTaken) {
  // Each case starts from (10, 10, 110, 34), 100 by 24, with a minimum of 40 by 16. The change is
  // one of size, not position: a target of 140 by 30 answers (40, 6). With left at 90 and right
  // still at 110 the target is 20 wide, so left goes back to 110 - 40 = 70 and the change is 40 -
  // 100 = -60. With noMinimum the 20 stay, a change of -80.
  const struct {
    CRect target;
    BOOL noMinimum;
    CRect placed;
    CSize change;
  } cases[] = {
      {{20, 10, 160, 40}, FALSE, {20, 10, 160, 40}, {40, 6}},
      // Too narrow: the edge that did not move stays, the left one when both moved.
      {{10, 10, 30, 34}, FALSE, {10, 10, 50, 34}, {-60, 0}},
      {{90, 10, 110, 34}, FALSE, {70, 10, 110, 34}, {-60, 0}},
      {{20, 10, 30, 34}, FALSE, {20, 10, 60, 34}, {-60, 0}},
      {{10, 30, 110, 34}, FALSE, {10, 18, 110, 34}, {0, -8}},
      {{10, 10, 30, 34}, TRUE, {10, 10, 30, 34}, {-80, 0}},
  };
  for (const auto& c : cases) {
    CreateAt(CRect(10, 10, 110, 34), CBRS_ALIGN_TOP, CSize(100, 24), CSize(40, 16));
    CRect target = c.target;
    // MoveBarToRect() takes screen coordinates, while the table is written in the host's.
    Host()->ClientToScreen(target);
    EXPECT_EQ(m_bar.MoveBarToRect(target, c.noMinimum), c.change) << c.target.left << "," << c.target.top;
    EXPECT_EQ(PlaceInHost(), c.placed) << c.target.left << "," << c.target.top;
    m_bar.DestroyWindow();
  }
}

TEST_F(ControlBarStretchTest, TheDeltaToARectangleKeepsTheMinimum) {
  CreateAt(CRect(10, 10, 110, 34), CBRS_ALIGN_TOP, CSize(100, 24), CSize(40, 16));
  EXPECT_EQ(m_bar.CalcDeltaToRect(0, 0, 150, 30), CSize(50, 6));
  // 10 by 5 is first raised to the minimum of 40 by 16, which leaves 40 - 100 = -60 and 16 - 24 =
  // -8.
  EXPECT_EQ(m_bar.CalcDeltaToRect(0, 0, 10, 5), CSize(-60, -8));
}

}  // namespace
