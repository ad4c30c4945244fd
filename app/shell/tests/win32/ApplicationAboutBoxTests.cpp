#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "app/shell/CAboutDlg.h"
#include "resources/app/DialogResourceIds.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/OleSession.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  ::GetWindowTextW(window, text, 256);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

// The application object's own about box, which the program never shows:
// its text box is the stand-in control made by its class id from the
// template, bound to the dialog's member, with the program's name and
// version in it.
TEST(ApplicationAboutBox, ItsTextBoxControlIsMadeFromTheTemplateAndBound) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  COccManager* previousManager = afxOccManager;
  AfxEnableControlContainer();
  CAboutDlg dialog;
  HWND bound = nullptr;
  HWND control = nullptr;
  bool sited = false;
  std::wstring caption, text, controlClass;
  wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND window) {
    caption = TextOf(window);
    control = ::GetDlgItem(window, IDC_ABOUTBOX_TEXT);
    bound = dialog.m_wndText.GetSafeHwnd();
    sited = dialog.m_wndText.m_pCtrlSite != nullptr;
    text = TextOf(control);
    controlClass = ClassOf(control);
    EXPECT_TRUE(wintest::savePng(wintest::captureWindow(window), TEST_OUTPUT_DIR "/application-about-box.png"));
    wintest::ModalDriver::pressDialogButton(IDOK)(window);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  afxOccManager = previousManager;
  ASSERT_TRUE(driver.ran()) << "the dialog was not made: its control is missing";
  EXPECT_EQ(caption, L"About Tavrel VAVI Duvari");
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(bound, control);
  EXPECT_TRUE(sited) << "the member does not stand for the control";
  EXPECT_EQ(controlClass, L"Edit");
  EXPECT_EQ(text, L"Tavrel VAVI Duvari\r\nVersion 1.0");
  EXPECT_EQ(dialog.m_richText.GetSafeHwnd(), nullptr);
}

}  // namespace
