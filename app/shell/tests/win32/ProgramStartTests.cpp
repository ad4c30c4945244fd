/*
 * Starts the real program for each test and checks its frame, its panes, its single-instance rule,
 * its close question and what it leaves in the registry. The fixture deletes the stored settings,
 * starts the program, waits for the frame and cancels the start wizard; at the end it closes a
 * program that still runs by answering Yes. Tests of stored values at closing first answer the
 * question and wait for the process to end, and only then read the registry.
 */
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/tests/win32/StartWizard.h"
#include "testing/win32/win32/ProgramProcess.h"

namespace {

using wintest::ProgramProcess;

const wchar_t kCaption[] = L"Tavrel VAVI Duvari";
const wchar_t kSettingsKey[] = L"Software\\Tavrel for RERI ve VAZ\\Tavrel EML Viewer\\Settings";

// Gives 0 for a missing value, a value of another type and a stored 0 alike. The tests expect
// nonzero numbers, so a missing value still fails them.
DWORD readDword(const wchar_t* key, const wchar_t* value) {
  DWORD data = 0;
  DWORD size = sizeof(data);
  if (::RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_REG_DWORD, nullptr, &data, &size) != ERROR_SUCCESS) {
    return 0;
  }
  return data;
}

// The sub-keys of the key whose names end in the suffix.
std::vector<std::wstring> subKeysEndingIn(const wchar_t* key, const std::wstring& suffix) {
  std::vector<std::wstring> found;
  HKEY handle = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return found;
  wchar_t name[256];
  for (DWORD index = 0;; ++index) {
    // The call takes the buffer's size here and puts the name's length in its place, so it is set
    // anew for each sub-key.
    DWORD length = 256;
    // Running out of sub-keys ends the loop, and so does any other error.
    if (::RegEnumKeyExW(handle, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    const std::wstring text(name, length);
    // The size is compared first because the subtraction would wrap around for a name shorter than
    // the suffix.
    if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
      found.push_back(text);
    }
  }
  ::RegCloseKey(handle);
  return found;
}

// The close question answered as given; the box must be the program's.
void answerCloseQuestion(const ProgramProcess& program, HWND frame, int answer) {
  ::PostMessageW(frame, WM_CLOSE, 0, 0);
  // The close is posted, not sent: a sent message would not return while the question is open, and
  // this thread has to answer it. A failed ASSERT below leaves only this function, and the caller
  // goes on.
  const HWND question = program.waitForWindow(L"#32770", kCaption);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(ProgramProcess::messageBoxText(question), L"Are you sure, you want to close this application ?");
  ::PostMessageW(question, WM_COMMAND, answer, 0);
}

class ProgramStart : public ::testing::Test {
 protected:
  // Every run starts from no stored settings.
  ProgramStart() : cleared_(::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Tavrel for RERI ve VAZ")) {}

  void SetUp() override {
    ASSERT_TRUE(program_.started());
    frame_ = program_.waitForWindow(nullptr, kCaption);
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(CancelStartWizard(program_));
  }
  void TearDown() override {
    // A wait of 0 only asks whether the process still runs, so a test that already closed it gets
    // no second question. The wait below lets the process end before the next test, whose own copy
    // would otherwise find another instance running.
    if (program_.waitForExit(0) == STILL_ACTIVE && ::IsWindow(frame_)) answerCloseQuestion(program_, frame_, IDYES);
    program_.waitForExit();
  }

  // Declared before program_ because members are initialised in the order of declaration: the
  // settings must be gone before the program starts and reads them.
  LSTATUS cleared_;
  ProgramProcess program_;
  HWND frame_ = nullptr;
};

TEST_F(ProgramStart, ShowsTheMaximisedFrameWithItsBarsAndPanes) {
  EXPECT_TRUE(::IsZoomed(frame_));
  const struct {
    UINT id;
    const char* what;
  } children[] = {{0xE806, "menu bar"}, {0xE800, "toolbar"}, {0xE801, "status bar"}, {0xE900, "panes"}};
  for (const auto& child : children) {
    const HWND window = ::GetDlgItem(frame_, child.id);
    EXPECT_TRUE(window != nullptr && ::IsWindowVisible(window)) << child.what;
  }
  // The tree's column keeps its width; the folder view is its first pane.
  const HWND left = ::GetDlgItem(::GetDlgItem(frame_, 0xE900), 0xE900);
  // The same id is used twice on the way down: the outer 0xE900 is the panes window in the frame,
  // the inner one is the left column within it. An id is looked up among the direct children of
  // one parent.
  ASSERT_NE(left, nullptr);
  RECT column = {};
  ::GetWindowRect(left, &column);
  EXPECT_EQ(column.right - column.left, 215);
}

// The placeholder below the folder view is never seen, at any size.
TEST_F(ProgramStart, TheFolderViewFillsTheLeftColumnAfterEveryResize) {
  const HWND left = ::GetDlgItem(::GetDlgItem(frame_, 0xE900), 0xE900);
  ASSERT_NE(left, nullptr);
  for (const int show : {SW_SHOWMAXIMIZED, SW_RESTORE}) {
    ::ShowWindow(frame_, show);
    ::SendMessageW(frame_, WM_NULL, 0, 0);  // the resize handled
    // Looked up again after each resize. The rectangle stays all zero when the placeholder is
    // absent or hidden, so both cases pass as a height of 0.
    const HWND placeholder = ::GetDlgItem(left, 0xE910);
    RECT rect = {};
    if (placeholder != nullptr && ::IsWindowVisible(placeholder)) ::GetClientRect(placeholder, &rect);
    EXPECT_EQ(rect.bottom - rect.top, 0) << "show " << show;
  }
}

// The folder view: its caption strip over the check-box tree, which fills the rest.
TEST_F(ProgramStart, TheFolderViewShowsItsCaptionOverTheCheckBoxTree) {
  const HWND left = ::GetDlgItem(::GetDlgItem(frame_, 0xE900), 0xE900);
  const HWND folderView = ::GetDlgItem(left, 0xE900);
  ASSERT_NE(folderView, nullptr);
  wchar_t caption[64] = {};
  ::GetDlgItemTextW(folderView, 300, caption, 64);
  EXPECT_STREQ(caption, L"       Folder List");
  const HWND tree = ::GetDlgItem(folderView, 4101);
  ASSERT_NE(tree, nullptr);
  EXPECT_NE(::GetWindowLongW(tree, GWL_STYLE) & TVS_CHECKBOXES, 0);
  RECT view = {};
  RECT treeRect = {};
  ::GetClientRect(folderView, &view);
  ::GetWindowRect(tree, &treeRect);
  ::MapWindowPoints(nullptr, folderView, reinterpret_cast<POINT*>(&treeRect), 2);
  // The tree's rectangle was mapped from the screen to the folder view's client area, so its top
  // is the height of the strip above it, and its bottom compares directly with the view's.
  EXPECT_EQ(treeRect.top, 21);
  EXPECT_EQ(treeRect.bottom, view.bottom);
  EXPECT_EQ(treeRect.right - treeRect.left, view.right);
}

TEST_F(ProgramStart, ASecondCopySaysSoAndEndsWhileTheFirstRuns) {
  ProgramProcess second;
  ASSERT_TRUE(second.started());
  const HWND box = second.waitForWindow(L"#32770", kCaption);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ProgramProcess::messageBoxText(box), L"Another instance of program is running");
  ::PostMessageW(box, WM_COMMAND, IDOK, 0);
  // The second copy can end only after its box is answered, hence the posted OK before this wait.
  EXPECT_NE(second.waitForExit(), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_TRUE(::IsWindow(frame_));
}

TEST_F(ProgramStart, NoToTheCloseQuestionKeepsTheProgramRunning) {
  answerCloseQuestion(program_, frame_, IDNO);
  // The wait must run out: a whole second passes after No without the process ending.
  EXPECT_EQ(program_.waitForExit(1000), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_TRUE(::IsWindow(frame_));
}

// The preview's temporary message stays while the program runs and goes
// with it.
TEST_F(ProgramStart, OnlyYesDeletesThePreviewsTemporaryMessage) {
  wchar_t temp[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, temp);
  // GetTempPathW ends its result with a backslash, so the name follows directly. The test makes
  // the file itself and thus needs no message to be previewed first.
  const std::wstring preview = std::wstring(temp) + L"preview.eml";
  const HANDLE file =
      ::CreateFileW(preview.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ::CloseHandle(file);
  answerCloseQuestion(program_, frame_, IDNO);
  EXPECT_EQ(program_.waitForExit(1000), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_NE(::GetFileAttributesW(preview.c_str()), INVALID_FILE_ATTRIBUTES);
  answerCloseQuestion(program_, frame_, IDYES);
  ASSERT_NE(program_.waitForExit(), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_EQ(::GetFileAttributesW(preview.c_str()), INVALID_FILE_ATTRIBUTES);
  ::DeleteFileW(preview.c_str());
}

TEST_F(ProgramStart, YesClosesItAndTheLookIsStored) {
  answerCloseQuestion(program_, frame_, IDYES);
  ASSERT_NE(program_.waitForExit(), static_cast<DWORD>(STILL_ACTIVE));
  // The test sends no look command and the settings were deleted before the start, so the number
  // is the one this run stored by itself.
  EXPECT_EQ(readDword(kSettingsKey, L"ApplicationLook"), 32839u);
}

// The status bar keeps its (empty) list of hidden panes in its own key under "Settings"; a status bar
// writes no quick access toolbar state.
TEST_F(ProgramStart, YesClosesItAndTheStatusBarStateIsStored) {
  answerCloseQuestion(program_, frame_, IDYES);
  ASSERT_NE(program_.waitForExit(), static_cast<DWORD>(STILL_ACTIVE));
  const std::vector<std::wstring> bars = subKeysEndingIn(kSettingsKey, L"ZAVRibbonBar-59393");
  // The key is found by the end of its name, and exactly one match is required before bars[0] is
  // used.
  ASSERT_EQ(bars.size(), 1u);
  const std::wstring barKey = std::wstring(kSettingsKey) + L"\\" + bars[0];
  // Larger than the two bytes expected, so that size reports the real length; data beyond 16 bytes
  // would fail the call.
  BYTE commands[16] = {};
  DWORD size = sizeof(commands);
  ASSERT_EQ(
      ::RegGetValueW(HKEY_CURRENT_USER, barKey.c_str(), L"StatusBarPanes", RRF_RT_REG_BINARY, nullptr, commands, &size),
      ERROR_SUCCESS);
  EXPECT_EQ(size, 2u);
  // The OR is 0 only if both bytes are.
  EXPECT_EQ(commands[0] | commands[1], 0);
}

// Each look command switches the look and is remembered as the last one.
TEST_F(ProgramStart, EachLookCommandSwitchesTheLookAndIsStored) {
  // A sent command returns after the program has handled it, so the registry can be read at once,
  // without a wait. The loop covers ten commands, both ends included.
  for (UINT look = 32833; look <= 32842; ++look) {
    ::SendMessageW(frame_, WM_COMMAND, look, 0);
    EXPECT_EQ(readDword(kSettingsKey, L"ApplicationLook"), look);
    EXPECT_TRUE(::IsWindow(frame_));
  }
}

// Whatever look the last run chose, a run starts in the program's own.
TEST_F(ProgramStart, TheNextRunStartsInTheProgramsLookWhateverWasStored) {
  answerCloseQuestion(program_, frame_, IDYES);
  ASSERT_NE(program_.waitForExit(), static_cast<DWORD>(STILL_ACTIVE));
  const DWORD classicLook = 32833;
  // Written after the first run has ended, so that nothing it stores on closing can replace the
  // value.
  ASSERT_EQ(::RegSetKeyValueW(HKEY_CURRENT_USER, kSettingsKey, L"ApplicationLook", REG_DWORD, &classicLook,
                              sizeof(classicLook)),
            ERROR_SUCCESS);
  // The fixture's own process is gone by now; a copy started beside it would only report the other
  // instance. This one is closed here because TearDown knows only program_.
  ProgramProcess next;
  const HWND frame = next.waitForWindow(nullptr, kCaption);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(CancelStartWizard(next));
  answerCloseQuestion(next, frame, IDYES);
  ASSERT_NE(next.waitForExit(), static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_EQ(readDword(kSettingsKey, L"ApplicationLook"), 32839u);
}

}  // namespace
