/*
 * Checks where a ribbon bar puts its parts and how high it makes itself, using the sizes fixed by
 * LayoutMeasures so that expected pixels can be worked out. A test calls Make for a frame and a
 * bar, adds categories, and then calls LayOut, which asks for the height, sizes the window and
 * places the parts; rectangles are read after that. Tests with a table of cases that build a new
 * bar destroy the window at the end of a round, before the next Make. Further tests cover context
 * categories and switching the active category, including the message the frame gets for a switch.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "testing/win32/ui/RibbonDock.h"
#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/tests/RibbonLayoutMeasures.h"
#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace {

using ribbontest::LayoutMeasures;

constexpr UINT kPaste = 0xE125;

// Counts the category changes the bar tells its frame of.
class NotedFrame : public CFrameWnd {
 public:
  int m_categoryChanges = 0;

 protected:
  // The tests read the count right after a switch without pumping messages, so the notice has to
  // reach the frame during the call. A posted message would still be waiting.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_ON_CHANGE_RIBBON_CATEGORY) ++m_categoryChanges;
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// A shown frame with a ribbon bar laid out over fixed measures.
class RibbonBarLayoutTest : public testing::Test {
 protected:
  // Tests that loop over cases may have destroyed their last window already, hence the check. An
  // MFC frame deletes itself when its window goes, so m_frame must not be deleted as well.
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }

  // May run several times in one test, but the earlier window has to be destroyed first: m_frame
  // and m_window are overwritten, and assigning m_ribbon deletes the old bar. A failed ASSERT in
  // here returns from Make alone, not from the test.
  void Make(BOOL replaceCaption, DWORD frameStyle = WS_OVERLAPPEDWINDOW) {
    m_frame = new NotedFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Ribbon", frameStyle | WS_VISIBLE, CRect(40, 40, 640, 480)));
    m_window = m_frame->GetSafeHwnd();
    m_ribbon = std::make_unique<CDovoRibbonBar>(replaceCaption);
    ASSERT_TRUE(wintest::CreateRibbonWindow(*m_ribbon, m_frame));
  }
  CDovoRibbonCategory* AddWithPanel(LPCTSTR name) {
    CDovoRibbonCategory* category = m_ribbon->AddCategory(name);
    category->AddPanel(L"Clipboard")->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"Paste"));
    return category;
  }
  // Sizes the bar as the frame would after asking its height.
  void LayOut(int width) {
    const int height = m_ribbon->CalcFixedLayout(FALSE, TRUE).cy;
    m_ribbon->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    m_ribbon->RecalcLayout();
  }
  // Takes the tallest category, hidden ones included, so the result does not depend on which is
  // active or visible. The context test relies on this when it subtracts the height of a category
  // it has just hidden.
  int CategoryHeight() {
    CClientDC dc(m_ribbon.get());
    int height = 0;
    for (int index = 0; index < m_ribbon->GetCategoryCount(); ++index) {
      height = std::max(height, m_ribbon->GetCategory(index)->GetMaxHeight(&dc));
    }
    return height;
  }
  int ToolbarHeight() {
    CClientDC dc(m_ribbon.get());
    return m_ribbon->GetQuickAccessToolbar().GetRegularSize(&dc).cy;
  }

  // Members are destroyed in reverse order, so the bar goes before the measures it was laid out
  // with, and both before the application.
  SandboxedApplication m_application;
  std::unique_ptr<LayoutMeasures> m_measures = std::make_unique<LayoutMeasures>();
  std::unique_ptr<CDovoRibbonBar> m_ribbon;
  NotedFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_window = nullptr;
};

// Counts by removing, so a second call reports only what was posted since the first.
int PostedRecalcs(HWND window) {
  int count = 0;
  MSG message;
  while (::PeekMessage(&message, window, DOVO_WM_POSTRECALCLAYOUT, DOVO_WM_POSTRECALCLAYOUT, PM_REMOVE)) ++count;
  return count;
}

TEST_F(RibbonBarLayoutTest, AFrameBelow300By250ShowsTheCaptionOnlyAndPostsOneRelayout) {
  Make(TRUE);
  const HWND bar = m_ribbon->GetSafeHwnd();
  // Drops any relayout posted while the window was created, which would otherwise count for the
  // first step.
  PostedRecalcs(bar);
  // 300 by 250 is just large enough, and one pixel less in either direction is too small. A
  // relayout is posted when that state changes, not for each resize: 299 by 250 posts 1 the first
  // time and 0 when repeated.
  const struct {
    int width;
    int height;
    BOOL tooSmall;
    int posts;
  } steps[] = {{299, 250, TRUE, 1},  {299, 250, TRUE, 0}, {300, 250, FALSE, 1},
               {300, 250, FALSE, 0}, {300, 249, TRUE, 1}, {640, 480, FALSE, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << step.width << " x " << step.height);
    m_ribbon->OnParentFrameResize(step.width, step.height);
    EXPECT_EQ((m_ribbon->GetHideFlags() & CDovoRibbonBar::kTooSmall) != 0, step.tooSmall != FALSE);
    EXPECT_EQ(PostedRecalcs(bar), step.posts);
  }
}

TEST_F(RibbonBarLayoutTest, TheHeightAddsCaptionTabsCategoriesAndTheToolbarRowBelow) {
  const int tabs = LayoutMeasures::kLineHeight + 10;
  const int caption = LayoutMeasures::kCaptionHeight + 1;
  const struct {
    const char* what;
    BOOL replaceCaption;
    BOOL qatOnTop;
    DWORD hideFlags;
    int expectedCaption;
    BOOL categories;
    BOOL qatRow;
  } cases[] = {
      {"the frame keeps its caption", FALSE, FALSE, 0, 0, TRUE, TRUE},
      {"the toolbar stays below while the frame keeps its caption", FALSE, TRUE, 0, 0, TRUE, TRUE},
      {"the bar draws the caption", TRUE, FALSE, 0, caption, TRUE, TRUE},
      {"minimized: no categories", TRUE, FALSE, CDovoRibbonBar::kMinimized, caption, FALSE, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Make(c.replaceCaption);
    AddWithPanel(L"Home");
    m_ribbon->GetQuickAccessToolbar().SetCommands(*m_ribbon, {kPaste});
    // Asking for the toolbar on top does nothing in the second case, because the bar draws no
    // caption that could hold it. The toolbar keeps its row below and still adds to the height.
    m_ribbon->m_bQuickAccessToolbarOnTop = c.qatOnTop;
    m_ribbon->m_dwHideFlags = c.hideFlags;
    ASSERT_GT(ToolbarHeight(), 0);
    const int height = m_ribbon->CalcFixedLayout(FALSE, TRUE).cy;
    EXPECT_EQ(m_ribbon->GetCaptionHeight(), c.expectedCaption);
    EXPECT_EQ(m_ribbon->GetTabsHeight(), tabs);
    EXPECT_EQ(height,
              c.expectedCaption + tabs + (c.categories ? CategoryHeight() : 0) + (c.qatRow ? ToolbarHeight() : 0));
    LayOut(500);
    const CRect toolbar = m_ribbon->GetQuickAccessToolbar().GetRect();
    EXPECT_EQ(toolbar.bottom, height) << "the toolbar's row ends the bar";
    EXPECT_EQ(m_ribbon->GetCategory(0)->GetTab().GetRect().top, c.expectedCaption);
    ::DestroyWindow(m_window);
  }
}

TEST_F(RibbonBarLayoutTest, TheToolbarOnTheCaptionMakesTheCaptionAtLeastItsHeight) {
  Make(TRUE);
  AddWithPanel(L"Home");
  m_ribbon->GetQuickAccessToolbar().SetCommands(*m_ribbon, {kPaste});
  m_ribbon->m_bQuickAccessToolbarOnTop = TRUE;
  const int height = m_ribbon->CalcFixedLayout(FALSE, TRUE).cy;
  // The caption grows to the toolbar's height plus 4 if that is more than its own height plus 1.
  // The toolbar then has no row of its own, so the total below leaves ToolbarHeight out.
  const int caption = std::max(LayoutMeasures::kCaptionHeight + 1, ToolbarHeight() + 4);
  EXPECT_EQ(m_ribbon->GetCaptionHeight(), caption);
  EXPECT_EQ(height, caption + LayoutMeasures::kLineHeight + 10 + CategoryHeight());
  LayOut(500);
  const CRect toolbar = m_ribbon->GetQuickAccessToolbar().GetRect();
  EXPECT_LE(toolbar.bottom, caption) << "the toolbar sits in the caption";
}

TEST_F(RibbonBarLayoutTest, ATooSmallFrameLeavesTheCaptionRowOnly) {
  Make(TRUE);
  AddWithPanel(L"Home");
  m_ribbon->OnParentFrameResize(200, 200);
  EXPECT_EQ(m_ribbon->CalcFixedLayout(FALSE, TRUE).cy, LayoutMeasures::kCaptionHeight + 1);
}

// Names that are numbers measure that many pixels: 164, 70 and 22 make tabs
// of 200, 100 and 50.
TEST_F(RibbonBarLayoutTest, TabsAreShortenedToAnEqualShareOnlyWhenTheyDoNotFit) {
  // For tabs of 200 and 100 in 240 pixels the equal share is 120. The first is cut to 120, the
  // second needs less and keeps 100, and the 20 pixels left go to neither. The first lost 80 of
  // 200, a shortening of 40 percent. In 300 pixels, 200 and 50 fit together, so nothing is cut
  // although 200 is above the share of 150.
  const struct {
    const char* what;
    int available;
    LPCTSTR names[2];
    int widths[2];
    BOOL shortened[2];
    int largestShortening;
  } cases[] = {{"200 + 100 in 240", 240, {L"164", L"70"}, {120, 100}, {TRUE, FALSE}, 40},
               {"200 + 50 in 300", 300, {L"164", L"22"}, {200, 50}, {FALSE, FALSE}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Make(FALSE);
    CDovoRibbonCategory* categories[] = {AddWithPanel(c.names[0]), AddWithPanel(c.names[1])};
    // The tabs share the width but one pixel at the left and two at the right.
    LayOut(c.available + 3);
    int left = 1;
    for (int index = 0; index < 2; ++index) {
      const CDovoRibbonTab& tab = categories[index]->GetTab();
      EXPECT_EQ(tab.GetRect().left, left) << index;
      EXPECT_EQ(tab.GetRect().Width(), c.widths[index]) << index;
      EXPECT_EQ(tab.m_bIsTruncated, c.shortened[index]) << index;
      left = tab.GetRect().right;
    }
    EXPECT_EQ(categories[0]->GetTab().m_nFullWidth, 200);
    EXPECT_EQ(m_ribbon->GetLargestTabShortening(), c.largestShortening);
    ::DestroyWindow(m_window);
  }
}

TEST_F(RibbonBarLayoutTest, AContextsOnlyTabIsAsWideAsItsCaption) {
  const CString captionText = L"Table Tools Wide";
  const int captionWide = LayoutMeasures::Width(captionText) + 28;
  const int ownWidth = LayoutMeasures::Width(L"Design") + 28;
  ASSERT_GT(captionWide, ownWidth);
  // A tab is widened when two things hold: the bar draws the caption, and the context has a single
  // tab. The second and third cases take away one of them each, and the tab falls back to its own
  // text plus 28.
  const struct {
    const char* what;
    BOOL replaceCaption;
    BOOL secondOfContext;
    int expected;
  } cases[] = {{"the context's only tab", TRUE, FALSE, captionWide},
               {"one of two tabs of the context", TRUE, TRUE, ownWidth},
               {"the frame draws the caption", FALSE, FALSE, ownWidth}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Make(c.replaceCaption);
    AddWithPanel(L"Home");
    CDovoRibbonCategory* design = m_ribbon->AddContextCategory(L"Design", captionText, 7, 3);
    if (c.secondOfContext) m_ribbon->AddContextCategory(L"Layout", captionText, 7, 3);
    m_ribbon->ShowContextCategories(7, TRUE);
    LayOut(600);
    EXPECT_EQ(design->GetTab().GetRect().Width(), c.expected);
    if (c.replaceCaption) {
      const CRect caption = m_ribbon->FindContextCaption(7)->GetRect();
      EXPECT_EQ(caption.left, design->GetTab().GetRect().left) << "the caption starts over the context's first tab";
      EXPECT_EQ(caption.Height(), m_ribbon->GetCaptionHeight());
    }
    ::DestroyWindow(m_window);
  }
}

TEST_F(RibbonBarLayoutTest, TheBarsCaptionButtonsStandRightToLeftAndFollowTheFramesBoxes) {
  const int width = LayoutMeasures::kCaptionButton.cx;
  const int barWidth = 500;
  const struct {
    const char* what;
    DWORD frameStyle;
    BOOL maximize;
    BOOL minimize;
  } cases[] = {{"all three", WS_OVERLAPPEDWINDOW, TRUE, TRUE},
               {"no maximize box", WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, FALSE, TRUE},
               {"no boxes", WS_OVERLAPPEDWINDOW & ~(WS_MAXIMIZEBOX | WS_MINIMIZEBOX), FALSE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Make(TRUE, c.frameStyle);
    AddWithPanel(L"Home");
    LayOut(barWidth);
    const int caption = m_ribbon->GetCaptionHeight();
    const int height = std::min<int>(LayoutMeasures::kCaptionButton.cy, caption - 2);
    const int top = (caption - height) / 2;
    // This edge moves left by one width for each button present. Without a maximize box, minimize
    // therefore stands directly beside close. With neither box, the caption text ends 2 pixels
    // before the close button.
    int right = barWidth;
    const CRect close = m_ribbon->GetCaptionButton(2).GetRect();
    EXPECT_EQ(close, CRect(right - width, top, right, top + height));
    right -= width;
    const CRect maximize = m_ribbon->GetCaptionButton(1).GetRect();
    if (c.maximize) {
      EXPECT_EQ(maximize, CRect(right - width, top, right, top + height));
      EXPECT_EQ(m_ribbon->GetCaptionButton(1).m_nID, static_cast<UINT>(SC_MAXIMIZE));
      right -= width;
    } else {
      EXPECT_TRUE(maximize.IsRectEmpty());
    }
    const CRect minimize = m_ribbon->GetCaptionButton(0).GetRect();
    if (c.minimize) {
      EXPECT_EQ(minimize, CRect(right - width, top, right, top + height));
      right -= width;
    } else {
      EXPECT_TRUE(minimize.IsRectEmpty());
    }
    EXPECT_EQ(m_ribbon->GetCaptionTextRect().right, right - 2);
    EXPECT_FALSE(m_ribbon->GetCaptionButton(2).IsDisabled());
    ::DestroyWindow(m_window);
  }
}

TEST_F(RibbonBarLayoutTest, ACloseCommandTheSystemMenuDisablesDisablesTheCloseButton) {
  Make(TRUE);
  // The item is greyed before the layout, since the button's state is read from the system menu
  // and nothing after LayOut would refresh it here.
  m_frame->GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  LayOut(500);
  EXPECT_TRUE(m_ribbon->GetCaptionButton(2).IsDisabled());
}

TEST_F(RibbonBarLayoutTest, OnGlassTheSystemsButtonsKeepTheirRoomAndTheBarDrawsNone) {
  // The old measures are released first because a plain assignment would build the new ones while
  // the old still existed. Both steps come before Make, so the bar is created with glass already
  // on.
  m_measures.reset();
  m_measures = std::make_unique<LayoutMeasures>(TRUE);
  Make(TRUE);
  AddWithPanel(L"Home");
  LayOut(500);
  for (int index = 0; index < 3; ++index) EXPECT_TRUE(m_ribbon->GetCaptionButton(index).GetRect().IsRectEmpty());
  // The width of three buttons stays reserved at the right edge although the bar's own button
  // rectangles are empty, and the caption text ends 2 pixels before it.
  const int room = 3 * LayoutMeasures::kCaptionButton.cx;
  EXPECT_EQ(m_ribbon->GetCaptionButtonsRect(), CRect(500 - room, 0, 500, m_ribbon->GetCaptionHeight()));
  EXPECT_EQ(m_ribbon->GetCaptionTextRect().right, 500 - room - 2);
}

TEST_F(RibbonBarLayoutTest, HidingTheOnlyContextLowersTheBarByTheCategoryHeight) {
  Make(FALSE);
  CDovoRibbonCategory* design = m_ribbon->AddContextCategory(L"Design", L"Table Tools", 7, 3);
  design->AddPanel(L"Styles")->Add(std::make_unique<CDovoRibbonButton>(kPaste, L"Paste"));
  m_ribbon->ShowContextCategories(7, TRUE);
  EXPECT_EQ(m_ribbon->GetActiveCategory(), design);
  EXPECT_EQ(m_ribbon->GetLastShownContext(), 7U);
  const int shown = m_ribbon->CalcFixedLayout(FALSE, TRUE).cy;

  m_ribbon->ShowContextCategories(7, FALSE);
  EXPECT_TRUE(m_ribbon->HasNoVisibleCategory());
  EXPECT_EQ(m_ribbon->GetActiveCategory(), nullptr);
  EXPECT_EQ(m_ribbon->GetLastShownContext(), 0U);
  // Hiding the sole category takes away its height and nothing else, so the tab row keeps its
  // place even with no tab to show.
  EXPECT_EQ(m_ribbon->CalcFixedLayout(FALSE, TRUE).cy, shown - CategoryHeight());

  m_ribbon->ShowContextCategories(7, TRUE);
  EXPECT_FALSE(m_ribbon->HasNoVisibleCategory());
  EXPECT_EQ(m_ribbon->GetActiveCategory(), design);
  EXPECT_EQ(m_ribbon->CalcFixedLayout(FALSE, TRUE).cy, shown);
}

TEST_F(RibbonBarLayoutTest, ContextZeroIsNoContext) {
  Make(FALSE);
  CDovoRibbonCategory* home = AddWithPanel(L"Home");
  CDovoRibbonCategory* plain = AddWithPanel(L"Plain");
  // The category is hidden by its own flag and belongs to no context. If 0 were taken as a context
  // id, the call below could match it and bring it back.
  plain->m_bIsVisible = FALSE;
  m_ribbon->ShowContextCategories(0, TRUE);
  EXPECT_FALSE(plain->IsVisible()) << "an ordinary category is not context 0's";
  EXPECT_EQ(m_ribbon->GetActiveCategory(), home);
  EXPECT_EQ(m_ribbon->GetLastShownContext(), 0U);
}

TEST_F(RibbonBarLayoutTest, SwitchingCategoriesRefusesWhatHasNoTabAndTellsTheFrame) {
  Make(FALSE);
  CDovoRibbonCategory* home = AddWithPanel(L"Home");
  CDovoRibbonCategory* view = AddWithPanel(L"View");
  CDovoRibbonCategory* hidden = AddWithPanel(L"Hidden");
  hidden->m_bIsVisible = FALSE;
  LayOut(500);
  m_frame->m_categoryChanges = 0;

  EXPECT_FALSE(m_ribbon->SetActiveCategory(hidden));
  EXPECT_FALSE(m_ribbon->SetActiveCategory(nullptr));
  EXPECT_EQ(m_ribbon->GetActiveCategory(), home);
  EXPECT_EQ(m_frame->m_categoryChanges, 0);

  EXPECT_TRUE(m_ribbon->SetActiveCategory(view));
  EXPECT_EQ(m_ribbon->GetActiveCategory(), view);
  EXPECT_TRUE(view->IsActive());
  EXPECT_FALSE(home->IsActive());
  EXPECT_EQ(m_frame->m_categoryChanges, 1);
  EXPECT_FALSE(view->GetRect().IsRectEmpty()) << "the new category was laid out";

  // Choosing the active category again succeeds but changes nothing, so the frame is not told a
  // second time.
  EXPECT_TRUE(m_ribbon->SetActiveCategory(view)) << "the active one again";
  EXPECT_EQ(m_frame->m_categoryChanges, 1);
}

TEST_F(RibbonBarLayoutTest, AMinimizedBarSwitchesWithoutLayingOutUnlessForced) {
  Make(FALSE);
  CDovoRibbonCategory* home = AddWithPanel(L"Home");
  CDovoRibbonCategory* view = AddWithPanel(L"View");
  LayOut(500);
  // The flag is set after a full layout, so the tabs have real rectangles. The one emptied below
  // then serves as a probe: it stays empty if no layout runs and regains its saved value if one
  // does.
  m_ribbon->m_dwHideFlags = CDovoRibbonBar::kMinimized;
  // A layout would place the tab again.
  const CRect tab = view->GetTab().GetRect();
  ASSERT_FALSE(tab.IsRectEmpty());
  view->GetTab().SetRect(CRect(0, 0, 0, 0));

  EXPECT_TRUE(m_ribbon->SetActiveCategory(view));
  EXPECT_EQ(m_ribbon->GetActiveCategory(), view);
  EXPECT_FALSE(home->IsActive());
  EXPECT_TRUE(view->GetTab().m_bIsSelected);
  EXPECT_TRUE(view->GetTab().GetRect().IsRectEmpty()) << "not laid out";

  EXPECT_TRUE(m_ribbon->SetActiveCategory(home, TRUE));
  EXPECT_EQ(m_ribbon->GetActiveCategory(), home);
  EXPECT_TRUE(home->IsActive());
  EXPECT_EQ(view->GetTab().GetRect(), tab) << "laid out";
}

}  // namespace

namespace {

TEST_F(RibbonBarLayoutTest, TheApplicationButtonStandsAtTheLeftAndTheTabsFollowIt) {
  const int caption = LayoutMeasures::kCaptionHeight + 1;
  const int tabs = LayoutMeasures::kLineHeight + 10;
  // The given size of 40 by 40 is multiplied by the scale, so 1.5 makes it 60 by 60, while the top
  // stays at 2 and the bottom becomes 62. The scenic button takes the tab row's height instead,
  // starts under the caption and is 40 + 10 = 50 wide.
  const struct {
    const char* what;
    BOOL scenic;
    double scale;
    CRect expected;
  } cases[] = {{"over the caption and the tabs", FALSE, 1.0, CRect(0, 2, 40, 42)},
               {"scaled", FALSE, 1.5, CRect(0, 2, 60, 62)},
               {"scenic: a tab of its own, 10 wider", TRUE, 1.0, CRect(0, caption, 50, caption + tabs)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ribbontest::DpiScale scale(c.scale);
    Make(TRUE);
    CDovoRibbonCategory* home = AddWithPanel(L"Home");
    CDovoRibbonMainButton button;
    m_ribbon->SetScenicLook(c.scenic);
    m_ribbon->SetApplicationButton(&button, CSize(40, 40));
    LayOut(500);
    EXPECT_EQ(button.GetRect(), c.expected);
    EXPECT_EQ(home->GetTab().GetRect().left, c.expected.right + 1);
    if (!c.scenic) {
      EXPECT_EQ(m_ribbon->GetCaptionTextRect().left, c.expected.right + 2);
    }
    ::DestroyWindow(m_window);
    // The bar was handed the address of the button, a local of this round, so it is deleted here
    // while the button still exists.
    m_ribbon.reset();
  }
}

}  // namespace
