/*
 * Checks how a property sheet styles its pages, reports their activation, keeps its size and
 * follows its look. Most tests build a sheet and its pages on the stack, add the pages, create
 * real windows, switch pages and read back the control objects, the sizes or the sheet's own
 * fields. Pages are declared after their sheet and so die before it, which is why a modeless
 * window is destroyed before the scope ends. The last test creates no window and works through the
 * shared display values in dovoGlobalData instead.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/PropertySheetResourceIds.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace dialogtest {
namespace {

using PropertySheetTest = DialogTest;

// The type of the object behind a control of a page; void when the control
// has no permanent object (it was not re-skinned).
std::type_index ControlType(const CWnd& page, UINT id) {
  // The permanent map is searched because CWnd::FromHandle would make a temporary object for a
  // plain control and hide the difference. A missing control, or a page without a window, also
  // ends up as void.
  CWnd* control = CWnd::FromHandlePermanent(::GetDlgItem(page.GetSafeHwnd(), id));
  if (control == nullptr) return typeid(void);
  return typeid(*control);
}

// Notes every page the sheet hears of as it becomes active.
class ReportingSheet : public CDovoPropertySheet {
 public:
  using CDovoPropertySheet::CDovoPropertySheet;
  void OnActivatePage(CPropertyPage* pPage) override {
    m_activated.push_back(pPage);
    CDovoPropertySheet::OnActivatePage(pPage);
  }
  std::vector<CPropertyPage*> m_activated;
};

// Two pages of the test templates, styled or not, and when they are added
// relative to the sheet's styling.
struct TwoPages {
  CDovoPropertyPage name{IDD_SHEET_PAGE_NAME};
  CDovoPropertyPage options{IDD_SHEET_PAGE_OPTIONS};

  // The sheet's own AddPage, which hides the platform's.
  template <class Sheet>
  void AddTo(Sheet& sheet) {
    // The order fixes the indexes the tests use: name is page 0, options page 1. AddPage is not
    // virtual, so the template parameter decides which class's version runs.
    sheet.AddPage(&name);
    sheet.AddPage(&options);
  }
};

TEST_F(PropertySheetTest, StyledSheetReskinsTheControlsOfEveryPageItShows) {
  struct Case {
    const char* name;
    bool styled;
    bool styleBeforePages;
    std::type_index edit;
    std::type_index check;
  };
  const Case cases[] = {
      {"styled, then pages", true, true, typeid(CDovoEdit), typeid(CDovoButton)},
      {"pages, then styled", true, false, typeid(CDovoEdit), typeid(CDovoButton)},
      {"unstyled", false, true, typeid(void), typeid(void)},
  };
  for (const Case& test : cases) {
    CDovoPropertySheet sheet(_T("Sheet"));
    TwoPages pages;
    // Styling has to reach pages added later as well as pages already in the sheet, hence the two
    // orders.
    if (test.styled && test.styleBeforePages) sheet.EnableVisualManagerStyle();
    pages.AddTo(sheet);
    if (test.styled && !test.styleBeforePages) sheet.EnableVisualManagerStyle();
    ASSERT_TRUE(sheet.Create()) << test.name;
    // The first page gets its window in Create, the second when it is first activated, so each is
    // checked once its controls exist.
    EXPECT_EQ(ControlType(pages.name, IDC_SHEET_NAME_EDIT), test.edit) << test.name;
    ASSERT_TRUE(sheet.SetActivePage(1)) << test.name;
    EXPECT_EQ(ControlType(pages.options, IDC_SHEET_OPTIONS_CHECK), test.check) << test.name;
    EXPECT_EQ(pages.options.IsVisualManagerStyle(), test.styled ? TRUE : FALSE) << test.name;
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetTest, EveryPageActivationReachesTheSheet) {
  ReportingSheet sheet(_T("Sheet"));
  TwoPages pages;
  pages.AddTo(sheet);
  ASSERT_TRUE(sheet.Create());
  ASSERT_TRUE(sheet.SetActivePage(1));
  ASSERT_TRUE(sheet.SetActivePage(0));
  // Create activates page 0 by itself, so two SetActivePage calls give three entries.
  const std::vector<CPropertyPage*> expected = {&pages.name, &pages.options, &pages.name};
  EXPECT_EQ(sheet.m_activated, expected);
  sheet.DestroyWindow();
}

TEST_F(PropertySheetTest, ModalWizardRunsPageByPageWithStyledPages) {
  ReportingSheet sheet;
  sheet.SetLook(CDovoPropertySheet::PropSheetLook_Wizard);
  sheet.EnableVisualManagerStyle();
  TwoPages pages;
  pages.AddTo(sheet);
  std::type_index checkWhileShown = typeid(void);
  wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND modal) {
    ::SendMessage(modal, PSM_PRESSBUTTON, PSBTN_NEXT, 0);
    // Read inside the callback because the page's window, and the control object with it, is gone
    // once DoModal returns.
    checkWhileShown = ControlType(pages.options, IDC_SHEET_OPTIONS_CHECK);
    ::SendMessage(modal, PSM_PRESSBUTTON, PSBTN_BACK, 0);
    ::SendMessage(modal, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_TRUE(driver.ran());
  EXPECT_EQ(checkWhileShown, std::type_index(typeid(CDovoButton)));
  // The styled wizard activates its first page again once it has made room for the wizard line.
  const std::vector<CPropertyPage*> expected = {&pages.name, &pages.name, &pages.options, &pages.name};
  EXPECT_EQ(sheet.m_activated, expected);
}

// Sets up both sheets in each pass but gives a window to the one under test. The page is styled
// directly and the sheet is not, which separates what the page does for itself from what it takes
// from the sheet.
TEST_F(PropertySheetTest, PageStylesItselfInAnySheetButTakesHeaderAndLayoutFromALibrarySheetOnly) {
  struct Case {
    const char* name;
    bool librarySheet;
    BOOL sheetSteps;
  };
  const Case cases[] = {{"platform wizard", false, FALSE}, {"library glass wizard", true, TRUE}};
  for (const Case& test : cases) {
    CPropertySheet platformSheet(_T("Platform"));
    platformSheet.SetWizardMode();
    CDovoPropertySheet librarySheet(_T("Library"));
    librarySheet.SetLook(CDovoPropertySheet::PropSheetLook_WizardOnGlass);
    librarySheet.m_Impl.EnableLayout(TRUE, RUNTIME_CLASS(CDovoStaticLayout));
    // Through this reference AddPage is the platform's for both sheets, so the library sheet's own
    // AddPage plays no part in the result.
    CPropertySheet& sheet = test.librarySheet ? librarySheet : platformSheet;
    TwoPages pages;
    pages.name.EnableVisualManagerStyle();
    sheet.AddPage(&pages.name);
    ASSERT_TRUE(sheet.Create()) << test.name;
    EXPECT_EQ(ControlType(pages.name, IDC_SHEET_NAME_EDIT), std::type_index(typeid(CDovoEdit))) << test.name;
    EXPECT_EQ(pages.name.m_underHeader, test.sheetSteps) << test.name;
    EXPECT_EQ(pages.name.m_Impl.m_bIsWhiteBackground, test.sheetSteps) << test.name;
    const CDovoControlsLayout* layout = pages.name.m_Impl.m_pLayout;
    // No layout and a layout of another class both count as false, so the platform case does not
    // depend on which of them applies.
    EXPECT_EQ(layout != nullptr && layout->IsKindOf(RUNTIME_CLASS(CDovoStaticLayout)), test.sheetSteps != FALSE)
        << test.name;
    sheet.DestroyWindow();
  }
}

// A control of a page that counts the look changes it is told of.
class LookChangeListener : public CWnd {
 public:
  int m_heard = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_CHANGEVISUALMANAGER) m_heard++;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(PropertySheetTest, LookChangeReachesTheControlsOfStyledPagesOnly) {
  struct Case {
    const char* name;
    bool styled;
    int heard;
  };
  const Case cases[] = {{"styled", true, 1}, {"unstyled", false, 0}};
  for (const Case& test : cases) {
    CDovoPropertySheet sheet(_T("Sheet"));
    TwoPages pages;
    if (test.styled) sheet.EnableVisualManagerStyle();
    pages.AddTo(sheet);
    ASSERT_TRUE(sheet.Create()) << test.name;
    LookChangeListener listener;
    // The first page is the one that has a window by now, so the probe comes from it. Destroying
    // the sheet destroys the probe too and detaches the listener before it goes out of scope.
    ASSERT_TRUE(listener.SubclassDlgItem(IDC_SHEET_NAME_PROBE, &pages.name)) << test.name;
    sheet.SendMessage(DOVO_WM_CHANGEVISUALMANAGER);
    EXPECT_EQ(listener.m_heard, test.heard) << test.name;
    sheet.DestroyWindow();
  }
}

CSize WindowSize(HWND window) {
  RECT rect;
  ::GetWindowRect(window, &rect);
  return CSize(rect.right - rect.left, rect.bottom - rect.top);
}

// Measures a platform sheet with the same two pages and holds the library sheet to that size,
// unstyled and then styled. Comparing avoids fixed pixel counts, which would vary with font and
// theme.
TEST_F(PropertySheetTest, ChildSheetKeepsTheSizeThePlatformGivesIt) {
  wintest::TestWindow host(SIZE{600, 400});
  CWnd* parent = CWnd::FromHandle(host.handle());
  CPropertySheet platformSheet(_T("Platform"));
  TwoPages platformPages;
  platformPages.AddTo(platformSheet);
  ASSERT_TRUE(platformSheet.Create(parent, WS_CHILD | WS_VISIBLE));
  const CSize platformSize = WindowSize(platformSheet.GetSafeHwnd());
  platformSheet.DestroyWindow();
  for (const bool styled : {false, true}) {
    CDovoPropertySheet sheet(_T("Library"));
    if (styled) sheet.EnableVisualManagerStyle();
    TwoPages pages;
    pages.AddTo(sheet);
    ASSERT_TRUE(sheet.Create(parent, WS_CHILD | WS_VISIBLE)) << styled;
    EXPECT_EQ(WindowSize(sheet.GetSafeHwnd()), platformSize) << "styled " << styled;
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetTest, LookDecidesTheWizardFlagAndTheGlassHeader) {
  struct Case {
    const char* name;
    CDovoPropertySheet::PropSheetLook look;
    double dpiScale;
    int bitsPerPixel;
    BOOL highContrast;
    bool wizard;
    // Expected edge of the square back glyph. With 0 the size check is skipped and ID_WIZBACK must
    // be missing from the list of controls that are not subclassed.
    int glyph;
    int header;
    BOOL headerInCaption;
  };
  // In the glass rows the header is one and a half times the glyph, rounded down: 25 gives 37 and
  // 32 gives 48. Scale 1.25 gives the larger pair at 32 bits, while the 8-bit and high contrast
  // rows expect the 96 dpi sizes despite the same scale.
  const Case cases[] = {
      {"tabs", CDovoPropertySheet::PropSheetLook_Tabs, 1.25, 32, FALSE, false, 0, 0, FALSE},
      {"list", CDovoPropertySheet::PropSheetLook_List, 1.25, 32, FALSE, false, 0, 0, FALSE},
      {"wizard", CDovoPropertySheet::PropSheetLook_Wizard, 1.25, 32, FALSE, true, 0, 0, FALSE},
      {"glass at 96 dpi", CDovoPropertySheet::PropSheetLook_WizardOnGlass, 1.0, 32, FALSE, true, 25, 37, TRUE},
      {"glass at 120 dpi", CDovoPropertySheet::PropSheetLook_WizardOnGlass, 1.25, 32, FALSE, true, 32, 48, TRUE},
      {"glass, 8 bits", CDovoPropertySheet::PropSheetLook_WizardOnGlass, 1.25, 8, FALSE, true, 25, 37, TRUE},
      {"glass, high contrast", CDovoPropertySheet::PropSheetLook_WizardOnGlass, 1.25, 32, TRUE, true, 25, 37, TRUE},
  };
  // Shared by the whole process, so both are put back after the loop. The checks in between are
  // EXPECTs, which do not leave the test early and skip that step.
  const double savedScale = dovoGlobalData.m_dpiScale;
  const int savedBits = dovoGlobalData.m_bitsPerPixel;
  for (const Case& test : cases) {
    // The display values must be in place before SetLook, after which the flag, header height and
    // glyphs are already checked.
    dovoGlobalData.m_dpiScale = test.dpiScale;
    dovoGlobalData.m_bitsPerPixel = test.bitsPerPixel;
    dovoGlobalData.m_highContrastBlack = test.highContrast;
    CDovoPropertySheet sheet;
    sheet.SetLook(test.look);
    EXPECT_EQ((sheet.m_psh.dwFlags & PSH_WIZARD) != 0, test.wizard) << test.name;
    EXPECT_EQ(sheet.m_headerHeight, test.header) << test.name;
    EXPECT_EQ(sheet.m_headerInCaption, test.headerInCaption) << test.name;
    if (test.glyph != 0) {
      EXPECT_EQ(sheet.m_backGlyphs.GetImageSize(), CSize(test.glyph, test.glyph)) << test.name;
    }
    EXPECT_EQ(sheet.m_Impl.m_lstNonSubclassedItems.Find(ID_WIZBACK) != nullptr, test.glyph != 0) << test.name;
  }
  dovoGlobalData.m_dpiScale = savedScale;
  dovoGlobalData.m_bitsPerPixel = savedBits;
}

}  // namespace
}  // namespace dialogtest
