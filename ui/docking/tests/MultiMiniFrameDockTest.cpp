// Frames for several panes docking as a whole: into another such frame as
// tabs of a pane or beside it, onto a docked pane as its tabs, and a pane
// coming back to where it floated in its frame.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/tests/MultiMiniFrameTestSupport.h"

namespace {

using docktest::MultiMiniFrameTest;

// Whole frames and single panes are dropped onto floating or docked panes, and the tests then read
// which frame, tab group or side the panes ended up in. A drop beside a pane or on its caption
// takes its place from the cursor, so m_seam is set after the panes are made, because JoinAt moves
// the cursor as well. Pending messages are pumped before window handles are checked. One test
// replaces the dock manager's static clock to step through a delay, and TearDown puts the real
// clock back.
class MultiMiniFrameDockTest : public MultiMiniFrameTest {
 protected:
  void TearDown() override {
    // The clock source is static and outlives the fixture, so a fake one left in place would
    // freeze the time for tests that run later.
    CDovoDockManager::m_clockSource = &std::clock;
    MultiMiniFrameTest::TearDown();
  }
  // A frame of two panes, the second below the first.
  CDovoMultiMiniFrameWnd* FrameOfTwo(UINT id, const CRect& rect, CDovoDockingControlBar*& first,
                                     CDovoDockingControlBar*& second) {
    // Takes the ids id and id + 1, so callers making several frames must step by two for each.
    // JoinAt leaves the cursor near the bottom edge of the first pane.
    first = &FloatingPane(id, L"First", rect);
    second = &JoinAt(*first, id + 1, L"Second", CBRS_ALIGN_BOTTOM);
    return FrameOf(*first);
  }
  // Null for a pane that is not tabbed. Two untabbed panes would therefore compare as equal, which
  // is why the tests assert a non-null result before comparing tab groups.
  static CDovoBaseTabbedBar* TabbedOf(const CDovoDockingControlBar& pane) {
    return pane.IsTabbed() ? pane.GetParentTabbedBar() : nullptr;
  }

  // The count is shared by the whole class and keeps its value between tests, so a test that
  // installs Now sets it to 0 first.
  static inline std::clock_t s_now = 0;
  static std::clock_t Now() { return s_now; }
};

TEST_F(MultiMiniFrameDockTest, AFrameDroppedOnAPanesCaptionBecomesItsTabsAndBesideItJoinsTheLayout) {
  const struct {
    const char* name;
    bool onCaption;
  } cases[] = {{"on the caption", true}, {"near the right edge", false}};
  UINT id = 500;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar* a1 = nullptr;
    CDovoDockingControlBar* a2 = nullptr;
    // The first round uses ids 500 and 501 here and 502 and 503 for the dropped frame; the second
    // round starts at 504.
    CDovoMultiMiniFrameWnd* target = FrameOfTwo(id, CRect(150, 120, 450, 520), a1, a2);
    CDovoDockingControlBar* b1 = nullptr;
    CDovoDockingControlBar* b2 = nullptr;
    CDovoMultiMiniFrameWnd* dropped = FrameOfTwo(id + 2, CRect(600, 120, 850, 420), b1, b2);
    id += 4;
    ASSERT_NE(target, nullptr);
    ASSERT_NE(dropped, nullptr);
    // With no caption height OnCaption would return a point on the pane's top edge, and the
    // caption case would no longer test the caption.
    ASSERT_GT(a1->GetCaptionHeight(), 0);
    // The handle is taken before the merge, because afterwards the frame object may no longer be
    // there to ask.
    const HWND droppedWindow = dropped->GetSafeHwnd();

    m_seam.setCursorPos(c.onCaption ? OnCaption(*a1) : NearEdge(*a1, CBRS_ALIGN_RIGHT));
    EXPECT_FALSE(target->DockMultiFrame(dropped, DM_STANDARD)) << "merged";
    wintest::pumpPendingMessages();

    EXPECT_TRUE(Gone(droppedWindow)) << "the emptied frame goes";
    for (CDovoDockingControlBar* moved : {b1, b2}) {
      EXPECT_EQ(moved->GetParentMiniFrame(), target);
      if (c.onCaption) {
        ASSERT_NE(TabbedOf(*moved), nullptr);
        EXPECT_EQ(TabbedOf(*moved), TabbedOf(*a1)) << "a tab beside the target";
      } else {
        EXPECT_FALSE(moved->IsTabbed());
        EXPECT_GE(WindowOf(*moved).left, WindowOf(*a1).right) << "on the right of the target";
      }
    }
    // A tab group counts as one bar: on the caption, a1, b1 and b2 share one group and a2 is the
    // other, giving 2. Beside it the four panes stay separate, giving 4.
    EXPECT_EQ(target->GetBarCount(), c.onCaption ? 2 : 4);
    // The next round floats its target at the same rectangle, so this frame has to leave the
    // screen first.
    target->DestroyWindow();
  }
}

