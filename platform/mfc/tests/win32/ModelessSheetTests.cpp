/*
 * Checks that a modeless property sheet takes the window styles passed to Create, belongs to its
 * frame without disabling it, and opens centred over it. Each test makes a visible frame, puts a
 * one-page sheet over it and reads the results back from the real windows. The sheet is destroyed
 * before the frame, because Windows destroys owned windows along with their owner.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include "platform/mfc/tests/DialogResourceIds.h"

namespace {

TEST(ModelessSheetTest, CreateTakesTheStylesItIsGiven) {
  // A style of -1 leaves the choice to Create, so those rows name just the bits the default must
  // contain. A zero mask passes for every window, which is how a row skips a check.
  const struct {
    const char* what;
    DWORD style;
    DWORD exStyle;
    DWORD styleWanted;
    DWORD styleUnwanted;
    DWORD exStyleWanted;
  } cases[] = {
      {"the system's style", static_cast<DWORD>(-1), 0, WS_CAPTION | WS_POPUP, WS_THICKFRAME, 0},
      {"a sizable tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW,
       WS_THICKFRAME | WS_CAPTION, 0, WS_EX_TOOLWINDOW},
      {"right to left", static_cast<DWORD>(-1), WS_EX_LAYOUTRTL, WS_CAPTION, 0, WS_EX_LAYOUTRTL},
  };
  CFrameWnd* owner = new CFrameWnd;  // deletes itself with its window
  ASSERT_TRUE(owner->Create(nullptr, _T("Owner"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200)));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPropertySheet sheet(_T("Customize"), owner);
    CPropertyPage page(IDD_TEST_PAGE_ONE);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create(owner, c.style, c.exStyle));
    EXPECT_EQ(sheet.GetStyle() & c.styleWanted, c.styleWanted);
    EXPECT_EQ(sheet.GetStyle() & c.styleUnwanted, 0u);
    EXPECT_EQ(sheet.GetExStyle() & c.exStyleWanted, c.exStyleWanted);
    EXPECT_EQ(::GetWindow(sheet.m_hWnd, GW_OWNER), owner->m_hWnd);
    // The sheet stays with its owner enabled: it is modeless.
    EXPECT_TRUE(owner->IsWindowEnabled());
    EXPECT_EQ(sheet.GetActivePage(), &page);
    sheet.DestroyWindow();
  }
  owner->DestroyWindow();
}

// A modeless sheet opens centred over its owner.
TEST(ModelessSheetTest, AModelessSheetOpensCentredOverItsOwner) {
  CFrameWnd* owner = new CFrameWnd;  // deletes itself with its window
  ASSERT_TRUE(owner->Create(nullptr, _T("Owner"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 80, 700, 560)));
  CPropertySheet sheet(_T("Customize"), owner);
  CPropertyPage page(IDD_TEST_PAGE_ONE);
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create(owner));
  CRect ownerRect;
  CRect sheetRect;
  owner->GetWindowRect(ownerRect);
  sheet.GetWindowRect(sheetRect);
  // The owner spans 100 to 700 and 80 to 560, so its centre is (400, 320). Halving an odd width or
  // height loses half a pixel, hence the tolerance of 1.
  EXPECT_NEAR(sheetRect.CenterPoint().x, ownerRect.CenterPoint().x, 1);
  EXPECT_NEAR(sheetRect.CenterPoint().y, ownerRect.CenterPoint().y, 1);
  sheet.DestroyWindow();

  owner->DestroyWindow();
}

}  // namespace
