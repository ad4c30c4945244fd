/*
 * Drives the animated page change of a sheet by hand, so that no test waits for a timer.
 * SetActivePageAnimated or StepPage starts a transition and notes its target in m_pendingPage,
 * OnTimerStep advances it, and its end activates the target and sets m_pendingPage back to -1. A
 * transition counts as running while m_transitionRect is not empty. The pages are members of the
 * sheet object and die before its base class, so each test destroys the window first.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/PropertySheetResourceIds.h"

namespace dialogtest {
namespace {

using PropertySheetTransitionTest = DialogTest;
using Effect = CDovoPageTransitionManager::PageTransitionEffect;

// A sheet of three pages of the test templates whose page changes run the
// given effect; the tests drive its animation tick by tick in place of the
// thread timer.
class AnimatedSheet : public CDovoPropertySheet {
 public:
  AnimatedSheet(int effect, bool styled) : CDovoPropertySheet(_T("Sheet")) {
    // Effect and style are set before the pages go in. The page members are declared further down
    // but are already constructed when this body runs, so their addresses can be handed over; they
    // become pages 0, 1 and 2.
    m_effect = effect;
    EnableVisualManagerStyle(styled);
    AddPage(&name);
    AddPage(&options);
    AddPage(&more);
  }

  BOOL IsAnimating() const { return !m_transitionRect.IsRectEmpty(); }
  // Ticks until the animation ends; a broken end leaves it running after the bound.
  void RunToEnd() {
    // The bound turns an animation that never ends into a failed IsAnimating check instead of a
    // hung test.
    for (int tick = 0; tick < 10000 && IsAnimating(); ++tick) OnTimerStep();
  }

  using CDovoPageTransitionManager::m_captures;
  using CDovoPageTransitionManager::m_timer;
  using CDovoPageTransitionManager::m_transitionRect;

  CDovoPropertyPage name{IDD_SHEET_PAGE_NAME};
  CDovoPropertyPage options{IDD_SHEET_PAGE_OPTIONS};
  CDovoPropertyPage more{IDD_SHEET_PAGE_OPTIONS};
};

// Removes the posted `message`s of `window` and its children; true when
// one was for `window` itself (pages use the same number for their own work).
bool TakePosted(HWND window, UINT message) {
  // Peeking with a window handle also returns messages for its children, so the target is compared
  // for each one. The loop goes on after a match, which leaves no old message behind to be counted
  // by a later call.
  bool own = false;
  MSG posted;
  while (::PeekMessage(&posted, window, message, message, PM_REMOVE)) own = own || posted.hwnd == window;
  return own;
}

// Reads the page's own style bit rather than IsWindowVisible, which would also depend on its
// parents. A page that was never activated has no window and counts as not shown.
bool IsShown(CWnd* page) { return page->GetSafeHwnd() != nullptr && (page->GetStyle() & WS_VISIBLE) != 0; }

TEST_F(PropertySheetTransitionTest, PageChangesAtOnceWithoutAnEffectOrWithoutTheLooksStyle) {
  struct Case {
    const char* name;
    int effect;
    bool styled;
  };
  const Case cases[] = {
      {"no effect, styled", Effect::PageTransitionNone, true},
      {"fade, unstyled", Effect::PageTransitionFade, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    AnimatedSheet sheet(test.effect, test.styled);
    ASSERT_TRUE(sheet.Create());

    EXPECT_TRUE(sheet.SetActivePageAnimated(2));
    EXPECT_FALSE(sheet.IsAnimating());
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(sheet.m_pendingPage, -1);
    EXPECT_TRUE(IsShown(&sheet.more));
    EXPECT_FALSE(IsShown(&sheet.name));
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetTransitionTest, NoEffectStartsNoTransition) {
  AnimatedSheet sheet(Effect::PageTransitionNone, false);
  ASSERT_TRUE(sheet.Create());
  // Gives the second page its window, so that StartTransition below gets two real handles and
  // refuses because of the effect alone.
  sheet.SetActivePage(1);
  EXPECT_FALSE(sheet.StartTransition(sheet.GetSafeHwnd(), sheet.name.GetSafeHwnd(), sheet.options.GetSafeHwnd(), FALSE,
                                     CSize(0, 0), CSize(0, 0)));
  EXPECT_FALSE(sheet.IsAnimating());
  sheet.DestroyWindow();
}

TEST_F(PropertySheetTransitionTest, AnimatedChangeShowsThePendingPageWhenItEnds) {
  struct Case {
    const char* name;
    int effect;
    int from;
    int to;
    // The two slide-through effects also capture the pages in between, so 0 to 2 takes 3 captures.
    // The fade over the same distance takes 2, the old page and the new one.
    int captures;
  };
  const Case cases[] = {
      {"fade forwards", Effect::PageTransitionFade, 0, 2, 2},
      {"slide backwards", Effect::PageTransitionSlide, 2, 0, 2},
      {"zoom", Effect::PageTransitionZoom, 0, 1, 2},
      {"slide through every page", Effect::PageTransitionSlideThrough, 0, 2, 3},
      {"slide vertically through, backwards", Effect::PageTransitionSlideVertThrough, 2, 0, 3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    AnimatedSheet sheet(test.effect, true);
    ASSERT_TRUE(sheet.Create());
    sheet.SetActivePage(test.from);

    EXPECT_TRUE(sheet.SetActivePageAnimated(test.to));
    ASSERT_TRUE(sheet.IsAnimating());
    EXPECT_NE(sheet.m_timer, 0u);
    EXPECT_EQ(sheet.m_pendingPage, test.to);
    EXPECT_EQ(sheet.m_captures.GetCount(), test.captures);
    // The target stays hidden while the captures are played; it appears when the animation ends.
    EXPECT_FALSE(IsShown(sheet.GetPage(test.to)));

    sheet.RunToEnd();
    EXPECT_FALSE(sheet.IsAnimating());
    EXPECT_EQ(sheet.m_timer, 0u);
    EXPECT_EQ(sheet.GetActiveIndex(), test.to);
    EXPECT_EQ(sheet.m_pendingPage, -1);
    EXPECT_TRUE(IsShown(sheet.GetPage(test.to)));
    EXPECT_FALSE(IsShown(sheet.GetPage(test.from)));
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetTransitionTest, SteppingMovesToTheNeighbourPageAndSloppyTargetsStayPut) {
  AnimatedSheet sheet(Effect::PageTransitionFade, true);
  ASSERT_TRUE(sheet.Create());

  // TRUE steps forwards from the given page and FALSE backwards, here 0 to 1 and then 1 to 0. Each
  // animation is run to its end first, because the active index changes only then.
  sheet.StepPage(&sheet.name, TRUE);
  EXPECT_EQ(sheet.m_pendingPage, 1);
  sheet.RunToEnd();
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  sheet.StepPage(&sheet.options, FALSE);
  EXPECT_EQ(sheet.m_pendingPage, 0);
  sheet.RunToEnd();
  EXPECT_EQ(sheet.GetActiveIndex(), 0);

  // Before the first page, past the last, and the page already shown.
  for (const int target : {-1, 3, 0}) {
    SCOPED_TRACE(target);
    sheet.SetActivePageAnimated(target);
    EXPECT_FALSE(sheet.IsAnimating());
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_TRUE(IsShown(&sheet.name));
  }
  sheet.DestroyWindow();
}

TEST_F(PropertySheetTransitionTest, ResizingDuringAnAnimationEndsItOnThePendingPage) {
  AnimatedSheet sheet(Effect::PageTransitionSlide, true);
  ASSERT_TRUE(sheet.Create());
  ASSERT_TRUE(sheet.SetActivePageAnimated(1));
  ASSERT_TRUE(sheet.IsAnimating());

  CRect window;
  sheet.GetWindowRect(window);
  // The size message is handled inside this call, so the animation must be over on return without
  // a single tick. It ends by going on to the pending page, not by falling back to the old one.
  sheet.SetWindowPos(nullptr, 0, 0, window.Width() + 40, window.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_FALSE(sheet.IsAnimating());
  EXPECT_EQ(sheet.m_timer, 0u);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(sheet.m_pendingPage, -1);
  EXPECT_TRUE(IsShown(&sheet.options));
  sheet.DestroyWindow();
}

TEST_F(PropertySheetTransitionTest, EachFrameIsPaintedOverTheLooksFillOfThePageRectangle) {
  for (const BOOL backstage : {FALSE, TRUE}) {
    SCOPED_TRACE(backstage ? "backstage" : "styled");
    AnimatedSheet sheet(Effect::PageTransitionFade, true);
    sheet.m_backstageMode = backstage;
    ASSERT_TRUE(sheet.Create());
    sheet.UpdateWindow();
    ASSERT_TRUE(sheet.SetActivePageAnimated(1));
    // Drops what creating the sheet and starting the effect recorded, so the calls checked below
    // come from the one tick that follows.
    m_look.clear();

    sheet.OnTimerStep();
    // Has to hold before the rectangle is read: it is empty once the animation has ended, and the
    // expected text would be wrong.
    ASSERT_TRUE(sheet.IsAnimating());
    const std::string rect = wintest::RecordingLook::describe(sheet.m_transitionRect);
    if (backstage) {
      EXPECT_EQ(m_look.lastArguments("OnFillWhiteDialog"),
                wintest::RecordingLook::describe(static_cast<CWnd*>(nullptr)) + " " + rect);
      EXPECT_EQ(m_look.count("OnFillDialog"), 0);
    } else {
      EXPECT_EQ(m_look.lastArguments("OnFillDialog"), wintest::RecordingLook::describe(&sheet) + " " + rect);
    }
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetTransitionTest, WizardWithALayoutFitsItsPageAfterTheAnimation) {
  struct Case {
    const char* name;
    CDovoPropertySheet::PropSheetLook look;
    bool layout;
    // Needs both a wizard look and a layout; the other two rows each lack one of them.
    bool fits;
  };
  const Case cases[] = {
      {"wizard with a layout", CDovoPropertySheet::PropSheetLook_Wizard, true, true},
      {"wizard without a layout", CDovoPropertySheet::PropSheetLook_Wizard, false, false},
      {"tabs with a layout", CDovoPropertySheet::PropSheetLook_Tabs, true, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    AnimatedSheet sheet(Effect::PageTransitionFade, true);
    sheet.SetLook(test.look);
    if (test.layout) sheet.m_Impl.EnableLayout();
    ASSERT_TRUE(sheet.Create());
    // Clears any fit request left from creating the sheet, so that one found after the animation
    // was posted by the page change.
    TakePosted(sheet.GetSafeHwnd(), CDovoPropertySheet::kFitToPageMessage);
    ASSERT_TRUE(sheet.SetActivePageAnimated(1));
    sheet.RunToEnd();
    EXPECT_EQ(TakePosted(sheet.GetSafeHwnd(), CDovoPropertySheet::kFitToPageMessage), test.fits);
    sheet.DestroyWindow();
  }
}

}  // namespace
}  // namespace dialogtest
