// A frame of several panes taking a pane at the cursor, docking as a whole
// at an edge of the main frame, and lighting its caption while one of its
// panes has the focus.
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/CDovoSlider.h"
#include "ui/docking/tests/MultiMiniFrameTestSupport.h"

namespace {

using docktest::MultiMiniFrameTest;

// Panes and frames are dropped at chosen cursor points, and the tests check whether they join a
// floating frame, dock at a side of the main frame or stay as they were. SetUp opens all sides of
// the main frame for docking, which the drops at its edges rely on. The usual order is to build
// the panes, set the cursor, make the docking call, pump messages and then compare parents,
// sliders and rectangles. A pane's default slider tells the two states apart: set while the main
// frame lays it out, null once it floats.
class MultiMiniFrameEdgeTest : public MultiMiniFrameTest {
 protected:
  void SetUp() override {
    MultiMiniFrameTest::SetUp();
    // The main frame takes panes at every edge, as though its sides were
    // enabled for them.
    manager().m_dwEnabledDockingAlignment = CBRS_ALIGN_ANY;
    m_frame->RecalcLayout();
  }
  // Uses the ids id and id + 1 and the same rectangle each time, so a test that loops must clear
  // the previous frame or its panes before the next call.
  CDovoMultiMiniFrameWnd* FrameOfTwo(UINT id, CDovoDockingControlBar*& first, CDovoDockingControlBar*& second) {
    first = &FloatingPane(id, L"First", CRect(300, 150, 600, 450));
    second = &JoinAt(*first, id + 1, L"Second", CBRS_ALIGN_BOTTOM);
    return FrameOf(*first);
  }
  // A point just outside the main frame's docking area, off the middle of
  // one side: over the frame's border, where the outer edge takes panes.
  CPoint NearFrameEdge(DWORD side) const {
    const CRect area = ClientAreaOnScreen();
    const CPoint middle = area.CenterPoint();
    switch (side) {
      case CBRS_ALIGN_LEFT:
        // The right and bottom of a CRect lie one past its last pixel, so minus 2 on one side and
        // plus 1 on the other are the same distance out. For an area from 100 to 500 the points
        // are 98 and 501, each the second pixel outside.
        return CPoint(area.left - 2, middle.y);
      case CBRS_ALIGN_RIGHT:
        return CPoint(area.right + 1, middle.y);
      case CBRS_ALIGN_BOTTOM:
        return CPoint(middle.x, area.bottom + 1);
      default:
        return CPoint(middle.x, area.top - 2);
    }
  }
  // Converted to screen coordinates because the cursor and the window rectangles it is compared
  // with are in them.
  CRect ClientAreaOnScreen() const {
    CRect area;
    m_frame->GetClientRect(area);
    m_frame->ClientToScreen(area);
    return area;
  }
};

TEST_F(MultiMiniFrameEdgeTest, APaneDroppedAwayFromEveryPaneStaysWhereItWas) {
  CDovoDockingControlBar& first = FloatingPane(600, L"First", CRect(300, 150, 600, 450));
  CDovoMultiMiniFrameWnd* frame = FrameOf(first);
  ASSERT_NE(frame, nullptr);
  CDovoDockingControlBar& docked = DockedPane(CBRS_ALIGN_LEFT, 601, L"Docked");
  CWnd* const parentBefore = docked.GetParent();
  const CRect placeBefore = WindowOf(docked);

  m_seam.setCursorPos(CPoint(5, 5));
  // TRUE means the pane was not placed and FALSE that it was, the reverse of what a docking call
  // might suggest.
  EXPECT_TRUE(frame->DockBarAtCursor(&docked)) << "nothing under the cursor to join";

  EXPECT_EQ(docked.GetParent(), parentBefore);
  EXPECT_EQ(WindowOf(docked), placeBefore);
  EXPECT_NE(docked.GetDefaultSlider(), nullptr) << "still docked";
  EXPECT_EQ(frame->GetBarCount(), 1);
  frame->DestroyWindow();
}

TEST_F(MultiMiniFrameEdgeTest, ADockedPaneDroppedAtAFloatingPaneLeavesItsDockAndTakesTheFocus) {
  CDovoDockingControlBar& first = FloatingPane(610, L"First", CRect(300, 150, 600, 450));
  CDovoMultiMiniFrameWnd* frame = FrameOf(first);
  ASSERT_NE(frame, nullptr);
  CDovoDockingControlBar& docked = DockedPane(CBRS_ALIGN_LEFT, 611, L"Docked");
  // Checked first so that the null slider after the drop shows a change and not a pane that was
  // never docked.
  ASSERT_NE(docked.GetDefaultSlider(), nullptr);

  m_seam.setCursorPos(NearEdge(first, CBRS_ALIGN_RIGHT));
  EXPECT_FALSE(frame->DockBarAtCursor(&docked));
  wintest::pumpPendingMessages();

  EXPECT_EQ(docked.GetParent(), frame);
  EXPECT_EQ(docked.GetDefaultSlider(), nullptr) << "no longer laid out by the main frame";
  EXPECT_EQ(frame->GetBarCount(), 2);
  EXPECT_GT(WindowOf(docked).left, WindowOf(first).left);
  // The pane can now be looked up by its id among the floating bars, although it started out
  // docked.
  EXPECT_EQ(CDovoMiniFrameWnd::FindFloatingBarByID(611), &docked);
  EXPECT_EQ(::GetFocus(), docked.GetSafeHwnd());
  frame->DestroyWindow();
}

// The drop of a docked pane's outline drag in the border band of a pane
// floating with others: a pane made to share floating frames joins that
// frame beside it, and the drag is over; any other stays docked.
TEST_F(MultiMiniFrameEdgeTest, ADockedPaneDraggedIntoTheBandOfAFloatingPaneJoinsItsFrameIfItMayShare) {
  CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  const struct {
    const char* name;
    bool shares;
  } cases[] = {{"shares floating frames", true}, {"floats only alone", false}};
  UINT id = 615;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& first = FloatingPane(id++, L"First", CRect(300, 150, 600, 450));
    CDovoMultiMiniFrameWnd* frame = FrameOf(first);
    ASSERT_NE(frame, nullptr);
    CDovoDockingControlBar* dragged = nullptr;
    if (c.shares) {
      // This pane comes from the same maker as the floating ones and may share a frame. The one
      // from DockedPane in the other branch may not, and that is the only difference the two cases
      // test.
      dragged = &docktest::NewMultiFramePane(m_panes, m_frame, id++);
      EXPECT_TRUE(dragged->DockToFrameWindow(CBRS_ALIGN_LEFT));
      m_frame->RecalcLayout();
    } else {
      dragged = &DockedPane(CBRS_ALIGN_LEFT, id++, L"Docked");
    }
    ASSERT_NE(dragged->GetDefaultSlider(), nullptr);

    m_seam.setCursorPos(NearEdge(first, CBRS_ALIGN_RIGHT));
    BOOL docked = FALSE;
    // The result and the flag go together: the pane itself with TRUE when it joined the frame,
    // null with FALSE when it stays docked.
    const CDovoBaseControlBar* handled = dragged->MoveByMouse(docked);
    wintest::pumpPendingMessages();

    EXPECT_EQ(handled, c.shares ? dragged : nullptr);
    EXPECT_EQ(docked != FALSE, c.shares);
    EXPECT_EQ(dragged->GetParentMiniFrame(), c.shares ? frame : nullptr);
    EXPECT_EQ(frame->GetBarCount(), c.shares ? 2 : 1);
    EXPECT_EQ(dragged->GetDefaultSlider() != nullptr, !c.shares) << "laid out by the main frame";
    if (c.shares) {
      EXPECT_GT(WindowOf(*dragged).left, WindowOf(first).left) << "on the right of the pane";
    }
    frame->DestroyWindow();
    // A pane that joined the frame is its child and is destroyed along with it, leaving no handle.
    // The other one is still docked and would take up room in later layouts.
    if (dragged->GetSafeHwnd() != nullptr) dragged->DestroyWindow();
    m_frame->RecalcLayout();
  }
}

