/*
 * Checks the layout, buttons, header strip and page changes of wizard sheets. Many tests create a
 * platform or plain sheet beside the one under test, from the same page templates, and compare
 * rectangles, so expected values are differences of a few pixels rather than absolute positions.
 * The fixture pins the display values from which the header strip is measured. In the modal test
 * the callback must run the posted messages itself before it looks at the buttons, since the modal
 * loop is waiting for the callback to return.
 */
#include <afxdlgs.h>
#include <afxres.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/PropertySheetResourceIds.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoStaticLayout.h"

namespace dialogtest {
namespace {

constexpr UINT kDividerId = 0x3026;
// Finish and Help are listed although they may be hidden, so the button checks cover them whether
// or not they are shown.
constexpr UINT kWizardButtons[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL, IDHELP};

// The header strip is measured at 96 DPI on a colourful display.
class PropertySheetWizardTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Saved after the base fixture's set-up and restored before its tear-down, so the base finds
    // the values it left.
    savedScale_ = dovoGlobalData.m_dpiScale;
    savedBits_ = dovoGlobalData.m_bitsPerPixel;
    dovoGlobalData.m_dpiScale = 1.0;
    dovoGlobalData.m_bitsPerPixel = 32;
  }
  void TearDown() override {
    dovoGlobalData.m_dpiScale = savedScale_;
    dovoGlobalData.m_bitsPerPixel = savedBits_;
    DialogTest::TearDown();
  }

 private:
  double savedScale_ = 1.0;
  int savedBits_ = 32;
};

// A wizard page that sets the buttons as the application's pages do, and
// notes its Next presses; `m_nextAnswer` is what Next answers.
class WizardPage : public CDovoPropertyPage {
 public:
  WizardPage(UINT nIDTemplate, DWORD buttons) : CDovoPropertyPage(nIDTemplate), m_buttons(buttons) {}
  BOOL OnSetActive() override {
    // A page's parent is its sheet, and the cast goes to the platform's class, so the page works
    // in either kind of sheet. Setting the buttons on each activation matters because the sheet
    // keeps the previous page's buttons otherwise.
    static_cast<CPropertySheet*>(GetParent())->SetWizardButtons(m_buttons);
    return CDovoPropertyPage::OnSetActive();
  }
  LRESULT OnWizardNext() override {
    // Counted before the answer is given, so a refused press counts too. An answer of 0 lets the
    // wizard go on to the next page and -1 keeps it where it is.
    m_nextPresses++;
    return m_nextAnswer;
  }
  DWORD m_buttons;
  LRESULT m_nextAnswer = 0;
  int m_nextPresses = 0;
};

struct WizardPages {
  // The first page offers Next alone. The last one offers Back and Finish, which takes the place
  // of Next.
  WizardPage name{IDD_SHEET_PAGE_NAME, PSWIZB_NEXT};
  WizardPage options{IDD_SHEET_PAGE_OPTIONS, PSWIZB_BACK | PSWIZB_FINISH};

  template <class Sheet>
  void AddTo(Sheet& sheet) {
    sheet.AddPage(&name);
    sheet.AddPage(&options);
  }
};

// Notes the pages it activates and the caption drags it is asked for,
// which it does not start.
class WizardSheet : public CDovoPropertySheet {
 public:
  void OnActivatePage(CPropertyPage* pPage) override {
    m_activated.push_back(pPage);
    CDovoPropertySheet::OnActivatePage(pPage);
  }
  void SetEffect(int effect) { m_effect = effect; }
  std::vector<CPropertyPage*> m_activated;
  std::vector<CPoint> m_captionDrags;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The default handling would enter the system's move loop, which waits for the mouse and would
    // hang the test. The lParam carries the press in screen coordinates.
    if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
      m_captionDrags.push_back(CPoint(lParam));
      return 0;
    }
    return CDovoPropertySheet::WindowProc(message, wParam, lParam);
  }
};

CRect ChildRect(HWND parent, HWND child) {
  // The window rectangle is in screen coordinates; mapping it as two points converts both corners
  // to the parent's client area.
  CRect rect;
  ::GetWindowRect(child, rect);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&rect), 2);
  return rect;
}

CRect ButtonRect(const CWnd& sheet, UINT id) { return ChildRect(sheet.GetSafeHwnd(), ::GetDlgItem(sheet, id)); }

CSize WindowSize(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect.Size();
}

CRect ClientRect(const CWnd& window) {
  CRect rect;
  window.GetClientRect(rect);
  return rect;
}

