// Recent places in layout trees: the records' hold on nodes, the list a
// leaving pane remembers, and putting a pane back where it was.
#include <gtest/gtest.h>

#include <vector>

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoRecentContainerInfo.h"
#include "ui/docking/tests/LayoutTreeTestSupport.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

using treetest::LayoutTreeTest;
using treetest::TreeTestPane;

std::vector<HWND> Windows(const CList<HWND, HWND>& list) {
  std::vector<HWND> windows;
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) windows.push_back(list.GetNext(position));
  return windows;
}

// The order of the list is kept, so the comparisons below check where a pane stands as well as
// whether it is there.
std::vector<CObject*> Members(const CObList& list) {
  std::vector<CObject*> members;
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) members.push_back(list.GetNext(position));
  return members;
}

TEST_F(LayoutTreeTest, StoringANewNodeReleasesTheOldOneWhichLeavesItsTreeOnceUnused) {
  // The second pass adds another record on the same node, so the first record's release takes its
  // count from 2 to 1 instead of from 1 to 0.
  for (const BOOL heldElsewhere : {FALSE, TRUE}) {
    SCOPED_TRACE(heldElsewhere ? "another record holds the old node" : "no other record");
    // Root > outer (first | slider | inner), inner holding the second pane alone.
    TreeTestPane& first = MakePane(CRect(0, 0, 200, 300), CSize(10, 10));
    TreeTestPane& second = MakePane(CRect(204, 0, 400, 300), CSize(10, 10));
    CDovoBarContainer* outer = MakeNode(&first, nullptr, MakeSlider(CRect(200, 0, 204, 300), FALSE));
    CDovoBarContainer* inner = m_manager->MakeNode(&second, nullptr, nullptr);
    // FALSE puts the node on the right side of its parent, TRUE would put it on the left.
    outer->SetChild(inner, FALSE);

    CDovoRecentContainerInfo record;
    CDovoRecentContainerInfo other;
    record.StoreDockInfo(inner, &second);
    if (heldElsewhere) other.StoreDockInfo(inner, &second);
    EXPECT_EQ(inner->m_nUseCount, heldElsewhere ? 2 : 1);

    // Moving the record to the outer node releases the inner one. At 0 the inner node is marked
    // disposed, entered in the global list of disposed nodes and taken out of the tree, and its
    // single pane takes its place on the parent's right side. At 1 the tree stays as it was.
    record.StoreDockInfo(outer, &first);
    EXPECT_EQ(record.m_pRecentBarContainer, outer);
    EXPECT_EQ(outer->m_nUseCount, 1);
    EXPECT_EQ(inner->m_bDisposed != FALSE, !heldElsewhere);
    EXPECT_EQ(g_lstDisposedContainers.Find(inner) != nullptr, !heldElsewhere);
    EXPECT_EQ(outer->m_pRightContainer, heldElsewhere ? inner : nullptr);
    EXPECT_EQ(outer->m_pRightBar, heldElsewhere ? nullptr : &second) << "the pane moved up into the parent";
    if (heldElsewhere) {
      other.StoreDockInfo(nullptr, &second);
      EXPECT_TRUE(inner->m_bDisposed) << "the last record let go";
      EXPECT_EQ(outer->m_pRightBar, &second);
    }
    // The record lets go of the outer node before the manager is set up again, so no hold is
    // carried into the next pass.
    record.StoreDockInfo(nullptr, &first);
    m_manager->Create(m_frame, nullptr);
  }
}

