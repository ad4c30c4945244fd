#pragma once
#include <afxwin.h>

#include <functional>

// A hidden window of the user-interface thread through which a worker has a
// piece of work done there and waits for it, so that the worker itself
// never touches a window.
class UiThreadCalls {
 public:
  UiThreadCalls() = default;
  ~UiThreadCalls();
  UiThreadCalls(const UiThreadCalls&) = delete;
  UiThreadCalls& operator=(const UiThreadCalls&) = delete;

  // On the user-interface thread, before any worker calls.
  bool Create();
  // From a worker: false when the work could not be handed over.
  bool Run(const std::function<void()>& work) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_window = nullptr;
};
