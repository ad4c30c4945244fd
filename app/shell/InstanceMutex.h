#pragma once
#include <afx.h>

// The single-instance guard: a mutex named in the user's session, so that
// another user of the same machine may run the program at the same time.
// It is held until the process ends.
class CInstanceMutex {
 public:
  explicit CInstanceMutex(LPCTSTR lpszName = kName);
  ~CInstanceMutex();
  CInstanceMutex(const CInstanceMutex&) = delete;
  CInstanceMutex& operator=(const CInstanceMutex&) = delete;

  // Another process of the session created the mutex first.
  BOOL IsAnotherInstanceRunning() const { return m_dwCreateError == ERROR_ALREADY_EXISTS; }

  static constexpr LPCTSTR kName = _T("Local\\{6C1F4E2A-9B7D-4E51-A3C8-2D5F0B7E9A14}");

 private:
  HANDLE m_hMutex;
  DWORD m_dwCreateError;
};
