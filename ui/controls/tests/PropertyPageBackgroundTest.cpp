/*
 * Checks who paints the background of a property page, case by case from a table. Each case
 * creates a fresh sheet with one page, has the page erase itself onto a canvas in memory, and then
 * looks at two traces: how often the look was asked for OnFillDialog, and the colour of the
 * canvas's last pixel. The look's record is cleared between creation and the erase, so fills made
 * while the sheet was being created do not count.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/PropertySheetResourceIds.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace dialogtest {
namespace {

using PropertyPageBackgroundTest = DialogTest;

// Who fills the page: white by the page itself, the look, or the platform.
enum class Fill { white, look, platform };

struct BackgroundCase {
  const char* name;
  CDovoPropertySheet::PropSheetLook look;
  bool styled;
  BOOL highContrast;
  Fill fill;
};

const BackgroundCase kCases[] = {
    {"unstyled page under the glass header", CDovoPropertySheet::PropSheetLook_WizardOnGlass, false, FALSE,
     Fill::white},
    {"unstyled page under the glass header, high contrast", CDovoPropertySheet::PropSheetLook_WizardOnGlass, false,
     TRUE, Fill::look},
    {"styled page of a tabbed sheet", CDovoPropertySheet::PropSheetLook_Tabs, true, FALSE, Fill::look},
    {"unstyled page of a tabbed sheet", CDovoPropertySheet::PropSheetLook_Tabs, false, FALSE, Fill::platform},
};

TEST_F(PropertyPageBackgroundTest, PageIsFilledByWhoeverItsSheetAndStyleCallFor) {
  for (const BackgroundCase& test : kCases) {
    SCOPED_TRACE(test.name);
    dovoGlobalData.m_highContrastBlack = test.highContrast;
    CDovoPropertySheet sheet(_T("Sheet"));
    sheet.SetLook(test.look);
    sheet.EnableVisualManagerStyle(test.styled);
    CDovoPropertyPage page(IDD_SHEET_PAGE_NAME);
    sheet.AddPage(&page);
    ASSERT_TRUE(sheet.Create());
    m_look.clear();

    CRect client;
    page.GetClientRect(client);
    const wintest::MemoryCanvas canvas = wintest::renderDrawing(
        client.Size(), [&](HDC dc) { page.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)); });
    EXPECT_EQ(m_look.count("OnFillDialog"), test.fill == Fill::look ? 1 : 0);
    // The platform's own fill may be white or not, as its theme has it.
    if (test.fill != Fill::platform) {
      // Right and bottom lie just outside the client area, so the last pixel is one less each way:
      // (199, 99) for a client of 200 by 100.
      const bool white = canvas.pixel(client.right - 1, client.bottom - 1) == RGB(255, 255, 255);
      EXPECT_EQ(white, test.fill == Fill::white);
    }
    // The page is declared after the sheet and so dies first; the window goes while both still
    // exist.
    sheet.DestroyWindow();
  }
}

}  // namespace
}  // namespace dialogtest
