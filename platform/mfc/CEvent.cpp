/*
 * Creates the event in the constructor and throws when that fails, so a finished object holds a
 * valid handle.
 */
#include "platform/mfc/CEvent.h"

#include "platform/mfc/CResourceException.h"

IMPLEMENT_DYNAMIC(CEvent, CSyncObject)

CEvent::CEvent(BOOL bInitiallyOwn, BOOL bManualReset, LPCTSTR lpszName, LPSECURITY_ATTRIBUTES lpsaAttribute)
    : CSyncObject(lpszName) {
  // When an event of this name already exists it is opened instead, and both flags are ignored.
  m_hObject = CreateEventW(lpsaAttribute, bManualReset, bInitiallyOwn, lpszName);
  if (m_hObject == nullptr) AfxThrowResourceException();
}
