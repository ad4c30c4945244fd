// The control as an embedded object: its client site, verbs and extent. It
// has no data to give, no moniker and no advise sinks.
#include <olectl.h>

#include "platform/textbox/TextBoxClassId.h"
#include "platform/textbox/TextBoxControl.h"

HRESULT TextBoxControl::SetClientSite(IOleClientSite* site) {
  // Taking the new reference before dropping the old keeps the site alive when the same one is set
  // again. A null site just clears the member.
  if (site != nullptr) site->AddRef();
  if (m_site != nullptr) m_site->Release();
  m_site = site;
  return S_OK;
}

HRESULT TextBoxControl::GetClientSite(IOleClientSite** site) {
  if (site == nullptr) return E_POINTER;
  // The caller gets a reference of its own to release. With no site set, the result is null and
  // still S_OK.
  if (m_site != nullptr) m_site->AddRef();
  *site = m_site;
  return S_OK;
}

HRESULT TextBoxControl::SetHostNames(LPCOLESTR, LPCOLESTR) { return S_OK; }

// The save option is ignored and nothing is saved. The client site stays set, so the control can
// be activated again.
HRESULT TextBoxControl::Close(DWORD) { return InPlaceDeactivate(); }

HRESULT TextBoxControl::SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }

HRESULT TextBoxControl::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  // COM callers may look at the out pointer even after a failure, so it is nulled before the error
  // is returned.
  if (moniker == nullptr) return E_POINTER;
  *moniker = nullptr;
  return E_NOTIMPL;
}

HRESULT TextBoxControl::InitFromData(IDataObject*, BOOL, DWORD) { return E_NOTIMPL; }

HRESULT TextBoxControl::GetClipboardData(DWORD, IDataObject** data) {
  if (data == nullptr) return E_POINTER;
  *data = nullptr;
  return E_NOTIMPL;
}

HRESULT TextBoxControl::DoVerb(LONG verb, LPMSG, IOleClientSite* activeSite, LONG, HWND parent, LPCRECT position) {
  if (verb == OLEIVERB_HIDE) {
    // Hiding keeps the window and the in-place site, so a later show verb finds the same window
    // with its text.
    if (m_window != nullptr) ShowWindow(m_window, SW_HIDE);
    return S_OK;
  }
  if (verb != OLEIVERB_PRIMARY && verb != OLEIVERB_SHOW && verb != OLEIVERB_UIACTIVATE &&
      verb != OLEIVERB_INPLACEACTIVATE)
    return OLEOBJ_S_INVALIDVERB;
  const HRESULT result = activateInPlace(activeSite, parent, position);
  // The window is created without WS_VISIBLE, so these verbs have to show it. SW_SHOWNA does so
  // without activating it.
  if (SUCCEEDED(result) && verb != OLEIVERB_INPLACEACTIVATE) ShowWindow(m_window, SW_SHOWNA);
  return result;
}

HRESULT TextBoxControl::EnumVerbs(IEnumOLEVERB** verbs) {
  if (verbs == nullptr) return E_POINTER;
  *verbs = nullptr;
  // No verbs are listed, though DoVerb still answers the standard OLEIVERB ones.
  return OLEOBJ_E_NOVERBS;
}

HRESULT TextBoxControl::Update() { return S_OK; }

HRESULT TextBoxControl::IsUpToDate() { return S_OK; }

HRESULT TextBoxControl::GetUserClassID(CLSID* classId) {
  if (classId == nullptr) return E_POINTER;
  *classId = kTextBoxClassId;
  return S_OK;
}

HRESULT TextBoxControl::GetUserType(DWORD, LPOLESTR* type) {
  if (type == nullptr) return E_POINTER;
  *type = nullptr;
  // This code sends the caller to the registry for the type name, which is why no string is
  // allocated.
  return OLE_S_USEREG;
}

HRESULT TextBoxControl::SetExtent(DWORD aspect, SIZEL* size) {
  if (size == nullptr) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  // The extent is only remembered for GetExtent; the window's size changes through SetObjectRects.
  m_extent = *size;
  return S_OK;
}

HRESULT TextBoxControl::GetExtent(DWORD aspect, SIZEL* size) {
  if (size == nullptr) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  *size = m_extent;
  return S_OK;
}

HRESULT TextBoxControl::Advise(IAdviseSink*, DWORD* connection) {
  if (connection == nullptr) return E_POINTER;
  *connection = 0;
  return OLE_E_ADVISENOTSUPPORTED;
}

// Advise hands out no connections, so no number passed here can match one.
HRESULT TextBoxControl::Unadvise(DWORD) { return OLE_E_NOCONNECTION; }

HRESULT TextBoxControl::EnumAdvise(IEnumSTATDATA** advises) {
  if (advises == nullptr) return E_POINTER;
  *advises = nullptr;
  return OLE_E_ADVISENOTSUPPORTED;
}

// The window is the control: it is made as the control is activated, and
// the site comes first so that the container is known by then.
HRESULT TextBoxControl::GetMiscStatus(DWORD aspect, DWORD* status) {
  if (status == nullptr) return E_POINTER;
  *status = aspect == DVASPECT_CONTENT ? OLEMISC_SETCLIENTSITEFIRST | OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE : 0;
  return aspect == DVASPECT_CONTENT ? S_OK : DV_E_DVASPECT;
}

HRESULT TextBoxControl::SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }
