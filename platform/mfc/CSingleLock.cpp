/*
 * Tracks in m_bAcquired whether the object is held, so a repeated Lock does not acquire twice and
 * Unlock without a lock simply succeeds.
 */
#include "platform/mfc/CSingleLock.h"

#include "platform/mfc/CInvalidArgException.h"

CSingleLock::CSingleLock(CSyncObject* pObject, BOOL bInitialLock) : m_pObject(pObject) {
  if (pObject == nullptr) AfxThrowInvalidArgException();
  if (bInitialLock) Lock();
}

BOOL CSingleLock::Lock(DWORD dwTimeOut) {
  if (!m_bAcquired) m_bAcquired = m_pObject->Lock(dwTimeOut);
  return m_bAcquired;
}

BOOL CSingleLock::Unlock() {
  if (m_bAcquired) m_bAcquired = !m_pObject->Unlock();
  return !m_bAcquired;
}