// Which of the wizard's buttons are not owner-drawn CDovoButtons; empty
// when all are.
std::string PlainButtons(const CWnd& sheet) {
  std::string plain;
  for (const UINT id : kWizardButtons) {
    const HWND button = ::GetDlgItem(sheet, id);
    const bool library = dynamic_cast<CDovoButton*>(CWnd::FromHandlePermanent(button)) != nullptr;
    // Both conditions are needed: BM_SETSTYLE can take away the owner-drawn type while the
    // CDovoButton object stays attached. The type is a value in the masked bits, not a single
    // flag, so it is compared as a whole.
    if (!library || (::GetWindowLong(button, GWL_STYLE) & BS_TYPEMASK) != BS_OWNERDRAW) {
      plain += std::to_string(id) + " ";
    }
  }
  return plain;
}

// What the platform does to buttons when it changes the default one.
void MakeButtonsPlain(const CWnd& sheet) {
  // The new type replaces BS_OWNERDRAW. FALSE leaves out the redraw.
  for (const UINT id : kWizardButtons) ::SendDlgItemMessage(sheet, id, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
}

// Runs the posted messages through the filters of the windows from the
// target up to the modal one, as the modal loop does.
void RunPostedMessages(HWND modal) {
  MSG msg;
  // The filter leaves input and paint messages in the queue. The bound of 100 keeps a window that
  // posts to itself again and again from holding the loop forever.
  for (int i = 0; i < 100 && ::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE); ++i) {
    // Posted again for the outer modal loop, which would otherwise never learn that it should end.
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    bool filtered = false;
    // Each window with a permanent object may consume the message, and the first that does ends
    // the walk. Stopping at the modal window keeps its owner out of it, and a message without a
    // window goes straight to dispatch.
    for (HWND window = msg.hwnd; window != nullptr && !filtered; window = ::GetParent(window)) {
      CWnd* object = CWnd::FromHandlePermanent(window);
      filtered = object != nullptr && object->PreTranslateMessage(&msg);
      if (window == modal) break;
    }
    if (!filtered) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }
}

TEST_F(PropertySheetWizardTest, StyledWizardAddsALineToSheetAndEveryPageAndHidesTheDivider) {
  CDovoPropertySheet plain;
  // The flag is set directly instead of through SetLook, so the two sheets differ in their style
  // alone.
  plain.m_psh.dwFlags |= PSH_WIZARD;
  WizardPages plainPages;
  plainPages.AddTo(plain);
  CDovoPropertySheet styled;
  styled.m_psh.dwFlags |= PSH_WIZARD;
  styled.EnableVisualManagerStyle(TRUE, FALSE);
  WizardPages styledPages;
  styledPages.AddTo(styled);
  ASSERT_TRUE(plain.Create());
  ASSERT_TRUE(styled.Create());
  EXPECT_EQ(WindowSize(styled), WindowSize(plain) + CSize(0, 1));
  EXPECT_EQ(styled.m_wizardLineHeight, 1);
  // Each page is visited twice, since the extra line must be added once and not again on a return.
  // The sheet sizes are compared again after the loop for the same reason.
  for (const int page : {0, 1, 0, 1}) {
    ASSERT_TRUE(plain.SetActivePage(page));
    ASSERT_TRUE(styled.SetActivePage(page));
    const CRect plainPage = ChildRect(plain, plain.GetActivePage()->GetSafeHwnd());
    const CRect styledPage = ChildRect(styled, styled.GetActivePage()->GetSafeHwnd());
    EXPECT_EQ(styledPage.TopLeft(), plainPage.TopLeft()) << "page " << page;
    EXPECT_EQ(styledPage.Size(), plainPage.Size() + CSize(0, 1)) << "page " << page;
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(plain, kDividerId))) << "page " << page;
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(styled, kDividerId))) << "page " << page;
  }
  EXPECT_EQ(WindowSize(styled), WindowSize(plain) + CSize(0, 1));
  plain.DestroyWindow();
  styled.DestroyWindow();
}

