/*
 * Creates a modeless property sheet with two pages, once with stacked tabs and once without, and
 * checks that OnInitDialog runs a single time, that the tab control exists by then, and that its
 * multiline style follows the request.
 */
#include <afxdlgs.h>
#include <afxres.h>
#include <gtest/gtest.h>

#include "platform/mfc/tests/DialogResourceIds.h"

namespace {

class CountingSheet : public CPropertySheet {
 public:
  CountingSheet() : CPropertySheet(_T("Options")) {}
  int m_nInits = 0;
  bool m_bTabsThereAtInit = false;

  BOOL OnInitDialog() override {
    ++m_nInits;
    const BOOL bResult = CPropertySheet::OnInitDialog();
    // Read after the base class has run, so the flag records what a derived sheet finds at this
    // point.
    m_bTabsThereAtInit = GetTabControl() != nullptr;
    return bResult;
  }
};

TEST(SheetInitialisation, RunsOnceAndShapesTheTabsAsAsked) {
  const struct {
    BOOL stacked;
    bool multiline;
  } cases[] = {
      {TRUE, true},
      {FALSE, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stacked);
    CPropertyPage first(IDD_TEST_PAGE_ONE);
    CPropertyPage second(IDD_TEST_PAGE_TWO);
    CountingSheet sheet;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    // Has to precede Create, since the tab style is settled while the sheet initialises.
    sheet.EnableStackedTabs(c.stacked);
    EXPECT_EQ(sheet.GetTabControl(), nullptr);
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU));
    // Visiting both pages makes the sheet create the second one too, which must not initialise the
    // sheet again.
    sheet.SetActivePage(1);
    sheet.SetActivePage(0);
    EXPECT_EQ(sheet.m_nInits, 1);
    EXPECT_TRUE(sheet.m_bTabsThereAtInit);

    CTabCtrl* tabs = sheet.GetTabControl();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetDlgCtrlID(), AFX_IDC_TAB_CONTROL);
    EXPECT_EQ((tabs->GetStyle() & TCS_MULTILINE) != 0, c.multiline);
    sheet.DestroyWindow();
  }
}

}  // namespace
