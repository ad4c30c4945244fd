/*
 * Tests the small toolbar at the foot of an outlook bar in navigation-pane mode, where pages
 * without a large button get a small one. The fixture extends the shared three-page bar to five
 * pages and takes the large buttons away, so a test starts with each page on the toolbar. From
 * there the tests read the buttons' places and state, narrow the toolbar until pages move to the
 * chevron, and open the chevron's menu. Hidden buttons pass through m_lstInvisibleButtons, which
 * AdjustLocations fills and CreatePopupMenu lists. No message loop runs here, so layout and
 * command updates are called by hand.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/bars/CDovoOutlookCustomizeButton.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/frames/tests/OutlookBarTestSupport.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The same bar with five pages, named after their places, none of them
// with a large button: every page is on the toolbar.
class OutlookBarToolBarTest : public OutlookWndNavigationPaneTest {
 protected:
  void SetUp() override {
    OutlookWndNavigationPaneTest::SetUp();
    for (int i = 3; i < 5; i++) {
      m_windows.push_back(std::make_unique<CWnd>());
      ASSERT_TRUE(
          m_windows.back()->Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pages(), 200 + i));
      pages()->AddTab(m_windows.back().get(), L"Page", static_cast<UINT>(-1), FALSE);
    }
    // The names replace "Page" on all five, the three of the base fixture included.
    for (int i = 0; i < 5; i++) pages()->SetTabLabel(i, CString(kNames[i]));
    pages()->RecalcLayout();
    while (pages()->CanShowFewerPageButtons()) pages()->ShowFewerPageButtons();
    ASSERT_NE(toolbar(), nullptr);
  }
  CDovoOutlookBarToolBar* toolbar() {
    // FromHandlePermanent gives the object that was attached to the window when it was made, never
    // a temporary CWnd, so the cast can tell the toolbar's class.
    CWnd* child = pages()->GetDlgItem(0xE800);
    return child == nullptr ? nullptr
                            : dynamic_cast<CDovoOutlookBarToolBar*>(CWnd::FromHandlePermanent(child->GetSafeHwnd()));
  }
  // The toolbar button standing for a page; null when there is none.
  CDovoToolbarButton* ButtonOf(int page) {
    // m_mapTabButtons goes from button index to page, so finding a page's button is a search by
    // value; an index missing from the map is passed over.
    for (int i = 0; i < toolbar()->GetCount(); i++) {
      int tab = -1;
      if (toolbar()->m_mapTabButtons.Lookup(i, tab) && tab == page) return toolbar()->GetButton(i);
    }
    return nullptr;
  }

  static constexpr const wchar_t* kNames[] = {L"Mail", L"Calendar", L"Contacts", L"Tasks", L"Notes"};
};

TEST_F(OutlookBarToolBarTest, WithNoLargeButtonEveryPageHasASmallOneNamedAfterItRightAlignedInTurnLeftwards) {
  EXPECT_EQ(pages()->m_nVisiblePageButtons, 0);
  EXPECT_FALSE(pages()->CanShowFewerPageButtons());
  CRect client;
  toolbar()->GetClientRect(client);
  const CCustomizeButton* chevron = toolbar()->GetCustomizeButton();
  ASSERT_NE(chevron, nullptr);
  EXPECT_EQ(chevron->m_rect.right, client.right + 2) << "the chevron at the right end";
  // The overlap of 2 carries on from the chevron: with the chevron's left edge at 100, page 0 ends
  // at 102 and, being 26 wide, starts at 76, so page 1 ends at 78.
  int right = chevron->m_rect.left + 2;
  for (int page = 0; page < 5; page++) {
    const CDovoToolbarButton* button = ButtonOf(page);
    ASSERT_NE(button, nullptr) << page;
    EXPECT_EQ(button->m_nID, CDovoOutlookWnd::kFirstToolbarButton + page) << page;
    EXPECT_EQ(button->m_strText, kNames[page]);
    EXPECT_EQ(button->m_rect.right, right) << "each page left of the one before, overlapping by 2: " << page;
    EXPECT_EQ(button->m_rect.Width(), 26) << "16-pixel images and a margin of 10";
    right = button->m_rect.left + 2;
    CString tip;
    EXPECT_TRUE(toolbar()->OnUserToolTip(const_cast<CDovoToolbarButton*>(button), tip));
    EXPECT_EQ(tip, kNames[page]);
  }
  EXPECT_TRUE(chevron->m_lstInvisibleButtons.IsEmpty());

  // The added large button goes to the first page in order, and a page has either a large button
  // or a small one, not both.
  pages()->ShowMorePageButtons();
  EXPECT_EQ(ButtonOf(0), nullptr) << "the first page took a large button again";
  EXPECT_NE(ButtonOf(4), nullptr);
}

TEST_F(OutlookBarToolBarTest, AToolbarOneButtonWideKeepsTheLastPageAndHandsTheOthersToTheChevron) {
  const CCustomizeButton* chevron = toolbar()->GetCustomizeButton();
  ASSERT_NE(chevron, nullptr);
  // Room for the chevron and one button of 26 less the 2-pixel overlap.
  const int width = chevron->m_rect.Width() + 26 - 2;
  CRect rect;
  toolbar()->GetWindowRect(rect);
  toolbar()->SetWindowPos(nullptr, 0, 0, width, rect.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Places the buttons anew for the smaller width. Page 4 keeps a button though it is the one
  // farthest from the chevron in a wide toolbar, and pages 0 to 3 are hidden and listed in page
  // order.
  toolbar()->AdjustLocations();
  ASSERT_EQ(chevron->m_lstInvisibleButtons.GetCount(), 4);
  POSITION position = chevron->m_lstInvisibleButtons.GetHeadPosition();
  for (int page = 0; page < 4; page++) {
    const CDovoToolbarButton* hidden = chevron->m_lstInvisibleButtons.GetNext(position);
    EXPECT_EQ(hidden, ButtonOf(page)) << page;
    EXPECT_TRUE(hidden->m_rect.IsRectEmpty()) << page;
  }
  EXPECT_FALSE(ButtonOf(4)->m_rect.IsRectEmpty());
  EXPECT_EQ(ButtonOf(4)->m_rect.right, chevron->m_rect.left + 2);
}

TEST_F(OutlookBarToolBarTest, ASmallButtonActivatesItsPageAndShowsCheckedWhileItIsActive) {
  ASSERT_EQ(pages()->GetActiveTab(), 0);
  EXPECT_TRUE(toolbar()->OnSendCommand(ButtonOf(3)));
  EXPECT_EQ(pages()->GetActiveTab(), 3);
  // The check marks are read after a command update, which an idle loop would send in a running
  // program.
  toolbar()->OnUpdateCmdUI(nullptr, FALSE);
  for (int page = 0; page < 5; page++) {
    const UINT style = ButtonOf(page)->m_nStyle;
    EXPECT_NE(style & TBBS_CHECKBOX, 0u) << page;
    EXPECT_EQ((style & TBBS_CHECKED) != 0, page == 3) << page;
  }
  EXPECT_FALSE(toolbar()->OnSendCommand(toolbar()->GetCustomizeButton())) << "not a page: the command goes on";
}

TEST_F(OutlookBarToolBarTest, CustomizingTheToolbarsDisablesItAndItKeepsNoState) {
  // The same call works both ways: TRUE disables the toolbar for the time of customizing and FALSE
  // enables it again.
  toolbar()->ResetAllButtonStates(TRUE);
  EXPECT_FALSE(toolbar()->IsWindowEnabled());
  toolbar()->ResetAllButtonStates(FALSE);
  EXPECT_TRUE(toolbar()->IsWindowEnabled());
  EXPECT_FALSE(toolbar()->AllowShowOnList());
  EXPECT_FALSE(toolbar()->IsTabbed());
}

TEST_F(OutlookBarToolBarTest, TheToolbarIsAsHighAsItsImagesAndAMarginAndOnlyInANavigationPane) {
  // The height is the image plus 12 and the button width the image plus 10: 24 gives 36 and 34. An
  // image of 0 sets nothing, and the expected 28 and 26 are those of 16-pixel images. That case
  // comes first, since the other one changes the size for good.
  const struct {
    int image;
    int height;
    int buttonWidth;
  } cases[] = {{0, 28, 26}, {24, 36, 34}};
  for (const auto& c : cases) {
    if (c.image > 0) {
      ASSERT_TRUE(pages()->m_imagesToolbar.Create(c.image, c.image, ILC_COLOR32 | ILC_MASK, 0, 1));
      pages()->m_sizeToolbarImage = CSize(c.image, c.image);
    }
    pages()->RecalcLayout();
    CRect rect;
    toolbar()->GetWindowRect(rect);
    EXPECT_EQ(rect.Height(), c.height) << c.image;
    EXPECT_EQ(ButtonOf(4)->m_rect.Width(), c.buttonWidth) << "image and a margin of 10: " << c.image;
    CRect client;
    pages()->GetClientRect(client);
    pages()->ScreenToClient(rect);
    EXPECT_EQ(rect.bottom, client.bottom - 1) << "along the bottom, inside the border: " << c.image;
  }
  m_bar.m_bNavigationPaneMode = FALSE;
  pages()->RecalcLayout();
  EXPECT_FALSE(toolbar()->IsWindowVisible());
}

TEST_F(OutlookBarToolBarTest, TheChevronMenuOffersThePageButtonCommandsButNotWhileTheToolbarsAreCustomized) {
  auto* chevron = dynamic_cast<CDovoOutlookCustomizeButton*>(toolbar()->GetCustomizeButton());
  ASSERT_NE(chevron, nullptr);
  const struct {
    UINT command;
    const wchar_t* text;
  } items[] = {
      {CDovoOutlookWnd::kShowMoreButtons, L"Show More Buttons"},
      {CDovoOutlookWnd::kShowFewerButtons, L"Show Fewer Buttons"},
      {CDovoOutlookWnd::kShowOptions, L"Navigation Pane Options..."},
  };
  std::unique_ptr<CDovoPopupMenu> menu(chevron->CreatePopupMenu());
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->GetMenuItemCount(), static_cast<int>(std::size(items)));
  for (int i = 0; i < menu->GetMenuItemCount(); i++) {
    EXPECT_EQ(menu->GetMenuItem(i)->m_nID, items[i].command) << i;
    EXPECT_EQ(menu->GetMenuItem(i)->m_strText, items[i].text) << i;
  }
  menu.reset();

  // The flag is static and outlives the test, so it is put back at once. The check in between is
  // an EXPECT, which lets the reset run even when it fails.
  CDovoToolBar::m_bCustomizeMode = TRUE;
  EXPECT_EQ(chevron->CreatePopupMenu(), nullptr);
  CDovoToolBar::m_bCustomizeMode = FALSE;
}

TEST_F(OutlookBarToolBarTest, TheChevronMenuListsThePagesThatDidNotFitBeforeThePageButtonCommands) {
  auto* chevron = dynamic_cast<CDovoOutlookCustomizeButton*>(toolbar()->GetCustomizeButton());
  ASSERT_NE(chevron, nullptr);
  // Room for the chevron and the last page only.
  CRect rect;
  toolbar()->GetWindowRect(rect);
  toolbar()->SetWindowPos(nullptr, 0, 0, chevron->m_rect.Width() + 26 - 2, rect.Height(),
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  toolbar()->AdjustLocations();
  ASSERT_EQ(chevron->m_lstInvisibleButtons.GetCount(), 4);

  std::unique_ptr<CDovoPopupMenu> menu(chevron->CreatePopupMenu());
  ASSERT_NE(menu, nullptr);
  // Four hidden pages in page order, a separator with command 0 and no text, and the three
  // commands: eight items. Page 4 still has its button and so is not listed.
  const struct {
    UINT command;
    const wchar_t* text;
  } items[] = {
      {CDovoOutlookWnd::kFirstToolbarButton + 0, L"Mail"},
      {CDovoOutlookWnd::kFirstToolbarButton + 1, L"Calendar"},
      {CDovoOutlookWnd::kFirstToolbarButton + 2, L"Contacts"},
      {CDovoOutlookWnd::kFirstToolbarButton + 3, L"Tasks"},
      {0, L""},
      {CDovoOutlookWnd::kShowMoreButtons, L"Show More Buttons"},
      {CDovoOutlookWnd::kShowFewerButtons, L"Show Fewer Buttons"},
      {CDovoOutlookWnd::kShowOptions, L"Navigation Pane Options..."},
  };
  ASSERT_EQ(menu->GetMenuItemCount(), static_cast<int>(std::size(items)));
  for (int i = 0; i < menu->GetMenuItemCount(); i++) {
    EXPECT_EQ(menu->GetMenuItem(i)->m_nID, items[i].command) << i;
    EXPECT_EQ(menu->GetMenuItem(i)->m_strText, items[i].text) << i;
  }
}

// Five squares of plain colours, one per page.
void FillToolbarImages(CImageList& images) {
  const COLORREF colours[] = {RGB(200, 40, 40), RGB(40, 160, 40), RGB(40, 80, 200), RGB(220, 160, 0),
                              RGB(140, 40, 160)};
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 5));
  CWindowDC screen(nullptr);
  for (COLORREF colour : colours) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 16, 16));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap* old = dc.SelectObject(&bitmap);
    // Magenta is the mask colour given to Add, so the outer two pixels turn transparent and a 12
    // by 12 square stays in the middle.
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 255));
    dc.FillSolidRect(2, 2, 12, 12, colour);
    // A bitmap still selected into a DC must not be handed to an image list, so the old one goes
    // back first.
    dc.SelectObject(old);
    images.Add(&bitmap, RGB(255, 0, 255));
  }
}

TEST_F(OutlookBarToolBarTest, AShotShowsThePagesAlongTheBottomInTheirImagesBesideTheChevron) {
  FillToolbarImages(pages()->m_imagesToolbar);
  pages()->m_sizeToolbarImage = CSize(16, 16);
  for (int i = 0; i < 5; i++) ASSERT_TRUE(pages()->SetTabIcon(i, i));
  // Page 0 takes a large button, which leaves pages 1 to 4 on the toolbar.
  pages()->ShowMorePageButtons();
  ASSERT_TRUE(pages()->SetActiveTab(2));
  toolbar()->OnUpdateCmdUI(nullptr, FALSE);
  pages()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas canvas = wintest::captureWindow(pages()->GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR "/outlook-wnd-toolbar.png")));
  CRect bar;
  toolbar()->GetWindowRect(bar);
  pages()->ScreenToClient(bar);
  // Button rectangles count from the toolbar's own corner, so the toolbar's place in the pages
  // window is added to get a point on the canvas. The centre falls inside the 12 by 12 square,
  // clear of its transparent rim.
  const CRect last = ButtonOf(4)->m_rect + bar.TopLeft();
  EXPECT_EQ(canvas.pixel(last.CenterPoint().x, last.CenterPoint().y), RGB(140, 40, 160)) << "the last page's image";
}

}  // namespace
