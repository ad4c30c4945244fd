// Drawing into a device context the container gives, as for printing or a
// snapshot of the control.
#include "platform/browser/BrowserControl.h"

// Paints straight from the page view, as the window does, and so asks for no window: it does not
// depend on the control being active.
HRESULT BrowserControl::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                             BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (dc == nullptr || bounds == nullptr) return E_INVALIDARG;
  RECT rect = {bounds->left, bounds->top, bounds->right, bounds->bottom};
  // The device context is the container's, so its clipping and selected objects are put back as
  // they were after painting.
  int saved = SaveDC(dc);
  // Keeps a page longer than the bounds from running over what the container draws around the
  // control.
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
  m_view.paint(dc, rect);
  RestoreDC(dc, saved);
  return S_OK;
}

HRESULT BrowserControl::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** colours) {
  if (colours != nullptr) *colours = nullptr;
  // S_FALSE says there is no colour set to give, which is not an error.
  return S_FALSE;
}

HRESULT BrowserControl::Freeze(DWORD, LONG, void*, DWORD* freeze) {
  if (freeze != nullptr) *freeze = 0;
  return E_NOTIMPL;
}

HRESULT BrowserControl::Unfreeze(DWORD) { return E_NOTIMPL; }

HRESULT BrowserControl::SetAdvise(DWORD, DWORD, IAdviseSink*) { return OLE_E_ADVISENOTSUPPORTED; }

HRESULT BrowserControl::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  if (aspects != nullptr) *aspects = 0;
  if (flags != nullptr) *flags = 0;
  if (sink != nullptr) *sink = nullptr;
  return OLE_E_ADVISENOTSUPPORTED;
}

// The index and the target device play no part; the aspect check is left to the base.
HRESULT BrowserControl::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, LPSIZEL size) {
  return InPlaceControl::GetExtent(aspect, size);
}
