#pragma once
#include "platform/mfc/CCmdTarget.h"

#include <objidl.h>

// The thread's COM message filter while it is registered: calls coming in
// are taken unless the thread has said it is busy, in which case their
// callers are asked to retry later; calls out that the other side rejects
// are given up rather than retried forever.
class COleMessageFilter : public CCmdTarget {
  DECLARE_DYNAMIC(COleMessageFilter)

 public:
  COleMessageFilter();
  ~COleMessageFilter() override;

  BOOL Register();
  void Revoke();
  void BeginBusyState() { ++m_nBusyCount; }
  void EndBusyState() {
    if (m_nBusyCount > 0) --m_nBusyCount;
  }
  IMessageFilter* GetInterface() { return &m_xMessageFilter; }

 private:
  class MessageFilter : public IMessageFilter {
   public:
    explicit MessageFilter(COleMessageFilter* owner) : m_owner(owner) {}
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD_(DWORD, HandleInComingCall)
    (DWORD dwCallType, HTASK htaskCaller, DWORD dwTickCount, LPINTERFACEINFO lpInterfaceInfo) override;
    STDMETHOD_(DWORD, RetryRejectedCall)(HTASK htaskCallee, DWORD dwTickCount, DWORD dwRejectType) override;
    STDMETHOD_(DWORD, MessagePending)(HTASK htaskCallee, DWORD dwTickCount, DWORD dwPendingType) override;

   private:
    COleMessageFilter* m_owner;
    LONG m_nRef = 0;  // counted for the system's sake; the owner's lifetime rules
  };

  MessageFilter m_xMessageFilter{this};
  UINT m_nBusyCount = 0;
  BOOL m_bRegistered = FALSE;
};

// Starts OLE on this thread and registers a message filter for the thread
// object (its m_pMessageFilter); FALSE when OLE cannot start.
BOOL AFXAPI AfxOleInit();
// The current thread's message filter, or null before AfxOleInit.
COleMessageFilter* AFXAPI AfxOleGetMessageFilter();
// Revokes and deletes the thread's filter and, unless bJustRevoke, ends OLE
// on the thread.
void AFXAPI AfxOleTerm(BOOL bJustRevoke = FALSE);
