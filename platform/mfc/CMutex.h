#pragma once
#include "platform/mfc/CSyncObject.h"

// A mutex, possibly named and shared between processes; throws
// CResourceException when the system cannot make it.
class CMutex : public CSyncObject {
  DECLARE_DYNAMIC(CMutex)

 public:
  explicit CMutex(BOOL bInitiallyOwn = FALSE, LPCTSTR lpszName = nullptr,
                  LPSECURITY_ATTRIBUTES lpsaAttribute = nullptr);

  BOOL Unlock() override { return ReleaseMutex(m_hObject); }
};