TEST_F(MultiMiniFrameEdgeTest, AFrameDroppedAtAnEdgeOfTheMainFrameDocksEveryPaneThereAndGoes) {
  const struct {
    const char* name;
    DWORD side;
  } cases[] = {{"left", CBRS_ALIGN_LEFT}, {"right", CBRS_ALIGN_RIGHT}, {"bottom", CBRS_ALIGN_BOTTOM}};
  UINT id = 620;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_frame->RecalcLayout();
    CDovoDockingControlBar* first = nullptr;
    CDovoDockingControlBar* second = nullptr;
    CDovoMultiMiniFrameWnd* frame = FrameOfTwo(id, first, second);
    id += 2;
    ASSERT_NE(frame, nullptr);
    const HWND window = frame->GetSafeHwnd();
    const CRect area = ClientAreaOnScreen();

    m_seam.setCursorPos(NearFrameEdge(c.side));
    // Method 1 without a target pane looks for a side of the main frame at the cursor.
    EXPECT_EQ(frame->DockToTarget(1, nullptr, DM_STANDARD), kFrameDockedAway);
    wintest::pumpPendingMessages();
    m_frame->RecalcLayout();

    EXPECT_TRUE(Gone(window));
    // Both panes are expected to have this one slider, which shows that the frame's layout moved
    // over as one group.
    CDovoSlider* slider = first->GetDefaultSlider();
    ASSERT_NE(slider, nullptr) << "docked";
    EXPECT_EQ(second->GetDefaultSlider(), slider) << "both panes in one group";
    EXPECT_EQ(slider->GetCurrentAlignment(), c.side);
    for (CDovoDockingControlBar* pane : {first, second}) {
      EXPECT_EQ(pane->GetParentMiniFrame(), nullptr);
      EXPECT_EQ(pane->GetParent(), m_frame);
      EXPECT_TRUE(pane->IsWindowVisible());
    }
    // The rectangle around both panes stands for the group: one side must lie flush with the main
    // frame's edge, and the opposite one must not reach the middle.
    CRect both;
    both.UnionRect(WindowOf(*first), WindowOf(*second));
    switch (c.side) {
      case CBRS_ALIGN_LEFT:
        EXPECT_EQ(both.left, area.left);
        EXPECT_LT(both.right, area.CenterPoint().x);
        break;
      case CBRS_ALIGN_RIGHT:
        EXPECT_EQ(both.right, area.right);
        EXPECT_GT(both.left, area.CenterPoint().x);
        break;
      default:
        EXPECT_EQ(both.bottom, area.bottom);
        EXPECT_GT(both.top, area.CenterPoint().y);
        break;
    }
    // Kept one above the other, as in the frame.
    EXPECT_LT(WindowOf(*first).top, WindowOf(*second).top);
    // The next case needs the main frame's sides free again, and the panes would otherwise stay
    // docked after their frame is gone.
    for (CDovoDockingControlBar* pane : {first, second}) pane->DestroyWindow();
    m_frame->RecalcLayout();
  }
}

