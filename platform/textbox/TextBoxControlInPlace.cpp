// The control active in place: a text box window in the container's window,
// with the container's font, placed where the container says.
#include "platform/textbox/TextBoxControl.h"

HRESULT TextBoxControl::activateInPlace(IOleClientSite* activeSite, HWND parent, LPCRECT position) {
  // Activating again keeps the window, its text and its place; position is not applied.
  if (m_window != nullptr) return S_OK;
  // The site passed with the call wins over the one stored by SetClientSite.
  IOleClientSite* site = activeSite != nullptr ? activeSite : m_site;
  if (site == nullptr) return E_UNEXPECTED;
  IOleInPlaceSite* inPlaceSite = nullptr;
  if (FAILED(site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlaceSite)))) return E_NOINTERFACE;
  HWND siteWindow = nullptr;
  // The parent handed in serves when the site declines activation or gives no window.
  if (inPlaceSite->CanInPlaceActivate() != S_OK || FAILED(inPlaceSite->GetWindow(&siteWindow)) ||
      siteWindow == nullptr)
    siteWindow = parent;
  const RECT rect = position != nullptr ? *position : RECT{};
  if (siteWindow != nullptr) {
    m_window = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                               WS_CHILD | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, siteWindow, nullptr, nullptr, nullptr);
  }
  if (m_window == nullptr) {
    // m_inPlaceSite has not taken over the reference from QueryInterface yet, so it is given back
    // here.
    inPlaceSite->Release();
    return E_FAIL;
  }
  SendMessageW(m_window, WM_SETFONT, SendMessageW(siteWindow, WM_GETFONT, 0, 0), FALSE);
  // The reference moves into the member and is held until InPlaceDeactivate releases it.
  m_inPlaceSite = inPlaceSite;
  m_inPlaceSite->OnInPlaceActivate();
  return S_OK;
}

HRESULT TextBoxControl::GetWindow(HWND* window) {
  if (window == nullptr) return E_POINTER;
  *window = m_window;
  return m_window != nullptr ? S_OK : E_FAIL;
}

HRESULT TextBoxControl::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

HRESULT TextBoxControl::InPlaceDeactivate() {
  // The held site marks the control as active, so a second call does nothing.
  if (m_inPlaceSite == nullptr) return S_OK;
  // Destroying the container's window destroys its children too, so the handle may already be
  // dead.
  if (IsWindow(m_window)) DestroyWindow(m_window);
  m_window = nullptr;
  // The member is cleared before the site is told, so a call back into this method returns at once
  // instead of releasing twice.
  IOleInPlaceSite* inPlaceSite = m_inPlaceSite;
  m_inPlaceSite = nullptr;
  inPlaceSite->OnInPlaceDeactivate();
  inPlaceSite->Release();
  return S_OK;
}

HRESULT TextBoxControl::UIDeactivate() { return S_OK; }

HRESULT TextBoxControl::SetObjectRects(LPCRECT position, LPCRECT) {
  if (position == nullptr) return E_POINTER;
  // MoveWindow wants a size, not edges: left 10 and right 110 give width 100. The clipping
  // rectangle is ignored.
  if (m_window != nullptr)
    MoveWindow(m_window, position->left, position->top, position->right - position->left,
               position->bottom - position->top, TRUE);
  return S_OK;
}

HRESULT TextBoxControl::ReactivateAndUndo() { return INPLACE_E_NOTUNDOABLE; }
