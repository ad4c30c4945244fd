// The control as an embedded object: its client site, verbs and extent.
#include "platform/cdo/InPlaceControl.h"

#include <olectl.h>

HRESULT InPlaceControl::SetClientSite(IOleClientSite* site) {
  // The new site is referenced before the old one is released, so setting the same site again
  // cannot drop its last reference in between.
  if (site != nullptr) site->AddRef();
  if (m_site != nullptr) m_site->Release();
  m_site = site;
  // Called once m_site holds the new value, which is null when the site is being taken away.
  siteChanged();
  return S_OK;
}

HRESULT InPlaceControl::GetClientSite(IOleClientSite** site) {
  if (site == nullptr) return E_POINTER;
  *site = m_site;
  // The caller gets a reference of its own to release. With no site set the answer is null and
  // still S_OK.
  if (m_site != nullptr) m_site->AddRef();
  return S_OK;
}

HRESULT InPlaceControl::SetHostNames(LPCOLESTR, LPCOLESTR) { return S_OK; }

// The save option is ignored and the client site stays referenced; only the window and the
// in-place site go.
HRESULT InPlaceControl::Close(DWORD) { return InPlaceDeactivate(); }

HRESULT InPlaceControl::SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }

HRESULT InPlaceControl::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  if (moniker != nullptr) *moniker = nullptr;
  return E_NOTIMPL;
}

HRESULT InPlaceControl::InitFromData(IDataObject*, BOOL, DWORD) { return E_NOTIMPL; }

HRESULT InPlaceControl::GetClipboardData(DWORD, IDataObject** data) {
  if (data != nullptr) *data = nullptr;
  return E_NOTIMPL;
}

HRESULT InPlaceControl::DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND parent, LPCRECT position) {
  switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE: {
      HRESULT result = activateInPlace(activeSite, parent, position);
      // An object that was already active also gets here with S_OK, so showing it after a hide
      // reuses its window.
      if (SUCCEEDED(result)) showWindow(shownWhenActive());
      return result;
    }
    case OLEIVERB_INPLACEACTIVATE:
      // Visibility is not touched on this path: the window stays as createWindow left it.
      return activateInPlace(activeSite, parent, position);
    case OLEIVERB_HIDE:
      // Hiding keeps the window and the in-place state; with no window it does nothing and still
      // succeeds.
      showWindow(false);
      return S_OK;
    default:
      // This is a success code, so a caller that tests with SUCCEEDED does not see an unknown verb
      // as a failure.
      return OLEOBJ_S_INVALIDVERB;
  }
}

HRESULT InPlaceControl::EnumVerbs(IEnumOLEVERB** verbs) {
  if (verbs != nullptr) *verbs = nullptr;
  return OLEOBJ_E_NOVERBS;
}

HRESULT InPlaceControl::Update() { return S_OK; }

HRESULT InPlaceControl::IsUpToDate() { return S_OK; }

HRESULT InPlaceControl::GetUserClassID(CLSID* classId) {
  if (classId == nullptr) return E_POINTER;
  *classId = m_classId;
  return S_OK;
}

HRESULT InPlaceControl::GetUserType(DWORD, LPOLESTR* type) {
  if (type != nullptr) *type = nullptr;
  // Tells the caller to take the type name from the registry instead.
  return OLE_S_USEREG;
}

HRESULT InPlaceControl::SetExtent(DWORD aspect, SIZEL* size) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (size == nullptr) return E_POINTER;
  // Only the stored extent changes; the window is sized by SetObjectRects. Until a caller sets
  // one, it is 5000 by 3000 himetric, or 50 by 30 mm.
  m_extent = *size;
  return S_OK;
}

HRESULT InPlaceControl::GetExtent(DWORD aspect, SIZEL* size) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (size == nullptr) return E_POINTER;
  *size = m_extent;
  return S_OK;
}

HRESULT InPlaceControl::Advise(IAdviseSink*, DWORD* connection) {
  if (connection != nullptr) *connection = 0;
  return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT InPlaceControl::Unadvise(DWORD) { return OLE_E_NOCONNECTION; }

HRESULT InPlaceControl::EnumAdvise(IEnumSTATDATA** advises) {
  if (advises != nullptr) *advises = nullptr;
  return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT InPlaceControl::GetMiscStatus(DWORD aspect, DWORD* status) {
  if (status == nullptr) return E_POINTER;
  *status = 0;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  // The site comes first so that the ambient properties are there to read.
  *status = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_RECOMPOSEONRESIZE;
  return S_OK;
}

HRESULT InPlaceControl::SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }
