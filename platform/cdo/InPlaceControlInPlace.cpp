// The control active in place: its window in the container's, placed where
// the container says.
#include "platform/cdo/InPlaceControl.h"

// A repeated call while the window exists returns S_OK at once, leaving the window and its
// rectangle alone. The caller's site is preferred over the stored one, and having neither is an
// error.
HRESULT InPlaceControl::activateInPlace(IOleClientSite* activeSite, HWND parent, LPCRECT position) {
  if (m_window != nullptr) return S_OK;
  IOleClientSite* site = activeSite != nullptr ? activeSite : m_site;
  if (site == nullptr) return E_UNEXPECTED;
  IOleInPlaceSite* inPlaceSite = nullptr;
  if (FAILED(site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlaceSite)))) return E_NOINTERFACE;
  // A site refuses with S_FALSE, which SUCCEEDED would let through, so the test is for S_OK
  // itself.
  if (inPlaceSite->CanInPlaceActivate() != S_OK) {
    inPlaceSite->Release();
    return E_FAIL;
  }
  // The frame and document windows give nothing a control without menus or
  // tools needs: they are let go at once.
  IOleInPlaceFrame* frame = nullptr;
  IOleInPlaceUIWindow* document = nullptr;
  RECT sitePosition = {};
  RECT clip = {};
  OLEINPLACEFRAMEINFO frameInfo = {};
  frameInfo.cb = sizeof(frameInfo);
  HRESULT context = inPlaceSite->GetWindowContext(&frame, &document, &sitePosition, &clip, &frameInfo);
  if (frame != nullptr) frame->Release();
  if (document != nullptr) document->Release();
  HWND siteWindow = nullptr;
  if (FAILED(inPlaceSite->GetWindow(&siteWindow)) || siteWindow == nullptr) siteWindow = parent;
  // The caller's rectangle wins, then the site's if GetWindowContext succeeded, else an empty one;
  // a failed context does not stop activation.
  m_objectRect = position != nullptr ? *position : SUCCEEDED(context) ? sitePosition : RECT{};
  m_window = createWindow(siteWindow, m_objectRect);
  if (m_window == nullptr) {
    inPlaceSite->Release();
    return E_FAIL;
  }
  // The reference from QueryInterface passes to the member here; the earlier failure exits release
  // it themselves.
  m_inPlaceSite = inPlaceSite;
  m_inPlaceSite->OnInPlaceActivate();
  return S_OK;
}

void InPlaceControl::showWindow(bool shown) {
  if (m_window != nullptr) ShowWindow(m_window, shown ? SW_SHOWNA : SW_HIDE);
}

HRESULT InPlaceControl::GetWindow(HWND* window) {
  if (window == nullptr) return E_POINTER;
  *window = m_window;
  return m_window != nullptr ? S_OK : E_FAIL;
}

HRESULT InPlaceControl::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

HRESULT InPlaceControl::InPlaceDeactivate() {
  if (m_inPlaceSite == nullptr) return S_OK;
  if (IsWindow(m_window)) DestroyWindow(m_window);
  m_window = nullptr;
  // The members are cleared before the site is told, so a nested InPlaceDeactivate finds nothing
  // active and returns. The local keeps the reference until the call is over.
  IOleInPlaceSite* inPlaceSite = m_inPlaceSite;
  m_inPlaceSite = nullptr;
  inPlaceSite->OnInPlaceDeactivate();
  inPlaceSite->Release();
  return S_OK;
}

HRESULT InPlaceControl::UIDeactivate() { return S_OK; }

HRESULT InPlaceControl::SetObjectRects(LPCRECT position, LPCRECT) {
  if (position == nullptr) return E_POINTER;
  m_objectRect = *position;
  // MoveWindow takes a size, not corners: left 10 and right 110 give a width of 100.
  if (m_window != nullptr)
    MoveWindow(m_window, position->left, position->top, position->right - position->left,
               position->bottom - position->top, TRUE);
  return S_OK;
}

HRESULT InPlaceControl::ReactivateAndUndo() { return INPLACE_E_NOTUNDOABLE; }
