/*
 * Tests the round Back button that a wizard on glass shows in its header strip: its place, the
 * glyph state it reports, the glyph strip it draws from and the redraw request after the Alt key.
 * Most tests build a GlassWizard, bring the button into a state through focus, mouse messages or
 * wizard flags, then capture it and compare single pixels with the known glyph colours. The choice
 * of strip depends on display values in the shared dovoGlobalData, so the fixture gives each test
 * a known scale and colour depth to start from.
 */
#include <afxdlgs.h>
#include <afxres.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/controls/CDovoPropSheetBtn.h"
#include "ui/controls/CDovoPropertyPage.h"
#include "ui/controls/CDovoPropertySheet.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/controls/tests/PropertySheetTestSupport.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace dialogtest {
namespace {

// The glyphs are 25 pixels square at 96 DPI; the display and the contrast
// are what each test says, and come back afterwards.
class PropSheetBtnTest : public DialogTest {
 protected:
  // The base class sets up first and tears down last, so the display values change only while its
  // environment stands. Tests that need another depth set it before they build their wizard.
  void SetUp() override {
    DialogTest::SetUp();
    savedScale_ = dovoGlobalData.m_dpiScale;
    savedBits_ = dovoGlobalData.m_bitsPerPixel;
    dovoGlobalData.m_dpiScale = 1.0;
    dovoGlobalData.m_bitsPerPixel = 32;
  }
  void TearDown() override {
    dovoGlobalData.m_dpiScale = savedScale_;
    dovoGlobalData.m_bitsPerPixel = savedBits_;
    dovoGlobalData.m_highContrastWhite = FALSE;
    DialogTest::TearDown();
  }

 private:
  double savedScale_ = 1.0;
  int savedBits_ = 32;
};

// A glass wizard of two pages, shown modelessly, Back and Next enabled.
struct GlassWizard {
  // The look and the pages must be in place before Create, and the wizard buttons can be set only
  // once the window exists. A constructor cannot use ASSERT_TRUE, so the result is kept in
  // `created` for the test to check.
  GlassWizard() {
    sheet.SetLook(CDovoPropertySheet::PropSheetLook_WizardOnGlass, 100, FALSE);
    sheet.AddPage(&name);
    sheet.AddPage(&options);
    created = sheet.Create();
    if (created) sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
  }
  ~GlassWizard() {
    if (sheet.GetSafeHwnd() != nullptr) sheet.DestroyWindow();
  }
  // The pages are declared before the sheet, so they are destroyed after it: the sheet holds
  // pointers to them.
  CDovoPropertyPage name{IDD_SHEET_PAGE_NAME};
  CDovoPropertyPage options{IDD_SHEET_PAGE_OPTIONS};
  CDovoPropertySheet sheet;
  BOOL created = FALSE;
};

// Gives the window's outer rectangle in the parent's client coordinates, so that expected
// positions do not depend on where the sheet opened on screen.
CRect RectIn(HWND window, const CWnd& parent) {
  CRect rect;
  ::GetWindowRect(window, rect);
  parent.ScreenToClient(rect);
  return rect;
}

// Disc colours of the glyph states, as tools/make-back-glyphs draws them.
constexpr COLORREF kDisabledDisc = RGB(190, 190, 190);
constexpr COLORREF kNormalDisc = RGB(40, 90, 170);
constexpr COLORREF kHotDisc = RGB(70, 130, 215);
constexpr COLORREF kPressedDisc = RGB(20, 55, 120);
constexpr COLORREF kArrow = RGB(255, 255, 255);
constexpr COLORREF kPressedArrow = RGB(220, 230, 255);
constexpr COLORREF kDisabledArrow = RGB(240, 240, 240);
// Left of the arrow's head, inside the disc.
constexpr POINT kOnDisc = {3, 12};

TEST_F(PropSheetBtnTest, GlassWizardTurnsItsBackButtonIntoTheRoundButtonOfTheHeaderStrip) {
  GlassWizard wizard;
  ASSERT_TRUE(wizard.created);
  CDovoPropertySheet& sheet = wizard.sheet;
  const HWND back = ::GetDlgItem(sheet, ID_WIZBACK);
  ASSERT_NE(back, nullptr);
  // FromHandlePermanent returns just objects attached to a window, not temporary wrappers, so a
  // match proves that m_btnBack has subclassed the platform's button.
  EXPECT_EQ(CWnd::FromHandlePermanent(back), &sheet.m_btnBack);
  EXPECT_EQ(::GetWindowTextLength(back), 0);
  const LONG style = ::GetWindowLong(back, GWL_STYLE);
  // Button types are numbers, not separate bits, so the type is masked out and compared as a
  // whole.
  EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW);
  // x is a quarter of the glyph width, y centres the glyph in the 37-pixel strip.
  EXPECT_EQ(RectIn(back, sheet), CRect(6, 6, 31, 31));
  // A later placement keeps the subclassed button where it is.
  sheet.RepositionButtons(TRUE);
  EXPECT_EQ(CWnd::FromHandlePermanent(back), &sheet.m_btnBack);
  // 25 / 4 gives x = 6 and (37 - 25) / 2 gives y = 6; adding the 25-pixel glyph puts the far edges
  // at 31.
  EXPECT_EQ(RectIn(back, sheet), CRect(6, 6, 31, 31));
}

