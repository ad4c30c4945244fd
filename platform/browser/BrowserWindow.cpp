#include "platform/browser/BrowserWindow.h"

#include "platform/browser/BrowserControl.h"

namespace {

constexpr wchar_t kClassName[] = L"MailMigrationBrowserControl";

// Any object of this module tells which module it is.
const int moduleAnchor = 0;

}  // namespace

HINSTANCE BrowserWindow::module() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&moduleAnchor), &module);
  return module;
}

HWND BrowserWindow::create(const BrowserControl* control, HWND parent, const RECT& position) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  if (!GetClassInfoExW(module(), kClassName, &windowClass)) {
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = module();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    if (RegisterClassExW(&windowClass) == 0) return nullptr;
  }
  return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_CLIPSIBLINGS, position.left, position.top,
                         position.right - position.left, position.bottom - position.top, parent, nullptr, module(),
                         const_cast<BrowserControl*>(control));
}

void BrowserWindow::unregisterClass() { UnregisterClassW(kClassName, module()); }

LRESULT CALLBACK BrowserWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: {
      auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
      break;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint = {};
      HDC dc = BeginPaint(window, &paint);
      auto* control = reinterpret_cast<const BrowserControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
      RECT client = {};
      GetClientRect(window, &client);
      if (control != nullptr) control->paint(dc, client);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
