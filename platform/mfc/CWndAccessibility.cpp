/*
 * Answers accessibility clients that ask a window for its client-area object. OnGetObject hands
 * out a proxy, and the proxy's calls come back to the accessibility members below, which pass them
 * to the system's standard object. That object is created on first need and kept in m_pStdObject.
 * The window holds one reference to it and one to the proxy until ReleaseAccessibleObjects gives
 * both up.
 */
#include "platform/mfc/CWnd.h"
#include "platform/mfc/CWndAccessibleProxy.h"

void CWnd::EnableActiveAccessibility() {
  m_bEnableActiveAccessibility = TRUE;
  // Builds the standard object early, so the result is ignored. Without a window handle this
  // creates nothing, and a later call does it instead.
  GetStandardAccessible();
}

LRESULT CWnd::OnGetObject(WPARAM wParam, LPARAM lParam) {
  // The object id is a 32-bit value, so lParam is cut to LONG first: on 64-bit Windows
  // 0x00000000FFFFFFFC becomes -4, which equals OBJID_CLIENT, while the uncut value would not.
  if (!m_bEnableActiveAccessibility || static_cast<LONG>(lParam) != OBJID_CLIENT) return Default();
  GetStandardAccessible();
  // One proxy serves repeated requests. It is born with a count of 1, which is the window's own
  // reference.
  if (m_pAccessibleProxy == nullptr) m_pAccessibleProxy = new CWndAccessibleProxy(this);
  // LresultFromObject takes the references it needs for the client, so the window's own one stays
  // in place. wParam has to be passed on unchanged because it controls the marshalling.
  return ::LresultFromObject(IID_IAccessible, wParam, m_pAccessibleProxy);
}

// Returns a borrowed pointer: no reference is added for the caller, who must not release it. While
// the pointer is still null, each call tries the creation again.
IAccessible* CWnd::GetStandardAccessible() {
  if (m_pStdObject == nullptr && m_hWnd != nullptr)
    ::CreateStdAccessibleObject(m_hWnd, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&m_pStdObject));
  return m_pStdObject;
}

void CWnd::ReleaseAccessibleObjects() {
  if (m_pAccessibleProxy != nullptr) {
    // Has to come before Release: clients may keep the proxy alive with a pointer to this window,
    // and if the window held the last reference, Release deletes the proxy.
    m_pAccessibleProxy->Disconnect();
    m_pAccessibleProxy->Release();
    m_pAccessibleProxy = nullptr;
  }
  if (m_pStdObject != nullptr) {
    m_pStdObject->Release();
    // With both pointers null, a second call does nothing.
    m_pStdObject = nullptr;
  }
}

// Accessibility members: the standard object of the client area answers.

HRESULT CWnd::get_accParent(IDispatch** ppdispParent) {
  IAccessible* pStandard = GetStandardAccessible();
  // E_FAIL means the window is there but has no standard object. Otherwise the standard object's
  // HRESULT goes back unchanged, success codes such as S_FALSE included.
  return pStandard == nullptr ? E_FAIL : pStandard->get_accParent(ppdispParent);
}

HRESULT CWnd::get_accChildCount(long* pcountChildren) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accChildCount(pcountChildren);
}

HRESULT CWnd::get_accChild(VARIANT varChild, IDispatch** ppdispChild) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accChild(varChild, ppdispChild);
}

HRESULT CWnd::get_accName(VARIANT varChild, BSTR* pszName) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accName(varChild, pszName);
}

HRESULT CWnd::get_accValue(VARIANT varChild, BSTR* pszValue) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accValue(varChild, pszValue);
}

HRESULT CWnd::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accDescription(varChild, pszDescription);
}

HRESULT CWnd::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accRole(varChild, pvarRole);
}

HRESULT CWnd::get_accState(VARIANT varChild, VARIANT* pvarState) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accState(varChild, pvarState);
}

HRESULT CWnd::get_accHelp(VARIANT varChild, BSTR* pszHelp) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accHelp(varChild, pszHelp);
}

HRESULT CWnd::get_accHelpTopic(BSTR* pszHelpFile, VARIANT varChild, long* pidTopic) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accHelpTopic(pszHelpFile, varChild, pidTopic);
}

HRESULT CWnd::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accKeyboardShortcut(varChild, pszKeyboardShortcut);
}

HRESULT CWnd::get_accFocus(VARIANT* pvarChild) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accFocus(pvarChild);
}

HRESULT CWnd::get_accSelection(VARIANT* pvarChildren) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accSelection(pvarChildren);
}

HRESULT CWnd::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->get_accDefaultAction(varChild, pszDefaultAction);
}

HRESULT CWnd::accSelect(long flagsSelect, VARIANT varChild) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->accSelect(flagsSelect, varChild);
}

// The rectangle is in screen coordinates, as is the point given to accHitTest, so an override that
// works in client coordinates must convert.
HRESULT CWnd::accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->accLocation(pxLeft, pyTop, pcxWidth, pcyHeight, varChild);
}

HRESULT CWnd::accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->accNavigate(navDir, varStart, pvarEndUpAt);
}

HRESULT CWnd::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->accHitTest(xLeft, yTop, pvarChild);
}

HRESULT CWnd::accDoDefaultAction(VARIANT varChild) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->accDoDefaultAction(varChild);
}

HRESULT CWnd::put_accName(VARIANT varChild, BSTR szName) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->put_accName(varChild, szName);
}

HRESULT CWnd::put_accValue(VARIANT varChild, BSTR szValue) {
  IAccessible* pStandard = GetStandardAccessible();
  return pStandard == nullptr ? E_FAIL : pStandard->put_accValue(varChild, szValue);
}
