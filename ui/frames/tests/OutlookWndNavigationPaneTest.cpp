/*
 * Checks the page window in navigation pane mode: the caption text it gives the bar, the number of
 * large buttons, where the page lies and what is drawn round it. The tests change the pages or the
 * button count through pages() and read the result back from the bar, the layout or a captured
 * image. The last test also turns the mode off and lays out again to compare with the classic
 * form.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/tests/OutlookBarTestSupport.h"

namespace {

TEST_F(OutlookWndNavigationPaneTest, TheBarIsNamedByItsCaptionWhileItsWindowTextFollowsThePage) {
  // The label is set first so that the activation finds it.
  pages()->SetTabLabel(1, L"Calendar");
  ASSERT_TRUE(pages()->SetActiveTab(1));
  CString text;
  m_bar.GetWindowText(text);
  EXPECT_STREQ(text, L"Calendar");
  CString name;
  m_bar.GetBarName(name);
  EXPECT_STREQ(name, L"Bar");
}

TEST_F(OutlookWndNavigationPaneTest, ANavigationPaneCaptionFollowsThePageAlsoWhenTheBarWasToldNotTo) {
  m_bar.SetCaptionFromActiveTab(FALSE);
  pages()->SetTabLabel(1, L"Calendar");
  ASSERT_TRUE(pages()->SetActiveTab(1));
  CString text;
  m_bar.GetWindowText(text);
  EXPECT_STREQ(text, L"Calendar") << "set by the activation";
  // Wipes out the text the activation left, so that only the notice sent next can bring the page's
  // label back.
  m_bar.SetWindowText(L"Other");
  m_bar.SendMessage(DOVO_WM_ONCHANGE_ACTIVE_TAB, 1, reinterpret_cast<LPARAM>(pages()));
  m_bar.GetWindowText(text);
  EXPECT_STREQ(text, L"Calendar") << "set by the bar on the page window's notice";
}

TEST_F(OutlookWndNavigationPaneTest, FewerLargeButtonsSendTheLastPagesOffThemUntilNoneIsLeft) {
  const struct {
    int largeButtons;
    bool large[3];
    BOOL canShowMore;
    BOOL canShowFewer;
  } cases[] = {
      {3, {true, true, true}, FALSE, TRUE},
      {2, {true, true, false}, TRUE, TRUE},
      {1, {true, false, false}, TRUE, TRUE},
      {0, {false, false, false}, TRUE, FALSE},
  };
  ASSERT_EQ(pages()->m_nMaxVisiblePageButtons, 3);
  // The loop below only takes buttons away, so the cases have to run downwards; the first one
  // changes nothing.
  for (const auto& c : cases) {
    while (pages()->m_nVisiblePageButtons > c.largeButtons) pages()->ShowFewerPageButtons();
    EXPECT_EQ(pages()->m_nVisiblePageButtons, c.largeButtons);
    for (int i = 0; i < 3; i++) EXPECT_EQ(HasLargeButton(i), c.large[i]) << c.largeButtons << " large, page " << i;
    EXPECT_EQ(pages()->CanShowMorePageButtons(), c.canShowMore) << c.largeButtons;
    EXPECT_EQ(pages()->CanShowFewerPageButtons(), c.canShowFewer) << c.largeButtons;
    // Having no large buttons is not the same as having no visible pages: the window stays.
    EXPECT_TRUE(pages()->IsWindowVisible()) << c.largeButtons;
  }
  pages()->ShowMorePageButtons();
  // Coming from none, one more button brings back the first page's and no other.
  EXPECT_TRUE(HasLargeButton(0));
  EXPECT_FALSE(HasLargeButton(1));
}

TEST_F(OutlookWndNavigationPaneTest, ThePageSitsBetweenTheCaptionAndTheSplitterAndNoPageFloats) {
  CRect area;
  pages()->GetWndArea(area);
  CRect first;
  ASSERT_TRUE(pages()->GetTabRect(0, first));
  EXPECT_GT(area.top, 1) << "a caption above the page";
  EXPECT_EQ(first.top - area.bottom, 8) << "the splitter between the page and the buttons";
  // The call succeeds, yet in a navigation pane the page still does not count as detachable.
  for (int i = 0; i < 3; i++) ASSERT_TRUE(pages()->SetTabDetachable(i, TRUE));
  for (int i = 0; i < 3; i++) EXPECT_FALSE(pages()->IsTabDetachable(i)) << i;
}

// The page window as drawn, saved for a person to look at.
wintest::MemoryCanvas Shot(CWnd& pages, const char* name) {
  // RDW_UPDATENOW paints before the call returns, so the capture shows the present state.
  pages.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  wintest::MemoryCanvas canvas = wintest::captureWindow(pages.GetSafeHwnd());
  EXPECT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/outlook-wnd-") + name + ".png"));
  return canvas;
}

TEST_F(OutlookWndNavigationPaneTest, ShotsInBothModesShowTheCaptionAndSplitterOnlyInANavigationPane) {
  ASSERT_TRUE(pages()->SetActiveTab(1));
  pages()->ShowFewerPageButtons();
  CRect area;
  pages()->GetWndArea(area);
  const wintest::MemoryCanvas navigation = Shot(*pages(), "navigation-pane");
  // A rectangle's bottom lies just outside it, so area.top - 1 is the last caption row and
  // area.bottom the first splitter row.
  EXPECT_EQ(navigation.pixel(area.left + 10, area.top - 1), dovoGlobalData.m_colorBarShadow) << "caption's lower edge";
  EXPECT_EQ(navigation.pixel(area.left + 10, area.bottom), dovoGlobalData.m_colorBarHighlight) << "splitter's top";

  m_bar.m_bNavigationPaneMode = FALSE;
  pages()->RecalcLayout();
  // The change of mode moves the page, so the old area no longer holds.
  pages()->GetWndArea(area);
  const wintest::MemoryCanvas classic = Shot(*pages(), "classic");
  CRect last;
  ASSERT_TRUE(pages()->GetTabRect(2, last));
  // With page 1 active only the last button is below. If it is 20 high, it ends 21 rows under
  // area.bottom: the one-pixel line and its own height.
  EXPECT_EQ(last.bottom, area.bottom + 1 + last.Height()) << "the last button at the bottom, under the page";
}

}  // namespace
