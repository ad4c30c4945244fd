// One tree taking over another: beside a pane of its own, or as the whole
// of an empty edge group.
#include <gtest/gtest.h>

#include <vector>

#include "ui/docking/tests/LayoutTreeTestSupport.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

using treetest::LayoutTreeTest;
using treetest::TreeTestPane;

// A slider whose window cannot be made.
class RefusingSlider : public CDovoSlider {
  DECLARE_DYNCREATE(RefusingSlider)

 public:
  // Fails whatever it is asked for, so a slider made from this class exists as an object but never
  // gets a window. The class takes effect while g_pSliderClass names it, which is how a test
  // brings about the failure in the middle of a merge.
  BOOL CreateEx(DWORD, DWORD, const RECT&, CWnd*, UINT, CCreateContext*) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(RefusingSlider, CDovoSlider)

std::vector<CObject*> Members(const CObList& list) {
  std::vector<CObject*> members;
  // GetNext returns the element and moves the position on, which is why the loop has no step of
  // its own. An empty list starts at a null position and gives an empty vector.
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) members.push_back(list.GetNext(position));
  return members;
}

// Another tree on the same frame: two shown panes side by side, 96 and 100
// pixels wide, and a hidden one below the second.
class ManagerMergeTest : public LayoutTreeTest {
 protected:
  void SetUp() override {
    LayoutTreeTest::SetUp();
    m_other.Create(m_frame, nullptr);
    // The second pane keeps its 100 pixels when it is put beside the first, and the slider between
    // them takes 4, so the first is left with 200 - 100 - 4 = 96.
    m_first = &MakePane(CRect(0, 300, 200, 380), CSize(20, 20));
    m_second = &MakePane(CRect(0, 300, 100, 380), CSize(20, 20));
    m_hidden = &MakePane(CRect(0, 300, 100, 380), CSize(20, 20));
    m_other.AddControlBar(m_first);
    ASSERT_TRUE(m_other.InsertControlBar(m_second, m_first, CBRS_ALIGN_RIGHT));
    ASSERT_TRUE(m_other.InsertControlBar(m_hidden, m_second, CBRS_ALIGN_BOTTOM));
    // The pane is hidden after it has its place in the tree. The hide goes to the window itself,
    // so the update that follows is what brings the sliders in line with it.
    m_hidden->ShowWindow(SW_HIDE);
    m_other.m_pRootContainer->UpdateSliderVisibility();
    // Each of the two insertions made a slider and the first pane needed none. The slider counts
    // in the tests below start from this 2.
    ASSERT_EQ(m_other.m_lstSliders.GetCount(), 2);
    // m_first is the left bar of its node, so this is the slider that parts it from what lies to
    // its right. The tests follow this one pointer to see which tree holds it.
    m_shownSlider = m_other.m_pRootContainer->FindNode(m_first, CDovoBarContainer::kByLeftBar)->m_pSlider;
  }
  CRect Union(const CWnd& a, const CWnd& b) const {
    CRect rect;
    rect.UnionRect(InClient(a), InClient(b));
    return rect;
  }

  CDovoBarContainerManager m_other;
  TreeTestPane* m_first = nullptr;
  TreeTestPane* m_second = nullptr;
  TreeTestPane* m_hidden = nullptr;
  CDovoSlider* m_shownSlider = nullptr;
};

