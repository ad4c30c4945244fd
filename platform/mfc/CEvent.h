/*
 * Wraps an event whose handle lies in the base's m_hObject and passes the signalling calls
 * straight to the system.
 */
#pragma once
#include "platform/mfc/CSyncObject.h"

// An event; throws CResourceException when the system cannot make it.
class CEvent : public CSyncObject {
  DECLARE_DYNAMIC(CEvent)

 public:
  explicit CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE, LPCTSTR lpszName = nullptr,
                  LPSECURITY_ATTRIBUTES lpsaAttribute = nullptr);

  BOOL SetEvent() { return ::SetEvent(m_hObject); }
  BOOL ResetEvent() { return ::ResetEvent(m_hObject); }
  BOOL PulseEvent() { return ::PulseEvent(m_hObject); }
  // An event has no owner to release, so unlocking leaves its state alone and reports success.
  BOOL Unlock() override { return TRUE; }
};
