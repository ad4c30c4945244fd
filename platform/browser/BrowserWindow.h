#pragma once

#include <windows.h>

class PageView;

// The child window a browser control shows itself in while active in
// place. The control owns the window and the view of its page; the window
// paints the view and scrolls it by its scroll bar, the wheel and the keys
// (the arrows, Page Up and Down, Home and End), with the focus a click gives.
class BrowserWindow {
 public:
  // Hidden until shown; null when the window cannot be made.
  static HWND create(PageView* view, HWND parent, const RECT& position);
  // When the module goes: a class left behind would point at unloaded code.
  static void unregisterClass();

 private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static HINSTANCE module();
};
