/*
 * Checks CFileDialog mostly through its OPENFILENAME data. Two tests never show the dialog: they
 * fill or leave the file buffer and read it back through the path getters and the POSITION walk,
 * or compare the filter text. The last test runs the modal dialog and lets a thread timer cancel
 * it.
 */
#include <afxdlgs.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// What the system leaves in the file buffer: one path, or the folder and
// then each file name, NUL-separated and ending in two NULs.
void SetChosen(CFileDialog& dialog, const wchar_t* names, size_t length) {
  // A string copy would stop at the first NUL and lose the later names. The length counts wchar_t
  // units, and the data must fit the dialog's own buffer.
  std::memcpy(dialog.m_ofn.lpstrFile, names, length * sizeof(wchar_t));
}

TEST(FileDialogNames, OneOrSeveralChosenFilesComeBackAsPaths) {
  struct Case {
    const wchar_t* buffer;
    size_t length;
    bool multiple;
    const wchar_t* pathName;
    const wchar_t* folder;
    const wchar_t* title;
    const wchar_t* ext;
    std::vector<std::wstring> walked;
  };
  // The written \0 and the literal's own terminator make the closing pair; sizeof counts both,
  // here 20 units.
  static const wchar_t one[] = L"C:\\mail\\inbox.mbox\0";
  static const wchar_t several[] = L"C:\\mail\0a.mbox\0b.eml\0";
  // A root folder already ends in a backslash, so joining must not add another: "C:\" and "sent"
  // give "C:\sent".
  static const wchar_t root[] = L"C:\\\0sent\0drafts.mbx\0";
  const Case cases[] = {
      {one,
       sizeof(one) / sizeof(wchar_t),
       false,
       L"C:\\mail\\inbox.mbox",
       L"C:\\mail",
       L"inbox",
       L"mbox",
       {L"C:\\mail\\inbox.mbox"}},
      {one,
       sizeof(one) / sizeof(wchar_t),
       true,
       L"C:\\mail\\inbox.mbox",
       L"C:\\mail",
       L"inbox",
       L"mbox",
       {L"C:\\mail\\inbox.mbox"}},
      {several,
       sizeof(several) / sizeof(wchar_t),
       true,
       L"C:\\mail\\a.mbox",
       L"C:\\mail",
       L"a",
       L"mbox",
       {L"C:\\mail\\a.mbox", L"C:\\mail\\b.eml"}},
      {root,
       sizeof(root) / sizeof(wchar_t),
       true,
       L"C:\\sent",
       L"C:\\",
       L"sent",
       L"",
       {L"C:\\sent", L"C:\\drafts.mbx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pathName << (c.multiple ? " multiple" : ""));
    CFileDialog dialog(TRUE, nullptr, nullptr, c.multiple ? OFN_ALLOWMULTISELECT : 0);
    SetChosen(dialog, c.buffer, c.length);
    EXPECT_STREQ(c.pathName, dialog.GetPathName());
    EXPECT_STREQ(c.folder, dialog.GetFolderPath());
    EXPECT_STREQ(c.title, dialog.GetFileTitle());
    EXPECT_STREQ(c.ext, dialog.GetFileExt());
    std::vector<std::wstring> walked;
    // GetNextPathName moves pos on and nulls it after the last name.
    for (POSITION pos = dialog.GetStartPosition(); pos != nullptr;)
      walked.emplace_back(static_cast<LPCTSTR>(dialog.GetNextPathName(pos)));
    EXPECT_EQ(c.walked, walked);
  }
}

TEST(FileDialogNames, NothingChosenWalksNothing) {
  CFileDialog dialog(FALSE);
  EXPECT_EQ(nullptr, dialog.GetStartPosition());
  EXPECT_TRUE(dialog.GetPathName().IsEmpty());
}

TEST(FileDialogNames, FilterBecomesTheSystemsPairs) {
  CFileDialog dialog(TRUE, L"mbox", L"start.mbox", 0, L"Mailboxes (*.mbox)|*.mbox|All files|*.*||");
  static const wchar_t expected[] = L"Mailboxes (*.mbox)\0*.mbox\0All files\0*.*\0";
  // memcmp sees past the inner NULs and includes the closing pair, where a string comparison would
  // end after the first name.
  EXPECT_EQ(0, std::memcmp(expected, dialog.m_ofn.lpstrFilter, sizeof(expected)));
  EXPECT_STREQ(L"mbox", dialog.m_ofn.lpstrDefExt);
  EXPECT_STREQ(L"start.mbox", dialog.GetPathName());
}

// Cancels the file dialog as soon as it shows.
BOOL CALLBACK CancelFileDialogWindow(HWND hWnd, LPARAM) {
  wchar_t className[16] = {};
  ::GetClassNameW(hWnd, className, 16);
  // #32770 is the system's dialog class. A dialog not visible yet is left for a later tick.
  if (::lstrcmpW(className, L"#32770") != 0 || !::IsWindowVisible(hWnd)) return TRUE;
  ::PostMessageW(hWnd, WM_COMMAND, IDCANCEL, 0);
  return FALSE;
}

void CALLBACK CancelFileDialog(HWND, UINT, UINT_PTR, DWORD) {
  ::EnumThreadWindows(::GetCurrentThreadId(), CancelFileDialogWindow, 0);
}

TEST(FileDialogModal, CancelledDialogSaysSo) {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, L"Mailboxes|*.mbox||");
  // Without a window the timer gets a new id, which KillTimer needs. It must run before DoModal
  // blocks, whose message loop then delivers the ticks.
  const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, CancelFileDialog);
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
  ::KillTimer(nullptr, timer);
}

}  // namespace