TEST_F(PropSheetBtnTest, OtherLooksKeepThePlatformsBackButton) {
  CDovoPropertySheet sheet;
  sheet.SetLook(CDovoPropertySheet::PropSheetLook_Wizard);
  CDovoPropertyPage page(IDD_SHEET_PAGE_NAME);
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create());
  // With the ordinary wizard look the member stays without a window, and the platform's button
  // keeps its caption.
  EXPECT_EQ(sheet.m_btnBack.GetSafeHwnd(), nullptr);
  EXPECT_GT(::GetWindowTextLength(::GetDlgItem(sheet, ID_WIZBACK)), 0);
  sheet.DestroyWindow();
}

TEST_F(PropSheetBtnTest, GlyphFollowsTheButtonsState) {
  struct Case {
    const char* name;
    int state;
    COLORREF disc;
    COLORREF arrow;
  };
  // The order matters, since the cases share one wizard and each starts from the state the last
  // one left: focus is added second, and Back is disabled last because nothing enables it again.
  const Case cases[] = {
      {"normal", 1, kNormalDisc, kArrow},
      {"focused", 2, kHotDisc, kArrow},
      {"disabled", 0, kDisabledDisc, kDisabledArrow},
  };
  GlassWizard wizard;
  ASSERT_TRUE(wizard.created);
  CDovoPropSheetBtn& back = wizard.sheet.m_btnBack;
  ASSERT_NE(back.GetSafeHwnd(), nullptr);
  // Moves the focus to Next, so that Back starts in the normal state and not the focused one.
  wizard.sheet.GetDlgItem(ID_WIZNEXT)->SetFocus();
  for (const Case& test : cases) {
    if (test.state == 2) back.SetFocus();
    if (test.state == 0) {
      wizard.sheet.SetWizardButtons(PSWIZB_NEXT);
      // The change of wizard buttons arrives as a posted message, so the queue is run before the
      // state is read.
      RunPosted();
    }
    EXPECT_EQ(back.GetGlyphState(), test.state) << test.name;
    const wintest::MemoryCanvas canvas = wintest::captureClient(back.GetSafeHwnd());
    ASSERT_TRUE(canvas.valid()) << test.name;
    wintest::savePng(canvas, TEST_OUTPUT_DIR "/glass-back-" + std::string(test.name) + ".png");
    EXPECT_EQ(canvas.pixel(kOnDisc.x, kOnDisc.y), test.disc) << test.name;
    // The middle of the 25-pixel glyph lies on the arrow, while kOnDisc, at the same height
    // further left, hits the disc. The pair of colours tells the states apart.
    EXPECT_EQ(canvas.pixel(12, 12), test.arrow) << test.name;
  }
}

TEST_F(PropSheetBtnTest, PressedGlyphShowsWhileTheMouseHoldsTheButton) {
  GlassWizard wizard;
  ASSERT_TRUE(wizard.created);
  CDovoPropSheetBtn& back = wizard.sheet.m_btnBack;
  // The move comes first, as with a real mouse, so the button knows the pointer is over it. No
  // release follows, which keeps state 3 up for the capture.
  back.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(12, 12));
  back.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 12));
  EXPECT_EQ(back.GetGlyphState(), 3);
  const wintest::MemoryCanvas canvas = wintest::captureClient(back.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_EQ(canvas.pixel(kOnDisc.x, kOnDisc.y), kPressedDisc);
  EXPECT_EQ(canvas.pixel(12, 12), kPressedArrow);
  // Ends the press and its mouse capture without a button-up, which would count as a click on
  // Back.
  back.SendMessage(WM_CANCELMODE);
}

// Colours in the button other than its background and the glyphs' own
// palette: the smoothed edges of the 32-bit glyphs.
int BlendedPixels(const wintest::MemoryCanvas& canvas) {
  // The corner pixel lies outside the round disc, so it stands for the background, whatever colour
  // the header has there.
  const std::set<COLORREF> palette = {kDisabledDisc, kNormalDisc,   kHotDisc,       kPressedDisc,
                                      kArrow,        kPressedArrow, kDisabledArrow, canvas.pixel(0, 0)};
  int blended = 0;
  for (int y = 0; y < canvas.size().cy; y++) {
    for (int x = 0; x < canvas.size().cx; x++) blended += palette.count(canvas.pixel(x, y)) == 0 ? 1 : 0;
  }
  return blended;
}

