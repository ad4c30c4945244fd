/*
 * Tests the outlook look of the property sheet, where a pane at the left holds a button for each
 * page. The tests click buttons with real mouse messages sent to the pane, or activate pages
 * through the sheet, and check that active page and checked button stay in step. Others cover
 * scrolling in a pane too low for its buttons and dragging the sheet by the pane's free area.
 * Activation and layout can leave posted messages behind, so the helpers run the queue before a
 * test looks at the result.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoPropSheetPane.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/PropertySheetTestSupport.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace dialogtest {
namespace {

using PropSheetPaneTest = DialogTest;

// The outlook look's sheet, with what its creation posted run.
struct OutlookSheet : ShownSheet {
  // `prepare` lets a test set up the sheet through ShownSheet. The 120 is the width given to the
  // bar, which the first test finds between x = 1 and x = 119.
  explicit OutlookSheet(const std::function<void(CDovoPropertySheet&)>& prepare = {})
      : ShownSheet(CDovoPropertySheet::PropSheetLook_OutlookBar, prepare, 120) {
    RunPosted();
  }
};

// The rectangle is in the pane's client coordinates and moves with its scroll offset, so tests ask
// for it again after each scroll.
CRect ButtonRect(CDovoPropSheetPane& pane, int index) {
  CRect rect;
  pane.GetItemRect(index, rect);
  return rect;
}

// A press and release on the pane button, as the user clicks it.
void ClickButton(CDovoPropSheetPane& pane, int index) {
  // The centre is taken at the time of the click, so the helper also suits a pane that has been
  // scrolled.
  const CPoint point = ButtonRect(pane, index).CenterPoint();
  pane.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
  pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  pane.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  // Runs what the click posted, so that the page and the check marks are settled when the helper
  // returns.
  RunPosted();
}

BOOL IsChecked(CDovoPropSheetPane& pane, int index) { return (pane.GetButtonStyle(index) & TBBS_CHECKED) != 0; }

TEST_F(PropSheetPaneTest, OutlookLookShowsAPaneWithAButtonPerPageBesideThePages) {
  // The checks run with and without the visual manager style; the one expected difference is
  // whether the platform's tab control is hidden.
  for (const bool styled : {false, true}) {
    SCOPED_TRACE(styled ? "styled" : "plain");
    OutlookSheet shown([&](CDovoPropertySheet& sheet) {
      if (styled) sheet.EnableVisualManagerStyle();
    });
    CDovoPropertySheet& sheet = shown.sheet;
    ASSERT_TRUE(shown.created);
    const HWND bar = ::GetDlgItem(sheet, CDovoPropertySheet::kOutlookBarId);
    ASSERT_EQ(bar, sheet.m_wndOutlookBar.GetSafeHwnd());
    // Two null handles would also have passed the comparison above; the visibility check rules
    // that out.
    EXPECT_TRUE(::IsWindowVisible(bar));
    CDovoPropSheetPane& pane = sheet.m_wndPane;
    ASSERT_NE(pane.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(pane.IsWindowVisible());
    EXPECT_EQ(pane.GetDlgCtrlID(), static_cast<int>(CDovoPropertySheet::kPaneId));
    EXPECT_EQ(pane.GetOwner(), &sheet);
    ASSERT_EQ(pane.GetCount(), 2);
    EXPECT_EQ(pane.GetButtonText(0), CString(_T("Name")));
    EXPECT_EQ(pane.GetButtonText(1), CString(_T("Options")));
    // Page buttons carry the command ID 0, so a page is found by the button's index and not by its
    // ID.
    EXPECT_EQ(pane.GetItemID(1), 0u);
    EXPECT_TRUE(IsChecked(pane, 0));
    EXPECT_FALSE(IsChecked(pane, 1));
    // A single page shows no page button: the pane fills the bar.
    CRect barClient;
    sheet.m_wndOutlookBar.GetClientRect(barClient);
    EXPECT_EQ(RectIn(pane, sheet.m_wndOutlookBar), barClient);
    const CRect rect = RectIn(sheet.m_wndOutlookBar, sheet);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.right, 119);
    // The bar must end before the page begins, or it would cover the page's left side.
    EXPECT_LE(rect.right, RectIn(shown.pages.name, sheet).left);
    EXPECT_EQ(sheet.GetTabControl()->IsWindowVisible() == FALSE, styled);
    // The page buttons carry labels and no images: they are drawn all the same.
    const wintest::MemoryCanvas panePicture = wintest::captureClient(pane.GetSafeHwnd());
    ASSERT_TRUE(panePicture.valid());
    const CRect first = pane.GetButton(0)->m_rect;
    // Takes the ground colour near the bottom left, below the two buttons. If the first button's
    // rectangle held that colour alone, its pixel count would equal width times height, so a
    // smaller count means something was drawn there.
    const COLORREF ground = panePicture.pixel(1, panePicture.size().cy - 2);
    EXPECT_LT(panePicture.countPixels(ground, first), first.Width() * first.Height());
    const wintest::MemoryCanvas canvas = wintest::captureWindow(sheet.GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    wintest::savePng(canvas,
                     TEST_OUTPUT_DIR + std::string(styled ? "/sheet-outlook-styled.png" : "/sheet-outlook.png"));
  }
}

TEST_F(PropSheetPaneTest, ClickedButtonActivatesItsPageWithoutACommand) {
  OutlookSheet shown;
  RecordingSheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  CDovoPropSheetPane& pane = sheet.m_wndPane;
  // Even a button that carries a command sends none: the click is the page's.
  pane.GetButton(1)->m_nID = IDOK;
  // Forgets the commands recorded while the sheet was created, so that an empty list later speaks
  // for the click.
  sheet.m_commands.clear();
  ClickButton(pane, 1);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_TRUE(sheet.m_commands.empty());
  EXPECT_TRUE(IsChecked(pane, 1));
  EXPECT_FALSE(IsChecked(pane, 0));
  EXPECT_TRUE(shown.pages.options.IsWindowVisible());
  // The active page's button stays checked when clicked again.
  ClickButton(pane, 1);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_TRUE(IsChecked(pane, 1));
  EXPECT_TRUE(sheet.m_commands.empty());
  // Activating a page from code has to move the check mark too, not just a click on the pane.
  ASSERT_TRUE(sheet.SetActivePage(0));
  RunPosted();
  EXPECT_TRUE(IsChecked(pane, 0));
  EXPECT_FALSE(IsChecked(pane, 1));
}

TEST_F(PropSheetPaneTest, WithAnEffectTheClickAnimatesAndReleasesTheButton) {
  OutlookSheet shown([](CDovoPropertySheet& sheet) {
    sheet.EnableVisualManagerStyle();
    // The callback receives the base class, but ShownSheet's sheet is a RecordingSheet, so the
    // downcast holds.
    static_cast<RecordingSheet&>(sheet).SetEffect(CDovoPageTransitionManager::PageTransitionFade);
  });
  RecordingSheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  ClickButton(sheet.m_wndPane, 1);
  // While the animation runs the new page is merely pending, and the button must not stay pressed
  // meanwhile. The page becomes active, and its button checked, after RunToEnd.
  ASSERT_TRUE(sheet.IsAnimating());
  EXPECT_EQ(sheet.m_pendingPage, 1);
  EXPECT_EQ(sheet.m_wndPane.GetButtonStyle(1) & TBBS_PRESSED, 0u);
  sheet.RunToEnd();
  RunPosted();
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_TRUE(IsChecked(sheet.m_wndPane, 1));
  EXPECT_TRUE(sheet.m_commands.empty());
}

TEST_F(PropSheetPaneTest, PageThatRefusesToLeaveKeepsItsButtonChecked) {
  OutlookSheet shown;
  RecordingSheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  // The first page now refuses to be left. The click must then change neither the active page nor
  // the check mark, or the pane would point to a page that is not shown.
  shown.pages.name.m_mayLeave = FALSE;
  ClickButton(sheet.m_wndPane, 1);
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_TRUE(IsChecked(sheet.m_wndPane, 0));
  EXPECT_FALSE(IsChecked(sheet.m_wndPane, 1));
}

TEST_F(PropSheetPaneTest, ButtonIsScrolledIntoViewOnlyWhenItFits) {
  OutlookSheet shown;
  CDovoPropertySheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  CDovoPropSheetPane& pane = sheet.m_wndPane;
  const int buttonHeight = ButtonRect(pane, 0).Height();
  // Room for the first button and half the second.
  const int height = ButtonRect(pane, 1).top + buttonHeight / 2;
  sheet.m_wndOutlookBar.SetWindowPos(nullptr, 0, 0, 100, height, SWP_NOMOVE | SWP_NOZORDER);
  CRect client;
  pane.GetClientRect(client);
  // Makes sure the second button really is cut off; otherwise the scroll checks below would prove
  // nothing.
  ASSERT_GT(ButtonRect(pane, 1).bottom, client.bottom);
  pane.EnsureButtonVisible(1);
  // Scrolling down is right only if the whole button ends up inside, so both its bottom and its
  // top are checked.
  EXPECT_GT(pane.GetScrollOffset(), 0);
  EXPECT_LE(ButtonRect(pane, 1).bottom, client.bottom);
  EXPECT_GE(ButtonRect(pane, 1).top, client.top);
  pane.EnsureButtonVisible(0);
  EXPECT_EQ(pane.GetScrollOffset(), 0);
  EXPECT_GE(ButtonRect(pane, 0).top, client.top);

  // A pane lower than a button never scrolls.
  sheet.m_wndOutlookBar.SetWindowPos(nullptr, 0, 0, 100, buttonHeight - 2, SWP_NOMOVE | SWP_NOZORDER);
  // The offset was back at 0 before this call, so finding 0 afterwards means the pane did not
  // move.
  pane.EnsureButtonVisible(1);
  EXPECT_EQ(pane.GetScrollOffset(), 0);
}

TEST_F(PropSheetPaneTest, LookChangeBringsThePaneBackToItsTop) {
  OutlookSheet shown;
  CDovoPropertySheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  CDovoPropSheetPane& pane = sheet.m_wndPane;
  // Leaves four pixels of the second button in view, so there is something to scroll to.
  sheet.m_wndOutlookBar.SetWindowPos(nullptr, 0, 0, 100, ButtonRect(pane, 1).top + 4, SWP_NOMOVE | SWP_NOZORDER);
  pane.ScrollDown();
  ASSERT_GT(pane.GetScrollOffset(), 0);
  // Changing the look must reset the offset and lay the buttons out again: the first sits one
  // button spacing below the top edge, as in an unscrolled pane.
  sheet.SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
  EXPECT_EQ(pane.GetScrollOffset(), 0);
  EXPECT_EQ(pane.GetFirstVisibleButton(), 0);
  EXPECT_EQ(ButtonRect(pane, 0).top, pane.m_nButtonSpacing) << "the first button back at the top";
}

TEST_F(PropSheetPaneTest, PressBetweenButtonsDragsTheSheetWhenAllowed) {
  OutlookSheet shown([](CDovoPropertySheet& sheet) { sheet.m_Impl.m_bDragClientArea = TRUE; });
  RecordingSheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  CDovoPropSheetPane& pane = sheet.m_wndPane;
  const CPoint onButton = ButtonRect(pane, 0).CenterPoint();
  // Two pixels under the last button is free ground in the pane, which is what may drag the sheet.
  const CPoint below(onButton.x, ButtonRect(pane, 1).bottom + 2);
  MSG press = {pane.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(onButton.x, onButton.y), 0, {0, 0}};
  // The press goes through the sheet's message filter but is not dispatched, so it cannot click
  // the button. A press on a button must not start a drag.
  sheet.PreTranslateMessage(&press);
  RunPosted();
  EXPECT_TRUE(sheet.m_captionDrags.empty());
  press.lParam = MAKELPARAM(below.x, below.y);
  // TRUE means the sheet has used up the press, so the pane will not get it. The drag is recorded
  // in screen coordinates, hence the conversion below.
  EXPECT_TRUE(sheet.PreTranslateMessage(&press));
  CPoint screen = below;
  pane.ClientToScreen(&screen);
  EXPECT_EQ(sheet.m_captionDrags, std::vector<CPoint>{screen});
}

}  // namespace
}  // namespace dialogtest
