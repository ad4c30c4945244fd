/*
 * Opens the status pages in a browser control and compares their shown text. The HTML files must
 * lie in the folder of the test program, since the paths are built from it and nothing is written
 * here.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/browser/tests/win32/BrowserPage.h"
#include "testing/win32/win32/OleSession.h"

namespace {

// The folder of the running program, with its trailing backslash, where the
// preview finds its status pages.
std::wstring programFolder() {
  wchar_t path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

TEST(StatusPage, EachShowsItsTextFromTheProgramFolder) {
  wintest::OleSession ole;
  ASSERT_TRUE(ole.ok());
  const struct {
    const wchar_t* name;
    const wchar_t* text;
  } cases[] = {
      {L"Process.html", L"**Select a mailbox**\n\nChoose a mailbox or folder in the tree to list its messages."},
      {L"Loading.html", L"**Loading messages**\n\nPlease wait while the messages of the selected mailbox are read."},
      {L"Empty.html", L"**No messages to show**\n\nLoading was stopped, or the selected mailbox could not be opened."},
      {L"progress.html",
       L"**Please wait**\n\nA task is in progress. Messages can be previewed again when it has finished."},
      {L"completed.html", L"**Done**\n\nThe task is complete. Click a message in the list to see its preview."},
  };
  for (const auto& c : cases) {
    const std::wstring path = programFolder() + c.name;
    SCOPED_TRACE(testing::PrintToString(path));
    BrowserPage page;
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.navigate(path), S_OK);
    EXPECT_EQ(page.text(), c.text);
  }
}

}  // namespace
