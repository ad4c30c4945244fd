#pragma once
#include "platform/mfc/CSyncObject.h"

// A critical section: a lock within one process that the owning thread may
// take again.
class CCriticalSection : public CSyncObject {
  DECLARE_DYNAMIC(CCriticalSection)

 public:
  CCriticalSection();
  ~CCriticalSection() override;

  BOOL Lock();
  // Critical sections cannot time out: any timeout waits until acquired.
  BOOL Lock(DWORD dwTimeout) override;
  BOOL Unlock() override;
  operator CRITICAL_SECTION*() { return &m_sect; }

  CRITICAL_SECTION m_sect;
};