TEST_F(PropertySheetWizardTest, ButtonsEndFiveFromTheBottomRightAndHelpMovesOnlyWhenShown) {
  struct Case {
    const char* name;
    CDovoPropertySheet::PropSheetLook look;
    DWORD flags;
    bool styled;
    // Buttons that must end 5 above the bottom edge. Those in leftAlone must stay where the
    // platform put them. The glass row names Back in neither list, so its place is not checked
    // there.
    std::vector<UINT> placed;
    std::vector<UINT> leftAlone;
  };
  const Case cases[] = {
      {"styled wizard",
       CDovoPropertySheet::PropSheetLook_Tabs,
       PSH_WIZARD,
       true,
       {ID_WIZBACK, ID_WIZNEXT, IDCANCEL},
       {IDHELP}},
      {"styled wizard with help",
       CDovoPropertySheet::PropSheetLook_Tabs,
       PSH_WIZARD | PSH_HASHELP,
       true,
       {ID_WIZBACK, ID_WIZNEXT, IDCANCEL, IDHELP},
       {}},
      {"glass wizard", CDovoPropertySheet::PropSheetLook_WizardOnGlass, 0, false, {ID_WIZNEXT, IDCANCEL}, {IDHELP}},
  };
  for (const Case& test : cases) {
    CPropertySheet platform;
    // Gets the same flags, help included, because the platform's own button row changes with them.
    platform.m_psh.dwFlags |= PSH_WIZARD | test.flags;
    WizardPages platformPages;
    platformPages.AddTo(platform);
    ASSERT_TRUE(platform.Create()) << test.name;
    CDovoPropertySheet sheet;
    sheet.SetLook(test.look);
    sheet.m_psh.dwFlags |= test.flags;
    if (test.styled) sheet.EnableVisualManagerStyle(TRUE, FALSE);
    WizardPages pages;
    pages.AddTo(sheet);
    ASSERT_TRUE(sheet.Create()) << test.name;
    const CRect client = ClientRect(sheet);
    int rightmost = 0;
    for (const UINT id : test.placed) {
      const CRect button = ButtonRect(sheet, id);
      EXPECT_EQ(button.bottom, client.bottom - 5) << test.name << ", button " << id;
      // The right margin belongs to the row as a whole, so it is measured at the last button: Help
      // where it is shown, Cancel otherwise.
      rightmost = std::max(rightmost, static_cast<int>(button.right));
    }
    EXPECT_EQ(rightmost, client.right - 5) << test.name;
    // The platform's row keeps its spacing.
    EXPECT_EQ(ButtonRect(sheet, IDCANCEL).left - ButtonRect(sheet, ID_WIZNEXT).right,
              ButtonRect(platform, IDCANCEL).left - ButtonRect(platform, ID_WIZNEXT).right)
        << test.name;
    for (const UINT id : test.leftAlone) {
      EXPECT_EQ(ButtonRect(sheet, id), ButtonRect(platform, id)) << test.name << ", button " << id;
    }
    sheet.DestroyWindow();
    platform.DestroyWindow();
  }
}

TEST_F(PropertySheetWizardTest, ModalWizardRunsPageByPageWithOwnerDrawnButtonsThroughout) {
  WizardSheet sheet;
  sheet.m_psh.dwFlags |= PSH_WIZARD | PSH_HASHELP;
  sheet.EnableVisualManagerStyle(TRUE, FALSE);
  WizardPages pages;
  pages.AddTo(sheet);
  std::vector<std::string> plainAfter;
  std::vector<int> shown;
  // Counts the steps in which the buttons really had lost their style. Without it the test would
  // pass even if MakeButtonsPlain did nothing.
  int knocked = 0;
  wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND modal) {
    const CWnd& wizard = *CWnd::FromHandle(modal);
    RunPostedMessages(modal);
    plainAfter.push_back(PlainButtons(wizard));
    const auto step = [&](const std::function<void()>& action) {
      MakeButtonsPlain(wizard);
      if (!PlainButtons(wizard).empty()) knocked++;
      action();
      // The buttons are judged after the posted messages have run, so a sheet may restore them at
      // once or by a message to itself.
      RunPostedMessages(modal);
      plainAfter.push_back(PlainButtons(wizard));
      shown.push_back(sheet.GetActiveIndex());
    };
    // Next shows page 1, setting the buttons stays on page 1, and Back returns to page 0, which
    // gives the expected 1, 1, 0.
    step([&] { ::SendMessage(modal, PSM_PRESSBUTTON, PSBTN_NEXT, 0); });
    step([&] { sheet.SetWizardButtons(PSWIZB_BACK); });
    step([&] { ::SendMessage(modal, PSM_PRESSBUTTON, PSBTN_BACK, 0); });
    ::SendMessage(modal, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  ASSERT_TRUE(driver.ran());
  EXPECT_EQ(knocked, 3);
  // One entry from before the first step and one from each of the three steps; an empty text means
  // that no button was plain.
  EXPECT_EQ(plainAfter, std::vector<std::string>(4, ""));
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 0}));
  const std::vector<CPropertyPage*> activated = {&pages.name, &pages.name, &pages.options, &pages.name};
  EXPECT_EQ(sheet.m_activated, activated);
  EXPECT_EQ(pages.name.m_nextPresses, 1);
}

