/*
 * Makes a new folder under the temp folder on construction, and deletes its files and then the
 * folder itself on destruction.
 */
#include "app/export/PrivateTempFolder.h"

#include "app/export/CBroviOutlookHandler.h"

namespace {

const int kMaxNameTries = 1000;

}  // namespace

PrivateTempFolder::PrivateTempFolder() {
  const CString temp = GetTempFolder();
  for (int number = 0; number < kMaxNameTries; ++number) {
    CString candidate;
    candidate.Format(L"%stavrel-save-%lu-%d\\", temp.GetString(), ::GetCurrentProcessId(), number);
    // Creating fails for a name that exists: the folder made is new.
    if (::CreateDirectoryW(candidate, nullptr)) {
      m_path = candidate;
      return;
    }
  }
}

PrivateTempFolder::~PrivateTempFolder() {
  // With an empty path the search pattern would be a bare "*", and the loop would delete files of
  // the current directory.
  if (m_path.IsEmpty()) return;
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW(m_path + L"*", &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      // Skipping directories also passes over the "." and ".." entries.
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) ::DeleteFileW(m_path + found.cFileName);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
  }
  ::RemoveDirectoryW(m_path);
}

CString PrivateTempFolder::FileNamed(const CString& name) const { return m_path.IsEmpty() ? CString() : m_path + name; }
