/*
 * Checks a property sheet embedded as a child window: its tab control fills it, its pages follow a
 * resize or a tab switch, and the Tab key can reach their controls. The fixture builds a parent
 * with a button and a sheet of two pages, which are added before the sheet's window is created.
 * Sheets are made with new and go with the parent's window, so nothing here deletes them, while
 * the pages belong to the tests and must outlive that window.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/pickers/CDovoColorPage1.h"
#include "ui/pickers/CDovoColorPage2.h"
#include "ui/pickers/CDovoPropertySheetCtrl.h"

namespace {

constexpr UINT kButtonId = 100;

// A window holding a button and, after it, a sheet of two pages.
class PropertySheetCtrlTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(WS_EX_CONTROLPARENT, AfxRegisterWndClass(0), L"Parent", WS_POPUP | WS_VISIBLE,
                                  CRect(0, 0, 500, 450), nullptr, 0));
    ASSERT_TRUE(
        m_button.Create(L"Before", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 80, 25), &m_parent, kButtonId));
    // Created after the button, the sheet follows it in the parent's tab order, which the Tab test
    // relies on.
    m_sheet = new CDovoPropertySheetCtrl(L"", &m_parent, 0);
    m_sheet->AddPage(&m_first);
    m_sheet->AddPage(&m_second);
    ASSERT_TRUE(m_sheet->Create(&m_parent, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0));
    m_sheet->SetWindowPos(nullptr, 10, 40, 300, 320, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  void TearDown() override {
    // The sheet goes with its parent's window and deletes itself.
    m_parent.DestroyWindow();
    // Drops the temporary window objects that lookups such as GetDlgItem may have made.
    AfxDeleteTempMaps();
  }
  // The page in the tab control's client coordinates, and the sheet's client.
  void ExpectFitted(CPropertyPage& page) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(page.GetSafeHwnd(), nullptr);
    CRect client;
    m_sheet->GetClientRect(client);
    CRect rect;
    page.GetWindowRect(rect);
    m_sheet->GetTabControl()->ScreenToClient(rect);
    EXPECT_EQ(rect.Width(), client.Width());
    // Comparing a tab control coordinate with the sheet's height works because the tab control
    // covers the whole sheet.
    EXPECT_EQ(rect.bottom, client.Height());
    EXPECT_GT(rect.top, 0) << "below the tabs";
  }

  CWnd m_parent;
  CButton m_button;
  CDovoPropertySheetCtrl* m_sheet = nullptr;  // deletes itself
  // TearDown destroys the windows before these pages are destroyed with the fixture.
  CDovoPropertyPage m_first{CDovoColorPage1::IDD};
  CDovoPropertyPage m_second{CDovoColorPage2::IDD};
};

TEST_F(PropertySheetCtrlTest, AResizeStretchesEveryPageToTheClientAndKeepsItsPlace) {
  ExpectFitted(m_first);
  CRect before;
  m_first.GetWindowRect(before);
  m_sheet->GetTabControl()->ScreenToClient(before);
  m_sheet->SetWindowPos(nullptr, 10, 40, 360, 380, SWP_NOZORDER | SWP_NOACTIVATE);
  ExpectFitted(m_first);
  CRect after;
  m_first.GetWindowRect(after);
  m_sheet->GetTabControl()->ScreenToClient(after);
  EXPECT_EQ(after.TopLeft(), before.TopLeft());
  CRect tabs;
  m_sheet->GetTabControl()->GetWindowRect(tabs);
  EXPECT_EQ(tabs.Size(), CSize(360, 380)) << "the tab control fills the sheet";
  for (const int id : {IDOK, IDCANCEL, static_cast<int>(ID_APPLY_NOW)}) {
    // Either the button was not made or it stays hidden; both pass.
    CWnd* button = m_sheet->GetDlgItem(id);
    EXPECT_TRUE(button == nullptr || !button->IsWindowVisible()) << "no button " << id << " of the sheet's own";
  }
}

TEST_F(PropertySheetCtrlTest, ATabSwitchFitsTheNewPage) {
  m_sheet->SetWindowPos(nullptr, 10, 40, 340, 360, SWP_NOZORDER | SWP_NOACTIVATE);
  CTabCtrl* tabs = m_sheet->GetTabControl();
  tabs->SetCurSel(1);
  // SetCurSel changes the tab without sending TCN_SELCHANGE, so the notification a click would
  // cause is sent by hand to make the sheet change its page.
  NMHDR change = {tabs->GetSafeHwnd(), static_cast<UINT_PTR>(tabs->GetDlgCtrlID()), static_cast<UINT>(TCN_SELCHANGE)};
  m_sheet->SendMessage(WM_NOTIFY, change.idFrom, reinterpret_cast<LPARAM>(&change));
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_sheet->GetActiveIndex(), 1);
  ExpectFitted(m_second);
}

TEST_F(PropertySheetCtrlTest, TabFromTheParentEntersTheActivePage) {
  // GetNextDlgTabItem goes into a child window only when it has this style; without it the
  // controls on the sheet's page would be skipped.
  EXPECT_NE(m_sheet->GetExStyle() & WS_EX_CONTROLPARENT, 0u);
  HWND next = ::GetNextDlgTabItem(m_parent.GetSafeHwnd(), m_button.GetSafeHwnd(), FALSE);
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(::IsChild(m_first.GetSafeHwnd(), next)) << "a control of the active page";
}

// A page that counts the times it is left and entered.
class CountedPage : public CDovoPropertyPage {
 public:
  CountedPage() : CDovoPropertyPage(CDovoColorPage1::IDD) {}
  BOOL OnKillActive() override {
    ++m_changes;
    return CDovoPropertyPage::OnKillActive();
  }
  BOOL OnSetActive() override {
    ++m_changes;
    return CDovoPropertyPage::OnSetActive();
  }
  // Both hooks add to one count, so leaving the page and coming back adds 2.
  int m_changes = 0;
};

// The library's tab window of look 3 follows the control's size as the
// system's tabs do, with no room kept for scroll buttons; a resize moves the
// active page without leaving it, which would check its fields each time.
TEST(PropertySheetCtrlTabWindowTest, TheLibraryTabWindowFillsTheControlAndItsPageFollowsAResize) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(WS_EX_CONTROLPARENT, AfxRegisterWndClass(0), L"Parent", WS_POPUP | WS_VISIBLE,
                              CRect(0, 0, 500, 450), nullptr, 0));
  CountedPage first;
  CDovoPropertyPage second{CDovoColorPage2::IDD};
  auto* sheet = new CDovoPropertySheetCtrl(L"", &parent, 0);
  sheet->SetLook(CDovoPropertySheet::PropSheetLook_OneNoteTabs);
  sheet->AddPage(&first);
  sheet->AddPage(&second);
  ASSERT_TRUE(sheet->Create(&parent, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0));
  ASSERT_NE(sheet->m_wndTab.GetSafeHwnd(), nullptr);
  // Creating the sheet may enter the first page, so the count starts after it.
  first.m_changes = 0;
  // Grows and then shrinks below the first size, so both directions are covered.
  for (const CSize size : {CSize(300, 320), CSize(380, 400), CSize(260, 300)}) {
    SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
    sheet->SetWindowPos(nullptr, 10, 40, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    wintest::pumpPendingMessages();
    CRect client;
    sheet->GetClientRect(client);
    CRect tabs;
    sheet->m_wndTab.GetWindowRect(tabs);
    sheet->ScreenToClient(tabs);
    EXPECT_EQ(tabs, client);
    // Activated again, the page fills the tab window's window area.
    CRect page;
    sheet->GetActivePage()->GetWindowRect(page);
    sheet->m_wndTab.ScreenToClient(page);
    CRect area;
    sheet->m_wndTab.GetWndArea(area);
    EXPECT_EQ(page, area);
    EXPECT_GT(area.Width(), client.Width() - 10);
    EXPECT_GT(area.Height(), client.Height() - 40);
    EXPECT_EQ(sheet->m_wndTab.GetButtonsAreaWidth(), 0) << "no scroll buttons beside the tabs";
    EXPECT_EQ(first.m_changes, 0) << "the page was left or entered";
  }
  // Closed before the two pages go out of scope: as later locals they are destroyed before the
  // parent is.
  parent.DestroyWindow();
  AfxDeleteTempMaps();
}

TEST(PropertySheetCtrlLifeTest, ASheetMadeByCreateDeletesItselfWithItsWindow) {
  // Static because a member of a local class cannot use the function's automatic variables.
  static int deleted = 0;
  class CountedSheet : public CDovoPropertySheetCtrl {
   public:
    CountedSheet() : CDovoPropertySheetCtrl(L"") {}
    ~CountedSheet() override { ++deleted; }
  };
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"Parent", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
  CDovoPropertyPage page(CDovoColorPage1::IDD);
  auto* sheet = new CountedSheet;
  sheet->AddPage(&page);
  ASSERT_TRUE(sheet->Create(&parent, WS_CHILD | WS_VISIBLE, 0));
  parent.DestroyWindow();
  // The test has no delete of its own, so the one count comes from the sheet.
  EXPECT_EQ(deleted, 1);
}

}  // namespace
