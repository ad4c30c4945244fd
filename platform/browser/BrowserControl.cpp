/*
 * Answers COM interface requests for a browser control and lets a caller read its ambient
 * settings, its rectangle and its text. Requests not matched here go on to InPlaceControl, which
 * also handles the reference count. Both text readers draw on the same view, one through its page
 * and the other through the window.
 */
#include "platform/browser/BrowserControl.h"

#include <new>

#include "platform/browser/BrowserClassId.h"

BrowserControl::BrowserControl() : InPlaceControl(kBrowserControlClassId) {}

// The window shows the view, which goes before the base's destructor runs.
BrowserControl::~BrowserControl() { InPlaceDeactivate(); }

// Returns null when memory runs out. The cast names IOleObject as the way to IUnknown, which
// several interface bases share.
IUnknown* BrowserControl::create() { return static_cast<IOleObject*>(new (std::nothrow) BrowserControl()); }

HRESULT BrowserControl::QueryInterface(REFIID iid, void** out) {
  if (out == nullptr) return E_POINTER;
  *out = nullptr;
  // Each cast yields the pointer for that interface's own method table. A base interface such as
  // IPersist is served by the one derived from it.
  if (IsEqualIID(iid, IID_IOleInPlaceActiveObject))
    *out = static_cast<IOleInPlaceActiveObject*>(this);
  else if (IsEqualIID(iid, IID_IOleControl))
    *out = static_cast<IOleControl*>(this);
  else if (IsEqualIID(iid, IID_IPersist) || IsEqualIID(iid, IID_IPersistStreamInit))
    *out = static_cast<IPersistStreamInit*>(this);
  else if (IsEqualIID(iid, IID_IViewObject) || IsEqualIID(iid, IID_IViewObject2))
    *out = static_cast<IViewObject2*>(this);
  else if (IsEqualIID(iid, IID_IDispatch))
    *out = static_cast<IDispatch*>(this);
  else if (IsEqualIID(iid, IID_IBrowserControlProbe))
    *out = static_cast<IBrowserControlProbe*>(this);
  else
    return InPlaceControl::QueryInterface(iid, out);
  // Reached only when a branch above set the pointer; the base's path has already returned.
  AddRef();
  return S_OK;
}

ULONG BrowserControl::AddRef() { return InPlaceControl::AddRef(); }

ULONG BrowserControl::Release() { return InPlaceControl::Release(); }

HRESULT BrowserControl::GetAmbients(VARIANT_BOOL* userMode, LCID* localeId) {
  // Both pointers are checked before either is written, so a failure changes neither.
  if (userMode == nullptr || localeId == nullptr) return E_POINTER;
  *userMode = m_userMode;
  *localeId = m_localeId;
  return S_OK;
}

HRESULT BrowserControl::GetObjectRect(RECT* rect) {
  if (rect == nullptr) return E_POINTER;
  *rect = m_objectRect;
  return S_OK;
}

HRESULT BrowserControl::GetPageText(BOOL marked, BSTR* text) {
  if (text == nullptr) return E_POINTER;
  // Empty text still yields a valid empty string and S_OK; null means the allocation failed. The
  // caller frees the string with SysFreeString.
  std::wstring shown = m_view.page().text(marked != FALSE);
  *text = SysAllocStringLen(shown.data(), static_cast<UINT>(shown.size()));
  return *text != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT BrowserControl::GetShownText(BSTR* text) {
  if (text == nullptr) return E_POINTER;
  // Without a window the answer is empty text, not an error.
  std::wstring shown = m_window != nullptr ? m_view.shownText(m_window) : std::wstring();
  *text = SysAllocStringLen(shown.data(), static_cast<UINT>(shown.size()));
  return *text != nullptr ? S_OK : E_OUTOFMEMORY;
}