TEST_F(PropertySheetWizardTest, WizardLooksMakeRoomForTheHeaderStripWithoutNavigation) {
  struct Case {
    const char* name;
    CDovoPropertySheet::PropSheetLook look;
    bool styled;
    int header;
    int line;
    // The sheet grows by less than the page moves. With a header of 37 it gains 37 - 10 = 27, or
    // 28 with the styled line, while the page goes down by the full 37.
    int sheetGrowth;
  };
  const Case cases[] = {
      {"wizard", CDovoPropertySheet::PropSheetLook_Wizard, false, 0, 0, 0},
      {"styled wizard", CDovoPropertySheet::PropSheetLook_Wizard, true, 0, 1, 1},
      {"glass wizard", CDovoPropertySheet::PropSheetLook_WizardOnGlass, false, 37, 0, 37 - 10},
      {"styled glass wizard", CDovoPropertySheet::PropSheetLook_WizardOnGlass, true, 37, 1, 38 - 10},
  };
  // Composition is reported as available, so glass stays off because SetLook is given FALSE and
  // not because the system lacks it.
  m_look.m_dwmCompositionEnabled = TRUE;
  for (const Case& test : cases) {
    CPropertySheet platform;
    platform.SetWizardMode();
    WizardPages platformPages;
    platformPages.AddTo(platform);
    ASSERT_TRUE(platform.Create()) << test.name;
    CDovoPropertySheet sheet;
    sheet.SetLook(test.look, 100, FALSE);
    if (test.styled) sheet.EnableVisualManagerStyle(TRUE, FALSE);
    WizardPages pages;
    pages.AddTo(sheet);
    ASSERT_TRUE(sheet.Create()) << test.name;
    EXPECT_EQ(sheet.m_headerHeight, test.header) << test.name;
    EXPECT_EQ(WindowSize(sheet), WindowSize(platform) + CSize(0, test.sheetGrowth)) << test.name;
    for (const int page : {1, 0}) {
      ASSERT_TRUE(sheet.SetActivePage(page)) << test.name;
      ASSERT_TRUE(platform.SetActivePage(page)) << test.name;
      CRect expected = ChildRect(platform, platform.GetActivePage()->GetSafeHwnd());
      // The platform's page moves down by the header, and the styled line is added at its bottom
      // edge. For the styled glass wizard the top shifts by 37 and the bottom by 38.
      expected.OffsetRect(0, test.header);
      expected.bottom += test.line;
      EXPECT_EQ(ChildRect(sheet, sheet.GetActivePage()->GetSafeHwnd()), expected) << test.name << ", page " << page;
    }
    EXPECT_EQ(::IsWindowVisible(sheet.GetTabControl()->GetSafeHwnd()), FALSE) << test.name;
    for (const UINT navigation : {CDovoPropertySheet::kTreeId, CDovoPropertySheet::kListId}) {
      EXPECT_EQ(sheet.GetDlgItem(navigation), nullptr) << test.name;
    }
    // Glass was not allowed.
    EXPECT_FALSE(sheet.m_glassOn) << test.name;
    sheet.DestroyWindow();
    platform.DestroyWindow();
  }
}