TEST_F(LayoutTreeTest, ANodeARecordHoldsOutlivesItsTreeAndIsNotTouchedAgain) {
  TreeTestPane& pane = MakePane(CRect(0, 0, 200, 300), CSize(10, 10));
  // Made on the heap so that the test can end the manager's life while the record still holds a
  // node.
  auto* manager = new CDovoBarContainerManager;
  manager->Create(m_frame, nullptr);
  CDovoBarContainer* node = manager->MakeNode(&pane, nullptr, nullptr);
  manager->m_pRootContainer->SetChild(node, TRUE);
  CDovoRecentContainerInfo record;
  record.StoreDockInfo(node, &pane);

  // Fetched beforehand, since the root can't be reached through the manager once that is deleted.
  CDovoBarContainer* root = manager->m_pRootContainer;

  // The record's hold of 1 keeps the node alive. Node and root are both marked disposed and lose
  // their pointer to the manager, which would otherwise dangle.
  delete manager;
  EXPECT_NE(g_lstDisposedContainers.Find(root), nullptr) << "the tree above the node is kept with it";
  for (const CDovoBarContainer* kept : {root, node}) {
    EXPECT_TRUE(kept->m_bDisposed);
    EXPECT_EQ(kept->m_pContainerManager, nullptr);
  }

  // The record forgets its pointer, but a disposed node is no longer counted down, so the count
  // stays at 1 instead of dropping to 0.
  record.StoreDockInfo(nullptr, &pane);
  EXPECT_EQ(record.m_pRecentBarContainer, nullptr);
  EXPECT_EQ(node->m_nUseCount, 1) << "a disposed node keeps the count it had";
}

TEST_F(LayoutTreeTest, ALeavingPaneRemembersThePanesOfItsTreeForTheDockedOrFloatingCase) {
  // Deletes itself with its window.
  auto* miniFrame = new CDovoMiniFrameWnd;
  ASSERT_TRUE(miniFrame->Create(nullptr, L"", WS_POPUP, CRect(0, 0, 300, 200)));
  for (const BOOL floating : {FALSE, TRUE}) {
    SCOPED_TRACE(floating ? "in a mini frame" : "docked");
    CDovoBarContainerManager manager;
    // The manager's parent window decides which place is written later: a mini frame means the
    // floating one, the main frame the docked one.
    manager.Create(floating ? static_cast<CWnd*>(miniFrame) : m_frame, nullptr);
    TreeTestPane& first = MakePane(CRect(0, 0, 400, 300), CSize(10, 10));
    TreeTestPane& second = MakePane(CRect(0, 0, 100, 100), CSize(10, 10));
    TreeTestPane& third = MakePane(CRect(0, 0, 100, 100), CSize(10, 10));
    // The first pane starts the tree and each further one goes to the right of the one before, so
    // the list runs first, second, third.
    manager.AddControlBar(&first);
    ASSERT_TRUE(manager.InsertControlBar(&second, &first, CBRS_ALIGN_RIGHT));
    ASSERT_TRUE(manager.InsertControlBar(&third, &second, CBRS_ALIGN_RIGHT));

    // Removal writes the list into the leaving pane's record. The pane itself is still in it, at
    // its old position, which is what a return needs to find its former predecessors.
    ASSERT_TRUE(manager.RemoveControlBar(&second));
    const std::vector<HWND> all = {first.GetSafeHwnd(), second.GetSafeHwnd(), third.GetSafeHwnd()};
    const CDovoRecentDockInfo& recent = second.m_recentDockInfo;
    // The getter takes TRUE for the docked place, hence the negation. The other place must stay
    // empty.
    EXPECT_EQ(Windows(recent.GetRecentListOfBars(!floating)), all);
    EXPECT_TRUE(recent.GetRecentListOfBars(floating).IsEmpty());
    EXPECT_EQ(Members(manager.m_lstBars), (std::vector<CObject*>{&first, &third}));
  }
  miniFrame->DestroyWindow();
}

