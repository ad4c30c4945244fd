#pragma once

#include <windows.h>

#include <functional>

namespace wintest {

// A window of the harness's own class whose messages go to a callback; the
// test owns it, and it is destroyed when the object goes away unless it was
// destroyed before (with its parent, say).
class TestWindow {
 public:
  // Receives every message from the window's first one (WM_GETMINMAXINFO or
  // WM_NCCREATE) to WM_NCDESTROY, and calls DefWindowProcW for what it does
  // not handle. Without one, everything goes to DefWindowProcW.
  using Procedure = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

  // A top-level window whose client area has the given size, its top left
  // corner at (50, 50) on the screen.
  explicit TestWindow(SIZE clientSize, Procedure procedure = {}, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // A child of `parent` occupying `bounds` of the parent's client area.
  TestWindow(HWND parent, RECT bounds, Procedure procedure = {}, DWORD style = WS_CHILD | WS_VISIBLE);
  ~TestWindow();

  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  // Null when creating it failed, or once it is destroyed.
  HWND handle() const { return window_; }

  // Puts the window above every other on the desktop, without activating
  // it: a test that asks which window is under a point must not find one
  // that another program, or a case before, left there.
  void raiseAboveOthers() const;

 private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void create(HWND parent, RECT bounds, DWORD style);

  HWND window_ = nullptr;
  Procedure procedure_;
};

}  // namespace wintest