TEST_F(MultiMiniFrameDockTest, AFrameDockedAsTabsOntoADockedPaneMovesEveryPaneThereAndGoes) {
  CDovoDockingControlBar& docked = DockedPane(CBRS_ALIGN_LEFT, 520, L"Docked");
  CDovoDockingControlBar* p1 = nullptr;
  CDovoDockingControlBar* p2 = nullptr;
  CDovoMultiMiniFrameWnd* frame = FrameOfTwo(521, CRect(300, 150, 600, 450), p1, p2);
  ASSERT_NE(frame, nullptr);
  const HWND window = frame->GetSafeHwnd();

  // Method 2 names the target pane in the call. The cursor is still where JoinAt left it, over the
  // frame's own first pane.
  EXPECT_EQ(frame->DockToTarget(2, &docked, DM_STANDARD), kFrameDockedAway);
  wintest::pumpPendingMessages();

  EXPECT_TRUE(Gone(window));
  ASSERT_NE(TabbedOf(docked), nullptr);
  for (CDovoDockingControlBar* moved : {p1, p2}) {
    EXPECT_EQ(TabbedOf(*moved), TabbedOf(docked));
    EXPECT_EQ(moved->GetParentMiniFrame(), nullptr);
  }
  // The docked pane and the two that moved make three tabs.
  EXPECT_EQ(TabbedOf(docked)->GetTabsNum(), 3);
}

// A docked pane that notes the trees docked beside it, and may refuse them.
class ContainerTakingPane : public CDovoDockingControlBar {
 public:
  struct Request {
    CDovoBarContainerManager* tree;
    DWORD alignment;
    int dockMethod;
  };
  BOOL DockContainer(CDovoBarContainerManager& tree, DWORD alignment, int dockMethod) override {
    // Noted before the answer is given, so a refused request is counted too.
    m_requests.push_back({&tree, alignment, dockMethod});
    // A refusal skips the base class, so none of its docking work is done for the tree.
    return m_refuses ? FALSE : CDovoDockingControlBar::DockContainer(tree, alignment, dockMethod);
  }
  std::vector<Request> m_requests;
  BOOL m_refuses = FALSE;
};