// A 400 x 300 node split at 200 by a 4-pixel vertical slider; one of its
// panes left and comes back by what it remembers.
TEST_F(LayoutTreeTest, AReturningPaneTakesItsRememberedSideAndShare) {
  // The share is measured on the full 400 pixels and the slider's 4 come off the right part. A
  // left pane with 25 gets 0 to 100. A right pane with 25 puts the split at 300, so the slider
  // covers 300 to 304 and the pane is left with 96 pixels. Shares of 0 and 100 would leave one
  // side without room and fall back to the middle, 200.
  const struct {
    const char* what;
    BOOL left;
    int percent;
    CRect returned, slider, other;
  } cases[] = {
      {"left, share 0 splits evenly", TRUE, 0, CRect(0, 0, 200, 300), CRect(200, 0, 204, 300), CRect(204, 0, 400, 300)},
      {"left, share 100 splits evenly", TRUE, 100, CRect(0, 0, 200, 300), CRect(200, 0, 204, 300),
       CRect(204, 0, 400, 300)},
      {"left, a quarter", TRUE, 25, CRect(0, 0, 100, 300), CRect(100, 0, 104, 300), CRect(104, 0, 400, 300)},
      {"right, a quarter", FALSE, 25, CRect(304, 0, 400, 300), CRect(300, 0, 304, 300), CRect(0, 0, 300, 300)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    m_manager->Create(m_frame, nullptr);
    // The list is emptied and then given the staying pane by hand, so finding the returning pane
    // in it at the end proves that the return entered it.
    m_manager->m_lstBars.RemoveAll();
    CDovoBarContainer* node = MakeSplit(FALSE, 200, 400, CSize(10, 10), CSize(10, 10));
    CDovoDockingControlBar* returning = test.left ? node->m_pLeftBar : node->m_pRightBar;
    CDovoDockingControlBar* staying = test.left ? node->m_pRightBar : node->m_pLeftBar;
    m_manager->AddBarToList(staying);
    node->RemoveControlBar(returning, !test.left);
    // With its neighbour gone, the staying pane fills the whole node; the return has to shrink it
    // again.
    ASSERT_EQ(InClient(*staying), CRect(0, 0, 400, 300));
    CDovoRecentContainerInfo& place = returning->m_recentDockInfo.m_recentSliderInfo;
    // Side and share are written directly, in place of what the pane would have remembered, so
    // that each case controls them.
    place.m_bIsRecentLeftBar = test.left;
    place.m_nRecentPercent = test.percent;

    // The manager answers with the pane itself when it could be put back, and with null when it
    // refuses.
    EXPECT_EQ(m_manager->AddRecentControlBar(returning, node), returning);
    EXPECT_EQ(test.left ? node->m_pLeftBar : node->m_pRightBar, returning);
    EXPECT_EQ(InClient(*returning), test.returned);
    EXPECT_EQ(InClient(*node->m_pSlider), test.slider);
    EXPECT_EQ(InClient(*staying), test.other);
    EXPECT_TRUE(node->m_pSlider->IsWindowVisible());
    EXPECT_NE(m_manager->m_lstBars.Find(returning), nullptr);
  }
}

TEST_F(LayoutTreeTest, AReturningPaneFollowsItsNearestFormerPredecessorStillListed) {
  TreeTestPane& a = MakePane(CRect(0, 0, 100, 100), CSize(10, 10));
  TreeTestPane& b = MakePane(CRect(0, 0, 100, 100), CSize(10, 10));
  TreeTestPane& c = MakePane(CRect(0, 0, 100, 100), CSize(10, 10));
  TreeTestPane& x = MakePane(CRect(0, 0, 100, 100), CSize(10, 10));
  // The list holds a and c when x returns. The search goes back from x through its former list to
  // the first pane still listed: with a, b, x, c it passes over b and stops at a, so x goes
  // between a and c. With b, x, a it finds nobody before x, and x becomes the first. Panes that
  // stood behind x have no say.
  const struct {
    const char* what;
    std::vector<HWND> former;
    std::vector<CObject*> after;
  } cases[] = {
      {"after a, b being gone", {a, b, x, c}, {&a, &x, &c}},
      {"after c", {c, x, a}, {&a, &c, &x}},
      {"first, as nothing was before it", {x, a, c}, {&x, &a, &c}},
      {"first, as none of its predecessors is listed", {b, x, a}, {&x, &a, &c}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    m_manager->Create(m_frame, nullptr);
    m_manager->m_lstBars.RemoveAll();
    // A node with both sides free, so the side can't be a reason to refuse and the order of the
    // list is what the cases test.
    CDovoBarContainer* node = MakeNode(nullptr, nullptr, nullptr);
    m_manager->AddBarToList(&a);
    m_manager->AddBarToList(&c);
    CList<HWND, HWND> former;
    for (HWND window : test.former) former.AddTail(window);
    // TRUE saves the list for the docked place, the one that applies to a tree in the main frame.
    x.m_recentDockInfo.SaveListOfRecentBars(former, TRUE);

    EXPECT_EQ(m_manager->AddRecentControlBar(&x, node), &x);
    EXPECT_EQ(Members(m_manager->m_lstBars), test.after);
  }
}

TEST_F(LayoutTreeTest, APaneComesBackNeitherIntoAnotherTreeNorOntoATakenSide) {
  CDovoBarContainer* node = MakeSplit(FALSE, 200, 400, CSize(10, 10), CSize(10, 10));
  TreeTestPane& returning = MakePane(CRect(0, 0, 100, 100), CSize(10, 10));
  const CRect before = InClient(returning);

  // A pane that never left anywhere has the default side, left, and the split node already has a
  // pane there.
  EXPECT_EQ(m_manager->AddRecentControlBar(&returning, node), nullptr) << "the left side is taken";
  // The node names the same manager but was never put into its tree. Being reachable from the root
  // is what counts, not the manager it was made with.
  CDovoBarContainer stranger(m_manager.get());
  EXPECT_EQ(m_manager->AddRecentControlBar(&returning, &stranger), nullptr);
  // A refusal has no side effects: the pane keeps its rectangle and isn't entered in the list.
  EXPECT_EQ(InClient(returning), before);
  EXPECT_EQ(m_manager->m_lstBars.Find(&returning), nullptr);
}

TEST_F(LayoutTreeTest, ANodeThatGaveItsSliderAwayMakesOneAgainForAReturningPane) {
  CDovoBarContainer* node = MakeSplit(FALSE, 200, 400, CSize(10, 10), CSize(10, 10));
  CDovoDockingControlBar* returning = node->m_pLeftBar;
  node->m_pRightBar->ShowWindow(SW_HIDE);
  returning->ShowWindow(SW_HIDE);
  // With both panes hidden, copying the visible part takes the slider from the node. The copy
  // isn't needed beyond that, and the assertion below confirms the starting point.
  CDovoBarContainer* copy = node->CopyVisiblePart(nullptr);
  delete copy;
  ASSERT_EQ(node->m_pSlider, nullptr);
  returning->ShowWindow(SW_SHOW);
  node->m_pRightBar->ShowWindow(SW_SHOW);
  returning->m_recentDockInfo.m_recentSliderInfo.m_bIsRecentLeftBar = TRUE;
  // Clears the left side, which the pane remembers as its own; a taken side would make the manager
  // refuse it.
  node->SetBar(nullptr, TRUE);

  EXPECT_EQ(m_manager->AddRecentControlBar(returning, node), returning);
  ASSERT_NE(node->m_pSlider, nullptr);
  // The new slider must stand upright like the lost one, as the panes still lie side by side, and
  // the manager must list it.
  EXPECT_FALSE(node->m_pSlider->IsHorizontal());
  EXPECT_NE(m_manager->m_lstSliders.Find(node->m_pSlider), nullptr);
}

// Default sliders of a left-docked group in the frame, and the panes that
// join them.
class DefaultSliderGroupTest : public LayoutTreeTest {
 protected:
  void SetUp() override {
    // The base class goes first, because the dock manager is looked up by the frame it sets up.
    LayoutTreeTest::SetUp();
    m_dockManager = dovoGlobalUtils.GetDockManager(m_frame);
    ASSERT_NE(m_dockManager, nullptr);
  }
  // A new group; its slider deletes itself with its window.
  BOOL MakeGroup() {
    m_slider = CDovoDockingControlBar::CreateDefaultSlider(CBRS_ALIGN_LEFT, m_frame);
    // The handle is kept apart from the object: once the slider has deleted itself, IsWindow can
    // still be asked about the handle, while the pointer must not be used.
    m_sliderWindow = m_slider != nullptr ? m_slider->GetSafeHwnd() : nullptr;
    return m_slider != nullptr;
  }
  // Without a target the pane is simply added to the group, otherwise it goes below the target. It
  // then gets the group's slider and is entered with the dock manager, which is where Listed looks
  // for it.
  TreeTestPane& Join(const CRect& rect, CDovoDockingControlBar* target = nullptr) {
    TreeTestPane& pane = MakePane(rect, CSize(10, 10));
    if (target == nullptr) {
      m_slider->AddControlBar(&pane);
    } else {
      EXPECT_TRUE(m_slider->InsertControlBar(&pane, target, CBRS_ALIGN_BOTTOM));
    }
    pane.SetDefaultSlider(m_slider->GetSafeHwnd());
    m_dockManager->AddControlBar(&pane);
    return pane;
  }
  BOOL Listed(CDovoBaseControlBar* bar) const { return m_dockManager->GetControlBars().Find(bar) != nullptr; }

  CDovoSlider* m_slider = nullptr;
  HWND m_sliderWindow = nullptr;
  CDovoDockManager* m_dockManager = nullptr;
};

TEST_F(DefaultSliderGroupTest, ADefaultSliderGoesWithItsLastPaneUnlessItIsStillRemembered) {
  const struct {
    const char* what;
    BOOL paneRemembersSlider, recordHoldsRoot;
    BOOL stays;
  } cases[] = {
      {"unused", FALSE, FALSE, FALSE},
      {"remembered by the pane", TRUE, FALSE, TRUE},
      {"its root held by a record", FALSE, TRUE, TRUE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    ASSERT_TRUE(MakeGroup());
    TreeTestPane& pane = Join(CRect(0, 0, 200, 300));
    // Either reason alone must keep the slider: the handle in the pane's record, or a use count on
    // the root of the slider's tree.
    if (test.paneRemembersSlider) pane.m_recentDockInfo.m_hRecentDefaultSlider = m_sliderWindow;
    if (test.recordHoldsRoot) m_slider->m_pContainerManager->m_pRootContainer->AddRef();

    m_slider->RemoveControlBar(&pane);
    pane.SetDefaultSlider(nullptr);
    EXPECT_FALSE(Listed(&pane));
    EXPECT_EQ(::IsWindow(m_sliderWindow) != FALSE, test.stays != FALSE);
    if (test.stays) {
      // A slider that stays without panes is hidden, and the test has to destroy it itself before
      // the next case.
      EXPECT_FALSE(::IsWindowVisible(m_sliderWindow));
      m_slider->DestroyWindow();
    }
  }
}

TEST_F(DefaultSliderGroupTest, ADestroyedPaneLeavesItsGroupAndNoRecordOfItKeepsTheGroup) {
  for (const BOOL neighbour : {FALSE, TRUE}) {
    SCOPED_TRACE(neighbour ? "a neighbour stays" : "alone");
    ASSERT_TRUE(MakeGroup());
    TreeTestPane* stays = neighbour ? &Join(CRect(0, 0, 200, 300)) : nullptr;
    TreeTestPane& goes = Join(CRect(0, 0, 200, 300), stays);
    // The pane's own record now holds the root of its group, a total use count of 1. If destroying
    // the pane didn't release that hold, the empty group would stay, as in the case of the held
    // root above.
    goes.m_recentDockInfo.StoreDockInfo(m_slider->m_pContainerManager->m_pRootContainer);
    ASSERT_EQ(goes.m_recentDockInfo.m_hRecentDefaultSlider, m_sliderWindow);
    ASSERT_EQ(m_slider->m_pContainerManager->GetTotalUseCount(), 1);

    goes.DestroyWindow();
    EXPECT_FALSE(Listed(&goes));
    EXPECT_EQ(goes.GetDefaultSlider(), nullptr);
    EXPECT_EQ(::IsWindow(m_sliderWindow) != FALSE, neighbour);
    if (neighbour) {
      BOOL left = FALSE;
      CDovoBarContainerManager* manager = m_slider->m_pContainerManager;
      EXPECT_EQ(manager->FindContainer(&goes, left), nullptr);
      EXPECT_EQ(Members(manager->m_lstBars), std::vector<CObject*>{stays});
      // The count falls from 1 to 0 although the group lives on, so it is the neighbour that keeps
      // it and not a leftover record.
      EXPECT_EQ(manager->GetTotalUseCount(), 0);
      EXPECT_TRUE(Listed(stays));
      stays->DestroyWindow();
      EXPECT_FALSE(::IsWindow(m_sliderWindow)) << "its last pane gone, the group goes";
    }
  }
}

}  // namespace
