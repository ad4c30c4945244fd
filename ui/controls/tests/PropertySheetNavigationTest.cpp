/*
 * Tests the tree or list of page titles that a property sheet shows beside its pages. The tests
 * drive the sheet from both ends: ClickItem turns a page's row into mouse messages for the
 * control, while SetActivePage, AddPage, SetWindowPos and PreTranslateMessage act on the sheet;
 * the results are read back as the active page, the selected row and window rectangles. The
 * helpers take the look as an argument, because the tree is addressed by item handles kept in the
 * pages and the list by row numbers. The sheet must have been created before they can find its
 * control or rows.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/PropertySheetTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace dialogtest {
namespace {

using PropertySheetNavigationTest = DialogTest;
using Look = CDovoPropertySheet::PropSheetLook;

// The navigation control the sheet made, found by its identifier as any
// caller would; null when there is none.
CWnd* NavigationOf(const CDovoPropertySheet& sheet, Look look) {
  // Any look other than the tree asks for the list's identifier, so a caller passes one of the two
  // side looks.
  const UINT id =
      look == CDovoPropertySheet::PropSheetLook_Tree ? CDovoPropertySheet::kTreeId : CDovoPropertySheet::kListId;
  // FromHandle may return a temporary wrapper, so the pointer is for use within the running test
  // and not for keeping.
  return CWnd::FromHandle(::GetDlgItem(sheet.GetSafeHwnd(), id));
}

// Asks by raw message, so it works through the plain CWnd from NavigationOf without knowing the
// control's class. The message must fit the look, as a tree does not understand LB_GETCOUNT nor a
// list TVM_GETCOUNT.
int ItemCount(CWnd& control, Look look) {
  const UINT message = look == CDovoPropertySheet::PropSheetLook_Tree ? TVM_GETCOUNT : LB_GETCOUNT;
  return static_cast<int>(control.SendMessage(message));
}

// The row of the page in the navigation control, in its client coordinates.
CRect ItemRect(CDovoPropertySheet& sheet, Look look, CDovoPropertyPage& page, int index) {
  CRect rect;
  if (look == CDovoPropertySheet::PropSheetLook_Tree) {
    // TRUE asks for the rectangle of the item's text alone, so its centre falls on the label and
    // not on the blank rest of the row. The index plays no part here, just as the page plays none
    // for the list.
    sheet.m_wndTree.GetItemRect(page.m_hTreeItem, rect, TRUE);
  } else {
    sheet.m_wndList.GetItemRect(index, rect);
  }
  return rect;
}

// A press and release on the page's row, as the user clicks it. The tree
// follows the mouse until the release, so the release waits in the queue.
void ClickItem(CDovoPropertySheet& sheet, Look look, CDovoPropertyPage& page, int index) {
  const CPoint point = ItemRect(sheet, look, page, index).CenterPoint();
  CWnd* control = NavigationOf(sheet, look);
  // The release is posted before the press is sent. SendMessage does not return while the control
  // tracks the mouse, so a release posted after it would come too late to end the tracking.
  // RunPosted then deals with what is still queued.
  control->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  control->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  RunPosted();
}

// The index of the row the control shows selected.
int SelectedRow(CDovoPropertySheet& sheet, Look look, Pages& pages) {
  // A tree knows handles and not row numbers, so its selection is compared with the handles of the
  // two pages: 0 for the name page, 1 for the options page, -1 for neither. The list gives its
  // index directly.
  if (look == CDovoPropertySheet::PropSheetLook_List) return sheet.m_wndList.GetCurSel();
  const HTREEITEM selected = sheet.m_wndTree.GetSelectedItem();
  if (selected == pages.name.m_hTreeItem) return 0;
  return selected == pages.options.m_hTreeItem ? 1 : -1;
}

const Look kSideLooks[] = {CDovoPropertySheet::PropSheetLook_Tree, CDovoPropertySheet::PropSheetLook_List};

TEST_F(PropertySheetNavigationTest, SideLooksPlaceTheirControlBesideThePages) {
  struct Case {
    const char* name;
    Look look;
    bool styled;
    // Inset of the control from the client's left edge.
    int inset;
    bool clientEdge;
  };
  const Case cases[] = {
      {"tree", CDovoPropertySheet::PropSheetLook_Tree, false, 1, true},
      {"styled tree", CDovoPropertySheet::PropSheetLook_Tree, true, 2, false},
      {"list", CDovoPropertySheet::PropSheetLook_List, false, 1, true},
      {"styled list", CDovoPropertySheet::PropSheetLook_List, true, 1, true},
  };
  for (const Case& test : cases) {
    // The width of 120 is the whole strip kept for navigation; the control itself is smaller by
    // the inset on both sides.
    ShownSheet shown(test.look, [&](CDovoPropertySheet& sheet) {
      sheet.SetLook(test.look, 120);
      if (test.styled) sheet.EnableVisualManagerStyle();
    });
    CDovoPropertySheet& sheet = shown.sheet;
    Pages& pages = shown.pages;
    ASSERT_TRUE(shown.created) << test.name;
    CWnd* control = NavigationOf(sheet, test.look);
    ASSERT_NE(control, nullptr) << test.name;
    EXPECT_EQ(ItemCount(*control, test.look), 2) << test.name;
    const CRect rect = RectIn(*control, sheet);
    EXPECT_EQ(rect.left, test.inset) << test.name;
    // The inset applies on the right as well: with 120 the styled tree runs from 2 to 118, and the
    // other three controls from 1 to 119.
    EXPECT_EQ(rect.right, 120 - test.inset) << test.name;
    EXPECT_EQ((control->GetExStyle() & WS_EX_CLIENTEDGE) != 0, test.clientEdge) << test.name;
    // The page, and the buttons under it, fit the grown client area.
    CRect client;
    sheet.GetClientRect(client);
    const CRect page = RectIn(pages.name, sheet);
    // Edges may touch but not overlap, since right and bottom are exclusive: a control ending at
    // 119 leaves 119 free for the page.
    EXPECT_LE(rect.right, page.left) << test.name;
    EXPECT_LE(page.right, client.right) << test.name;
    const CRect ok = RectIn(*sheet.GetDlgItem(IDOK), sheet);
    EXPECT_LE(page.bottom, ok.top) << test.name;
    EXPECT_LE(ok.bottom, client.bottom) << test.name;
    // With the visual manager style the navigation control replaces the tabs; without it both are
    // on show.
    EXPECT_EQ(sheet.GetTabControl()->IsWindowVisible() != FALSE, !test.styled) << test.name;
    EXPECT_EQ(SelectedRow(sheet, test.look, pages), 0) << test.name;
  }
}

TEST_F(PropertySheetNavigationTest, NegativeWidthFitsTheWidestPageTitle) {
  ShownSheet shown(CDovoPropertySheet::PropSheetLook_List,
                   [&](CDovoPropertySheet& sheet) { sheet.SetLook(CDovoPropertySheet::PropSheetLook_List, -1); });
  CDovoPropertySheet& sheet = shown.sheet;
  ASSERT_TRUE(shown.created);
  CClientDC dc(&sheet);
  // Titles have to be measured in the font the sheet is expected to use, because a fresh DC starts
  // with the system font and would give other widths.
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  const int widest = std::max(dc.GetTextExtent(_T("Name")).cx, dc.GetTextExtent(_T("Options")).cx);
  dc.SelectObject(oldFont);
  // The fitted width is the widest title plus 10, and the list loses one pixel on each side of it:
  // a widest title of 40 gives a strip of 50 and a list 48 wide.
  EXPECT_EQ(sheet.GetNavigationWidth(), widest + 10);
  EXPECT_EQ(RectIn(sheet.m_wndList, sheet).Width(), widest + 10 - 2);
}

TEST_F(PropertySheetNavigationTest, ClickedRowActivatesItsPageAndActivationSelectsTheRow) {
  for (Look look : kSideLooks) {
    ShownSheet shown(look, [&](CDovoPropertySheet& sheet) { sheet.EnableVisualManagerStyle(); });
    CDovoPropertySheet& sheet = shown.sheet;
    Pages& pages = shown.pages;
    ASSERT_TRUE(shown.created) << look;
    ClickItem(sheet, look, pages.options, 1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1) << look;
    EXPECT_EQ(SelectedRow(sheet, look, pages), 1) << look;
    // Now the other direction: the page is changed by a call, without a click, and the row has to
    // follow.
    ASSERT_TRUE(sheet.SetActivePage(0)) << look;
    EXPECT_EQ(SelectedRow(sheet, look, pages), 0) << look;
  }
}

TEST_F(PropertySheetNavigationTest, PageThatRefusesToLeaveKeepsItsRowSelected) {
  for (Look look : kSideLooks) {
    ShownSheet shown(look);
    CDovoPropertySheet& sheet = shown.sheet;
    Pages& pages = shown.pages;
    ASSERT_TRUE(shown.created) << look;
    // The first page now refuses to be left. The click on the other row must end with both the
    // active page and the selection where they were, so that the two never disagree.
    pages.name.m_mayLeave = FALSE;
    ClickItem(sheet, look, pages.options, 1);
    EXPECT_EQ(sheet.GetActiveIndex(), 0) << look;
    EXPECT_EQ(SelectedRow(sheet, look, pages), 0) << look;
    // The same click succeeds once the page gives way, which shows that the refusal held the sheet
    // back and not a click that missed its row.
    pages.name.m_mayLeave = TRUE;
    ClickItem(sheet, look, pages.options, 1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1) << look;
  }
}

TEST_F(PropertySheetNavigationTest, TreeRowsShowTheActiveOrNormalImageOfTheirPage) {
  ShownSheet shown(CDovoPropertySheet::PropSheetLook_Tree);
  CDovoPropertySheet& sheet = shown.sheet;
  Pages& pages = shown.pages;
  // The numbers are set on a sheet that already exists, and nothing tells the tree about them. The
  // first pair of checks therefore passes only if the images are looked up when they are asked
  // for.
  pages.name.m_nTreeImage = 2;
  pages.name.m_nActiveTreeImage = 3;
  pages.options.m_nTreeImage = 4;
  pages.options.m_nActiveTreeImage = 5;
  ASSERT_TRUE(shown.created);
  const auto images = [&](CDovoPropertyPage& page) {
    // Both start at -1, which matches none of the expected numbers, so a call that fills in
    // nothing cannot pass.
    int image = -1;
    int selected = -1;
    sheet.m_wndTree.GetItemImage(page.m_hTreeItem, image, selected);
    return std::make_pair(image, selected);
  };
  // The active page shows its active image and the other its normal one, in both of the item's
  // image slots: 3 and 4 at first, then 2 and 5 after the switch. Whether the tree draws the row
  // as selected thus makes no difference.
  EXPECT_EQ(images(pages.name), std::make_pair(3, 3));
  EXPECT_EQ(images(pages.options), std::make_pair(4, 4));
  ASSERT_TRUE(sheet.SetActivePage(1));
  EXPECT_EQ(images(pages.name), std::make_pair(2, 2));
  EXPECT_EQ(images(pages.options), std::make_pair(5, 5));
}

TEST_F(PropertySheetNavigationTest, OnlyLibraryPagesGetRowsAndARowStandsForItsOwnPage) {
  for (Look look : kSideLooks) {
    CDovoPropertySheet sheet(_T("Sheet"));
    sheet.SetLook(look);
    CPropertyPage platformPage(IDD_SHEET_PAGE_NAME);
    CDovoPropertyPage libraryPage(IDD_SHEET_PAGE_OPTIONS);
    // Adding the platform page first pushes the numbers apart: the library page is page 1 of the
    // sheet but row 0 of the navigation control.
    sheet.AddPage(&platformPage);
    sheet.AddPage(&libraryPage);
    ASSERT_TRUE(sheet.Create()) << look;
    CWnd* control = NavigationOf(sheet, look);
    ASSERT_NE(control, nullptr) << look;
    EXPECT_EQ(ItemCount(*control, look), 1) << look;
    EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2) << look;
    // A sheet that took the row number for a page number would activate the platform page here.
    ClickItem(sheet, look, libraryPage, 0);
    EXPECT_EQ(sheet.GetActivePage(), &libraryPage) << look;
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetNavigationTest, RemovingATreePageDeletesOnlyTheRowOfALibraryPage) {
  CDovoPropertySheet sheet(_T("Sheet"));
  sheet.SetLook(CDovoPropertySheet::PropSheetLook_Tree);
  Pages pages;
  CPropertyPage platformPage(IDD_SHEET_PAGE_NAME);
  pages.AddTo(sheet);
  sheet.AddPage(&platformPage);
  ASSERT_TRUE(sheet.Create());
  // The handler is called directly, so just the tree's side of a removal is tested. A page without
  // a row gives FALSE and leaves both rows in place.
  EXPECT_FALSE(sheet.OnRemoveTreePage(&platformPage));
  EXPECT_EQ(sheet.m_wndTree.GetCount(), 2u);
  EXPECT_TRUE(sheet.OnRemoveTreePage(&pages.options));
  EXPECT_EQ(sheet.m_wndTree.GetCount(), 1u);
  // The count alone would not tell which row went; the root item shows that the first page's row
  // is the one left.
  EXPECT_EQ(sheet.m_wndTree.GetRootItem(), pages.name.m_hTreeItem);
  sheet.DestroyWindow();
}

TEST_F(PropertySheetNavigationTest, WizardGetsNoNavigationControlWhateverItsLook) {
  const Look looks[] = {CDovoPropertySheet::PropSheetLook_OutlookBar, CDovoPropertySheet::PropSheetLook_Tree,
                        CDovoPropertySheet::PropSheetLook_List};
  for (Look look : looks) {
    // Wizard mode is switched on over looks that would otherwise bring a navigation control.
    ShownSheet shown(look, [](CDovoPropertySheet& sheet) { sheet.SetWizardMode(); });
    ASSERT_TRUE(shown.created) << look;
    const CDovoPropertySheet& sheet = shown.sheet;
    EXPECT_EQ(sheet.m_wndTree.GetSafeHwnd(), nullptr) << look;
    EXPECT_EQ(sheet.m_wndList.GetSafeHwnd(), nullptr) << look;
    // The identifiers are searched as well as the members, so a control made under either
    // identifier but not held by its member would be noticed too.
    EXPECT_EQ(::GetDlgItem(sheet.GetSafeHwnd(), CDovoPropertySheet::kTreeId), nullptr) << look;
    EXPECT_EQ(::GetDlgItem(sheet.GetSafeHwnd(), CDovoPropertySheet::kListId), nullptr) << look;
  }
}

TEST_F(PropertySheetNavigationTest, PageAddedToALiveSheetGetsItsRow) {
  for (Look look : kSideLooks) {
    CDovoPropertySheet sheet(_T("Sheet"));
    sheet.SetLook(look);
    Pages pages;
    sheet.AddPage(&pages.name);
    ASSERT_TRUE(sheet.Create()) << look;
    // The sheet already has its window and its navigation control at this point, so the new row
    // has to be added to a control in use.
    sheet.AddPage(&pages.options);
    CWnd* control = NavigationOf(sheet, look);
    ASSERT_NE(control, nullptr) << look;
    EXPECT_EQ(ItemCount(*control, look), 2) << look;
    if (look == CDovoPropertySheet::PropSheetLook_List) {
      // The added page is the second, and its row takes image 1, the same number as its index.
      EXPECT_EQ(sheet.m_wndList.GetItemImage(1), 1);
    }
    ClickItem(sheet, look, pages.options, 1);
    EXPECT_EQ(sheet.GetActivePage(), &pages.options) << look;
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetNavigationTest, PageAddedToALiveTabbedSheetOnlyGetsItsTab) {
  // No look is set, so the sheet keeps its default one, which has tabs and no side control.
  CDovoPropertySheet sheet(_T("Sheet"));
  Pages pages;
  sheet.AddPage(&pages.name);
  ASSERT_TRUE(sheet.Create());
  sheet.AddPage(&pages.options);
  EXPECT_EQ(sheet.GetTabControl()->GetItemCount(), 2);
  EXPECT_EQ(pages.options.m_hTreeItem, nullptr);
  EXPECT_EQ(sheet.m_wndTree.GetSafeHwnd(), nullptr);
  EXPECT_EQ(sheet.m_wndList.GetSafeHwnd(), nullptr);
  sheet.DestroyWindow();
}

TEST_F(PropertySheetNavigationTest, ChildSheetKeepsItsSizeAndPutsThePageBesideTheControl) {
  wintest::TestWindow host(SIZE{600, 400});
  CWnd* parent = CWnd::FromHandle(host.handle());
  const DWORD childStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  // A tabbed child sheet with the same two pages serves as the measure: a navigation strip of 90
  // must come out of the sheet's own area and not make it larger than this one.
  CDovoPropertySheet tabbed(_T("Tabbed"));
  Pages tabbedPages;
  tabbedPages.AddTo(tabbed);
  ASSERT_TRUE(tabbed.Create(parent, childStyle));
  for (Look look : kSideLooks) {
    CDovoPropertySheet sheet(_T("Sheet"));
    sheet.SetLook(look, 90);
    Pages pages;
    pages.AddTo(sheet);
    ASSERT_TRUE(sheet.Create(parent, childStyle)) << look;
    EXPECT_EQ(RectIn(sheet, *parent).Size(), RectIn(tabbed, *parent).Size()) << look;
    EXPECT_EQ(RectIn(pages.name, sheet).left, 90) << look;
    // The second page is measured only once it is active, which shows that the offset of 90 is not
    // given to the first page alone.
    ASSERT_TRUE(sheet.SetActivePage(1)) << look;
    EXPECT_EQ(RectIn(pages.options, sheet).left, 90) << look;
    sheet.DestroyWindow();
  }
  // The parent window was declared first and so outlives both sheets.
  tabbed.DestroyWindow();
}

TEST_F(PropertySheetNavigationTest, ResizedSheetWithALayoutStretchesItsNavigation) {
  for (Look look : kSideLooks) {
    ShownSheet shown(
        look, [&](CDovoPropertySheet& sheet) { sheet.m_Impl.EnableLayout(TRUE, RUNTIME_CLASS(CDovoStaticLayout)); });
    CDovoPropertySheet& sheet = shown.sheet;
    Pages& pages = shown.pages;
    ASSERT_TRUE(shown.created) << look;
    CWnd* control = NavigationOf(sheet, look);
    ASSERT_NE(control, nullptr) << look;
    const CRect before = RectIn(*control, sheet);
    const CRect tabsBefore = RectIn(*sheet.GetTabControl(), sheet);
    const CSize pageBefore = RectIn(pages.name, sheet).Size();
    CRect window;
    sheet.GetWindowRect(window);
    // With SWP_NOMOVE the two zeros for the position are ignored. The frame keeps its thickness,
    // so 40 by 30 more for the window is 40 by 30 more for the client area.
    sheet.SetWindowPos(nullptr, 0, 0, window.Width() + 40, window.Height() + 30, SWP_NOMOVE | SWP_NOZORDER);
    const CRect after = RectIn(*control, sheet);
    EXPECT_EQ(after.TopLeft(), before.TopLeft()) << look;
    EXPECT_EQ(after.Width(), before.Width()) << look;
    // The control grows downwards only: one of 100 by 200 becomes 100 by 230, while the tabs and
    // the page take both the 40 and the 30.
    EXPECT_EQ(after.Height(), before.Height() + 30) << look;
    const CRect tabsAfter = RectIn(*sheet.GetTabControl(), sheet);
    EXPECT_EQ(tabsAfter.Size(), tabsBefore.Size() + CSize(40, 30)) << look;
    EXPECT_EQ(RectIn(pages.name, sheet).Size(), pageBefore + CSize(40, 30)) << look;
    EXPECT_EQ(SelectedRow(sheet, look, pages), 0) << look;
  }
}

TEST_F(PropertySheetNavigationTest, ChildTabbedSheetWithALayoutFollowsEveryResize) {
  wintest::TestWindow host(SIZE{700, 500});
  CWnd* parent = CWnd::FromHandle(host.handle());
  CDovoPropertySheet sheet(_T("Child"));
  sheet.m_Impl.EnableLayout(TRUE, RUNTIME_CLASS(CDovoStaticLayout));
  Pages pages;
  pages.AddTo(sheet);
  ASSERT_TRUE(sheet.Create(parent, WS_CHILD | WS_VISIBLE | WS_TABSTOP));
  CSize tabs = RectIn(*sheet.GetTabControl(), sheet).Size();
  // Two rounds, because a layout that works once may still stand still or add up wrongly the next
  // time. Tabs of 300 by 200 must become 320 by 210 and then 340 by 220, so each round is measured
  // against the one before.
  for (int resize = 1; resize <= 2; resize++) {
    CRect window;
    sheet.GetWindowRect(window);
    sheet.SetWindowPos(nullptr, 0, 0, window.Width() + 20, window.Height() + 10, SWP_NOMOVE | SWP_NOZORDER);
    const CSize after = RectIn(*sheet.GetTabControl(), sheet).Size();
    EXPECT_EQ(after, tabs + CSize(20, 10)) << "resize " << resize;
    tabs = after;
  }
  sheet.DestroyWindow();
}

TEST_F(PropertySheetNavigationTest, PressOnEmptyNavigationSpaceDragsTheSheetWhenAllowed) {
  for (Look look : kSideLooks) {
    for (const BOOL allowed : {TRUE, FALSE}) {
      SCOPED_TRACE(testing::Message() << "look " << look << (allowed ? ", dragging allowed" : ", not allowed"));
      RecordingSheet sheet;
      sheet.SetLook(look);
      sheet.m_Impl.m_bDragClientArea = allowed;
      Pages pages;
      pages.AddTo(sheet);
      ASSERT_TRUE(sheet.Create());
      CWnd* control = NavigationOf(sheet, look);
      ASSERT_NE(control, nullptr);
      CRect client;
      control->GetClientRect(client);
      const CPoint onItem = ItemRect(sheet, look, pages.options, 1).CenterPoint();
      const CPoint belowItems(client.CenterPoint().x, client.bottom - 2);
      // Checks the test's own setup: if the rows reached down to this point, the press would land
      // on an item and not on empty space.
      ASSERT_LT(ItemRect(sheet, look, pages.options, 1).bottom, belowItems.y);

      // A press the sheet lets through reaches the control, which follows the
      // mouse until the release: the release waits in the queue.
      auto offer = [&](CPoint point) {
        control->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        // The message's own screen position stays at 0, 0, so the drag point expected below has to
        // be worked out from the window and the client coordinates in the message.
        MSG press = {control->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y), 0, {0, 0}};
        const BOOL consumed = sheet.PreTranslateMessage(&press);
        RunPosted();
        return consumed;
      };
      offer(onItem);
      // A press on a row must not start a drag even when dragging is allowed. The empty record
      // also means that whatever is found later comes from the second press.
      EXPECT_TRUE(sheet.m_captionDrags.empty());

      const BOOL consumed = offer(belowItems);
      // The result is checked only where a drag is due, because PreTranslateMessage can also
      // return TRUE for a press it has dispatched as a dialog message. The recorded drags decide
      // the other case.
      if (allowed) {
        EXPECT_TRUE(consumed) << "the drag takes the press";
      }
      CPoint screen = belowItems;
      control->ClientToScreen(&screen);
      // Exactly one drag at the pressed point, in screen coordinates, or none at all.
      EXPECT_EQ(sheet.m_captionDrags, allowed ? std::vector<CPoint>{screen} : std::vector<CPoint>{});
      sheet.DestroyWindow();
    }
  }
}

TEST_F(PropertySheetNavigationTest, BackstageMessageSwitchesListAndPagesToBackstage) {
  ShownSheet shown(CDovoPropertySheet::PropSheetLook_List,
                   [&](CDovoPropertySheet& sheet) { sheet.EnableVisualManagerStyle(); });
  CDovoPropertySheet& sheet = shown.sheet;
  Pages& pages = shown.pages;
  ASSERT_TRUE(shown.created);
  // The frame is there and the list is not yet in backstage mode; without this starting point the
  // checks after the message would prove no change.
  ASSERT_TRUE(sheet.m_navigationFrame);
  ASSERT_FALSE(sheet.m_wndList.IsBackstageMode());
  EXPECT_EQ(sheet.SendMessage(DOVO_WM_ONSETCONTROLBACKSTAGEMODE), 0);
  EXPECT_TRUE(sheet.m_backstageMode);
  EXPECT_FALSE(sheet.m_navigationFrame);
  EXPECT_TRUE(sheet.m_wndList.IsBackstageMode());
  EXPECT_TRUE(pages.name.m_Impl.m_bBackstageMode);
  // The second page has not been active yet, so the mode must reach all pages and not just the one
  // on show.
  EXPECT_TRUE(pages.options.m_Impl.m_bBackstageMode);
  // Navigation must still work after the switch.
  ClickItem(sheet, CDovoPropertySheet::PropSheetLook_List, pages.options, 1);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
}

}  // namespace
}  // namespace dialogtest
