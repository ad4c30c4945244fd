/*
 * Checks DrawItemText by comparing its pixels with those of a plain DrawTextW call, and by
 * measuring where the ink ends. Draw and Plain both go through Paint, which prepares a fresh
 * canvas with the grid's font and the same text colour, so equal text at an equal place gives
 * equal pixels. Paint also stores the font's line height in m_lineHeight, which the multi-line
 * test needs before it can size its cells.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/grid/tests/HeaderPaintSupport.h"

namespace {

const COLORREF kInk = RGB(255, 255, 255);
const SIZE kSize = {200, 100};

// The smallest rectangle holding every inked pixel; empty when none is.
CRect InkBounds(const wintest::MemoryCanvas& canvas) {
  CRect bounds;
  for (int y = 0; y < canvas.size().cy; ++y) {
    for (int x = 0; x < canvas.size().cx; ++x) {
      if (canvas.pixel(x, y) != kInk) continue;
      // Right and bottom are exclusive, so a lone pixel at (5, 7) gives (5, 7, 6, 8). The first
      // pixel replaces the empty rectangle, and later ones widen the result.
      bounds = bounds.IsRectEmpty() ? CRect(x, y, x + 1, y + 1) : bounds | CRect(x, y, x + 1, y + 1);
    }
  }
  return bounds;
}

class GridItemTextTest : public headertest::HeaderPaintTest {
 protected:
  struct Drawn {
    BOOL cut;
    CRect ink;  // where the text left pixels; empty when none
    std::vector<std::uint32_t> pixels;
  };
  Drawn Draw(const CString& text, const CRect& rect, UINT format, BOOL calcOnly = FALSE) {
    BOOL cut = FALSE;
    const wintest::MemoryCanvas canvas =
        Paint([&](HDC dc) { cut = m_grid.DrawItemText(CDC::FromHandle(dc), text, rect, format, nullptr, calcOnly); });
    const std::uint32_t* bits = canvas.bits();
    // The pixels are copied, 200 * 100 = 20000 values, because the canvas ends with this call
    // while the result is compared later.
    return {cut, InkBounds(canvas), std::vector<std::uint32_t>(bits, bits + kSize.cx * kSize.cy)};
  }
  // The text drawn straight with DrawText.
  std::vector<std::uint32_t> Plain(const CString& text, CRect rect, UINT format) {
    const wintest::MemoryCanvas canvas = Paint([&](HDC dc) { ::DrawTextW(dc, text, -1, rect, format); });
    const std::uint32_t* bits = canvas.bits();
    return std::vector<std::uint32_t>(bits, bits + kSize.cx * kSize.cy);
  }
  // Selects the font and colours, runs the step on the canvas's device context, and puts the old
  // font back before the canvas is handed over. The line height is read while the grid's font is
  // selected, so it belongs to the text being drawn.
  template <typename Step>
  wintest::MemoryCanvas Paint(Step step) {
    wintest::MemoryCanvas canvas(kSize);
    const HGDIOBJ oldFont = ::SelectObject(canvas.dc(), m_grid.Font());
    ::SetTextColor(canvas.dc(), kInk);
    ::SetBkMode(canvas.dc(), TRANSPARENT);
    TEXTMETRIC metrics = {};
    ::GetTextMetrics(canvas.dc(), &metrics);
    m_lineHeight = metrics.tmHeight;
    step(canvas.dc());
    ::SelectObject(canvas.dc(), oldFont);
    return canvas;
  }
  // Zero until the first Paint.
  int m_lineHeight = 0;
};

TEST_F(GridItemTextTest, SingleLineTextTooWideIsDrawnFromTheLeftAndReportedCut) {
  const CRect cell(20, 10, 80, 30);
  const struct {
    const wchar_t* text;
    UINT format;
    BOOL cut;
    // What it looks like: that text drawn plainly from the left.
    const wchar_t* asDrawn;
    UINT asFormat;
  } cases[] = {
      {L"Hi", DT_SINGLELINE | DT_RIGHT, FALSE, L"Hi", DT_SINGLELINE | DT_RIGHT},
      {L"Hi", DT_SINGLELINE | DT_CENTER, FALSE, L"Hi", DT_SINGLELINE | DT_CENTER},
      {L"A subject far wider than its cell", DT_SINGLELINE | DT_RIGHT, TRUE, L"A subject far wider than its cell",
       DT_SINGLELINE},
      {L"A subject far wider than its cell", DT_SINGLELINE | DT_CENTER, TRUE, L"A subject far wider than its cell",
       DT_SINGLELINE},
      // Leading blanks are dropped, line breaks become blanks.
      {L"     Hi", DT_SINGLELINE, FALSE, L"Hi", DT_SINGLELINE},
      {L"Hi\nthere and more", DT_SINGLELINE | DT_RIGHT, TRUE, L"Hi there and more", DT_SINGLELINE},
  };
  for (const auto& c : cases) {
    const Drawn drawn = Draw(c.text, cell, c.format);
    EXPECT_EQ(drawn.cut, c.cut) << CStringA(c.text).GetString();
    ASSERT_FALSE(drawn.ink.IsRectEmpty()) << CStringA(c.text).GetString();
    EXPECT_TRUE(drawn.pixels == Plain(c.asDrawn, cell, c.asFormat)) << CStringA(c.text).GetString();
  }
}

TEST_F(GridItemTextTest, MultiLineTextIsCutToWholeLines) {
  // Drawn for its side effect: Paint fills m_lineHeight, from which the cell below is sized.
  Draw(L"x", CRect(0, 0, 10, 10), DT_SINGLELINE);
  ASSERT_GT(m_lineHeight, 0);
  // Two and a half lines high: at a line height of 13 that is 65 / 2 = 32 pixels, so a third line,
  // ending at 39, does not fit whole.
  const CRect cell(20, 10, 180, 10 + m_lineHeight * 5 / 2);
  const Drawn cut = Draw(L"First\nSecond\nThird", cell, DT_END_ELLIPSIS);
  EXPECT_TRUE(cut.cut);
  EXPECT_LE(cut.ink.bottom, cell.top + 2 * m_lineHeight);
  EXPECT_GT(cut.ink.bottom, cell.top + m_lineHeight);

  // Wrapped lines are cut the same way.
  const Drawn wrapped = Draw(L"one two three four five six seven eight", CRect(20, 10, 60, cell.bottom), 0);
  EXPECT_TRUE(wrapped.cut);
  EXPECT_LE(wrapped.ink.bottom, cell.top + 2 * m_lineHeight);

  const Drawn whole = Draw(L"First\nSecond", CRect(20, 10, 180, 10 + 3 * m_lineHeight), DT_END_ELLIPSIS);
  EXPECT_FALSE(whole.cut);
  EXPECT_GT(whole.ink.bottom, cell.top + m_lineHeight);
}

TEST_F(GridItemTextTest, MeasuringDrawsNothing) {
  // With calcOnly set the cut is still reported, but no pixel may take the ink colour.
  const Drawn drawn = Draw(L"A subject far wider than its cell", CRect(20, 10, 80, 30), DT_SINGLELINE, TRUE);
  EXPECT_TRUE(drawn.cut);
  EXPECT_TRUE(drawn.ink.IsRectEmpty());
}

}  // namespace