TEST_F(PropSheetBtnTest, PoorDisplaysAndHighContrastDrawTheSixteenColourGlyphs) {
  struct Case {
    const char* name;
    int bitsPerPixel;
    BOOL highContrastBlack;
    BOOL highContrastWhite;
    bool sixteenColours;
  };
  const Case cases[] = {
      {"true colour", 32, FALSE, FALSE, false},       {"16 bits", 16, FALSE, FALSE, false},
      {"256 colours", 8, FALSE, FALSE, true},         {"black high contrast", 32, TRUE, FALSE, true},
      {"white high contrast", 32, FALSE, TRUE, true},
  };
  for (const Case& test : cases) {
    // Each case sets all three values, so none carries over from the case before, and does so
    // before the wizard is created and painted.
    dovoGlobalData.m_bitsPerPixel = test.bitsPerPixel;
    dovoGlobalData.m_highContrastBlack = test.highContrastBlack;
    dovoGlobalData.m_highContrastWhite = test.highContrastWhite;
    GlassWizard wizard;
    ASSERT_TRUE(wizard.created) << test.name;
    CDovoPropertySheet& sheet = wizard.sheet;
    // Both strips are loaded in every case; the display values decide which one SelectGlyphs hands
    // back. It returns a reference to one of its arguments, so addresses can be compared.
    ASSERT_GT(sheet.m_backGlyphs.GetCount(), 0) << test.name;
    ASSERT_GT(sheet.m_backGlyphs16.GetCount(), 0) << test.name;
    CDovoToolBarImages* expected = test.sixteenColours ? &sheet.m_backGlyphs16 : &sheet.m_backGlyphs;
    EXPECT_EQ(&CDovoPropSheetBtn::SelectGlyphs(sheet.m_backGlyphs, sheet.m_backGlyphs16), expected) << test.name;
    const wintest::MemoryCanvas canvas = wintest::captureClient(sheet.m_btnBack.GetSafeHwnd());
    ASSERT_TRUE(canvas.valid()) << test.name;
    wintest::savePng(canvas, TEST_OUTPUT_DIR "/glass-back-" + std::string(test.name) + ".png");
    // The disc has the same colour in both strips, so this shows just that the normal glyph was
    // drawn. The count of blended pixels below tells which strip it came from.
    EXPECT_EQ(canvas.pixel(kOnDisc.x, kOnDisc.y), kNormalDisc) << test.name;
    if (test.sixteenColours) {
      EXPECT_EQ(BlendedPixels(canvas), 0) << test.name;
    } else {
      EXPECT_GT(BlendedPixels(canvas), 0) << test.name;
    }
  }
}

TEST_F(PropSheetBtnTest, EmptySixteenColourStripFallsBackToTheTrueColourGlyphs) {
  dovoGlobalData.m_bitsPerPixel = 8;
  CDovoToolBarImages glyphs32;
  // This strip stays empty. At 8 bits per pixel it would be the one chosen, and drawing from it
  // would leave the button blank.
  CDovoToolBarImages glyphs16;
  glyphs32.SetImageSize(CSize(25, 25));
  ASSERT_TRUE(glyphs32.Load(17110));
  EXPECT_EQ(&CDovoPropSheetBtn::SelectGlyphs(glyphs32, glyphs16), &glyphs32);
}

TEST_F(PropSheetBtnTest, AltKeyRedrawsOnlyTheGlassButton) {
  GlassWizard wizard;
  ASSERT_TRUE(wizard.created);
  CDovoPropertySheet& sheet = wizard.sheet;
  // Clears out redraw requests left from creation, so that the one found below was posted because
  // of the Alt key.
  RunPosted();
  MSG alt = {sheet.GetSafeHwnd(), WM_SYSKEYDOWN, VK_MENU, 0, 0, {0, 0}};
  // The message is handed straight to the sheet and no message loop runs afterwards, so whatever
  // the sheet posts is still in the queue for PeekMessage.
  sheet.PreTranslateMessage(&alt);
  MSG posted;
  ASSERT_TRUE(::PeekMessage(&posted, sheet.GetSafeHwnd(), CDovoPropertySheet::kRedrawButtonsMessage,
                            CDovoPropertySheet::kRedrawButtonsMessage, PM_REMOVE));
  EXPECT_EQ(posted.wParam, 1u);
}

}  // namespace
}  // namespace dialogtest
