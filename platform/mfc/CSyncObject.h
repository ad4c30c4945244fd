#pragma once
#include "platform/mfc/CObject.h"

// A waitable synchronization object; m_hObject is owned and closed by the
// destructor.
class CSyncObject : public CObject {
  DECLARE_DYNAMIC(CSyncObject)

 public:
  explicit CSyncObject(LPCTSTR pstrName);
  ~CSyncObject() override;

  // TRUE when the object was acquired within dwTimeout milliseconds.
  virtual BOOL Lock(DWORD dwTimeout = INFINITE);
  virtual BOOL Unlock() = 0;
  virtual BOOL Unlock(LONG lCount, LPLONG lpPrevCount = nullptr);
  operator HANDLE() const { return m_hObject; }

  HANDLE m_hObject = nullptr;
};
