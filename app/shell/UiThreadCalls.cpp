/*
 * Runs a worker's function on the thread that called Create, through a message-only window. Run
 * sends the function's address as a message and blocks until WindowProc has called it, so that
 * thread must be handling messages and must not be waiting for the worker.
 */
#include "app/shell/UiThreadCalls.h"

namespace {

constexpr UINT kRunWork = WM_APP + 1;
constexpr wchar_t kClassName[] = L"TavrelUiThreadCalls";

}  // namespace

UiThreadCalls::~UiThreadCalls() {
  // DestroyWindow works only on the thread that created the window, so this object must be
  // destroyed there.
  if (m_window != nullptr) ::DestroyWindow(m_window);
}

bool UiThreadCalls::Create() {
  if (m_window != nullptr) return true;
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &UiThreadCalls::WindowProc;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kClassName;
  ::RegisterClassExW(&windowClass);  // fails harmlessly when already registered
  m_window =
      ::CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
  return m_window != nullptr;
}

bool UiThreadCalls::Run(const std::function<void()>& work) const {
  // Passing the address of work is enough because SendMessage returns only after the call.
  // WindowProc answers 1, so 0 means the work was not handed over.
  return m_window != nullptr && ::SendMessageW(m_window, kRunWork, 0, reinterpret_cast<LPARAM>(&work)) != 0;
}

LRESULT CALLBACK UiThreadCalls::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kRunWork) return ::DefWindowProcW(window, message, wParam, lParam);
  (*reinterpret_cast<const std::function<void()>*>(lParam))();
  return 1;
}
