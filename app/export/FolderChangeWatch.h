#pragma once
#include <afx.h>

#include <functional>
#include <vector>

// The names that appear in a folder from the watch's start on, made or
// renamed there by anyone, this process included.
class FolderChangeWatch {
 public:
  FolderChangeWatch() = default;
  FolderChangeWatch(const FolderChangeWatch&) = delete;
  FolderChangeWatch& operator=(const FolderChangeWatch&) = delete;
  ~FolderChangeWatch();

  // Watches the folder, dropping any earlier watch; false when it cannot be
  // watched.
  bool Start(const CString& folder);
  void Stop();
  // Hands over each name that appeared since the last call, without
  // waiting; false when the system lost count of them (too many at once)
  // or the watch failed, and the folder must be listed again.
  bool TakeNewNames(const std::function<void(const CString&)>& take);

 private:
  bool Ask();

  HANDLE m_directory = INVALID_HANDLE_VALUE;
  OVERLAPPED m_overlapped = {};
  // A request for notes is out.
  bool m_asking = false;
  // The system's notes, DWORD-aligned.
  std::vector<DWORD> m_notes;
};
