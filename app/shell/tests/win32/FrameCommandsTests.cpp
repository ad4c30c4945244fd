#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/tests/win32/StartWizard.h"
#include "testing/win32/win32/ProgramProcess.h"
#include "testing/win32/win32/TestPrinter.h"

namespace {

using wintest::ProgramProcess;

const wchar_t kCaption[] = L"Tavrel VAVI Duvari";
const wchar_t kApplicationKey[] = L"Software\\Tavrel for RERI ve VAZ\\Tavrel EML Viewer";
constexpr int kRecurseBox = 1052;
constexpr int kAboutBanner = 1101;

std::wstring FlagSection(int flag) {
  return std::wstring(kApplicationKey) + L"\\CZephodeAdvanceSettingDlg" + std::to_wstring(flag);
}
std::wstring FlagEntry(int flag) { return L"Check" + std::to_wstring(flag); }

// The stored value, or -1 when none is stored.
long ReadFlag(int flag) {
  DWORD data = 0;
  DWORD size = sizeof(data);
  if (::RegGetValueW(HKEY_CURRENT_USER, FlagSection(flag).c_str(), FlagEntry(flag).c_str(), RRF_RT_REG_DWORD, nullptr,
                     &data, &size) != ERROR_SUCCESS) {
    return -1;
  }
  return static_cast<long>(data);
}

void StoreFlag(int flag, DWORD value) {
  ::RegSetKeyValueW(HKEY_CURRENT_USER, FlagSection(flag).c_str(), FlagEntry(flag).c_str(), REG_DWORD, &value,
                    sizeof(value));
}

bool WaitUntilGone(HWND window) {
  for (int tries = 0; tries < 200 && ::IsWindow(window) && ::IsWindowVisible(window); ++tries) ::Sleep(50);
  return !::IsWindow(window) || !::IsWindowVisible(window);
}

// The program's frame, started from no stored settings but those a test
// stores before it starts.
class FrameCommands : public ::testing::Test {
 protected:
  FrameCommands() { ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tavrel for RERI ve VAZ"); }

  void Start() {
    program_ = std::make_unique<ProgramProcess>();
    ASSERT_TRUE(program_->started());
    frame_ = program_->waitForWindow(nullptr, kCaption);
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(CancelStartWizard(*program_));
  }
  // The dialog a command opens, closed again with the button.
  HWND Open(UINT command, const wchar_t* caption) {
    ::PostMessageW(frame_, WM_COMMAND, command, 0);
    return program_->waitForWindow(L"#32770", caption, 10000);
  }
  static void Press(HWND dialog, int button) {
    ::PostMessageW(dialog, WM_COMMAND, button, 0);
    EXPECT_TRUE(WaitUntilGone(dialog));
  }

  std::unique_ptr<ProgramProcess> program_;
  HWND frame_ = nullptr;
};

// The five boxes go to their own sections, and OK stores them all, changed or not.
TEST_F(FrameCommands, SettingsOkStoresTheFiveBoxes) {
  Start();
  const HWND settings = Open(32869, L"Settings");
  ASSERT_NE(settings, nullptr);
  ::CheckDlgButton(settings, 1052, BST_CHECKED);
  ::CheckDlgButton(settings, 1086, BST_CHECKED);
  Press(settings, IDOK);
  const long expected[] = {1, 0, 0, 1, 0};
  for (int flag = 1; flag <= 5; ++flag) EXPECT_EQ(ReadFlag(flag), expected[flag - 1]) << "Check" << flag;
}

// What the first "Settings" box stored decides at start whether folder
// walks take in subfolders; "Advance Settings" shows that switch.
TEST_F(FrameCommands, AdvanceSettingsShowsTheRecurseFlagReadAtStart) {
  const struct {
    long stored;  // -1: nothing stored
    UINT shown;
  } cases[] = {{-1, BST_CHECKED}, {0, BST_UNCHECKED}, {1, BST_CHECKED}};
  for (const auto& c : cases) {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tavrel for RERI ve VAZ");
    if (c.stored >= 0) StoreFlag(1, static_cast<DWORD>(c.stored));
    Start();
    const HWND advance = Open(32877, L"Advance Settings");
    ASSERT_NE(advance, nullptr) << "stored " << c.stored;
    EXPECT_EQ(::IsDlgButtonChecked(advance, kRecurseBox), c.shown) << "stored " << c.stored;
    Press(advance, IDCANCEL);
    program_.reset();
  }
}

// Cancel leaves every stored box as it was, ticked or not.
TEST_F(FrameCommands, SettingsCancelStoresNothing) {
  StoreFlag(2, 1);
  Start();
  const HWND settings = Open(32869, L"Settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(::IsDlgButtonChecked(settings, 1086), BST_UNCHECKED);
  ::CheckDlgButton(settings, 1052, BST_CHECKED);
  ::CheckDlgButton(settings, 1086, BST_CHECKED);
  Press(settings, IDCANCEL);
  const long expected[] = {-1, 1, -1, -1, -1};
  for (int flag = 1; flag <= 5; ++flag) EXPECT_EQ(ReadFlag(flag), expected[flag - 1]) << "Check" << flag;
}

// The File menu's search command opens the search dialog, idle, and opens
// it again once it was closed.
TEST_F(FrameCommands, TheFileMenuOpensTheEmlFolderSearch) {
  Start();
  for (int time = 0; time < 2; ++time) {
    const HWND search = Open(32916, L"Search EML Folder");
    ASSERT_NE(search, nullptr) << time;
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(search, 1124)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(search, 1122)));
    Press(search, IDCANCEL);
  }
}

// Cancel keeps the switch as it was; OK takes the box.
TEST_F(FrameCommands, AdvanceSettingsOkChangesTheSwitchAndCancelDoesNot) {
  Start();
  const struct {
    bool tick;
    int button;
    UINT shownNext;
  } runs[] = {{false, IDCANCEL, BST_CHECKED}, {false, IDOK, BST_UNCHECKED}, {true, IDOK, BST_CHECKED}};
  for (const auto& run : runs) {
    HWND advance = Open(32877, L"Advance Settings");
    ASSERT_NE(advance, nullptr);
    ::CheckDlgButton(advance, kRecurseBox, run.tick ? BST_CHECKED : BST_UNCHECKED);
    Press(advance, run.button);
    advance = Open(32877, L"Advance Settings");
    ASSERT_NE(advance, nullptr);
    EXPECT_EQ(::IsDlgButtonChecked(advance, kRecurseBox), run.shownNext) << "button " << run.button;
    Press(advance, IDCANCEL);
  }
}

// The menu's About and the application's about command open the same box.
TEST_F(FrameCommands, BothAboutCommandsOpenTheAboutBox) {
  Start();
  for (const UINT command : {32898u, 57664u}) {
    ::PostMessageW(frame_, WM_COMMAND, command, 0);
    const HWND about = program_->waitForDialog(kAboutBanner, 10000);
    ASSERT_NE(about, nullptr) << command;
    Press(about, IDOK);
  }
}

// The search thread's end notice: a search that found nothing says so.
TEST_F(FrameCommands, ASearchThatFoundNoFolderSaysSo) {
  Start();
  ::PostMessageW(frame_, WM_USER + 211, 0, 0);
  const HWND box = program_->waitForWindow(L"#32770", kCaption, 10000);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ProgramProcess::messageBoxText(box), L"No EML folder found during this search.");
  Press(box, IDOK);
}

// The customize sheet is modeless: the frame goes on answering while it is open.
TEST_F(FrameCommands, CustomizeOpensTheModelessCustomizeSheet) {
  Start();
  ::PostMessageW(frame_, WM_COMMAND, 32770, 0);
  const HWND sheet = program_->waitForWindow(L"#32770", L"Customize", 10000);
  ASSERT_NE(sheet, nullptr);
  DWORD_PTR answer = 0;
  EXPECT_NE(::SendMessageTimeoutW(frame_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer), 0);
  ::PostMessageW(sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(WaitUntilGone(sheet));
}

// The application's print setup command opens the system's Print Setup
// dialog, which shows only where there is a printer.
TEST_F(FrameCommands, PrintSetupOpensThePrintSetupDialog) {
  const wintest::TestPrinter printer;
  ASSERT_TRUE(printer.Installed());
  Start();
  const HWND setup = Open(57606, L"Print Setup");
  ASSERT_NE(setup, nullptr);
  Press(setup, IDCANCEL);
}

}  // namespace
