/*
 * Checks where panes pinned to a frame's sides, their sliders and their button strips lie while
 * shown, hidden and sliding, and what the frame paints. Most tests pin a pane through the fixture,
 * drive the dock manager or the pane, and compare client rectangles with the places worked out by
 * two helpers, one for shown panes and one for hidden ones. Those helpers start from the manager's
 * outer edge bounds, which are the client area less the strips in use, so the bounds must be read
 * after the step that may move them. Slides are driven by sending timer messages by hand, so no
 * test waits for a clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/tests/AutoHideTestPane.h"
#include "ui/docking/tests/DockManagerTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace docktest {
namespace {

// Rectangles are compared as text, so a failed check prints both of them in readable form.
std::string Describe(const CRect& rect) { return wintest::RecordingLook::describe(rect); }

constexpr DWORD kSides[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM};
// Only the size across the edge shows in a result: the width of 100 at the left and right, the
// height of 80 at the top and bottom. The other side is stretched to the bounds.
const CSize kPaneSize(100, 80);

// A frame with an edge dock bar and an auto-hide strip at every side, and
// the panes a test pins to them.
class DockManagerAutoHideTest : public DockManagerTest {
 protected:
  void SetUp() override {
    DockManagerTest::SetUp();
    ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
    ASSERT_TRUE(manager().EnableAutoHideBars(CBRS_ALIGN_ANY));
    m_frame->RecalcLayout();
  }
  void TearDown() override {
    // The slider is reached through its pane, so it goes first. Both windows are destroyed before
    // the pane objects are freed and before the base class takes down its part. A pane that was
    // never given a slider returns null here.
    for (auto& pane : m_panes) {
      if (CDovoSlider* slider = pane->GetDefaultSlider()) slider->DestroyWindow();
      pane->DestroyWindow();
    }
    m_panes.clear();
    DockManagerTest::TearDown();
  }

  AutoHideTestPane& MakePane(UINT id, LPCTSTR text) {
    // The vector holds pointers, so a reference returned earlier stays valid when a later pane
    // makes the vector grow.
    m_panes.push_back(std::make_unique<AutoHideTestPane>());
    AutoHideTestPane& pane = *m_panes.back();
    EXPECT_TRUE(pane.CreateIn(m_frame, kPaneSize, id, text));
    return pane;
  }

  // The pane, pinned to the side, with its button on an auto-hide toolbar.
  AutoHideTestPane& PinnedPane(DWORD side, UINT id, LPCTSTR text = L"Output") {
    AutoHideTestPane& pane = MakePane(id, text);
    // A method that returns a value cannot use the ASSERT macros, so a failure here is recorded
    // and the test goes on.
    EXPECT_TRUE(pane.EnterAutoHideMode(side));
    EXPECT_NE(manager().AutoHideBar(&pane), nullptr);
    return pane;
  }

  CDovoAutoHideDockBar* Strip(DWORD side) {
    return dynamic_cast<CDovoAutoHideDockBar*>(manager().FindDockBar(side, FALSE));
  }

  // The order is the order of creation; a test may pick a pane by its index.
  std::vector<std::unique_ptr<AutoHideTestPane>> m_panes;
};

// Where a shown auto-hidden pane and its slider belong: against the outer
// edge bounds at the side, spanning them across it, the slider inside.
struct Placement {
  CRect pane;
  CRect slider;
};
Placement ShownAt(DWORD side, const CRect& bounds) {
  // With bounds from x = 24 to 400 and the side at the left, the pane spans 24 to 124 and the
  // slider 124 to 124 + t. At the right the pane spans 300 to 400 and the slider 300 - t to 300.
  const int t = g_nDefaultSliderThickness;
  switch (side) {
    case CBRS_ALIGN_LEFT:
      return {{bounds.left, bounds.top, bounds.left + kPaneSize.cx, bounds.bottom},
              {bounds.left + kPaneSize.cx, bounds.top, bounds.left + kPaneSize.cx + t, bounds.bottom}};
    case CBRS_ALIGN_RIGHT:
      return {{bounds.right - kPaneSize.cx, bounds.top, bounds.right, bounds.bottom},
              {bounds.right - kPaneSize.cx - t, bounds.top, bounds.right - kPaneSize.cx, bounds.bottom}};
    case CBRS_ALIGN_TOP:
      return {{bounds.left, bounds.top, bounds.right, bounds.top + kPaneSize.cy},
              {bounds.left, bounds.top + kPaneSize.cy, bounds.right, bounds.top + kPaneSize.cy + t}};
    default:
      return {{bounds.left, bounds.bottom - kPaneSize.cy, bounds.right, bounds.bottom},
              {bounds.left, bounds.bottom - kPaneSize.cy - t, bounds.right, bounds.bottom - kPaneSize.cy}};
  }
}

// The client area less the strip that holds the button.
CRect ClientLessStrip(const CRect& client, const CRect& strip, DWORD side) {
  // Only the strip's inner edge counts: a right strip from 380 to 400 leaves a rest that ends at
  // 380.
  CRect rest = client;
  switch (side) {
    case CBRS_ALIGN_LEFT:
      rest.left = strip.right;
      break;
    case CBRS_ALIGN_RIGHT:
      rest.right = strip.left;
      break;
    case CBRS_ALIGN_TOP:
      rest.top = strip.bottom;
      break;
    default:
      rest.bottom = strip.top;
      break;
  }
  return rest;
}

TEST_F(DockManagerAutoHideTest, APinnedPaneGetsAToolbarOnItsEdgeStripAndShowsAgainstTheOuterEdge) {
  UINT id = 10;
  for (DWORD side : kSides) {
    SCOPED_TRACE(side);
    AutoHideTestPane& pane = PinnedPane(side, id++);
    CDovoSlider* slider = pane.GetDefaultSlider();
    ASSERT_NE(slider, nullptr);
    CDovoAutoHideToolBar* toolBar = pane.GetAutoHideToolBar();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->GetParentDockBar(), Strip(side));
    EXPECT_EQ(toolBar->GetParent(), Strip(side));
    ASSERT_NE(toolBar->ButtonFromWindow(&pane), nullptr);
    EXPECT_EQ(toolBar->ButtonFromWindow(&pane)->GetAlignment(), side);
    // The manager lists the slider and not the pane. It is the single entry because the end of
    // each pass takes the slider out again.
    EXPECT_EQ(Listed(manager().m_lstAutoHideBars), (Bars{slider}));

    // The strip takes the toolbar's thickness and two pixels more.
    const CRect strip = InClient(*Strip(side));
    // Across the strip the toolbar is compared by thickness, which is its height at the top and
    // bottom and its width at the sides.
    const CRect button = InClient(*toolBar);
    const BOOL horizontal = side == CBRS_ALIGN_TOP || side == CBRS_ALIGN_BOTTOM;
    EXPECT_EQ(horizontal ? strip.Height() : strip.Width(),
              (horizontal ? button.Height() : button.Width()) + CDovoAutoHideDockBar::kExtraSpace);
    // IntersectRect returns nonzero only if the two overlap; the temporary receives the common
    // part, which is not needed.
    EXPECT_TRUE(CRect().IntersectRect(strip, button));
    // The toolbar has its button's size, long along the strip, and starts
    // a margin into it.
    const CSize size = toolBar->ButtonFromWindow(&pane)->GetSize(FALSE);
    // The limit of twice the thickness shows that the button is clearly long along its strip,
    // without tying the test to the width of a font.
    EXPECT_EQ(button.Size(), size);
    // Icon and text lie end to end along it, the text turned on a side strip.
    EXPECT_LT(2 * (horizontal ? size.cy : size.cx), horizontal ? size.cx : size.cy);
    EXPECT_EQ(horizontal ? button.left - strip.left : button.top - strip.top, dovoGlobalData.m_autoHideStartMargin);

    CRect client;
    m_frame->GetClientRect(client);
    // This takes away a single strip, so it holds only while no other side has a strip in use.
    EXPECT_EQ(Describe(manager().m_rectOuterEdgeBounds), Describe(ClientLessStrip(client, strip, side)));
    const Placement expected = ShownAt(side, manager().m_rectOuterEdgeBounds);
    EXPECT_EQ(Describe(InClient(pane)), Describe(expected.pane));
    EXPECT_EQ(Describe(InClient(*slider)), Describe(expected.slider));

    // The next side starts from a frame without auto-hidden panes.
    manager().RemoveControlBarFromDockManager(slider, FALSE, FALSE, TRUE);
    // The toolbar leaves its strip before its window is destroyed, and the layout that follows can
    // then give the strip's room back. Otherwise the bounds check of the next side would be off by
    // this strip. The pane itself lives on until TearDown.
    Strip(side)->RemoveControlBar(toolBar);
    toolBar->DestroyWindow();
    m_frame->RecalcLayout();
  }
}

// The same three panes serve both ways of hiding. Each pass first puts them back in their shown
// places, because the pass before left two of them hidden.
TEST_F(DockManagerAutoHideTest, HidingTheAutoHiddenPanesSlidesInEveryShownOneButTheExcluded) {
  AutoHideTestPane& left = PinnedPane(CBRS_ALIGN_LEFT, 10, L"Left");
  AutoHideTestPane& right = PinnedPane(CBRS_ALIGN_RIGHT, 11, L"Right");
  AutoHideTestPane& bottom = PinnedPane(CBRS_ALIGN_BOTTOM, 12, L"Bottom");
  const struct {
    const char* name;
    BOOL immediately;
  } cases[] = {{"at once", TRUE}, {"in steps", FALSE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    for (AutoHideTestPane* pane : {&left, &right, &bottom}) {
      manager().AlignAutoHidePane(pane->GetDefaultSlider());
      pane->ShowWindow(SW_SHOW);
      pane->GetDefaultSlider()->ShowWindow(SW_SHOW);
    }
    manager().HideAutoHidePanes(&left, test.immediately);
    // Each step is one slide timer message; the slide ends within its steps.
    for (int step = 0; step < 2 * CDovoDockingControlBar::m_nSlideSteps; step++) {
      for (AutoHideTestPane* pane : {&right, &bottom}) {
        // Timer 1 moves a pane in by a step. A pane hidden at once is expected not to be sliding,
        // so it gets no message.
        if (pane->IsSliding()) pane->SendMessage(WM_TIMER, 1);
      }
    }
    EXPECT_FALSE(right.IsSliding());
    EXPECT_FALSE(bottom.IsSliding());
    EXPECT_TRUE(left.IsWindowVisible()) << "the excluded pane stays out";
    EXPECT_TRUE(left.GetDefaultSlider()->IsWindowVisible());
    for (AutoHideTestPane* pane : {&right, &bottom}) {
      EXPECT_FALSE(pane->IsWindowVisible());
      EXPECT_FALSE(pane->GetDefaultSlider()->IsWindowVisible());
    }
    // Hidden panes lie behind their strips.
    EXPECT_GE(InClient(right).left, InClient(*Strip(CBRS_ALIGN_RIGHT)).left);
    EXPECT_GE(InClient(bottom).top, InClient(*Strip(CBRS_ALIGN_BOTTOM)).top);
  }
}

TEST_F(DockManagerAutoHideTest, APaneThatSlidesOutSlidesTheShownOneInAndStopsAtItsStrip) {
  AutoHideTestPane& left = PinnedPane(CBRS_ALIGN_LEFT, 10, L"Left");
  AutoHideTestPane& right = PinnedPane(CBRS_ALIGN_RIGHT, 11, L"Right");
  // All panes are hidden first and the left one alone is brought back, so that there is exactly
  // one shown pane to push in.
  manager().HideAutoHidePanes(nullptr, TRUE);
  manager().AlignAutoHidePane(left.GetDefaultSlider());
  left.ShowWindow(SW_SHOW);

  // The slide only begins here, yet the pane and its slider must be visible from the start for the
  // movement to be seen.
  right.Slide(TRUE, TRUE);
  EXPECT_TRUE(right.IsWindowVisible());
  EXPECT_TRUE(right.GetDefaultSlider()->IsWindowVisible());
  // Twice the number of steps is more than a slide should need, and the fixed bound makes a slide
  // that never ends fail the checks below instead of hanging the test. Timer 1 drives the pane
  // going in and timer 2 the one coming out.
  for (int step = 0; step < 2 * CDovoDockingControlBar::m_nSlideSteps; step++) {
    if (left.IsSliding()) left.SendMessage(WM_TIMER, 1);
    if (right.IsSliding()) right.SendMessage(WM_TIMER, 2);
  }
  EXPECT_FALSE(left.IsSliding());
  EXPECT_FALSE(right.IsSliding());
  EXPECT_FALSE(left.IsWindowVisible());
  EXPECT_TRUE(right.IsWindowVisible());
  const Placement expected = ShownAt(CBRS_ALIGN_RIGHT, manager().m_rectOuterEdgeBounds);
  EXPECT_EQ(Describe(InClient(right)), Describe(expected.pane));
  EXPECT_EQ(Describe(InClient(*right.GetDefaultSlider())), Describe(expected.slider));
}

TEST_F(DockManagerAutoHideTest, ALayoutThatMovesTheOuterEdgeHidesTheShownAutoHiddenPanes) {
  AutoHideTestPane& pane = PinnedPane(CBRS_ALIGN_RIGHT, 10);
  // The sizes add up, as each case starts from the frame the last one left: 0, then 60 wider, then
  // 40 narrower, which is still 20 wider than at first.
  const struct {
    const char* name;
    int grow;
    bool shown;
  } cases[] = {{"same frame size", 0, true}, {"wider frame", 60, false}, {"narrower frame", -40, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The case before may have hidden the pane, so it is put back at the current bounds and shown
    // before the frame changes.
    manager().AlignAutoHidePane(pane.GetDefaultSlider());
    pane.ShowWindow(SW_SHOW);
    CRect window;
    m_frame->GetWindowRect(window);
    m_frame->SetWindowPos(nullptr, 0, 0, window.Width() + test.grow, window.Height(),
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_frame->RecalcLayout();
    // The comparison turns a BOOL into a bool, so that any nonzero value matches true.
    EXPECT_EQ(pane.IsWindowVisible() != FALSE, test.shown);
  }
}

// Where a hidden auto-hidden pane and its slider wait: the slider just
// inside the outer edge bounds at the side, the pane behind it.
Placement HiddenAt(DWORD side, const CRect& bounds) {
  // With the right bound at 380 the pane waits at 380 to 480, wholly outside, and the slider at
  // 380 - t to 380, inside. Sliding out therefore moves the pane by its own width.
  const int t = g_nDefaultSliderThickness;
  switch (side) {
    case CBRS_ALIGN_LEFT:
      return {{bounds.left - kPaneSize.cx, bounds.top, bounds.left, bounds.bottom},
              {bounds.left, bounds.top, bounds.left + t, bounds.bottom}};
    case CBRS_ALIGN_RIGHT:
      return {{bounds.right, bounds.top, bounds.right + kPaneSize.cx, bounds.bottom},
              {bounds.right - t, bounds.top, bounds.right, bounds.bottom}};
    case CBRS_ALIGN_TOP:
      return {{bounds.left, bounds.top - kPaneSize.cy, bounds.right, bounds.top},
              {bounds.left, bounds.top, bounds.right, bounds.top + t}};
    default:
      return {{bounds.left, bounds.bottom, bounds.right, bounds.bottom + kPaneSize.cy},
              {bounds.left, bounds.bottom - t, bounds.right, bounds.bottom}};
  }
}

// Panes of earlier sides stay pinned and the frame grows by 30 by 20 in each pass. The expected
// places are thus taken from the manager's current bounds and not from fixed numbers.
TEST_F(DockManagerAutoHideTest, AHiddenPaneFollowsTheOuterEdgeWithItsSlider) {
  UINT id = 10;
  for (DWORD side : kSides) {
    SCOPED_TRACE(side);
    AutoHideTestPane& pane = PinnedPane(side, id++);
    manager().HideAutoHidePanes(nullptr, TRUE);
    EXPECT_EQ(Describe(InClient(pane)), Describe(HiddenAt(side, manager().m_rectOuterEdgeBounds).pane));

    CRect window;
    m_frame->GetWindowRect(window);
    m_frame->SetWindowPos(nullptr, 0, 0, window.Width() + 30, window.Height() + 20,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    manager().AlignAutoHidePane(pane.GetDefaultSlider(), FALSE);
    // The bounds are read again after the alignment, since those from before the resize no longer
    // fit the frame.
    const Placement expected = HiddenAt(side, manager().m_rectOuterEdgeBounds);
    EXPECT_EQ(Describe(InClient(pane)), Describe(expected.pane));
    EXPECT_EQ(Describe(InClient(*pane.GetDefaultSlider())), Describe(expected.slider));
    EXPECT_FALSE(pane.IsWindowVisible());
  }
}

TEST_F(DockManagerAutoHideTest, ADockedDefaultSliderLaysItsTreeOutInItsStrip) {
  UINT id = 10;
  for (DWORD side : kSides) {
    SCOPED_TRACE(side);
    AutoHideTestPane& pane = MakePane(id++, L"Docked");
    pane.SetBarAlignment(side);
    CDovoSlider* slider = CDovoDockingControlBar::CreateDefaultSlider(side, m_frame);
    ASSERT_NE(slider, nullptr);
    // The link is made both ways: the pane knows its slider by window handle, which TearDown uses
    // to destroy it, and the slider takes the pane into its tree for the layout.
    pane.SetDefaultSlider(slider->GetSafeHwnd());
    slider->AddControlBar(&pane);
    manager().AddControlBar(slider);
    m_frame->RecalcLayout();

    CRect client;
    m_frame->GetClientRect(client);
    // A docked slider uses no button strip, so the whole client area serves as the bounds.
    const Placement expected = ShownAt(side, client);
    EXPECT_EQ(Describe(InClient(pane)), Describe(expected.pane));
    EXPECT_EQ(Describe(InClient(*slider)), Describe(expected.slider));

    // The next side starts from a frame without a docked slider.
    manager().RemoveControlBarFromDockManager(slider, FALSE, FALSE);
  }
}

TEST_F(DockManagerAutoHideTest, AFrameWithAnAutoHideStripForAPersonToLookAt) {
  PinnedPane(CBRS_ALIGN_RIGHT, 10, L"Output");
  PinnedPane(CBRS_ALIGN_LEFT, 11, L"Files");
  // As a pane that has slid out, the shown pane paints its new place.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas canvas = wintest::captureClient(m_frame->GetSafeHwnd());
  // Pixels are read only from a valid capture; the assertion ends the test before that otherwise.
  ASSERT_TRUE(canvas.valid());
  // Index 1 is the pane pinned second, "Files" at the left, so the strip lies to the left of it.
  // The samples are 5 pixels inside its top and bottom corners and 5 pixels outside its left edge.
  const CRect pane = InClient(*m_panes[1]);
  EXPECT_EQ(canvas.pixel(pane.left + 5, pane.top + 5), AutoHideTestPane::kFace);
  EXPECT_EQ(canvas.pixel(pane.left + 5, pane.bottom - 5), AutoHideTestPane::kFace);
  EXPECT_NE(canvas.pixel(pane.left - 5, pane.top + 5), AutoHideTestPane::kFace) << "the strip lies outside the pane";
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/dock-manager-auto-hide-strip.png"));
}

}  // namespace
}  // namespace docktest
