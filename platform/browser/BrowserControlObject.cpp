// The control as an embedded object: its client site, verbs and extent.
#include "platform/browser/BrowserControl.h"

#include <olectl.h>

#include "platform/browser/BrowserClassId.h"

HRESULT BrowserControl::SetClientSite(IOleClientSite* site) {
  // The new site is counted before the old one is released: if the host sets the same site again,
  // releasing first could destroy it while it is still needed.
  if (site != nullptr) site->AddRef();
  if (m_site != nullptr) m_site->Release();
  m_site = site;
  // A null site detaches the control and keeps the ambient values last read.
  if (m_site != nullptr) readAmbients();
  return S_OK;
}

HRESULT BrowserControl::GetClientSite(IOleClientSite** site) {
  if (site == nullptr) return E_POINTER;
  *site = m_site;
  // The caller gets a reference of its own to release; with no site it gets null and S_OK.
  if (m_site != nullptr) m_site->AddRef();
  return S_OK;
}

HRESULT BrowserControl::SetHostNames(LPCOLESTR, LPCOLESTR) { return S_OK; }

// The save option is ignored, as there is nothing to save. The site is kept until SetClientSite
// replaces or clears it.
HRESULT BrowserControl::Close(DWORD) { return InPlaceDeactivate(); }

HRESULT BrowserControl::SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }

HRESULT BrowserControl::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  // Out pointers are cleared even on failure, so a caller that releases what it got finds null and
  // not a stray value.
  if (moniker != nullptr) *moniker = nullptr;
  return E_NOTIMPL;
}

HRESULT BrowserControl::InitFromData(IDataObject*, BOOL, DWORD) { return E_NOTIMPL; }

HRESULT BrowserControl::GetClipboardData(DWORD, IDataObject** data) {
  if (data != nullptr) *data = nullptr;
  return E_NOTIMPL;
}

HRESULT BrowserControl::DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND parent, LPCRECT position) {
  switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE: {
      HRESULT result = activateInPlace(activeSite, parent, position);
      // Applies the host's wish once the window can exist: after Visible was put to false, even
      // the show verb leaves the window hidden.
      if (SUCCEEDED(result)) showWindow(m_visible);
      return result;
    }
    case OLEIVERB_INPLACEACTIVATE:
      return activateInPlace(activeSite, parent, position);
    case OLEIVERB_HIDE:
      // m_visible is not touched, so a later show verb brings the window back unless the host has
      // turned Visible off.
      showWindow(false);
      return S_OK;
    default:
      // This is a success code, so FAILED does not catch it; a caller has to compare for it to
      // learn that nothing was done.
      return OLEOBJ_S_INVALIDVERB;
  }
}

HRESULT BrowserControl::EnumVerbs(IEnumOLEVERB** verbs) {
  if (verbs != nullptr) *verbs = nullptr;
  // The verbs are not listed, yet DoVerb still takes the standard ones by number.
  return OLEOBJ_E_NOVERBS;
}

HRESULT BrowserControl::Update() { return S_OK; }

HRESULT BrowserControl::IsUpToDate() { return S_OK; }

HRESULT BrowserControl::GetUserClassID(CLSID* classId) {
  if (classId == nullptr) return E_POINTER;
  *classId = kBrowserControlClassId;
  return S_OK;
}

HRESULT BrowserControl::GetUserType(DWORD, LPOLESTR* type) {
  if (type != nullptr) *type = nullptr;
  // Sends the caller to the registry for the type's name, so no string is allocated here.
  return OLE_S_USEREG;
}

HRESULT BrowserControl::SetExtent(DWORD aspect, SIZEL* size) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (size == nullptr) return E_POINTER;
  // OLE measures extents in hundredths of a millimetre, so 2540 is one inch. The value is only
  // stored; the window's place comes from the activation rectangle in pixels.
  m_extent = *size;
  return S_OK;
}

HRESULT BrowserControl::GetExtent(DWORD aspect, SIZEL* size) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (size == nullptr) return E_POINTER;
  *size = m_extent;
  return S_OK;
}

HRESULT BrowserControl::Advise(IAdviseSink*, DWORD* connection) {
  // No connection is ever made, so the token is 0 and Unadvise knows none.
  if (connection != nullptr) *connection = 0;
  return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT BrowserControl::Unadvise(DWORD) { return OLE_E_NOCONNECTION; }

HRESULT BrowserControl::EnumAdvise(IEnumSTATDATA** advises) {
  if (advises != nullptr) *advises = nullptr;
  return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT BrowserControl::GetMiscStatus(DWORD aspect, DWORD* status) {
  if (status == nullptr) return E_POINTER;
  *status = 0;
  // The status is cleared before this check, so the caller has a defined value on failure too.
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  // The site comes first so that the ambient properties are there to read.
  *status = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_RECOMPOSEONRESIZE;
  return S_OK;
}

HRESULT BrowserControl::SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }
