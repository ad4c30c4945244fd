/*
 * Runs the two settings dialogs modally and checks what their boxes show, what OK and Cancel leave
 * in the dialog object, and what reaches the registry. ProfileSandbox redirects the MFC
 * application's profile to a sandbox key while a test runs, and Stored reads the raw values there,
 * apart from the program's own ReadSettingsFlags. RunModal arranges the action and the closing
 * button before DoModal blocks. Each test has a new fixture, so within a test the rounds share one
 * stored state but separate tests do not.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/shell/CDlgAdwanceSettings.h"
#include "app/shell/CZephodeAdvanceSettingDlg.h"
#include "app/shell/SettingsProfile.h"
#include "resources/app/DialogResourceIds.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/RegistrySandbox.h"
#include "testing/win32/win32/RegistryValues.h"

namespace {

using wintest::ModalDriver;

// The flags' boxes in the flags' order, with their texts.
const struct {
  // An entry's index plus one is the number used in the registry: box 1085, at index 1, is stored
  // as Check2.
  int id;
  const wchar_t* text;
} kBoxes[] = {
    {1052, L"Ask for database version"},
    {1085, L"Show all type of items in folder"},
    {1084, L"Show all messages in folder without checking the content existence"},
    {1086, L"Treat every page of the source as badly damaged"},
    {1087, L"Read the \"From\" field from the message list"},
};

bool Ticked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// Runs a dialog: the action on its window, then the closing button.
INT_PTR RunModal(CDialog& dialog, const std::function<void(HWND)>& action, int closeWith) {
  // Must exist before DoModal, which returns only once the dialog closes; the action and the
  // button press run while it is open.
  ModalDriver driver(ModalDriver::Awaited::dialog, [&](HWND window) {
    action(window);
    ModalDriver::pressDialogButton(closeWith)(window);
  });
  const INT_PTR result = dialog.DoModal();
  // Without this, a dialog that never appeared would skip the checks inside the action unnoticed.
  EXPECT_TRUE(driver.ran());
  return result;
}

// Points the application's profile at a key of its own for the test's span,
// with an application object of its own when the test program has none.
class ProfileSandbox {
 public:
  ProfileSandbox() {
    // Constructing a CWinApp makes it the object AfxGetApp returns, so the next line finds one
    // either way.
    if (AfxGetApp() == nullptr) ownApp_ = std::make_unique<CWinApp>(L"SettingsTests");
    app_ = AfxGetApp();
    savedKey_ = app_->m_pszRegistryKey;
    savedProfile_ = app_->m_pszProfileName;
    // SetRegistryKey frees the strings it replaces. Nulling the members first keeps the saved
    // pointers valid for the destructor to put back.
    app_->m_pszRegistryKey = nullptr;
    app_->m_pszProfileName = nullptr;
    // Sets the profile name as well as the key, and ApplicationPath depends on both being set.
    app_->SetRegistryKey(sandbox_.name().c_str());
  }
  ~ProfileSandbox() {
    // The application frees its own strings.
    free(const_cast<LPTSTR>(app_->m_pszRegistryKey));
    free(const_cast<LPTSTR>(app_->m_pszProfileName));
    app_->m_pszRegistryKey = savedKey_;
    app_->m_pszProfileName = savedProfile_;
  }
  ProfileSandbox(const ProfileSandbox&) = delete;
  ProfileSandbox& operator=(const ProfileSandbox&) = delete;

  // The application's key below HKEY_CURRENT_USER, with a trailing backslash.
  std::wstring ApplicationPath() const { return sandbox_.path() + L"\\" + app_->m_pszProfileName + L"\\"; }

 private:
  wintest::RegistrySandbox sandbox_;
  // Stays null when the test program has an application; app_ points to whichever one is in use.
  std::unique_ptr<CWinApp> ownApp_;
  CWinApp* app_ = nullptr;
  LPCTSTR savedKey_ = nullptr;
  LPCTSTR savedProfile_ = nullptr;
};

class SettingsDialogs : public ::testing::Test {
 protected:
  // The stored value of flag n (1 to 5), or -1 when there is none.
  int Stored(int n) const {
    // For n = 2 this reads value Check2 in the subkey CZephodeAdvanceSettingDlg2.
    const std::wstring key = app_.ApplicationPath();
    const auto value =
        wintest::readUserValue(key + L"CZephodeAdvanceSettingDlg" + std::to_wstring(n), L"Check" + std::to_wstring(n));
    // A value of the wrong type or size counts as none, which also makes the four-byte read below
    // valid.
    if (value.result != ERROR_SUCCESS || value.type != REG_DWORD || value.bytes.size() != sizeof(DWORD)) return -1;
    return static_cast<int>(*reinterpret_cast<const DWORD*>(value.bytes.data()));
  }

  ProfileSandbox app_;
};

TEST_F(SettingsDialogs, OkStoresEveryFlagAsTheBoxesShowIt) {
  // Alternating values, so a box wired to its neighbour's flag would show the wrong state.
  const SettingsFlags shown = {true, false, true, false, true};
  const struct {
    const char* name;
    bool tick;
    int stored;
  } cases[] = {{"all cleared", false, 0}, {"all ticked", true, 1}};
  for (const auto& settings : cases) {
    CZephodeAdvanceSettingDlg dialog(nullptr);
    // The second round finds zeros stored by the first and must still show this pattern: the boxes
    // are filled from m_flags, not from the registry.
    dialog.m_flags = shown;
    const INT_PTR result = RunModal(
        dialog,
        [&](HWND window) {
          for (size_t index = 0; index < std::size(kBoxes); ++index) {
            EXPECT_EQ(Ticked(window, kBoxes[index].id), shown[index]) << kBoxes[index].id;
            wchar_t text[128] = {};
            ::GetDlgItemTextW(window, kBoxes[index].id, text, 128);
            EXPECT_STREQ(text, kBoxes[index].text);
            ::CheckDlgButton(window, kBoxes[index].id, settings.tick ? BST_CHECKED : BST_UNCHECKED);
          }
        },
        IDOK);
    EXPECT_EQ(result, IDOK);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Stored(n), settings.stored) << settings.name << ", Check" << n;
    const SettingsFlags expected = {settings.tick, settings.tick, settings.tick, settings.tick, settings.tick};
    // OK has to update the dialog's own flags as well as the stored ones.
    EXPECT_EQ(dialog.m_flags, expected) << settings.name;
    EXPECT_EQ(ReadSettingsFlags(), expected) << settings.name;
  }
}

TEST_F(SettingsDialogs, EachBoxGoesToItsOwnFlag) {
  for (size_t ticked = 0; ticked < std::size(kBoxes); ++ticked) {
    CZephodeAdvanceSettingDlg dialog(nullptr);
    RunModal(
        dialog, [&](HWND window) { ::CheckDlgButton(window, kBoxes[ticked].id, BST_CHECKED); }, IDOK);
    // Each round also checks that the box ticked before is cleared again: with index 1 ticked,
    // Check2 is 1 and Check1, stored as 1 a round earlier, is back to 0.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Stored(n), n == static_cast<int>(ticked) + 1 ? 1 : 0) << "box " << ticked;
  }
}

TEST_F(SettingsDialogs, CancelStoresNothing) {
  CZephodeAdvanceSettingDlg dialog(nullptr);
  const INT_PTR result = RunModal(
      dialog, [](HWND window) { ::CheckDlgButton(window, 1052, BST_CHECKED); }, IDCANCEL);
  EXPECT_EQ(result, IDCANCEL);
  // Expects -1 and not 0: Cancel must not even create the values.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Stored(n), -1) << "Check" << n;
  EXPECT_EQ(ReadSettingsFlags(), SettingsFlags{});
}

TEST_F(SettingsDialogs, TheNextStartRecursesUnlessTheFirstFlagWasStoredClear) {
  // With nothing stored the answer is true, so only a stored 0 turns recursion off.
  EXPECT_TRUE(ReadRecurseSubfoldersAtStart()) << "nothing stored";
  const struct {
    bool askDatabaseVersion;
    bool recurse;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& stored : cases) {
    CZephodeAdvanceSettingDlg dialog(nullptr);
    // The bool serves as the check state: false is BST_UNCHECKED (0) and true is BST_CHECKED (1).
    RunModal(
        dialog, [&](HWND window) { ::CheckDlgButton(window, 1052, stored.askDatabaseVersion); }, IDOK);
    EXPECT_EQ(Stored(1), stored.askDatabaseVersion ? 1 : 0);
    EXPECT_EQ(ReadRecurseSubfoldersAtStart(), stored.recurse) << "Check1 " << stored.askDatabaseVersion;
  }
}

TEST_F(SettingsDialogs, AdvanceSettingsShowsTheRecurseFlagAndOkTakesTheBox) {
  const struct {
    bool before;
    bool tick;
    int closeWith;
    bool after;
  } cases[] = {{true, false, IDOK, false},
               {false, true, IDOK, true},
               {true, false, IDCANCEL, true},
               {false, true, IDCANCEL, false}};
  // Each case sets the box to the opposite of the starting flag, so OK must give the new value and
  // Cancel must keep the old one.
  for (const auto& run : cases) {
    CDlgAdwanceSettings dialog(nullptr);
    dialog.m_bRecurse = run.before;
    RunModal(
        dialog,
        [&](HWND window) {
          wchar_t text[64] = {};
          ::GetDlgItemTextW(window, IDC_ADVANCE_SETTINGS_RECURSE, text, 64);
          EXPECT_STREQ(text, L"Recurse sub folders");
          EXPECT_EQ(Ticked(window, IDC_ADVANCE_SETTINGS_RECURSE), run.before);
          ::CheckDlgButton(window, IDC_ADVANCE_SETTINGS_RECURSE, run.tick ? BST_CHECKED : BST_UNCHECKED);
        },
        run.closeWith);
    EXPECT_EQ(dialog.m_bRecurse, run.after) << "from " << run.before << " closed with " << run.closeWith;
  }
  // Nothing stores the recurse flag.
  EXPECT_EQ(Stored(1), -1);
}

}  // namespace
