/*
 * Keeps the sites of a window's OLE controls and stands in as the in-place frame those controls
 * talk to. CreateControl lists a site only once its control is made, and DestroySite unlists it
 * before closing it, so a half-made or closing site is not found. The frame methods mostly accept
 * a request without acting on it, or refuse tool space.
 */
#include "platform/mfc/COleControlContainer.h"

#include <algorithm>

#include "platform/mfc/COccManager.h"
#include "platform/mfc/COleControlSite.h"
#include "platform/mfc/CWnd.h"

BEGIN_INTERFACE_MAP(COleControlContainer, CCmdTarget)
INTERFACE_PART(COleControlContainer, IID_IOleInPlaceFrame, OleIPFrame)
INTERFACE_PART(COleControlContainer, IID_IOleInPlaceUIWindow, OleIPFrame)
INTERFACE_PART(COleControlContainer, IID_IOleWindow, OleIPFrame)
END_INTERFACE_MAP()

COleControlContainer::COleControlContainer(CWnd* pWnd) : m_pWnd(pWnd) {}

COleControlContainer::~COleControlContainer() = default;

COleControlSite* COleControlContainer::CreateControl(CWnd* pWndCtrl, REFCLSID clsid, LPCTSTR lpszWindowName,
                                                     DWORD dwStyle, const RECT& rect, UINT nID) {
  COleControlSite* pSite = afxOccManager != nullptr ? afxOccManager->CreateSite(this) : new COleControlSite(this);
  if (FAILED(pSite->CreateControl(pWndCtrl, clsid, lpszWindowName, dwStyle, rect, nID))) {
    // The site was never listed, so dropping its creation reference is all the cleanup needed
    // here.
    pSite->InternalRelease();
    return nullptr;
  }
  m_sites.push_back(pSite);
  return pSite;
}

COleControlSite* COleControlContainer::FindItem(UINT nID) const {
  for (COleControlSite* pSite : m_sites)
    if (pSite->m_nID == nID) return pSite;
  return nullptr;
}

void COleControlContainer::DestroySite(COleControlSite* pSite) {
  auto it = std::find(m_sites.begin(), m_sites.end(), pSite);
  if (it == m_sites.end()) return;
  // Taken off the list before closing, so that a nested DestroySite for the same site finds
  // nothing and returns instead of releasing it twice.
  m_sites.erase(it);
  pSite->CloseControl();
  pSite->InternalRelease();
}

void COleControlContainer::OnWindowSized() {
  for (COleControlSite* pSite : m_sites) pSite->UpdateObjectRects();
}

void COleControlContainer::CloseControls() {
  while (!m_sites.empty()) DestroySite(m_sites.back());
  // Kept until the last site has closed, since a closing control may still ask for its container's
  // window.
  m_pWnd = nullptr;
}

IMPLEMENT_INTERFACE_PART_IUNKNOWN(COleControlContainer, OleIPFrame)

HRESULT COleControlContainer::XOleIPFrame::GetWindow(HWND* phwnd) {
  METHOD_PROLOGUE(COleControlContainer, OleIPFrame)
  if (phwnd == nullptr) return E_POINTER;
  *phwnd = pThis->m_pWnd != nullptr ? pThis->m_pWnd->m_hWnd : nullptr;
  return *phwnd != nullptr ? S_OK : E_FAIL;
}

HRESULT COleControlContainer::XOleIPFrame::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

// The container has no tools of its own to make room among.
HRESULT COleControlContainer::XOleIPFrame::GetBorder(LPRECT) { return INPLACE_E_NOTOOLSPACE; }
HRESULT COleControlContainer::XOleIPFrame::RequestBorderSpace(LPCBORDERWIDTHS) { return INPLACE_E_NOTOOLSPACE; }
// A null width means the control wants no tool space, which can be granted; an actual request is
// refused.
HRESULT COleControlContainer::XOleIPFrame::SetBorderSpace(LPCBORDERWIDTHS pborderwidths) {
  return pborderwidths == nullptr ? S_OK : INPLACE_E_NOTOOLSPACE;
}

HRESULT COleControlContainer::XOleIPFrame::SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) { return S_OK; }
HRESULT COleControlContainer::XOleIPFrame::InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) { return S_OK; }
HRESULT COleControlContainer::XOleIPFrame::SetMenu(HMENU, HOLEMENU, HWND) { return S_OK; }
HRESULT COleControlContainer::XOleIPFrame::RemoveMenus(HMENU) { return S_OK; }
HRESULT COleControlContainer::XOleIPFrame::SetStatusText(LPCOLESTR) { return S_OK; }
HRESULT COleControlContainer::XOleIPFrame::EnableModeless(BOOL) { return S_OK; }
// S_FALSE tells the control that the key was not translated, so it may handle the key itself.
HRESULT COleControlContainer::XOleIPFrame::TranslateAccelerator(LPMSG, WORD) { return S_FALSE; }
