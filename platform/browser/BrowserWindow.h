#pragma once

#include <windows.h>

class BrowserControl;

// The child window a browser control shows itself in while active in
// place. The control owns the window; the window only paints through it.
class BrowserWindow {
 public:
  // Hidden until shown; null when the window cannot be made.
  static HWND create(const BrowserControl* control, HWND parent, const RECT& position);
  // When the module goes: a class left behind would point at unloaded code.
  static void unregisterClass();

 private:
  static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static HINSTANCE module();
};
