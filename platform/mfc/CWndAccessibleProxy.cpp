/*
 * Stands between accessibility clients and a window, with a lifetime of its own set by reference
 * counting. The IAccessible calls check their out-pointers and go to the window's members of the
 * same name, while the IDispatch calls go straight to the window's standard object. Both paths
 * depend on m_pWnd, which Disconnect clears; from then on the proxy is an empty shell that lives
 * until its last reference is released.
 */
#include "platform/mfc/CWndAccessibleProxy.h"

#include "platform/mfc/CWnd.h"

// The three interfaces form a single inheritance chain, so one pointer serves them all, and asking
// for IUnknown gives the same address each time, as COM identity requires.
HRESULT CWndAccessibleProxy::QueryInterface(REFIID riid, void** ppvObject) {
  if (ppvObject == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
    *ppvObject = static_cast<IAccessible*>(this);
    // The returned pointer is a new reference, which the caller must release.
    AddRef();
    return S_OK;
  }
  *ppvObject = nullptr;
  // The out-pointer was set to null first, so a caller that ignores the result doesn't pick up a
  // stale pointer.
  return E_NOINTERFACE;
}

// The count is changed with interlocked calls so that clients on different threads can't lose an
// update.
ULONG CWndAccessibleProxy::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&m_nRefs)); }

ULONG CWndAccessibleProxy::Release() {
  const LONG nRefs = ::InterlockedDecrement(&m_nRefs);
  // The destructor is private, so this is where a proxy ends. The new count sits in a local
  // because m_nRefs no longer exists after the delete.
  if (nRefs == 0) delete this;
  return static_cast<ULONG>(nRefs);
}

// Null has two causes here: the window is gone, or it has no standard object. The IDispatch
// methods answer RPC_E_DISCONNECTED for both, whereas the IAccessible methods give the window's
// E_FAIL for the second. The pointer is borrowed, so the callers don't release it.
IDispatch* CWndAccessibleProxy::StandardDispatch() const {
  return m_pWnd == nullptr ? nullptr : m_pWnd->GetStandardAccessible();
}

HRESULT CWndAccessibleProxy::GetTypeInfoCount(UINT* pctinfo) {
  if (pctinfo == nullptr) return E_POINTER;
  IDispatch* pDispatch = StandardDispatch();
  return pDispatch == nullptr ? RPC_E_DISCONNECTED : pDispatch->GetTypeInfoCount(pctinfo);
}

HRESULT CWndAccessibleProxy::GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) {
  if (ppTInfo == nullptr) return E_POINTER;
  IDispatch* pDispatch = StandardDispatch();
  return pDispatch == nullptr ? RPC_E_DISCONNECTED : pDispatch->GetTypeInfo(iTInfo, lcid, ppTInfo);
}

HRESULT CWndAccessibleProxy::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid, DISPID* rgDispId) {
  IDispatch* pDispatch = StandardDispatch();
  return pDispatch == nullptr ? RPC_E_DISCONNECTED : pDispatch->GetIDsOfNames(riid, rgszNames, cNames, lcid, rgDispId);
}

// A late-bound call is resolved by the standard object itself and doesn't pass through the
// window's get_acc members.
HRESULT CWndAccessibleProxy::Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                                    VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) {
  IDispatch* pDispatch = StandardDispatch();
  return pDispatch == nullptr
             ? RPC_E_DISCONNECTED
             : pDispatch->Invoke(dispIdMember, riid, lcid, wFlags, pDispParams, pVarResult, pExcepInfo, puArgErr);
}

HRESULT CWndAccessibleProxy::get_accParent(IDispatch** ppdispParent) {
  // The pointer test comes first here and in the methods below, so a null out-pointer gives
  // E_POINTER even after the window has gone. The window's members rely on this test, as they pass
  // the pointer on unchecked.
  if (ppdispParent == nullptr) return E_POINTER;
  // On RPC_E_DISCONNECTED the out-parameter is left unwritten, so callers must look at the result
  // before they read it.
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accParent(ppdispParent);
}

HRESULT CWndAccessibleProxy::get_accChildCount(long* pcountChildren) {
  if (pcountChildren == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accChildCount(pcountChildren);
}

HRESULT CWndAccessibleProxy::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
  if (ppdispChild == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accChild(varChild, ppdispChild);
}

HRESULT CWndAccessibleProxy::get_accName(VARIANT varChild, BSTR* pszName) {
  if (pszName == nullptr) return E_POINTER;
  // A string handed back this way belongs to the client, which frees it with SysFreeString.
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accName(varChild, pszName);
}

HRESULT CWndAccessibleProxy::get_accValue(VARIANT varChild, BSTR* pszValue) {
  if (pszValue == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accValue(varChild, pszValue);
}

HRESULT CWndAccessibleProxy::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
  if (pszDescription == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accDescription(varChild, pszDescription);
}

HRESULT CWndAccessibleProxy::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
  if (pvarRole == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accRole(varChild, pvarRole);
}

HRESULT CWndAccessibleProxy::get_accState(VARIANT varChild, VARIANT* pvarState) {
  if (pvarState == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accState(varChild, pvarState);
}

HRESULT CWndAccessibleProxy::get_accHelp(VARIANT varChild, BSTR* pszHelp) {
  if (pszHelp == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accHelp(varChild, pszHelp);
}

HRESULT CWndAccessibleProxy::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) {
  // Both outputs are required: a client that wants only the topic id still has to pass a place for
  // the file name.
  if (pszHelpFile == nullptr || pidTopic == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accHelpTopic(pszHelpFile, varChild, pidTopic);
}

HRESULT CWndAccessibleProxy::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) {
  if (pszKeyboardShortcut == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accKeyboardShortcut(varChild, pszKeyboardShortcut);
}

HRESULT CWndAccessibleProxy::get_accFocus(VARIANT* pvarChild) {
  if (pvarChild == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accFocus(pvarChild);
}

HRESULT CWndAccessibleProxy::get_accSelection(VARIANT* pvarChildren) {
  if (pvarChildren == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accSelection(pvarChildren);
}

HRESULT CWndAccessibleProxy::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
  if (pszDefaultAction == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->get_accDefaultAction(varChild, pszDefaultAction);
}

HRESULT CWndAccessibleProxy::accSelect(long flagsSelect, VARIANT varChild) {
  // There is no out-pointer to test, so the window pointer alone decides whether the call goes
  // through.
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->accSelect(flagsSelect, varChild);
}

HRESULT CWndAccessibleProxy::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
  // One missing pointer of the four refuses the whole call, before anything is written to the
  // other three.
  if (pxLeft == nullptr || pyTop == nullptr || pcxWidth == nullptr || pcyHeight == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
}

HRESULT CWndAccessibleProxy::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
  if (pvarEndUpAt == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->accNavigate(navDir, varStart, pvarEndUpAt);
}

HRESULT CWndAccessibleProxy::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  if (pvarChild == nullptr) return E_POINTER;
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->accHitTest(xLeft, yTop, pvarChild);
}

HRESULT CWndAccessibleProxy::accDoDefaultAction(VARIANT varChild) {
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->accDoDefaultAction(varChild);
}

HRESULT CWndAccessibleProxy::put_accName(VARIANT varChild, BSTR szName) {
  // szName is an input and stays the caller's property, so the proxy neither copies nor frees it.
  // The same holds for szValue below.
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->put_accName(varChild, szName);
}

HRESULT CWndAccessibleProxy::put_accValue(VARIANT varChild, BSTR szValue) {
  return m_pWnd == nullptr ? RPC_E_DISCONNECTED : m_pWnd->put_accValue(varChild, szValue);
}
