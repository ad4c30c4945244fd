// Changing a layout tree's shape: removing panes, collapsing nodes that
// hold one part, and splitting off the shown part.
#include <gtest/gtest.h>

#include "ui/docking/tests/LayoutTreeTestSupport.h"

namespace {

using treetest::LayoutTreeTest;

// A node with one part left normally folds into its parent. A reference held on it postpones that
// until the last Release, which then does the folding that Collapse could not.
TEST_F(LayoutTreeTest, ARecordKeepsANodeAliveThroughCollapse) {
  // Root > first node (pane | slider | second node), second node (pane | slider | pane).
  treetest::TreeTestPane& first = MakePane(CRect(0, 0, 200, 300), CSize(10, 10));
  treetest::TreeTestPane& second = MakePane(CRect(204, 0, 300, 300), CSize(10, 10));
  treetest::TreeTestPane& third = MakePane(CRect(304, 0, 400, 300), CSize(10, 10));
  CDovoBarContainer* outer = MakeNode(&first, nullptr, MakeSlider(CRect(200, 0, 204, 300), FALSE));
  CDovoSlider* innerSlider = MakeSlider(CRect(300, 0, 304, 300), FALSE);
  // Made by the manager, this node hangs nowhere until SetChild puts it on the outer node's right;
  // FALSE names the right side.
  CDovoBarContainer* inner = m_manager->MakeNode(&second, &third, innerSlider);
  outer->SetChild(inner, FALSE);
  // Kept as a handle, so that the window can still be asked about after the slider is gone.
  const HWND innerSliderWindow = innerSlider->GetSafeHwnd();

  // The remaining pane takes the slider's 4 pixels and the removed pane's room, growing from
  // 204..300 to 204..400.
  inner->RemoveControlBar(&third, TRUE);
  EXPECT_EQ(InClient(second), CRect(204, 0, 400, 300));
  inner->AddRef();
  inner->Collapse();
  EXPECT_EQ(outer->m_pRightContainer, inner);
  EXPECT_TRUE(::IsWindow(innerSliderWindow));

  // The count reaches zero and the delayed collapse runs: the outer node takes the pane directly
  // in place of the inner node, whose slider window is destroyed.
  EXPECT_EQ(inner->Release(), 0);
  EXPECT_EQ(outer->m_pRightContainer, nullptr);
  EXPECT_EQ(outer->m_pRightBar, &second);
  // The object can still be read, because a collapsed node is marked and put on the disposed list
  // and not deleted at once.
  EXPECT_TRUE(inner->m_bDisposed);
  EXPECT_NE(g_lstDisposedContainers.Find(inner), nullptr);
  EXPECT_FALSE(::IsWindow(innerSliderWindow));
  // The outer node's slider is the one left.
  EXPECT_EQ(m_manager->m_lstSliders.GetCount(), 1);
}

TEST_F(LayoutTreeTest, ANodeUnderTheRootStaysWhenCollapsed) {
  treetest::TreeTestPane& pane = MakePane(CRect(0, 0, 200, 300), CSize(10, 10));
  CDovoBarContainer* node = MakeNode(&pane, nullptr, nullptr);
  node->Collapse();
  // One pane alone would let a deeper node fold away, but a direct child of the root keeps its
  // place.
  EXPECT_EQ(m_manager->m_pRootContainer->m_pLeftContainer, node);
  EXPECT_FALSE(node->m_bDisposed);
}

TEST_F(LayoutTreeTest, RemovingAPaneGivesItsRoomToTheOtherOnlyFromItsOwnSide) {
  const struct {
    const char* name;
    BOOL removeLeft;
    BOOL rightSide;
    BOOL removed;
  } cases[] = {
      {"left pane as left", TRUE, FALSE, TRUE},
      {"right pane as right", FALSE, TRUE, TRUE},
      {"left pane as right", TRUE, TRUE, FALSE},
      {"right pane as left", FALSE, FALSE, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoBarContainer* node = MakeSplit(FALSE, 100, 400, CSize(10, 10), CSize(10, 10));
    CDovoDockingControlBar* gone = c.removeLeft ? node->m_pLeftBar : node->m_pRightBar;
    CDovoDockingControlBar* kept = c.removeLeft ? node->m_pRightBar : node->m_pLeftBar;
    const CRect keptBefore = InClient(*kept);
    // The flag says which side to clear. When the pane is not on that side, neither the node nor
    // the other pane's rectangle changes.
    node->RemoveControlBar(gone, c.rightSide);
    EXPECT_EQ(node->m_pLeftBar == gone || node->m_pRightBar == gone, !c.removed);
    // The kept pane gets all 400 pixels, the slider's 4 included, whichever side it was on.
    EXPECT_EQ(InClient(*kept), c.removed ? CRect(0, 0, 400, 300) : keptBefore);
    // The root has to let go of the node before it is deleted, or it would keep a dangling
    // pointer; the next row also needs the root's left side empty.
    m_manager->m_pRootContainer->SetChild(nullptr, TRUE);
    delete node;
  }
}

TEST_F(LayoutTreeTest, RemovingTheOnlyPaneOfANodeWithoutSliderClearsIt) {
  treetest::TreeTestPane& pane = MakePane(CRect(0, 0, 200, 300), CSize(10, 10));
  CDovoBarContainer* node = MakeNode(&pane, nullptr, nullptr);
  node->RemoveControlBar(&pane, FALSE);
  EXPECT_TRUE(node->IsEmpty());
  EXPECT_EQ(node->GetNodeCount(), 1);
}

TEST_F(LayoutTreeTest, TheShownPartIsCopiedAndTheSourceRemembersItsSlider) {
  for (const BOOL horizontal : {FALSE, TRUE}) {
    SCOPED_TRACE(horizontal ? "horizontal slider" : "vertical slider");
    CDovoBarContainer* node = MakeSplit(horizontal, 100, 400, CSize(10, 10), CSize(10, 10));
    CDovoDockingControlBar* shown = node->m_pLeftBar;
    CDovoDockingControlBar* hidden = node->m_pRightBar;
    CDovoSlider* slider = node->m_pSlider;
    const CRect sliderRect = InClient(*slider);
    hidden->ShowWindow(SW_HIDE);

    // The shown pane and the slider move to the copy and leave the source, so no two nodes hold
    // the same part. The source keeps the hidden pane.
    CDovoBarContainer* copy = node->CopyVisiblePart(nullptr);
    EXPECT_EQ(copy->m_pLeftBar, shown);
    EXPECT_EQ(copy->m_pRightBar, nullptr);
    EXPECT_EQ(copy->m_pSlider, slider);
    EXPECT_EQ(node->m_pLeftBar, nullptr);
    EXPECT_EQ(node->m_pRightBar, hidden);
    EXPECT_EQ(node->m_pSlider, nullptr);
    EXPECT_EQ(node->m_dwSavedSliderStyle, horizontal ? CDovoSlider::SLIDER_STYLE_HORZ : CDovoSlider::SLIDER_STYLE_VERT);
    EXPECT_EQ(node->m_rectSavedSlider, sliderRect);
    // The source has no slider to ask now, so the direction must survive in what it saved, for
    // both orientations.
    EXPECT_EQ(node->IsSliderHorizontal(), horizontal);
    delete copy;
    m_manager->m_pRootContainer->SetChild(nullptr, TRUE);
    delete node;
  }
}

TEST_F(LayoutTreeTest, ANodeHangsOnlyWhereItsPaneIs) {
  treetest::TreeTestPane& held = MakePane(CRect(0, 0, 200, 300), CSize(10, 10));
  treetest::TreeTestPane& loose = MakePane(CRect(200, 0, 400, 300), CSize(10, 10));
  m_manager->AddControlBar(&held);
  CDovoBarContainer* stray = m_manager->MakeNode(&loose, nullptr, nullptr);
  // The root holds the other pane, and this node does not contain it, so there is no place for it.
  // A refused node stays with the caller, who deletes it.
  EXPECT_FALSE(m_manager->m_pRootContainer->AddNode(stray, TRUE));
  delete stray;

  CDovoBarContainer* node = m_manager->MakeNode(&loose, &held, nullptr);
  // This node contains the pane that the root holds and takes over that pane's slot. FALSE goes
  // with the pane being the node's right one; the slot filled in the root is the left one.
  ASSERT_TRUE(m_manager->m_pRootContainer->AddNode(node, FALSE));
  EXPECT_EQ(m_manager->m_pRootContainer->m_pLeftBar, nullptr);
  EXPECT_EQ(m_manager->m_pRootContainer->m_pLeftContainer, node);
  EXPECT_EQ(node->m_pParentContainer, m_manager->m_pRootContainer);
}

}  // namespace
