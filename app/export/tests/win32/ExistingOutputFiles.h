#pragma once
#include <afx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/export/tests/win32/FreshFolder.h"
#include "app/sources/tests/TestFiles.h"

// The set-up with which the file saves show that an existing file is never
// replaced: a fresh folder with a mailbox, and an output folder that already
// holds the user's own file under a name the save would take.
namespace existing_output_files {

const char kUsersOwnFile[] = "the user's own file";

struct Setup {
  CString folder;
  CString mailbox;
  // The output folder and the prefix of the output names in it.
  CString out;
  CString prefix;
};

// name is the folder's name among the test files; the user's file is
// out\Box(number)extension.
inline Setup WithUsersFile(const wchar_t* name, const std::string& mailbox, int number, const wchar_t* extension) {
  Setup setup;
  setup.folder = FreshFolder(test_files::PathOf(name));
  setup.mailbox = test_files::Write((CString(name) + L"\\Box").GetString(), mailbox);
  setup.out = setup.folder + L"\\out";
  setup.prefix = setup.out + L"\\Box";
  CreateOutputFolder(setup.out + L"\\");
  CString usersFile;
  usersFile.Format(L"%s\\out\\Box(%d)%s", name, number, extension);
  test_files::Write(usersFile.GetString(), kUsersOwnFile);
  return setup;
}

// The names a folder holds, sorted.
inline std::vector<CString> FilesIn(const CString& folder) {
  std::vector<CString> names;
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW(folder + L"\\*", &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(found.cFileName);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace existing_output_files
