/*
 * Answers COM's questions about calls that cross the thread, and starts and ends OLE on it.
 * AfxOleInit registers one filter and stores it in the thread object, where AfxOleGetMessageFilter
 * finds it; AfxOleTerm deletes it. The busy count decides how incoming calls are answered.
 */
#include "platform/mfc/COleMessageFilter.h"

#include <ole2.h>

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CWinThread.h"

IMPLEMENT_DYNAMIC(COleMessageFilter, CCmdTarget)

COleMessageFilter::COleMessageFilter() = default;

COleMessageFilter::~COleMessageFilter() { Revoke(); }

BOOL COleMessageFilter::Register() {
  if (m_bRegistered) return TRUE;
  IMessageFilter* pOld = nullptr;
  if (FAILED(::CoRegisterMessageFilter(&m_xMessageFilter, &pOld))) return FALSE;
  // COM hands over a reference to the filter it replaces. It is released here, so Revoke leaves no
  // filter rather than the earlier one.
  if (pOld != nullptr) pOld->Release();
  m_bRegistered = TRUE;
  return TRUE;
}

void COleMessageFilter::Revoke() {
  if (!m_bRegistered) return;
  IMessageFilter* pOld = nullptr;
  ::CoRegisterMessageFilter(nullptr, &pOld);
  if (pOld != nullptr) pOld->Release();
  m_bRegistered = FALSE;
}

STDMETHODIMP COleMessageFilter::MessageFilter::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IMessageFilter) {
    *ppv = static_cast<IMessageFilter*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) COleMessageFilter::MessageFilter::AddRef() {
  return static_cast<ULONG>(::InterlockedIncrement(&m_nRef));
}

STDMETHODIMP_(ULONG) COleMessageFilter::MessageFilter::Release() {
  // Reaching zero deletes nothing, because this object is a member of its owner.
  return static_cast<ULONG>(::InterlockedDecrement(&m_nRef));
}

STDMETHODIMP_(DWORD) COleMessageFilter::MessageFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) {
  // Busy states nest: after two BeginBusyState calls, one EndBusyState still leaves callers
  // retrying.
  return m_owner->m_nBusyCount > 0 ? SERVERCALL_RETRYLATER : SERVERCALL_ISHANDLED;
}

STDMETHODIMP_(DWORD) COleMessageFilter::MessageFilter::RetryRejectedCall(HTASK, DWORD, DWORD) {
  // (DWORD)-1 cancels the call.
  return static_cast<DWORD>(-1);
}

STDMETHODIMP_(DWORD) COleMessageFilter::MessageFilter::MessagePending(HTASK, DWORD, DWORD) {
  return PENDINGMSG_WAITDEFPROCESS;
}

BOOL AFXAPI AfxOleInit() {
  if (FAILED(::OleInitialize(nullptr))) return FALSE;
  CWinThread* pThread = AfxGetThread();
  if (pThread != nullptr && pThread->m_pMessageFilter == nullptr) {
    auto* pFilter = new COleMessageFilter;
    if (!pFilter->Register()) {
      // A failed registration also undoes the OleInitialize above, so a FALSE result leaves
      // nothing to end.
      delete pFilter;
      ::OleUninitialize();
      return FALSE;
    }
    pThread->m_pMessageFilter = pFilter;
  }
  return TRUE;
}

COleMessageFilter* AFXAPI AfxOleGetMessageFilter() {
  CWinThread* pThread = AfxGetThread();
  return pThread != nullptr ? pThread->m_pMessageFilter : nullptr;
}

void AFXAPI AfxOleTerm(BOOL bJustRevoke) {
  CWinThread* pThread = AfxGetThread();
  if (pThread != nullptr && pThread->m_pMessageFilter != nullptr) {
    // The destructor revokes the filter, which must happen while OLE is still running.
    delete pThread->m_pMessageFilter;
    pThread->m_pMessageFilter = nullptr;
  }
  if (!bJustRevoke) ::OleUninitialize();
}