TEST_F(ManagerMergeTest, TheShownPartOfAnotherTreeIsHungBesideAPane) {
  TreeTestPane& target = MakePane(CRect(50, 50, 350, 250), CSize(20, 20));
  TreeTestPane& last = MakePane(CRect(0, 0, 10, 10), CSize(20, 20), 0, FALSE);
  m_manager->AddControlBar(&target);
  // This pane goes into the bar list without a place in the tree. It stands behind the target, so
  // the order check below can tell panes put right after the target from panes put at the end of
  // the list.
  m_manager->AddBarToList(&last);

  // The final TRUE asks for a copy: the shown panes and their slider go over, while the other tree
  // keeps its own root and what is hidden.
  ASSERT_TRUE(m_manager->AddManagerAtBar(&target, CBRS_ALIGN_RIGHT, &m_other, TRUE));
  // The panes arrive stacked at the site's corner, 100 wide together: the
  // tree takes 100 of the target's 300 pixels.
  EXPECT_EQ(InClient(target), CRect(50, 50, 246, 250));
  // The arriving panes end at the target's old right edge and start at 350 - 100 = 250. The new
  // slider takes the 4 pixels before that, which puts the target's right edge at 246.
  EXPECT_EQ(Union(*m_first, *m_second), CRect(250, 50, 350, 250));
  EXPECT_EQ(Members(m_manager->m_lstBars), (std::vector<CObject*>{&target, m_first, m_second, &last}))
      << "the shown panes follow the target in their order";
  EXPECT_NE(m_manager->m_lstSliders.Find(m_shownSlider), nullptr);
  // Being in the new list is not enough: the slider's pointer back to its manager has to change
  // with it, or it would go on reporting to the tree it left.
  EXPECT_EQ(m_shownSlider->m_pContainerManager, m_manager.get());
  BOOL left = FALSE;
  EXPECT_NE(m_manager->FindContainer(m_first, left), nullptr);
  EXPECT_EQ(m_manager->FindContainer(m_hidden, left), nullptr);

  // The other tree keeps the hidden pane and its slider, and still owns itself.
  EXPECT_EQ(Members(m_other.m_lstBars), std::vector<CObject*>{m_hidden});
  EXPECT_EQ(m_other.m_lstSliders.GetCount(), 1);
  EXPECT_NE(m_other.FindContainer(m_hidden, left), nullptr);
  EXPECT_EQ(m_other.FindContainer(m_first, left), nullptr);
  EXPECT_TRUE(m_other.m_bOwnsTree);
}

TEST_F(ManagerMergeTest, AWholeTreeHungBesideAPaneBelongsToItsNewManager) {
  TreeTestPane& target = MakePane(CRect(50, 50, 350, 250), CSize(20, 20));
  m_manager->AddControlBar(&target);
  CDovoBarContainer* otherRoot = m_other.m_pRootContainer;

  // With FALSE the root itself changes hands, so the hidden pane goes along too.
  ASSERT_TRUE(m_manager->AddManagerAtBar(&target, CBRS_ALIGN_LEFT, &m_other, FALSE));
  EXPECT_FALSE(m_other.m_bOwnsTree);
  EXPECT_EQ(otherRoot->m_pContainerManager, m_manager.get());
  // Finding the very same pointer in the tree shows that the old root was hung in as a node and
  // not rebuilt.
  EXPECT_EQ(m_manager->m_pRootContainer->FindNode(otherRoot, CDovoBarContainer::kByNode), otherRoot);
  EXPECT_EQ(Members(m_manager->m_lstBars), (std::vector<CObject*>{m_first, m_second, m_hidden, &target}))
      << "every pane comes before the target";
  // On the left the arriving 100 pixels end at 150 and the new slider takes 4 more, so the target
  // now starts at 154.
  EXPECT_EQ(InClient(target), CRect(154, 50, 350, 250));
  // Two sliders came with the other tree and one was made to part it from the target.
  EXPECT_EQ(m_manager->m_lstSliders.GetCount(), 3);
}

TEST_F(ManagerMergeTest, NothingIsHungBesideAPaneThatIsNotOfTheTree) {
  TreeTestPane& stranger = MakePane(CRect(50, 50, 350, 250), CSize(20, 20));
  // The target was never added to m_manager, so the call has to fail before it takes anything from
  // m_other; the two checks that follow look at both sides.
  EXPECT_FALSE(m_manager->AddManagerAtBar(&stranger, CBRS_ALIGN_RIGHT, &m_other, TRUE));
  EXPECT_EQ(m_other.m_lstBars.GetCount(), 3);
  EXPECT_TRUE(m_manager->m_lstBars.IsEmpty());
}

