/*
 * Creates the mutex, or opens the existing one of that name, and throws if neither gives a handle.
 */
#include "platform/mfc/CMutex.h"

#include "platform/mfc/CResourceException.h"

IMPLEMENT_DYNAMIC(CMutex, CSyncObject)

CMutex::CMutex(BOOL bInitiallyOwn, LPCTSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute) : CSyncObject(lpszName) {
  m_hObject = CreateMutexW(lpsaAttribute, bInitiallyOwn, lpszName);
  if (m_hObject == nullptr) AfxThrowResourceException();
}
