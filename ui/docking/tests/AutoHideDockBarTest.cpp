/*
 * Checks how the toolbars of an auto-hide strip are laid out, grouped, shown and removed. The
 * tests pin panes through the shared fixture, change one toolbar or button, and compare positions
 * in the frame, the strip's lists and return values. Groups rest on the first and last flags that
 * Group sets on neighbouring toolbars, so panes must be pinned in the order in which they are to
 * stand. The class used for new buttons is static, and the fixture's TearDown puts it back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/docking/AutoHideGroup.h"
#include "ui/docking/tests/AutoHideStripTestSupport.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace docktest {
namespace {

using AutoHideDockBarTest = AutoHideStripTest;

TEST_F(AutoHideDockBarTest, RemovingTheLastPaneOfAToolbarDestroysItAndClosesTheGap) {
  SlideRecordingPane& first = Pin(CBRS_ALIGN_BOTTOM, 10, L"First");
  SlideRecordingPane& middle = Pin(CBRS_ALIGN_BOTTOM, 11, L"Middle");
  SlideRecordingPane& last = Pin(CBRS_ALIGN_BOTTOM, 12, L"Last");
  CDovoAutoHideDockBar& strip = *Strip(CBRS_ALIGN_BOTTOM);
  const CRect firstRect = InClient(*first.GetAutoHideToolBar());
  const CRect middleRect = InClient(*middle.GetAutoHideToolBar());
  // Makes sure of the even spacing at the start, without which the closing of the gap below would
  // mean little.
  ASSERT_EQ(middleRect.left, firstRect.right + dovoGlobalData.m_autoHideToolBarGap);
  ASSERT_EQ(InClient(*last.GetAutoHideToolBar()).left, middleRect.right + dovoGlobalData.m_autoHideToolBarGap);

  CDovoAutoHideToolBar* removed = middle.GetAutoHideToolBar();
  // Fetched before the removal, so that the check afterwards needs only the handle and not the
  // toolbar object.
  const HWND window = removed->GetSafeHwnd();
  ASSERT_TRUE(removed->RemoveAutoHideWindow(&middle));
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(strip.m_lstControlBars.GetCount(), 2);
  ASSERT_FALSE(strip.m_lstRows.IsEmpty());
  // The strip keeps its toolbars in its own list and again in the row, and both have to lose the
  // removed one.
  EXPECT_EQ(strip.m_lstRows.GetHead()->m_lstControlBars.GetCount(), 2);
  EXPECT_EQ(InClient(*first.GetAutoHideToolBar()), firstRect);
  // The last toolbar moves up to where the middle one began, while the first stays where it was.
  EXPECT_EQ(InClient(*last.GetAutoHideToolBar()).left, firstRect.right + dovoGlobalData.m_autoHideToolBarGap);
  EXPECT_FALSE(first.GetAutoHideToolBar()->RemoveAutoHideWindow(&middle)) << "a pane without a button there";
}

TEST_F(AutoHideDockBarTest, AGroupFindsItsToolbarsFromAnyOfThemAndStopsAtItsEnds) {
  SlideRecordingPane& alone = Pin(CBRS_ALIGN_LEFT, 10, L"Alone");
  SlideRecordingPane& a = Pin(CBRS_ALIGN_LEFT, 11, L"A");
  SlideRecordingPane& b = Pin(CBRS_ALIGN_LEFT, 12, L"B");
  SlideRecordingPane& c = Pin(CBRS_ALIGN_LEFT, 13, L"C");
  SlideRecordingPane& after = Pin(CBRS_ALIGN_LEFT, 14, L"After");
  // A single toolbar stands on either side of the group, so a search that ran past the first or
  // last flag would pick up a stranger.
  const std::vector<CDovoAutoHideToolBar*> group = Group({&a, &b, &c});
  for (SlideRecordingPane* member : {&a, &b, &c}) {
    EXPECT_EQ(GetAutoHideGroup(*member->GetAutoHideToolBar()), group);
  }
  for (SlideRecordingPane* single : {&alone, &after}) {
    // A toolbar outside any larger group counts as a group of one.
    EXPECT_EQ(GetAutoHideGroup(*single->GetAutoHideToolBar()),
              std::vector<CDovoAutoHideToolBar*>{single->GetAutoHideToolBar()});
  }
  // The toolbars of the group touch, sharing a border pixel; the groups
  // keep the gap.
  const CRect rectA = InClient(*group[0]);
  const CRect rectB = InClient(*group[1]);
  const CRect rectC = InClient(*group[2]);
  // The strip is on the left, so its toolbars follow each other downwards. With a border of 1, a
  // toolbar ending at 50 has the next one start at 49.
  EXPECT_EQ(rectB.top, rectA.bottom - CDovoAutoHideButton::kBorderSize);
  EXPECT_EQ(rectC.top, rectB.bottom - CDovoAutoHideButton::kBorderSize);
  EXPECT_EQ(InClient(*a.GetAutoHideToolBar()).top,
            InClient(*alone.GetAutoHideToolBar()).bottom + dovoGlobalData.m_autoHideToolBarGap);
  EXPECT_EQ(InClient(*after.GetAutoHideToolBar()).top, rectC.bottom + dovoGlobalData.m_autoHideToolBarGap);
}

TEST_F(AutoHideDockBarTest, MakingOneToolbarActiveMakesTheOthersOfItsGroupInactive) {
  SlideRecordingPane& alone = Pin(CBRS_ALIGN_BOTTOM, 10, L"Alone");
  SlideRecordingPane& a = Pin(CBRS_ALIGN_BOTTOM, 11, L"A");
  SlideRecordingPane& b = Pin(CBRS_ALIGN_BOTTOM, 12, L"B");
  const std::vector<CDovoAutoHideToolBar*> group = Group({&a, &b});
  // Group leaves its first toolbar active; the change below starts from there.
  EXPECT_TRUE(group[0]->IsActiveInGroup());
  EXPECT_FALSE(group[1]->IsActiveInGroup());
  group[1]->SetActiveInGroup(TRUE);
  EXPECT_FALSE(group[0]->IsActiveInGroup());
  EXPECT_TRUE(group[1]->IsActiveInGroup());
  EXPECT_TRUE(alone.GetAutoHideToolBar()->IsActiveInGroup()) << "another group keeps its own";
}

TEST_F(AutoHideDockBarTest, AWindowThatIsNoPaneOrAClassThatMakesNoButtonsGetsNoButton) {
  SlideRecordingPane& pane = Pin(CBRS_ALIGN_TOP, 10);
  // A proper pane in auto-hide mode, so that the last case can fail only because of its button
  // class.
  SlideRecordingPane& other = MakePane(CBRS_ALIGN_TOP, 11, L"Other");
  CDovoAutoHideToolBar& toolBar = *pane.GetAutoHideToolBar();
  const CRect before = InClient(toolBar);
  const struct {
    const char* name;
    CWnd* window;
    CRuntimeClass* buttonClass;
  } cases[] = {{"the frame", m_frame, RUNTIME_CLASS(CDovoAutoHideButton)},
               {"no window", nullptr, RUNTIME_CLASS(CDovoAutoHideButton)},
               {"a list class", &other, RUNTIME_CLASS(CObList)}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoAutoHideToolBar::m_pAutoHideButtonRTC = test.buttonClass;
    EXPECT_EQ(toolBar.AddAutoHideWindow(test.window, CBRS_ALIGN_TOP), nullptr);
    EXPECT_EQ(toolBar.m_lstAutoHideButtons.GetCount(), 1);
    // A refused window must leave no trace: the count of buttons and the size of the toolbar stay
    // as they were.
    EXPECT_EQ(InClient(toolBar), before);
  }
  EXPECT_EQ(other.GetAutoHideToolBar(), nullptr);
}

TEST_F(AutoHideDockBarTest, AToolbarShowsWhileOneOfItsButtonsDoes) {
  SlideRecordingPane& first = Pin(CBRS_ALIGN_RIGHT, 10, L"First");
  CDovoAutoHideToolBar& toolBar = *first.GetAutoHideToolBar();
  SlideRecordingPane& second = Pin(CBRS_ALIGN_RIGHT, 11, L"Second", &toolBar);
  SlideRecordingPane& stranger = MakePane(CBRS_ALIGN_RIGHT, 12, L"Stranger");
  EXPECT_EQ(toolBar.GetFirstButtonPane(), &first);
  // The steps build on each other, so their order matters: each starts with the buttons as the
  // step before left them.
  const struct {
    const char* name;
    SlideRecordingPane* pane;
    BOOL show;
    int visibleButtons;
    bool toolBarShown;
  } steps[] = {{"first hidden", &first, FALSE, 1, true},
               {"both hidden", &second, FALSE, 0, false},
               {"second shown", &second, TRUE, 1, true},
               {"first shown", &first, TRUE, 2, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_TRUE(toolBar.ShowAutoHideWindow(step.pane, step.show));
    EXPECT_EQ(toolBar.GetVisibleCount(), step.visibleButtons);
    // Reads the toolbar's own style bit, because IsWindowVisible would also depend on its parents.
    EXPECT_EQ((toolBar.GetStyle() & WS_VISIBLE) != 0, step.toolBarShown);
  }
  // This pane is in auto-hide mode but has no button here, so the call reports failure and the
  // count stays at 2.
  EXPECT_FALSE(toolBar.ShowAutoHideWindow(&stranger, FALSE));
  EXPECT_EQ(toolBar.GetVisibleCount(), 2);
}

// A toolbar made thicker than its button stands for the thickest toolbar
// of the strip; the others follow it until the look changes.
TEST_F(AutoHideDockBarTest, ButtonsKeepTheThicknessOfTheStripUnlessTheLookHasJustChanged) {
  SlideRecordingPane& thin = Pin(CBRS_ALIGN_BOTTOM, 10, L"Thin");
  SlideRecordingPane& thick = Pin(CBRS_ALIGN_BOTTOM, 11, L"Thick");
  CDovoAutoHideDockBar& strip = *Strip(CBRS_ALIGN_BOTTOM);
  // The thickness the button asks for by itself, to which both cases are compared.
  const int natural = thin.GetAutoHideToolBar()->ButtonFromWindow(&thin)->GetSize(TRUE).cy;
  const struct {
    const char* name;
    BOOL lookChanged;
    int expected;
  } cases[] = {{"same look", FALSE, natural + 6}, {"look changed", TRUE, natural}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoAutoHideToolBar& toolBar = *thick.GetAutoHideToolBar();
    const CRect rect = InClient(toolBar);
    // Makes only the second toolbar thicker. SWP_NOMOVE has the two zeros ignored, so it stays in
    // its place.
    toolBar.SetWindowPos(nullptr, 0, 0, rect.Width(), natural + 6, SWP_NOMOVE | SWP_NOZORDER);
    if (test.lookChanged) {
      // Both toolbars are told of the new look, after the resize and before the layout; they are
      // then expected to return to the natural thickness.
      for (SlideRecordingPane* pane : {&thin, &thick}) {
        pane->GetAutoHideToolBar()->SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
      }
    }
    CRect client;
    strip.GetClientRect(client);
    // Runs the strip's layout directly. In the first case the thin toolbar takes over the 6 extra
    // pixels; in the second the thick one gives them up.
    strip.RepositionBars(client);
    EXPECT_EQ(InClient(*thin.GetAutoHideToolBar()).Height(), test.expected);
    EXPECT_EQ(InClient(toolBar).Height(), test.expected);
  }
}

}  // namespace
}  // namespace docktest
