/*
 * Waits on and closes the handle in m_hObject, which the constructor leaves null.
 */
#include "platform/mfc/CSyncObject.h"

IMPLEMENT_DYNAMIC(CSyncObject, CObject)

CSyncObject::CSyncObject(LPCTSTR) {}

CSyncObject::~CSyncObject() {
  if (m_hObject != nullptr) CloseHandle(m_hObject);
}

BOOL CSyncObject::Lock(DWORD dwTimeout) {
  const DWORD result = WaitForSingleObject(m_hObject, dwTimeout);
  // An abandoned mutex still passes to the waiter, so it counts as acquired.
  return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

BOOL CSyncObject::Unlock(LONG, LPLONG) { return TRUE; }
