// The control active in place: its window shows the page view, and as the
// active object it takes no keys of the container's.
#include "platform/browser/BrowserControl.h"
#include "platform/browser/BrowserWindow.h"

HWND BrowserControl::createWindow(HWND parent, const RECT& rect) {
  return BrowserWindow::create(&m_view, parent, rect);
}

HRESULT BrowserControl::GetWindow(HWND* window) { return InPlaceControl::GetWindow(window); }

HRESULT BrowserControl::ContextSensitiveHelp(BOOL enter) { return InPlaceControl::ContextSensitiveHelp(enter); }

// Keys go to the window as they come: the control has no accelerators.
HRESULT BrowserControl::TranslateAccelerator(LPMSG) { return S_FALSE; }

HRESULT BrowserControl::OnFrameWindowActivate(BOOL) { return S_OK; }

HRESULT BrowserControl::OnDocWindowActivate(BOOL) { return S_OK; }

HRESULT BrowserControl::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) { return S_OK; }

HRESULT BrowserControl::EnableModeless(BOOL) { return S_OK; }