TEST_F(ManagerMergeTest, WithoutASliderTheOtherTreeStaysWholeAndNothingMoves) {
  TreeTestPane& target = MakePane(CRect(50, 50, 350, 250), CSize(20, 20));
  m_manager->AddControlBar(&target);
  BOOL left = FALSE;
  // Both ways of merging run against the same two trees, so the second round also depends on the
  // first having left them as they were.
  for (const BOOL copy : {TRUE, FALSE}) {
    SCOPED_TRACE(copy ? "copy" : "whole tree");
    CRuntimeClass* const sliderClass = g_pSliderClass;
    g_pSliderClass = RUNTIME_CLASS(RefusingSlider);
    const BOOL hungAnyway = m_manager->AddManagerAtBar(&target, CBRS_ALIGN_RIGHT, &m_other, copy);
    // The class is put back straight after the call, before any check, so a failing check cannot
    // leave the refusing class in place for later tests.
    g_pSliderClass = sliderClass;

    EXPECT_FALSE(hungAnyway);
    EXPECT_EQ(InClient(target), CRect(50, 50, 350, 250));
    EXPECT_EQ(Members(m_manager->m_lstBars), std::vector<CObject*>{&target});
    EXPECT_TRUE(m_manager->m_lstSliders.IsEmpty());
    EXPECT_EQ(Members(m_other.m_lstBars), (std::vector<CObject*>{m_first, m_second, m_hidden}));
    EXPECT_EQ(m_other.m_lstSliders.GetCount(), 2);
    EXPECT_EQ(m_shownSlider->m_pContainerManager, &m_other);
    for (TreeTestPane* pane : {m_first, m_second, m_hidden}) EXPECT_NE(m_other.FindContainer(pane, left), nullptr);
    // The slider must still sit in its node and not just in the list, since a half-undone merge
    // could leave the two disagreeing.
    EXPECT_EQ(m_other.m_pRootContainer->FindNode(m_first, CDovoBarContainer::kByLeftBar)->m_pSlider, m_shownSlider);
    EXPECT_TRUE(m_other.m_bOwnsTree);
  }
}

TEST_F(ManagerMergeTest, AnEmptyGroupTakesTheShownPanesOfAnotherTree) {
  // The default slider comes with a manager whose tree is still empty, and that manager is the
  // group the panes are to fill.
  CDovoSlider* slider = CDovoDockingControlBar::CreateDefaultSlider(CBRS_ALIGN_RIGHT, m_frame);
  ASSERT_NE(slider, nullptr);
  CDovoBarContainerManager* group = slider->m_pContainerManager;
  CDovoDockManager* dockManager = dovoGlobalUtils.GetDockManager(m_frame);
  ASSERT_NE(dockManager, nullptr);

  ASSERT_TRUE(slider->AddManager(&m_other, FALSE));
  EXPECT_EQ(Members(group->m_lstBars), (std::vector<CObject*>{m_first, m_second}));
  EXPECT_EQ(Members(m_other.m_lstBars), std::vector<CObject*>{m_hidden});
  BOOL left = FALSE;
  for (TreeTestPane* pane : {m_first, m_second}) {
    // A pane taken into a group must also know its new slider and side and be registered with the
    // frame's dock manager; a place in the tree alone would not give it these.
    EXPECT_EQ(pane->GetDefaultSlider(), slider);
    EXPECT_EQ(pane->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    EXPECT_NE(dockManager->GetControlBars().Find(pane), nullptr);
    EXPECT_NE(group->FindContainer(pane, left), nullptr);
  }
  EXPECT_EQ(group->FindContainer(m_hidden, left), nullptr);
  EXPECT_EQ(m_shownSlider->m_pContainerManager, group);
  EXPECT_TRUE(slider->IsWindowVisible());

  // A group that holds panes takes no other tree.
  CDovoBarContainerManager another;
  another.Create(m_frame, nullptr);
  another.AddControlBar(m_hidden);
  EXPECT_FALSE(slider->AddManager(&another, FALSE));
}

}  // namespace
