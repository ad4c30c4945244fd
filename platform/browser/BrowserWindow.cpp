/*
 * Makes the child window for a page view and turns its messages into calls on that view. create
 * registers the window class when it is needed and passes the view as the creation parameter; the
 * window procedure stores it in the window's user data at WM_NCCREATE and fetches it again for
 * each message. The window does not own the view, which must therefore live until WM_NCDESTROY
 * clears the pointer.
 */
#include "platform/browser/BrowserWindow.h"

#include "platform/browser/PageView.h"

namespace {

constexpr wchar_t kClassName[] = L"MailMigrationBrowserControl";

// Any object of this module tells which module it is.
const int moduleAnchor = 0;

}  // namespace

HINSTANCE BrowserWindow::module() {
  HMODULE module = nullptr;
  // Looking up by address finds the module that holds this code even when another module is the
  // process's executable. The reference count is left alone, so nothing has to be freed.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&moduleAnchor), &module);
  return module;
}

HWND BrowserWindow::create(PageView* view, HWND parent, const RECT& position) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  // The class outlives the first window, so later controls find it here; registering the same name
  // again would fail.
  if (!GetClassInfoExW(module(), kClassName, &windowClass)) {
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = module();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    if (RegisterClassExW(&windowClass) == 0) return nullptr;
  }
  // The rectangle holds edges and the call wants sizes: left 10 and right 210 give a width of 200.
  return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_VSCROLL, position.left, position.top,
                         position.right - position.left, position.bottom - position.top, parent, nullptr, module(),
                         view);
}

// Windows refuses this while a window of the class still exists, so the controls' windows must go
// first.
void BrowserWindow::unregisterClass() { UnregisterClassW(kClassName, module()); }

LRESULT CALLBACK BrowserWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* view = reinterpret_cast<PageView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages can come before WM_NCCREATE has stored the view or after WM_NCDESTROY has cleared it;
  // they get the default handling.
  if (view == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND:
      // Claims the erasing is done, which avoids a flash of background before WM_PAINT; the view's
      // paint has to cover the whole client area.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint = {};
      HDC dc = BeginPaint(window, &paint);
      RECT client = {};
      GetClientRect(window, &client);
      view->paint(dc, client);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: {
      RECT client = {};
      GetClientRect(window, &client);
      // The sender supplies the device context, so there is no BeginPaint and nothing to release.
      view->paint(reinterpret_cast<HDC>(wParam), client);
      return 0;
    }
    case WM_SIZE:
      view->resized(window);
      return 0;
    case WM_VSCROLL:
      view->scrolled(window, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      // The delta is signed: 120 for one notch away from the user, -120 for one towards.
      view->wheeled(window, GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_KEYDOWN:
      // A key the view does not use goes on to the default handling.
      if (view->keyPressed(window, static_cast<UINT>(wParam))) return 0;
      break;
    // The arrows scroll the page rather than move among a dialog's controls.
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
      SetFocus(window);
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
