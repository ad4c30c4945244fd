#include "app/shell/FolderVisits.h"

#include <windows.h>

FolderVisits::Entry FolderVisits::Enter(const CString& folder, bool isLink) {
  // Opening follows every link on the way; the system's file identity then
  // names the folder itself, however it was reached.
  const HANDLE handle =
      ::CreateFileW(folder, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  BY_HANDLE_FILE_INFORMATION information = {};
  const bool known = handle != INVALID_HANDLE_VALUE && ::GetFileInformationByHandle(handle, &information) &&
                     (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  if (!known) {
    if (isLink) m_unfollowed.push_back(folder);
    return Entry::unreachable;
  }
  const FolderIdentity identity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                                information.nFileIndexLow};
  return m_entered.insert(identity).second ? Entry::first : Entry::again;
}
