/*
 * Creates a named mutex, keeps the error code of the creation and closes the handle on
 * destruction.
 */
#include "app/shell/InstanceMutex.h"

// The error code must be read straight after CreateMutex; the declaration order of the two members
// ensures it.
CInstanceMutex::CInstanceMutex(LPCTSTR lpszName)
    : m_hMutex(::CreateMutex(nullptr, FALSE, lpszName)), m_dwCreateError(::GetLastError()) {}

CInstanceMutex::~CInstanceMutex() {
  if (m_hMutex != nullptr) ::CloseHandle(m_hMutex);
  m_hMutex = nullptr;
}
