/*
 * Runs the About box modally and acts on it from ModalDriver callbacks, and checks the rule that
 * picks a readable link colour. While a ShellOpenings object lives, calls through the
 * ShellExecuteW import slots it found are recorded, so a click can be compared with the address it
 * should open. Luminance and Contrast measure the drawn links on pixels captured from the dialog.
 * The last test changes the system's hot-tracking colour, which other programs on the desktop see
 * as well while it runs.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <shellapi.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/shell/CAboutDlg1.h"
#include "app/shell/ReadableLinkColour.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "resources/app/DialogResourceIds.h"
#include "testing/win32/win32/ImportSlots.h"
#include "testing/win32/win32/ModalDriver.h"

namespace {

using wintest::ModalDriver;

const wchar_t kWebSite[] = L"https://www.tavrel.example/eml-viewer/";

// Records what the program asks the shell to open instead of opening it.
class ShellOpenings {
 public:
  // The slots are found by the function's real address, so real_ has to be initialised first; the
  // order in which the members are declared sees to that.
  ShellOpenings()
      : real_(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"shell32.dll"), "ShellExecuteW"))),
        slots_(wintest::importSlotsOf(real_)) {
    // Set before the slots are redirected, because Record uses it without a check. The destructor
    // undoes both in the opposite order.
    current_ = this;
    wintest::pointImportSlots(slots_, reinterpret_cast<void*>(&Record));
  }
  ~ShellOpenings() {
    wintest::pointImportSlots(slots_, real_);
    current_ = nullptr;
  }

  // False when no import slot was found. Clicks would then reach the real shell, so a test asserts
  // this before it clicks.
  bool installed() const { return !slots_.empty(); }

  struct Opening {
    std::wstring verb;
    std::wstring file;
  };
  std::vector<Opening> openings;

 private:
  // The shell function carries no object, so the recorder is reached through current_, which
  // allows one ShellOpenings at a time. Null strings are kept as empty ones.
  static HINSTANCE WINAPI Record(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, INT) {
    current_->openings.push_back({verb != nullptr ? verb : L"", file != nullptr ? file : L""});
    // ShellExecute reports success with a value above 32.
    return reinterpret_cast<HINSTANCE>(33);
  }

  static ShellOpenings* current_;
  void* real_;
  std::vector<void**> slots_;
};

ShellOpenings* ShellOpenings::current_ = nullptr;

// Sends the notification a clicked control gives its parent. SendMessage returns after the dialog
// has handled it, so the openings can be checked right away.
void Click(HWND dialog, int id) {
  ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// A control without a font of its own answers with null; the structure then stays zeroed and the
// weight is 0, which does not pass for bold.
LONG WeightOf(HWND control) {
  LOGFONTW font = {};
  ::GetObjectW(reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font.lfWeight;
}

TEST(AboutBox, OpensTitledWithItsLabelsBold) {
  CAboutDlg1 dialog(nullptr);
  std::vector<LONG> weights;
  std::wstring title;
  ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND window) {
    wchar_t text[64] = {};
    ::GetWindowTextW(window, text, 64);
    title = text;
    for (const int label :
         {IDC_ABOUT_WEB_SITE_LABEL, IDC_ABOUT_OTHER_TOOLS_LABEL, IDC_ABOUT_SUPPORT_LABEL, IDC_ABOUT_SALES_LABEL})
      weights.push_back(WeightOf(::GetDlgItem(window, label)));
    // Ends the modal loop; without it DoModal would not return.
    ModalDriver::pressDialogButton(IDOK)(window);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_TRUE(driver.ran());
  EXPECT_EQ(title, L"Tavrel VAVI Duvari");
  EXPECT_EQ(weights, (std::vector<LONG>{FW_BOLD, FW_BOLD, FW_BOLD, FW_BOLD}));
}

TEST(AboutBox, EachClickOpensItsOwnAddress) {
  const struct {
    int control;
    const wchar_t* opened;  // null: nothing
  } cases[] = {
      {IDC_ABOUT_OTHER_PRODUCTS, kWebSite},  // the site, not the product list
      {IDC_ABOUT_HOME_PAGE, nullptr},
      {IDC_ABOUT_WEB_SITE_TEXT, kWebSite},
      {IDC_ABOUT_SUPPORT_TEXT, L"mailto:support@tavrel.example"},
      {IDC_ABOUT_OTHER_TOOLS_LABEL, L"mailto:sales@tavrel.example"},
      {IDC_ABOUT_WEB_SITE_LINK, kWebSite},
      {IDC_ABOUT_SUPPORT_LINK, L"mailto:support@tavrel.example"},
      {IDC_ABOUT_SALES_LINK, L"mailto:sales@tavrel.example"},
      {IDC_ABOUT_PRODUCT_LIST_LINK, L"https://www.tavrel.example/products/"},
      {IDC_ABOUT_BANNER, nullptr},
  };
  ShellOpenings shell;
  ASSERT_TRUE(shell.installed());
  CAboutDlg1 dialog(nullptr);
  ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND window) {
    for (const auto& click : cases) {
      // Leaves the recorder with the openings of this click alone.
      shell.openings.clear();
      Click(window, click.control);
      if (click.opened == nullptr) {
        EXPECT_TRUE(shell.openings.empty()) << click.control;
        continue;
      }
      ASSERT_EQ(shell.openings.size(), 1u) << click.control;
      EXPECT_EQ(shell.openings[0].verb, L"open") << click.control;
      EXPECT_EQ(shell.openings[0].file, click.opened) << click.control;
    }
    ModalDriver::pressDialogButton(IDOK)(window);
  });
  dialog.DoModal();
  EXPECT_TRUE(driver.ran());
}

// The relative luminance of the web accessibility guidelines: each channel is made linear and
// weighted, which gives 0 for black and 1 for white.
double Luminance(COLORREF colour) {
  auto linear = [](BYTE channel) {
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) + 0.0722 * linear(GetBValue(colour));
}
// Divides the lighter by the darker, whatever the order of the arguments: 1 for equal colours,
// 1.05 / 0.05 = 21 for black on white.
double Contrast(COLORREF first, COLORREF second) {
  const double a = Luminance(first) + 0.05;
  const double b = Luminance(second) + 0.05;
  return a > b ? a / b : b / a;
}

TEST(ReadableLinkColour, KeepsAReadableColourAndElseTakesABlueThatReads) {
  // The first link has a contrast of about 4.9 with its background and stays. Yellow on white has
  // about 1.07 and gives way to the dark blue; that blue on near black has about 1.2 and gives way
  // to the light one.
  const struct {
    COLORREF link, background, expected;
  } cases[] = {
      {RGB(0, 102, 204), RGB(240, 240, 240), RGB(0, 102, 204)},
      {RGB(240, 240, 240), RGB(240, 240, 240), RGB(0, 0, 160)},
      {RGB(255, 255, 0), RGB(255, 255, 255), RGB(0, 0, 160)},
      {RGB(0, 0, 160), RGB(30, 30, 30), RGB(160, 200, 255)},
      {RGB(255, 255, 255), RGB(30, 30, 30), RGB(255, 255, 255)},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadableLinkColour(c.link, c.background), c.expected) << std::hex << c.link;
}

// The six addresses read on the box whatever the system's hot-tracking
// colour: the same as the box, a pale yellow, or the usual blue.
TEST(AboutBox, EveryAddressReadsWhateverTheHotTrackingColour) {
  const int links[] = {IDC_ABOUT_WEB_SITE_TEXT, IDC_ABOUT_SUPPORT_TEXT, IDC_ABOUT_WEB_SITE_LINK,
                       IDC_ABOUT_SUPPORT_LINK,  IDC_ABOUT_SALES_LINK,   IDC_ABOUT_PRODUCT_LIST_LINK};
  const int element = COLOR_HOTLIGHT;
  const COLORREF original = ::GetSysColor(element);
  for (const COLORREF hot : {::GetSysColor(COLOR_BTNFACE), RGB(255, 255, 160), RGB(0, 102, 204)}) {
    SCOPED_TRACE(std::to_string(hot));
    ASSERT_TRUE(::SetSysColors(1, &element, &hot));
    dovoGlobalData.UpdateSysColors();
    CAboutDlg1 dialog(nullptr);
    ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND window) {
      ::UpdateWindow(window);
      for (const int id : links) {
        const wintest::MemoryCanvas shot = wintest::captureClient(::GetDlgItem(window, id));
        ASSERT_TRUE(shot.valid()) << id;
        // The corner pixel is taken as the background, which holds as long as the text does not
        // reach it.
        const COLORREF background = shot.pixel(0, 0);
        // Starts at the contrast of a colour with itself. The best pixel counts, because smoothed
        // edges of the letters are paler than their strokes.
        double best = 1;
        for (int y = 0; y < shot.size().cy; ++y) {
          for (int x = 0; x < shot.size().cx; ++x) best = std::max(best, Contrast(shot.pixel(x, y), background));
        }
        // 4.5 is the least contrast the same guidelines ask for text of normal size.
        EXPECT_GE(best, 4.5) << id;
      }
      ModalDriver::pressDialogButton(IDOK)(window);
    });
    dialog.DoModal();
    EXPECT_TRUE(driver.ran());
  }
  ::SetSysColors(1, &element, &original);
  dovoGlobalData.UpdateSysColors();
}

}  // namespace
