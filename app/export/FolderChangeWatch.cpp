/*
 * Collects new names in one folder through overlapped directory-change requests. Start opens the
 * folder and sends the first request, TakeNewNames polls its event, reads the notes and asks
 * again, and Stop ends whatever is out. At most one request is out at a time, because all of them
 * share the same buffer and OVERLAPPED.
 */
#include "app/export/FolderChangeWatch.h"

namespace {

const size_t kNoteBytes = 64 * 1024;

}  // namespace

FolderChangeWatch::~FolderChangeWatch() { Stop(); }

bool FolderChangeWatch::Start(const CString& folder) {
  Stop();
  m_directory = ::CreateFileW(folder, FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr);
  if (m_directory == INVALID_HANDLE_VALUE) return false;
  m_overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  m_notes.assign(kNoteBytes / sizeof(DWORD), 0);
  if (m_overlapped.hEvent != nullptr && Ask()) return true;
  Stop();
  return false;
}

// Cancelling only asks for an end. The system may write to m_notes and m_overlapped until the
// request has finished, so Stop waits for that before closing the handles. Calling it with no
// watch running does nothing harmful, as Start and the destructor rely on.
void FolderChangeWatch::Stop() {
  if (m_asking) {
    ::CancelIoEx(m_directory, &m_overlapped);
    DWORD ignored = 0;
    ::GetOverlappedResult(m_directory, &m_overlapped, &ignored, TRUE);
    m_asking = false;
  }
  if (m_directory != INVALID_HANDLE_VALUE) {
    ::CloseHandle(m_directory);
    m_directory = INVALID_HANDLE_VALUE;
  }
  if (m_overlapped.hEvent != nullptr) ::CloseHandle(m_overlapped.hEvent);
  m_overlapped = {};
}

bool FolderChangeWatch::Ask() {
  ::ResetEvent(m_overlapped.hEvent);
  m_asking = ::ReadDirectoryChangesW(m_directory, m_notes.data(), static_cast<DWORD>(m_notes.size() * sizeof(DWORD)),
                                     FALSE, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME, nullptr,
                                     &m_overlapped, nullptr) != FALSE;
  return m_asking;
}

bool FolderChangeWatch::TakeNewNames(const std::function<void(const CString&)>& take) {
  // A wait, not a look at the request's state: it also lets the system
  // finish a request whose answer has come.
  while (m_asking && ::WaitForSingleObject(m_overlapped.hEvent, 0) == WAIT_OBJECT_0) {
    m_asking = false;
    DWORD bytes = 0;
    if (!::GetOverlappedResult(m_directory, &m_overlapped, &bytes, TRUE)) return false;
    // No notes at all: more changed than they could hold.
    const bool counted = bytes != 0;
    for (DWORD offset = 0; counted && offset + sizeof(FILE_NOTIFY_INFORMATION) <= bytes;) {
      const auto* note =
          reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(reinterpret_cast<const BYTE*>(m_notes.data()) + offset);
      if (note->Action == FILE_ACTION_ADDED || note->Action == FILE_ACTION_RENAMED_NEW_NAME) {
        // The name is not null-terminated and its length is in bytes: 10 bytes make 5 characters.
        take(CString(note->FileName, static_cast<int>(note->FileNameLength / sizeof(wchar_t))));
      }
      if (note->NextEntryOffset == 0) break;
      // The offset counts from the current note, not from the start of the buffer.
      offset += note->NextEntryOffset;
    }
    // Asked again only after the notes are read, since the new request reuses their buffer.
    // Changes made in between are kept by the system for the open directory handle.
    if (!Ask() || !counted) return false;
  }
  return m_asking;
}