// Unlike a top-level wizard, a child must not grow for the header or the extra line, since its
// host has laid it out. The buttons still keep their distance of 5 from the bottom of the
// unchanged window.
TEST_F(PropertySheetWizardTest, ChildWizardKeepsTheSizeThePlatformGivesIt) {
  wintest::TestWindow host(SIZE{700, 500});
  CWnd* parent = CWnd::FromHandle(host.handle());
  CPropertySheet platform;
  platform.SetWizardMode();
  WizardPages platformPages;
  platformPages.AddTo(platform);
  ASSERT_TRUE(platform.Create(parent, WS_CHILD | WS_VISIBLE));
  const CSize platformSize = WindowSize(platform);
  platform.DestroyWindow();
  for (const auto look : {CDovoPropertySheet::PropSheetLook_Wizard, CDovoPropertySheet::PropSheetLook_WizardOnGlass}) {
    CDovoPropertySheet sheet;
    sheet.SetLook(look);
    sheet.EnableVisualManagerStyle(TRUE, FALSE);
    WizardPages pages;
    pages.AddTo(sheet);
    ASSERT_TRUE(sheet.Create(parent, WS_CHILD | WS_VISIBLE)) << look;
    EXPECT_EQ(WindowSize(sheet), platformSize) << look;
    EXPECT_EQ(ButtonRect(sheet, IDCANCEL).bottom, ClientRect(sheet).bottom - 5) << look;
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetWizardTest, PressInTheHeaderStripDragsTheSheet) {
  struct Case {
    const char* name;
    CDovoPropertySheet::PropSheetLook look;
    CPoint point;
    bool drags;
  };
  // The strip is 37 high at the pinned scale, so its rows are 0 to 36: a press at y = 36 drags and
  // one at y = 37 does not. The plain wizard has no strip, so even y = 3 does nothing.
  const Case cases[] = {
      {"glass wizard, in the strip", CDovoPropertySheet::PropSheetLook_WizardOnGlass, {120, 3}, true},
      {"glass wizard, last row of the strip", CDovoPropertySheet::PropSheetLook_WizardOnGlass, {8, 36}, true},
      {"glass wizard, below the strip", CDovoPropertySheet::PropSheetLook_WizardOnGlass, {8, 37}, false},
      {"wizard", CDovoPropertySheet::PropSheetLook_Wizard, {120, 3}, false},
  };
  for (const Case& test : cases) {
    WizardSheet sheet;
    sheet.SetLook(test.look);
    WizardPages pages;
    pages.AddTo(sheet);
    ASSERT_TRUE(sheet.Create()) << test.name;
    sheet.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(test.point.x, test.point.y));
    // The press is sent in client coordinates but the caption drag reports screen coordinates, so
    // the expected point is converted.
    CPoint screen = test.point;
    sheet.ClientToScreen(&screen);
    const std::vector<CPoint> expected = test.drags ? std::vector<CPoint>{screen} : std::vector<CPoint>{};
    EXPECT_EQ(sheet.m_captionDrags, expected) << test.name;
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetWizardTest, WithAnEffectNextAsksThePageAndStepsOnlyWhenItAgrees) {
  struct Case {
    const char* name;
    int effect;
    LRESULT answer;
    int shown;
  };
  const Case cases[] = {
      {"slide, page agrees", CDovoPageTransitionManager::PageTransitionSlide, 0, 1},
      {"slide, page stays", CDovoPageTransitionManager::PageTransitionSlide, -1, 0},
      {"no effect", CDovoPageTransitionManager::PageTransitionNone, 0, 1},
  };
  for (const Case& test : cases) {
    WizardSheet sheet;
    sheet.SetLook(CDovoPropertySheet::PropSheetLook_Wizard);
    sheet.SetEffect(test.effect);
    WizardPages pages;
    pages.name.m_nextAnswer = test.answer;
    pages.AddTo(sheet);
    ASSERT_TRUE(sheet.Create()) << test.name;
    // The same command that a real click on Next sends to the sheet, with the button's handle as
    // its source.
    sheet.SendMessage(WM_COMMAND, MAKEWPARAM(ID_WIZNEXT, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(sheet, ID_WIZNEXT)));
    // Exactly one press, with or without an effect: the page must not be asked once by the sheet
    // and again by the platform.
    EXPECT_EQ(pages.name.m_nextPresses, 1) << test.name;
    // The sheet is not styled, so even with the slide effect the page changes at once and no ticks
    // are needed before this check.
    EXPECT_EQ(sheet.GetActiveIndex(), test.shown) << test.name;
    sheet.DestroyWindow();
  }
}

TEST_F(PropertySheetWizardTest, FitToPageSizesAWizardRoundItsPageAndLeavesOtherSheetsAlone) {
  struct Case {
    const char* name;
    DWORD flags;
    bool fitted;
  };
  const Case cases[] = {{"wizard", PSH_WIZARD, true}, {"tabbed sheet", 0, false}};
  for (const Case& test : cases) {
    CDovoPropertySheet sheet;
    sheet.m_psh.dwFlags |= test.flags;
    sheet.EnableVisualManagerStyle(TRUE, FALSE);
    sheet.m_Impl.EnableLayout(TRUE, RUNTIME_CLASS(CDovoStaticLayout));
    WizardPages pages;
    pages.AddTo(sheet);
    // The thick frame makes the sheet resizable, and passing a style replaces the one Create would
    // choose.
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE)) << test.name;
    const CSize initial = WindowSize(sheet);
    const CSize stretched = initial + CSize(40, 30);
    sheet.SetWindowPos(nullptr, 0, 0, stretched.cx, stretched.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Sent rather than posted, so any resizing is done on return. The wizard gives up the extra 40
    // by 30 and is back at its initial size, while the tabbed sheet stays stretched although it
    // has a layout too.
    sheet.SendMessage(CDovoPropertySheet::kFitToPageMessage);
    EXPECT_EQ(WindowSize(sheet), test.fitted ? initial : stretched) << test.name;
    sheet.DestroyWindow();
  }
}

}  // namespace
}  // namespace dialogtest