// A frame of panes dropped beside a docked pane asks that pane to take its
// tree: a pane class decides how its neighbours join it.
TEST_F(MultiMiniFrameDockTest, AFrameDockedBesideAPaneIsTakenByThatPanesOwnDockContainer) {
  for (const BOOL refuses : {FALSE, TRUE}) {
    SCOPED_TRACE(refuses ? "the pane refuses" : "the pane takes them");
    m_panes.push_back(std::make_unique<ContainerTakingPane>());
    // The cast holds because the pane was pushed just above. Later pushes move the owning pointer,
    // not the pane, so the reference stays good while FrameOfTwo adds more panes.
    auto& target = static_cast<ContainerTakingPane&>(*m_panes.back());
    target.m_refuses = refuses;
    // Each round uses three ids, 530 to 532 and then 540 to 542. They must differ because the
    // panes taken in the first round are still docked during the second.
    const UINT id = refuses ? 540 : 530;
    ASSERT_TRUE(target.Create(L"Docked", m_frame, CRect(0, 0, 150, 200), TRUE, id, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                              docktest::kPaneBehaviour));
    target.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(target.DockToFrameWindow(CBRS_ALIGN_LEFT));
    m_frame->RecalcLayout();
    CDovoDockingControlBar* p1 = nullptr;
    CDovoDockingControlBar* p2 = nullptr;
    CDovoMultiMiniFrameWnd* frame = FrameOfTwo(id + 1, CRect(300, 150, 600, 450), p1, p2);
    ASSERT_NE(frame, nullptr);
    m_seam.setCursorPos(NearEdge(target, CBRS_ALIGN_RIGHT));

    const DovoMoveOutcome outcome = frame->DockToTarget(1, &target, DM_STANDARD);
    wintest::pumpPendingMessages();

    // One request for two panes: the tree is handed over as a whole, not pane by pane.
    ASSERT_EQ(target.m_requests.size(), 1u);
    EXPECT_EQ(target.m_requests[0].tree, &frame->GetContainerManager());
    EXPECT_EQ(target.m_requests[0].alignment, static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    EXPECT_EQ(target.m_requests[0].dockMethod, DM_STANDARD);
    // The pane's refusal comes back to the caller as a frame that may go on moving.
    EXPECT_EQ(outcome, refuses ? kFrameMayMove : kFrameDockedAway);
    for (CDovoDockingControlBar* pane : {p1, p2}) {
      if (refuses) {
        EXPECT_EQ(pane->GetParentMiniFrame(), frame) << "still floating";
      } else {
        EXPECT_EQ(pane->GetParentMiniFrame(), nullptr);
        EXPECT_EQ(pane->GetDefaultSlider(), target.GetDefaultSlider()) << "in the target's group";
        // The panes sit to the right of the target, yet their alignment is the left one, that of
        // the main frame's side their shared group is docked at.
        EXPECT_EQ(pane->GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
        EXPECT_GE(WindowOf(*pane).left, WindowOf(target).right) << "on the right of the target";
      }
    }
    if (refuses) frame->DestroyWindow();
  }
}

TEST_F(MultiMiniFrameDockTest, APaneTakenBackByItsFrameReturnsToTheSideItFloatedAt) {
  CDovoDockingControlBar& first = FloatingPane(530, L"First", CRect(200, 150, 500, 450));
  CDovoMultiMiniFrameWnd* frame = FrameOf(first);
  ASSERT_NE(frame, nullptr);
  CDovoDockingControlBar& second = JoinAt(first, 531, L"Second", CBRS_ALIGN_RIGHT);
  // Both places are measured while the panes share the frame; they are what the widths are
  // compared with after the return.
  const CRect firstPlace = WindowOf(first);
  const CRect secondPlace = WindowOf(second);

  ASSERT_TRUE(second.FloatControlBar(CRect(600, 150, 800, 350), DM_UNKNOWN));
  wintest::pumpPendingMessages();
  ASSERT_EQ(frame->GetBarCount(), 1);
  const HWND away = second.GetParentMiniFrame()->GetSafeHwnd();

  // The pane leaves the frame it floats in before the old frame takes it back, which is what
  // empties the other frame.
  second.UnDockControlBar(FALSE);
  EXPECT_TRUE(frame->AddRecentControlBar(&second));
  wintest::pumpPendingMessages();

  EXPECT_EQ(second.GetParent(), frame);
  EXPECT_EQ(frame->GetBarCount(), 2);
  // Back on the right, at the share it had, give or take the rounding.
  const CRect firstNow = WindowOf(first);
  const CRect secondNow = WindowOf(second);
  EXPECT_GT(secondNow.left, firstNow.right);
  EXPECT_NEAR(secondNow.Width(), secondPlace.Width(), 2);
  EXPECT_NEAR(firstNow.Width(), firstPlace.Width(), 2);
  CRect both;
  both.UnionRect(firstNow, secondNow);
  EXPECT_EQ(both, ClientOnScreen(*frame));
  EXPECT_FALSE(::IsWindow(away)) << "the frame it was taken from is empty and goes";
  frame->DestroyWindow();
}

TEST_F(MultiMiniFrameDockTest, AFrameRestingOverAnotherFrameOfPanesMergesIntoItAfterThePaneDelay) {
  CDovoDockManager::m_clockSource = &Now;
  s_now = 0;
  CDovoDockingControlBar* a1 = nullptr;
  CDovoDockingControlBar* a2 = nullptr;
  CDovoMultiMiniFrameWnd* target = FrameOfTwo(540, CRect(150, 120, 450, 520), a1, a2);
  CDovoDockingControlBar& dragged = FloatingPane(542, L"Dragged", CRect(600, 120, 850, 420));
  CDovoMultiMiniFrameWnd* frame = FrameOf(dragged);
  ASSERT_NE(frame, nullptr);
  const HWND window = frame->GetSafeHwnd();
  // The caption of the second pane, so that a merge must pick the pane under the cursor and not
  // simply the first one in the frame.
  m_seam.setCursorPos(OnCaption(*a2));

  EXPECT_TRUE(manager().OnMoveMiniFrame(frame)) << "the first move over it only starts the wait";
  s_now += CLOCKS_PER_SEC / 10;
  EXPECT_TRUE(manager().OnMoveMiniFrame(frame)) << "the pane delay has not passed";
  EXPECT_EQ(dragged.GetParentMiniFrame(), frame);

  // The waits add up to three tenths of a second. At one tenth the frame was still waiting, so the
  // delay lies between the two.
  s_now += CLOCKS_PER_SEC / 5;
  EXPECT_FALSE(manager().OnMoveMiniFrame(frame)) << "merged";
  ::ReleaseCapture();
  wintest::pumpPendingMessages();
  EXPECT_TRUE(Gone(window));
  EXPECT_EQ(dragged.GetParentMiniFrame(), target);
  ASSERT_NE(TabbedOf(dragged), nullptr);
  EXPECT_EQ(TabbedOf(dragged), TabbedOf(*a2));
  target->DestroyWindow();
}

}  // namespace