TEST_F(MultiMiniFrameEdgeTest, AFrameDroppedAwayFromEveryEdgeStaysAFrame) {
  m_frame->RecalcLayout();
  CDovoDockingControlBar* first = nullptr;
  CDovoDockingControlBar* second = nullptr;
  CDovoMultiMiniFrameWnd* frame = FrameOfTwo(630, first, second);
  ASSERT_NE(frame, nullptr);
  const CPoint middle = ClientAreaOnScreen().CenterPoint();

  m_seam.setCursorPos(middle);
  // The middle of the client area is far from all four sides, so there is no edge to dock at and
  // the frame may go on moving.
  EXPECT_EQ(frame->DockToTarget(1, nullptr, DM_STANDARD), kFrameMayMove);
  EXPECT_EQ(frame->DockToTarget(0, nullptr, DM_STANDARD), kFrameMayMove) << "method 0 never docks";
  wintest::pumpPendingMessages();

  EXPECT_TRUE(frame->IsWindowVisible());
  for (CDovoDockingControlBar* pane : {first, second}) EXPECT_EQ(pane->GetParentMiniFrame(), frame);
  frame->DestroyWindow();
}

// The caption of a floating frame that shows a single pane names that pane
// as the tab target of a bar dragged over it, unless the bar is that pane.
TEST_F(MultiMiniFrameEdgeTest, TheCaptionOfAFrameOfOnePaneMakesThePaneATabTarget) {
  CDovoDockingControlBar& alone = FloatingPane(650, L"Alone", CRect(300, 150, 600, 450));
  CDovoMultiMiniFrameWnd* frame = FrameOf(alone);
  ASSERT_NE(frame, nullptr);
  CRect caption;
  frame->GetCaptionRect(caption);
  // The caption rectangle counts from the window's corner, so that corner is added to get a screen
  // point. With the frame at 300, 150 and a caption starting at 4 with its middle at 12, the point
  // is 314, 162.
  const CPoint onCaption = WindowOf(*frame).TopLeft() + CPoint(caption.left + 10, caption.CenterPoint().y);
  const struct {
    const char* name;
    // Null stands for some other bar, one that cannot be the pane under the cursor.
    CDovoBaseControlBar* dragged;
    bool tab;
  } cases[] = {{"another bar", nullptr, true}, {"the pane itself", &alone, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared in each round, so a pane found in the first case cannot be mistaken for a find in
    // the second.
    CDovoBaseControlBar* found = nullptr;
    const int status = manager().DetermineDockTarget(onCaption, CDovoDockManager::m_dockSensitivity, CBRS_ALIGN_ANY,
                                                     found, nullptr, c.dragged);
    EXPECT_EQ(status == kDockingStatusTab, c.tab);
    EXPECT_EQ(found == &alone, c.tab);
  }
  frame->DestroyWindow();
}

TEST_F(MultiMiniFrameEdgeTest, TheCaptionLightsWhileOneOfItsPanesHasTheFocus) {
  CDovoDockingControlBar* first = nullptr;
  CDovoDockingControlBar* second = nullptr;
  CDovoMultiMiniFrameWnd* frame = FrameOfTwo(640, first, second);
  ASSERT_NE(frame, nullptr);
  // The main frame comes between the two panes, so the expected state changes in each step and a
  // caption that merely kept its last state would fail.
  const struct {
    const char* name;
    CWnd* focus;
    BOOL active;
  } cases[] = {{"second pane", second, TRUE}, {"main frame", m_frame, FALSE}, {"first pane", first, TRUE}};
  for (const auto& c : cases) {
    c.focus->SetFocus();
    // MFC sends this message when its message loop is idle. The test runs no such loop, so it
    // sends the message itself to have the caption state brought up to date.
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(frame->m_bActiveCaption, c.active) << c.name;
  }
  frame->DestroyWindow();
}

}  // namespace
