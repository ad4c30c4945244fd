/*
 * A ModalDriver acts on a menu or dialog from inside its modal loop, where the test itself is
 * blocked. Each test makes the driver first, with what to wait for and what to do, and then opens
 * the menu or dialog. That call returns once the driver has acted, its result shows what was
 * chosen, and ran() tells whether the action took place.
 */
#include "testing/win32/win32/ModalDriver.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "testing/win32/win32/DialogTemplate.h"
#include "testing/win32/win32/TestWindow.h"

namespace {

using wintest::ModalDriver;
using wintest::TestWindow;

INT_PTR CALLBACK endOnCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_COMMAND) return FALSE;
  // The low word of a WM_COMMAND's wParam is the control's identifier, so DialogBoxIndirectParamW
  // returns the identifier of the button pressed.
  EndDialog(dialog, LOWORD(wParam));
  return TRUE;
}

// A captioned dialog without controls.
LPCDLGTEMPLATE emptyDialog() {
  // Static, so that the pointer returned stays valid after the function ends.
  static const wintest::DialogTemplate dialogTemplate(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, 0,
                                                      {10, 10, 130, 70});
  return dialogTemplate.get();
}

INT_PTR runModalDialog(HWND owner) {
  return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), emptyDialog(), owner, endOnCommand, 0);
}

HMENU buildMenu() {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 101, L"First");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, 102, L"Second");
  AppendMenuW(menu, MF_STRING, 103, L"Third");
  return menu;
}

UINT trackMenu(HWND owner, HMENU menu) {
  // The owner is brought to the foreground first, as a popup menu of a background window may not
  // close properly.
  SetForegroundWindow(owner);
  // TPM_RETURNCMD makes the call return the chosen command, or 0 when nothing is chosen;
  // TPM_NONOTIFY keeps the choice from being sent to the owner.
  return static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, 100, 100, 0, owner, nullptr));
}

TEST(ModalDriverTest, PicksTheMenuItemWithTheCommand) {
  TestWindow owner(SIZE{200, 150});
  HMENU menu = buildMenu();
  for (UINT command : {101u, 102u, 103u}) {
    ModalDriver driver(ModalDriver::Awaited::menu, ModalDriver::pickMenuCommand(command));
    EXPECT_EQ(command, trackMenu(owner.handle(), menu));
    EXPECT_TRUE(driver.ran()) << command;
  }
  DestroyMenu(menu);
}

TEST(ModalDriverTest, CancelledOrUnknownCommandsChooseNothing) {
  TestWindow owner(SIZE{200, 150});
  HMENU menu = buildMenu();
  // No item has the command 999. The driver must still end the menu in that case, or trackMenu
  // would not return.
  const std::vector<ModalDriver::Action> actions = {ModalDriver::cancelMenu(), ModalDriver::pickMenuCommand(999)};
  for (const auto& action : actions) {
    ModalDriver driver(ModalDriver::Awaited::menu, action);
    EXPECT_EQ(0u, trackMenu(owner.handle(), menu));
    EXPECT_TRUE(driver.ran());
  }
  DestroyMenu(menu);
}

TEST(ModalDriverTest, PressesTheButtonOfTheNewDialogOnly) {
  TestWindow owner(SIZE{200, 150});
  // A modeless dialog from the same template, already open before any driver exists. It differs
  // from the awaited one only in being older.
  HWND earlier = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), emptyDialog(), owner.handle(), endOnCommand, 0);
  ASSERT_NE(earlier, nullptr);
  for (int id : {IDOK, IDCANCEL}) {
    ModalDriver driver(ModalDriver::Awaited::dialog, ModalDriver::pressDialogButton(id));
    EXPECT_EQ(id, runModalDialog(owner.handle()));
    EXPECT_TRUE(driver.ran());
  }
  EXPECT_TRUE(IsWindow(earlier)) << "the dialog open before was left alone";
  DestroyWindow(earlier);
}

}  // namespace
