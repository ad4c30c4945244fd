/*
 * Draws strings through the grid's DrawItemText into an off-screen canvas and checks what landed
 * there. DrawText paints a 200 by 120 canvas white, draws in black and returns the clipped flag
 * with the bounds of the black pixels. The table test then compares the flag, the left edge and
 * the height of the ink with each case. A pinned font supplies the line height from which the
 * rectangles are built.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/PaintProbe.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace {

const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kPaper = RGB(255, 255, 255);

struct Drawn {
  BOOL clipped = FALSE;
  // The ink's bounds; empty when nothing was drawn.
  RECT ink = {0, 0, 0, 0};
};

Drawn DrawText(CDovoGridCtrl& grid, const wintest::PinnedFont& font, const wchar_t* text, const CRect& rect,
               UINT format) {
  Drawn drawn;
  const wintest::MemoryCanvas canvas = wintest::renderDrawing({200, 120}, [&](HDC handle) {
    CDC* dc = CDC::FromHandle(handle);
    dc->FillSolidRect(CRect(0, 0, 200, 120), kPaper);
    HGDIOBJ oldFont = ::SelectObject(handle, font.handle());
    dc->SetTextColor(kInk);
    dc->SetBkMode(TRANSPARENT);
    drawn.clipped = grid.DrawItemText(dc, text, rect, format);
    ::SelectObject(handle, oldFont);
  });
  drawn.ink = wintest::boundsOf(canvas, kInk, RECT{0, 0, 200, 120});
  return drawn;
}

TEST(GridItemTextCases, WideSingleLinesGoLeftAndAreReportedCutMultiLinesAreCutToWholeLines) {
  CDovoGridCtrl grid;
  const wintest::PinnedFont font(13);
  const int line = font.textHeight();
  const CRect narrow(10, 10, 60, 10 + line);
  const CRect wide(10, 10, 190, 10 + line);
  // Room for two lines and half of a third: at a line height of 13 this is 26 + 6 = 32 pixels,
  // where three lines need 39.
  const CRect twoLines(10, 10, 190, 10 + 2 * line + line / 2);
  const CRect fourLines(10, 10, 190, 10 + 4 * line);
  struct Case {
    const char* name;
    const wchar_t* text;
    CRect rect;
    UINT format;
    BOOL clipped;
    // Ink starts within 3 pixels of the rectangle's left edge.
    bool inkAtLeft;
    // Lines of ink, counted by the ink's height.
    int lines;
  } const cases[] = {
      {"wide, right-aligned", L"A subject far too long for the cell", narrow, DT_RIGHT | DT_SINGLELINE, TRUE, true, 1},
      {"wide, centred", L"A subject far too long for the cell", narrow, DT_CENTER | DT_SINGLELINE, TRUE, true, 1},
      {"fits, right-aligned", L"Mail", wide, DT_RIGHT | DT_SINGLELINE, FALSE, false, 1},
      {"leading blanks go", L"   Mail", wide, DT_LEFT | DT_SINGLELINE, FALSE, true, 1},
      {"three lines in two and a half", L"one\ntwo\nthree", twoLines, DT_LEFT, TRUE, true, 2},
      {"three lines in four", L"one\ntwo\nthree", fourLines, DT_LEFT, FALSE, true, 3},
  };
  for (const Case& c : cases) {
    const Drawn drawn = DrawText(grid, font, c.text, c.rect, c.format);
    EXPECT_EQ(c.clipped, drawn.clipped) << c.name;
    ASSERT_LT(drawn.ink.left, drawn.ink.right) << c.name << ": nothing drawn";
    // Compared as a value, so a false case must start further right: "Mail" right-aligned in wide
    // has to begin past x 13.
    EXPECT_EQ(c.inkAtLeft, drawn.ink.left <= c.rect.left + 3) << c.name << ": ink from x " << drawn.ink.left;
    // The ink must end within the last expected line. For two lines of height 13 its bottom lies
    // more than 13 and at most 26 pixels below the top, so a partly drawn third line fails.
    EXPECT_GT(drawn.ink.bottom, c.rect.top + (c.lines - 1) * line) << c.name;
    EXPECT_LE(drawn.ink.bottom, c.rect.top + c.lines * line) << c.name;
  }
}

}  // namespace
