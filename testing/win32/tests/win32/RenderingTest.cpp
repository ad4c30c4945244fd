/*
 * Checks that what a window paints, prints through WM_PRINTCLIENT or has drawn by a callback
 * reaches a memory canvas at the right place. The window procedures paint a known red square or
 * solid blue; expectSquareAt then compares sampled points and exact pixel counts, so a shift, a
 * stretch or a stray pixel fails the test. A child window, the window frame and a destroyed window
 * have cases of their own.
 */
#include "testing/win32/win32/Rendering.h"

#include <gtest/gtest.h>

#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/TestWindow.h"

namespace wintest {
namespace {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);
constexpr COLORREF white = RGB(255, 255, 255);
constexpr SIZE clientSize = {120, 80};
// Right and bottom are exclusive: columns 20 to 59 and rows 10 to 39 get filled, 1200 pixels.
constexpr RECT square = {20, 10, 60, 40};  // 40 by 30

void fill(HDC dc, const RECT& area, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

// Paints `square` red on the class's white background, on WM_PAINT and on
// WM_PRINTCLIENT alike.
LRESULT paintsRedSquare(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint sends WM_ERASEBKGND when the background is due for erasing, and that gives the
      // white around the square.
      HDC dc = BeginPaint(window, &paint);
      fill(dc, square, red);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      // The background must come before the square, or erasing would wipe the red out again. The
      // target DC travels in wParam for both messages.
      if (lParam & PRF_ERASEBKGND) SendMessageW(window, WM_ERASEBKGND, wParam, 0);
      fill(dc, square, red);
      return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT paintsBlue(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    fill(dc, paint.rcPaint, blue);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

struct Probe {
  int x, y;
  COLORREF colour;
};

// The square's corners from inside, and its neighbours just outside.
const Probe squareProbes[] = {
    {20, 10, red},   {59, 10, red},  {20, 39, red},   {59, 39, red},   {40, 25, red}, {19, 10, white},
    {60, 10, white}, {20, 9, white}, {20, 40, white}, {59, 40, white}, {0, 0, white},
};

// `origin` is where the client area's top left corner lies in the canvas. A failed ASSERT leaves
// only this helper; the calling test goes on.
void expectSquareAt(const MemoryCanvas& canvas, POINT origin) {
  ASSERT_TRUE(canvas.valid());
  for (const Probe& probe : squareProbes)
    EXPECT_TRUE(pixelIs(canvas, origin.x + probe.x, origin.y + probe.y, probe.colour))
        << "at (" << probe.x << ", " << probe.y << ") of the client area";
  const RECT client = {origin.x, origin.y, origin.x + clientSize.cx, origin.y + clientSize.cy};
  EXPECT_EQ(40 * 30, canvas.countPixels(red, client));
  // 120 * 80 - 1200 = 8400 white pixels. Red and white together make up the whole client area, so
  // no pixel of a third colour gets through.
  EXPECT_EQ(clientSize.cx * clientSize.cy - 40 * 30, canvas.countPixels(white, client));
}

TEST(Rendering, CaptureShowsWhatTheWindowPainted) {
  TestWindow window(clientSize, paintsRedSquare);
  const MemoryCanvas canvas = captureClient(window.handle());
  EXPECT_EQ(clientSize.cx, canvas.size().cx);
  EXPECT_EQ(clientSize.cy, canvas.size().cy);
  expectSquareAt(canvas, {0, 0});
}

TEST(Rendering, CaptureShowsTheChildrenToo) {
  TestWindow window(clientSize, paintsRedSquare);
  // The child is 20 by 20 and lies clear of the red square, so its last blue pixel is at (99, 69)
  // and (79, 50) is still the parent's white.
  TestWindow child(window.handle(), RECT{80, 50, 100, 70}, paintsBlue);
  const MemoryCanvas canvas = captureClient(window.handle());
  EXPECT_EQ(20 * 20, canvas.countPixels(blue, RECT{0, 0, clientSize.cx, clientSize.cy}));
  EXPECT_TRUE(pixelIs(canvas, 80, 50, blue));
  EXPECT_TRUE(pixelIs(canvas, 99, 69, blue));
  EXPECT_TRUE(pixelIs(canvas, 79, 50, white));
  EXPECT_TRUE(pixelIs(canvas, 30, 20, red));
}

TEST(Rendering, ClientIsDrawnThroughWmPrintClient) {
  TestWindow window(clientSize, paintsRedSquare, WS_OVERLAPPEDWINDOW);
  expectSquareAt(renderClient(window.handle()), {0, 0});
}

TEST(Rendering, CaptureOfTheWindowShowsItsFrameAroundTheClient) {
  TestWindow window(clientSize, paintsRedSquare);
  RECT bounds = {};
  GetWindowRect(window.handle(), &bounds);
  POINT clientOrigin = {0, 0};
  ClientToScreen(window.handle(), &clientOrigin);
  // The canvas starts at the window's outer corner. A window at (100, 100) whose client area
  // begins at (108, 131) on the screen gives the origin (8, 31).
  const POINT origin = {clientOrigin.x - bounds.left, clientOrigin.y - bounds.top};

  const MemoryCanvas canvas = captureWindow(window.handle());
  EXPECT_EQ(bounds.right - bounds.left, canvas.size().cx);
  EXPECT_EQ(bounds.bottom - bounds.top, canvas.size().cy);
  expectSquareAt(canvas, origin);
  EXPECT_FALSE(pixelIs(canvas, 0, 0, white)) << "the outer border";
  EXPECT_FALSE(pixelIs(canvas, origin.x + clientSize.cx / 2, origin.y / 2, white)) << "the caption";
}

TEST(Rendering, DrawingRoutineDrawsIntoTheCanvas) {
  const MemoryCanvas canvas = renderDrawing(clientSize, [](HDC dc) {
    fill(dc, RECT{0, 0, clientSize.cx, clientSize.cy}, white);
    fill(dc, square, red);
  });
  expectSquareAt(canvas, {0, 0});
}

TEST(Rendering, NoWindowGivesAnInvalidCanvas) {
  TestWindow window(clientSize, {}, WS_OVERLAPPEDWINDOW);
  // Saved first because handle() gives nullptr once the window is destroyed, and the calls below
  // need the stale handle itself.
  const HWND gone = window.handle();
  DestroyWindow(gone);
  EXPECT_FALSE(renderClient(gone).valid());
  EXPECT_FALSE(captureClient(gone).valid());
  EXPECT_FALSE(captureWindow(gone).valid());
}

}  // namespace
}  // namespace wintest
