#pragma once

#include <windows.h>

#include <functional>

#include "testing/win32/win32/MemoryCanvas.h"

namespace wintest {

// Ways to get a window's drawing into a canvas the size of what is drawn.
// Each gives an invalid canvas when the window is not there.

// The client area as the window draws it on WM_PRINTCLIENT into the canvas,
// its origin at the canvas's top left corner.
MemoryCanvas renderClient(HWND window);

// The client area, and the whole window with its frame, as the window and
// its children painted them on screen after their pending WM_NCPAINTs and
// WM_PAINTs: for windows that draw only when painted. The window must be
// visible. (PrintWindow is no substitute: under Wine its WM_PRINT draws no
// frame and puts the client drawing at the window's corner.)
MemoryCanvas captureClient(HWND window);
MemoryCanvas captureWindow(HWND window);

// Whatever `draw` draws into a canvas of `size`, its DC's origin at the
// canvas's top left corner.
MemoryCanvas renderDrawing(SIZE size, const std::function<void(HDC)>& draw);

}  // namespace wintest
