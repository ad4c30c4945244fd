/*
 * A test window paints a red square on WM_PRINTCLIENT, and the tests check what arrives on a
 * canvas printed through a clip. The window's procedure notes the clip it was given in two
 * globals, which the tests read after printing. The same square, with its known edges, then serves
 * to check the functions that find a colour, and the last test checks the fonts of pinned height.
 */
#include "testing/win32/win32/PaintProbe.h"

#include <gtest/gtest.h>

#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/TestWindow.h"

namespace wintest {
namespace {

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr SIZE clientSize = {100, 60};
constexpr RECT square = {10, 20, 50, 40};

// What the last WM_PRINTCLIENT found as its DC's clip box.
RECT seenClipBox;
// Kept beside the box because the kind tells an empty clip, NULLREGION, from a failed call.
int seenClipKind;

LRESULT paintsSquareAndNotesClip(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PRINTCLIENT) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    // Noted before any drawing, so it is the clip as the window received it.
    seenClipKind = GetClipBox(dc, &seenClipBox);
    HBRUSH brush = CreateSolidBrush(red);
    FillRect(dc, &square, brush);
    DeleteObject(brush);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool sameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(PaintProbe, ClippedPrintShowsTheWindowItsClipAndKeepsOutsideUntouched) {
  TestWindow window(clientSize, paintsSquareAndNotesClip);
  const RECT clip = {30, 0, 100, 60};
  const MemoryCanvas canvas = printClientClipped(window.handle(), clip);
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(sameRect(clip, seenClipBox));
  EXPECT_TRUE(pixelIs(canvas, 30, 20, red));
  EXPECT_TRUE(pixelIs(canvas, 29, 20, black)) << "left of the clip the canvas stays as it was";
  // The square spans x 10 to 50 and the clip starts at 30, so 20 columns by 20 rows remain.
  EXPECT_EQ(20 * 20, canvas.countPixels(red, RECT{0, 0, clientSize.cx, clientSize.cy}));
}

TEST(PaintProbe, EmptyClipLetsTheWindowPaintButNothingArrives) {
  TestWindow window(clientSize, paintsSquareAndNotesClip);
  const MemoryCanvas canvas = printClientClipped(window.handle(), RECT{0, 0, 0, 0});
  ASSERT_TRUE(canvas.valid());
  // Only a window that was really asked to paint can have noted this, so the missing red comes
  // from the clip and not from a skipped message.
  EXPECT_EQ(NULLREGION, seenClipKind);
  EXPECT_EQ(0, canvas.countPixels(red, RECT{0, 0, clientSize.cx, clientSize.cy}));
}

TEST(PaintProbe, FindersLocateAColourExactly) {
  TestWindow window(clientSize, paintsSquareAndNotesClip);
  const MemoryCanvas canvas = printClientClipped(window.handle(), RECT{0, 0, clientSize.cx, clientSize.cy});
  EXPECT_TRUE(sameRect(square, boundsOf(canvas, red, RECT{0, 0, clientSize.cx, clientSize.cy})));
  // A colour that occurs nowhere gives an empty rectangle at the origin.
  EXPECT_TRUE(sameRect(RECT{0, 0, 0, 0}, boundsOf(canvas, RGB(1, 2, 3), RECT{0, 0, clientSize.cx, clientSize.cy})));
  // The square fills columns 10 to 49 of rows 20 to 39. Searching from 30 starts inside it and
  // finds 30 itself; from 50 it is already past the last red pixel. Rows 19 and 40 lie just
  // outside, and -1 means not found.
  struct {
    int row;
    int from;
    int expected;
  } const rows[] = {{20, 0, 10}, {39, 0, 10}, {20, 30, 30}, {20, 50, -1}, {19, 0, -1}, {40, 0, -1}};
  for (const auto& probe : rows)
    EXPECT_EQ(probe.expected, firstInRow(canvas, probe.row, red, probe.from)) << "row " << probe.row;
  EXPECT_EQ(20, firstInColumn(canvas, 10, red));
  EXPECT_EQ(-1, firstInColumn(canvas, 9, red));
  // The end of a run is exclusive: 10 to 50 is exactly the red part, and one pixel more on either
  // side fails.
  EXPECT_TRUE(rowRunIs(canvas, 20, 10, 50, red));
  EXPECT_FALSE(rowRunIs(canvas, 20, 9, 50, red));
  EXPECT_FALSE(rowRunIs(canvas, 20, 10, 51, red));
  EXPECT_FALSE(rowRunIs(canvas, 20, 10, 10, red)) << "an empty run proves nothing";
}

TEST(PaintProbe, PinnedFontsHaveTheHeightAskedFor) {
  const PinnedFont small(11);
  const PinnedFont large(22);
  ASSERT_NE(nullptr, small.handle());
  // At least, since the font mapper may supply a font somewhat taller than the height asked for.
  EXPECT_GE(small.textHeight(), 11);
  EXPECT_GE(large.textHeight(), 22);
  EXPECT_GT(large.textHeight(), small.textHeight());
  EXPECT_EQ(small.textHeight(), small.measure(L"Mail").cy);
  EXPECT_GT(small.measure(L"Mailbox").cx, small.measure(L"Mail").cx);
}

}  // namespace
}  // namespace wintest
