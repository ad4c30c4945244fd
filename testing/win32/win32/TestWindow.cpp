/*
 * Creates a window and routes its messages to a procedure given by the test, or to the default one
 * when that is empty. The first message ties window and object together through a thread-local
 * pointer set around CreateWindowExW; later ones find the object in the window's user data.
 * WM_NCDESTROY cuts the tie, so the object may outlive its window.
 */
#include "testing/win32/win32/TestWindow.h"

#include <utility>

namespace wintest {
namespace {

const wchar_t testWindowClass[] = L"wintest.TestWindow";

// The object whose window CreateWindowExW is making on this thread: the
// messages before WM_NCCREATE carry no creation parameter to find it by.
thread_local TestWindow* windowBeingCreated = nullptr;

ATOM registerTestWindowClass(WNDPROC procedure) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = testWindowClass;
  return RegisterClassExW(&windowClass);
}

}  // namespace

// The size is that of the client area, so the frame is added outwards: the client corner stays at
// 50, 50 and the window's own corner lies above and to the left of it when the style has a frame.
TestWindow::TestWindow(SIZE clientSize, Procedure procedure, DWORD style) : procedure_(std::move(procedure)) {
  RECT bounds = {50, 50, 50 + clientSize.cx, 50 + clientSize.cy};
  AdjustWindowRectEx(&bounds, style, FALSE, 0);
  create(nullptr, bounds, style);
}

TestWindow::TestWindow(HWND parent, RECT bounds, Procedure procedure, DWORD style) : procedure_(std::move(procedure)) {
  create(parent, bounds, style);
}

TestWindow::~TestWindow() {
  // Null when the window was already destroyed, as WM_NCDESTROY cleared it.
  if (window_) DestroyWindow(window_);
}

void TestWindow::raiseAboveOthers() const {
  SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TestWindow::create(HWND parent, RECT bounds, DWORD style) {
  // Registered once for the process, on first use; if that fails, each TestWindow stays without a
  // window.
  static const ATOM registered = registerTestWindowClass(&TestWindow::windowProcedure);
  if (!registered) return;
  // Putting the earlier value back afterwards also clears the pointer when creation failed before
  // any message came, so that a later window is not tied to this object.
  TestWindow* const outer = std::exchange(windowBeingCreated, this);
  window_ =
      CreateWindowExW(0, testWindowClass, L"test window", style, bounds.left, bounds.top, bounds.right - bounds.left,
                      bounds.bottom - bounds.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  windowBeingCreated = outer;
}

LRESULT CALLBACK TestWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* owner = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!owner && windowBeingCreated) {
    // Taken and cleared at once, so that another window of this class made while this one is still
    // being created is not tied to the same object. Setting window_ now lets the procedure use the
    // handle before CreateWindowExW returns.
    owner = std::exchange(windowBeingCreated, nullptr);
    owner->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  }
  if (!owner) return DefWindowProcW(window, message, wParam, lParam);

  const LRESULT result = owner->procedure_ ? owner->procedure_(window, message, wParam, lParam)
                                           : DefWindowProcW(window, message, wParam, lParam);
  // The last message a window gets, so the tie is cut only after the procedure has seen it. The
  // object is still used here, so the procedure must not delete it.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    owner->window_ = nullptr;
  }
  return result;
}

}  // namespace wintest
