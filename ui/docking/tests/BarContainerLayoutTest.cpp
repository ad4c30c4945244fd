// How a layout node shares its room: by the parts' shares when it is laid
// out again, never below the minimum sizes when an edge moves.
#include <gtest/gtest.h>

#include "ui/docking/tests/LayoutTreeTestSupport.h"

namespace {

using treetest::LayoutTreeTest;

// The near and far edges of a rectangle along the node's extent.
int Near(const CRect& rect, BOOL horizontal) { return horizontal ? rect.top : rect.left; }
int Far(const CRect& rect, BOOL horizontal) { return horizontal ? rect.bottom : rect.right; }
// The extent along the node varies; the size across it stays 300.
CRect Spanning(BOOL horizontal, int extent) { return horizontal ? CRect(0, 0, 300, extent) : CRect(0, 0, extent, 300); }

// Gained room is split crosswise: of 40 more pixels the left part, holding 25 percent, gets the
// other's 75 percent, 30, and ends at 130. Lost room is taken by a part's own share: 40 fewer
// pixels cost the left part 10, which leaves 90.
TEST_F(LayoutTreeTest, AChangeOfSizeIsSharedByTheParts) {
  const struct {
    const char* name;
    BOOL horizontal;
    int newExtent;
    int expectedLeft;
  } cases[] = {
      // A 400-pixel node whose left part has 100 pixels holds 25 percent.
      {"grown by 40", FALSE, 440, 130},
      {"shrunk by 40", FALSE, 360, 90},
      {"unchanged", FALSE, 400, 100},
      {"grown by 40 under a horizontal slider", TRUE, 440, 130},
      {"shrunk by 40 under a horizontal slider", TRUE, 360, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoBarContainer* node = MakeSplit(c.horizontal, 100, 400, CSize(10, 10), CSize(10, 10));
    // Without a DeferWindowPos batch the windows move during the call, so their rectangles can be
    // read right after it.
    HDWP atOnce = nullptr;
    node->ResizeToRect(Spanning(c.horizontal, c.newExtent), atOnce, FALSE);

    EXPECT_EQ(Far(InClient(*node->m_pLeftBar), c.horizontal), c.expectedLeft);
    EXPECT_EQ(Near(InClient(*node->m_pSlider), c.horizontal), c.expectedLeft);
    EXPECT_EQ(Near(InClient(*node->m_pRightBar), c.horizontal), c.expectedLeft + 4);
    EXPECT_EQ(Far(InClient(*node->m_pRightBar), c.horizontal), c.newExtent);
    // The shares are those of the size before the change, 100 of 400. They stay 25 and 75 even
    // when the left part now has 130 of 440.
    EXPECT_EQ(node->m_pLeftBar->m_nLastPercent, 25);
    EXPECT_EQ(node->m_pRightBar->m_nLastPercent, 75);
    m_manager->m_pRootContainer->SetChild(nullptr, TRUE);
    delete node;
  }
}

// The left share is rebuilt as 100 minus the right one: 30 gives 70 percent of 400, 280 pixels.
// Growth by 40 then adds the right part's 30 percent, 12, for 292. A share of 0 or 100 would leave
// one part nothing, so each part gets half.
TEST_F(LayoutTreeTest, AStaleSplitIsMendedFromTheOtherPartsShare) {
  const struct {
    const char* name;
    int rightShare;
    int newExtent;
    int expectedLeft;
    int expectedLeftShare;
  } cases[] = {
      {"share 30, same size", 30, 400, 280, 70},
      {"share 30, grown by 40", 30, 440, 292, 70},
      {"share 0 counts as 50", 0, 400, 200, 50},
      {"share 100 counts as 50", 100, 400, 200, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The left pane fills the node; the right one has collapsed to nothing.
    treetest::TreeTestPane& left = MakePane(CRect(0, 0, 400, 300), CSize(10, 10));
    treetest::TreeTestPane& right = MakePane(CRect(400, 0, 400, 300), CSize(0, 0));
    CDovoBarContainer* node = MakeNode(&left, &right, MakeSlider(CRect(400, 0, 404, 300), FALSE));
    // Set by hand, because a pane of no width cannot yield a share from its own size.
    right.m_nLastPercent = c.rightShare;
    HDWP atOnce = nullptr;
    node->ResizeToRect(CRect(0, 0, c.newExtent, 300), atOnce, FALSE);

    EXPECT_EQ(InClient(*node->m_pLeftBar), CRect(0, 0, c.expectedLeft, 300));
    // The right pane starts 4 pixels after the left one ends, which leaves room for the slider,
    // and reaches the node's new far edge.
    EXPECT_EQ(InClient(*node->m_pRightBar), CRect(c.expectedLeft + 4, 0, c.newExtent, 300));
    EXPECT_EQ(node->m_pLeftBar->m_nLastPercent, c.expectedLeftShare);
    m_manager->m_pRootContainer->SetChild(nullptr, TRUE);
    delete node;
  }
}

TEST_F(LayoutTreeTest, AHiddenRightPaneLeavesTheLeftPartEverything) {
  CDovoBarContainer* node = MakeSplit(FALSE, 100, 400, CSize(10, 10), CSize(10, 10));
  // Hides the window without telling the node, so the layout has to notice by itself that the
  // right part is not shown.
  node->m_pRightBar->ShowWindow(SW_HIDE);
  HDWP atOnce = nullptr;
  node->ResizeToRect(CRect(0, 0, 500, 300), atOnce, FALSE);

  EXPECT_EQ(InClient(*node->m_pLeftBar), CRect(0, 0, 500, 300));
  // Laying out leaves the slider where it was and still visible; hiding it is the separate job of
  // UpdateSliderVisibility, which has to be called afterwards.
  EXPECT_EQ(InClient(*node->m_pSlider), CRect(100, 0, 104, 300));
  EXPECT_TRUE(node->m_pSlider->IsWindowVisible());
  node->UpdateSliderVisibility();
  EXPECT_FALSE(node->m_pSlider->IsWindowVisible());
  node->m_pRightBar->ShowWindow(SW_SHOW);
  node->UpdateSliderVisibility();
  EXPECT_TRUE(node->m_pSlider->IsWindowVisible());
}

TEST_F(LayoutTreeTest, HidingAPaneGivesTheWholeNodeToTheOther) {
  CDovoBarContainer* node = MakeSplit(FALSE, 100, 400, CSize(10, 10), CSize(10, 10));
  node->m_pLeftBar->ShowWindow(SW_HIDE);
  // Comes after the window is hidden, so that the node finds the left part gone and gives the
  // right one its 100 pixels and the slider's 4.
  node->OnShowControlBar(node->m_pLeftBar, FALSE);
  EXPECT_EQ(InClient(*node->m_pRightBar), CRect(0, 0, 400, 300));
}

TEST_F(LayoutTreeTest, TheMinimumSizeAddsThePartsAcrossAShownSlider) {
  CDovoBarContainer* node = MakeSplit(FALSE, 100, 400, CSize(100, 50), CSize(80, 70));
  CSize minimum;
  node->GetMinSize(minimum);
  // Along the node the minimums add up with the slider, 100 + 4 + 80; across it the larger one
  // counts, 70.
  EXPECT_EQ(minimum, CSize(184, 70));
  node->m_pSlider->ShowWindow(SW_HIDE);
  node->GetMinSize(minimum);
  // With the slider hidden nothing is added any more: each dimension is the larger of the two
  // minimums, 100 of 100 and 80, and 70 of 50 and 70.
  EXPECT_EQ(minimum, CSize(100, 70));
}

TEST_F(LayoutTreeTest, NoEdgeMovesANodeBelowItsMinimum) {
  // 400 x 300, the parts one above the other: at least 100 wide and
  // 50 + 4 + 50 tall.
  CDovoBarContainer* node = MakeSplit(TRUE, 150, 300, CSize(100, 50), CSize(100, 50));
  // The split is made 300 wide; both panes are widened to 400 so that width and height have
  // different limits.
  node->m_pLeftBar->SetWindowPos(nullptr, 0, 0, 400, 150, SWP_NOZORDER | SWP_NOMOVE);
  node->m_pRightBar->SetWindowPos(nullptr, 0, 154, 400, 146, SWP_NOZORDER);
  const struct {
    int dx;
    int dy;
    BOOL farEdge;
    CSize expected;
  } cases[] = {
      {-350, 0, TRUE, {-300, 0}}, {-100, 0, TRUE, {-100, 0}}, {60, 0, TRUE, {60, 0}},    {350, 0, FALSE, {300, 0}},
      {0, -300, TRUE, {0, -196}}, {0, 250, FALSE, {0, 196}},  {0, -20, FALSE, {0, -20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << (c.farEdge ? " far" : " near"));
    CSize allowed;
    // Shrinking means a negative change at the far edge and a positive one at the near edge. It
    // stops at 400 - 100 = 300 across and 300 - 104 = 196 down; growth passes unchanged.
    node->CalcAllowedChange(allowed, c.dx, c.dy, c.farEdge);
    EXPECT_EQ(allowed, c.expected);
  }
}

TEST_F(LayoutTreeTest, StretchingAlongTheSliderMovesBothPartsAsFarAsTheyMay) {
  // The node spans 0..400 and needs 100, so at most 300 can be taken away. Asking for -350 at the
  // far edge applies -300 and leaves 0..100; asking for 350 at the near edge applies 300 and
  // leaves 300..400.
  const struct {
    int delta;
    BOOL farEdge;
    int expectedApplied;
    int expectedLeft;
    int expectedRight;
  } cases[] = {
      {-350, TRUE, -300, 0, 100}, {-100, TRUE, -100, 0, 300},  {60, TRUE, 60, 0, 460},
      {0, TRUE, 0, 0, 400},       {350, FALSE, 300, 300, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delta << (c.farEdge ? " at the far edge" : " at the near edge"));
    CDovoBarContainer* node = MakeSplit(TRUE, 150, 300, CSize(100, 50), CSize(100, 50));
    node->m_pLeftBar->SetWindowPos(nullptr, 0, 0, 400, 150, SWP_NOZORDER | SWP_NOMOVE);
    node->m_pRightBar->SetWindowPos(nullptr, 0, 154, 400, 146, SWP_NOZORDER);
    // The slider is widened along with the panes, since its edges are checked too and must start
    // at 0 and 400.
    node->m_pSlider->SetWindowPos(nullptr, 0, 150, 400, 4, SWP_NOZORDER);
    HDWP atOnce = nullptr;
    // The return value is the change really applied, which can be smaller than the one asked for.
    EXPECT_EQ(node->StretchBy(c.delta, TRUE, c.farEdge, TRUE, atOnce), c.expectedApplied);
    // The casts give the list one element type, which the loop needs to deduce it.
    for (const CWnd* window : {static_cast<CWnd*>(node->m_pLeftBar), static_cast<CWnd*>(node->m_pRightBar),
                               static_cast<CWnd*>(node->m_pSlider)}) {
      const CRect rect = InClient(*window);
      EXPECT_EQ(rect.left, c.expectedLeft);
      EXPECT_EQ(rect.right, c.expectedRight);
    }
    m_manager->m_pRootContainer->SetChild(nullptr, TRUE);
    delete node;
  }
}

}  // namespace
