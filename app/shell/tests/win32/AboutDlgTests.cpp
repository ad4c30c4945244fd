#include <afxwin.h>
#include <gtest/gtest.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "app/shell/CAboutDlg1.h"
#include "resources/app/DialogResourceIds.h"
#include "testing/win32/win32/ImportSlots.h"
#include "testing/win32/win32/ModalDriver.h"

namespace {

using wintest::ModalDriver;

const wchar_t kWebSite[] = L"https://www.tavrel.example/eml-viewer/";

// Records what the program asks the shell to open instead of opening it.
class ShellOpenings {
 public:
  ShellOpenings()
      : real_(reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"shell32.dll"), "ShellExecuteW"))),
        slots_(wintest::importSlotsOf(real_)) {
    current_ = this;
    wintest::pointImportSlots(slots_, reinterpret_cast<void*>(&Record));
  }
  ~ShellOpenings() {
    wintest::pointImportSlots(slots_, real_);
    current_ = nullptr;
  }

  bool installed() const { return !slots_.empty(); }

  struct Opening {
    std::wstring verb;
    std::wstring file;
  };
  std::vector<Opening> openings;

 private:
  static HINSTANCE WINAPI Record(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, INT) {
    current_->openings.push_back({verb != nullptr ? verb : L"", file != nullptr ? file : L""});
    return reinterpret_cast<HINSTANCE>(33);
  }

  static ShellOpenings* current_;
  void* real_;
  std::vector<void**> slots_;
};

ShellOpenings* ShellOpenings::current_ = nullptr;

void Click(HWND dialog, int id) {
  ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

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

}  // namespace
