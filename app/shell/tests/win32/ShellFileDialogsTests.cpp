/*
 * Opens the system's folder browser from PickFolder, looks inside it while it is up and closes it
 * with Cancel, which must give an empty path.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "app/shell/ShellFileDialogs.h"
#include "testing/win32/win32/ModalDriver.h"

namespace {

using wintest::ModalDriver;

bool HasEditBox(HWND dialog) {
  bool found = false;
  ::EnumChildWindows(
      dialog,
      [](HWND child, LPARAM data) {
        wchar_t name[16] = {};
        ::GetClassNameW(child, name, 16);
        // A hidden edit box does not count, as nobody could type in it. TRUE goes on to the next
        // child, nested ones included.
        if (_wcsicmp(name, L"Edit") != 0 || !::IsWindowVisible(child)) return TRUE;
        *reinterpret_cast<bool*>(data) = true;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// The system's folder browser, with and without the box where a path can
// be typed or pasted; Cancel picks nothing.
TEST(ShellFileDialogs, TheFolderBrowserShowsAPathBoxWhenAsked) {
  ShellFileDialogs dialogs;
  for (const auto box : {ShellFileDialogs::PathBox::none, ShellFileDialogs::PathBox::shown}) {
    bool editBox = false;
    ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND window) {
      editBox = HasEditBox(window);
      ModalDriver::pressDialogButton(IDCANCEL)(window);
    });
    EXPECT_EQ(dialogs.PickFolder(nullptr, L"Select folder", box), CString());
    // If the driver never ran, editBox would still be false and the case without a box would pass
    // unproven.
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(editBox, box == ShellFileDialogs::PathBox::shown);
  }
}

}  // namespace
