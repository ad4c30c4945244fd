/*
 * Lets a window host OLE controls and lets a CWnd object stand for one of them. The parent window
 * owns a container, made on first demand, which creates a site for the control; the object
 * wrapping the control then reaches its methods and properties through m_pCtrlSite, and the calls
 * that need a site throw E_NOINTERFACE without one. The parent's WM_SIZE and WM_DESTROY are passed
 * on to the container, and the second ends its life.
 */
#include "platform/mfc/COccManager.h"
#include "platform/mfc/COleControlContainer.h"
#include "platform/mfc/COleControlSite.h"
#include "platform/mfc/COleException.h"
#include "platform/mfc/CWnd.h"

BOOL CWnd::CreateControl(REFCLSID clsid, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                         UINT nID) {
  if (afxOccManager == nullptr || pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr || m_hWnd != nullptr)
    return FALSE;
  COleControlSite* pSite =
      pParentWnd->GetControlContainer()->CreateControl(this, clsid, lpszWindowName, dwStyle, rect, nID);
  if (pSite == nullptr) return FALSE;
  // Messages of the control's window reach this object's map.
  if (!SubclassWindow(pSite->m_hWnd)) Attach(pSite->m_hWnd);
  return TRUE;
}

BOOL CWnd::CreateControl(LPCTSTR pszClass, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                         UINT nID) {
  CLSID clsid = CLSID_NULL;
  // An unregistered name fails here, before the parent is given a container it would have no use
  // for.
  if (pszClass == nullptr || FAILED(::CLSIDFromProgID(CStringW(pszClass), &clsid))) return FALSE;
  return CreateControl(clsid, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void AFX_CDECL CWnd::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo,
                                  ...) {
  if (m_pCtrlSite == nullptr) AfxThrowOleException(E_NOINTERFACE);
  va_list args;
  va_start(args, pbParamInfo);
  try {
    m_pCtrlSite->InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, args);
  } catch (...) {
    // The list must be closed in the function that opened it, on both ways out, so a failing
    // control call is caught, tidied up and thrown on unchanged.
    va_end(args);
    throw;
  }
  va_end(args);
}

void CWnd::GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const {
  if (m_pCtrlSite == nullptr) AfxThrowOleException(E_NOINTERFACE);
  m_pCtrlSite->GetProperty(dwDispID, vtProp, pvProp);
}

void AFX_CDECL CWnd::SetProperty(DISPID dwDispID, VARTYPE vtProp, ...) {
  if (m_pCtrlSite == nullptr) AfxThrowOleException(E_NOINTERFACE);
  va_list args;
  va_start(args, vtProp);
  try {
    m_pCtrlSite->SetPropertyV(dwDispID, vtProp, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}

// No reference is added for the caller, who must call AddRef to keep the pointer beyond the site's
// life.
LPUNKNOWN CWnd::GetControlUnknown() { return m_pCtrlSite != nullptr ? m_pCtrlSite->m_pObject : nullptr; }

BOOL CWnd::AttachControlSite(CWnd* pWndParent, UINT nIDC) {
  // Reads the member instead of calling GetControlContainer, since a container made just now would
  // hold no site to find.
  if (pWndParent == nullptr || pWndParent->m_pCtrlCont == nullptr) return FALSE;
  COleControlSite* pSite = pWndParent->m_pCtrlCont->FindItem(nIDC);
  if (pSite == nullptr) return FALSE;
  pSite->BindWindow(this);
  return TRUE;
}

COleControlContainer* CWnd::GetControlContainer() {
  if (m_pCtrlCont == nullptr) {
    m_pCtrlCont = afxOccManager != nullptr ? afxOccManager->CreateContainer(this) : new COleControlContainer(this);
    m_nFlags |= WF_OLECTLCONTAINER;
  }
  return m_pCtrlCont;
}

void CWnd::NotifyControlContainer(UINT message) {
  if (m_pCtrlCont == nullptr) return;
  if (message == WM_SIZE) m_pCtrlCont->OnWindowSized();
  // The controls close while their windows still stand in this one.
  if (message == WM_DESTROY) ReleaseControlContainer();
}

void CWnd::ReleaseControlContainer() {
  if (m_pCtrlCont == nullptr) return;
  COleControlContainer* pCtrlCont = m_pCtrlCont;
  // Cleared before the controls close, so that a call coming back into this window meanwhile finds
  // no container and cannot release it a second time.
  m_pCtrlCont = nullptr;
  m_nFlags &= ~WF_OLECTLCONTAINER;
  pCtrlCont->CloseControls();
  pCtrlCont->InternalRelease();
}

BOOL CWnd::DestroyControl() {
  m_pCtrlSite->m_pCtrlCont->DestroySite(m_pCtrlSite);
  return TRUE;
}
