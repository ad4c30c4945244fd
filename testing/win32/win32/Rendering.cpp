/*
 * Gets a window's drawing into a memory canvas in two ways: the window prints itself into the
 * canvas, or its pixels are copied from its own DC. Both go through renderDrawing, which makes the
 * canvas and skips the drawing when the canvas is not valid.
 */
#include "testing/win32/win32/Rendering.h"

namespace wintest {
namespace {

SIZE sizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

enum class Area { client, window };

// Copies what the window's DC for `area` shows once pending paints are done.
MemoryCanvas copyOf(HWND window, Area area) {
  RECT bounds = {};
  if (!(area == Area::client ? GetClientRect(window, &bounds) : GetWindowRect(window, &bounds)))
    return MemoryCanvas({0, 0});
  // Without RDW_INVALIDATE this adds nothing to repaint; it only has the window and its children
  // handle what is pending before the pixels are copied.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const SIZE size = sizeOf(bounds);
  // Each DC has its origin at the corner of its own area, so the copy starts at 0, 0 for both,
  // though GetWindowRect gave screen coordinates.
  HDC source = area == Area::client ? GetDC(window) : GetWindowDC(window);
  // renderDrawing calls the lambda before it returns, so the source DC may be released right
  // after.
  MemoryCanvas canvas =
      renderDrawing(size, [source, size](HDC dc) { BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY); });
  ReleaseDC(window, source);
  return canvas;
}

}  // namespace

MemoryCanvas renderClient(HWND window) {
  RECT client = {};
  if (!GetClientRect(window, &client)) return MemoryCanvas({0, 0});
  return renderDrawing(sizeOf(client), [window](HDC dc) {
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  });
}

MemoryCanvas captureClient(HWND window) { return copyOf(window, Area::client); }

MemoryCanvas captureWindow(HWND window) { return copyOf(window, Area::window); }

MemoryCanvas renderDrawing(SIZE size, const std::function<void(HDC)>& draw) {
  MemoryCanvas canvas(size);
  if (canvas.valid()) draw(canvas.dc());
  return canvas;
}

}  // namespace wintest
