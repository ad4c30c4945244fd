/*
 * Draws the combo and edit borders of a look on a small memory canvas and reads the pixels back.
 * The combo test compares single pixels with the global bar colours; the edit test compares
 * against an edge drawn by the system. Black stands for untouched canvas in both.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr SIZE kCanvas = {40, 30};
const CRect kBox(5, 5, 35, 25);

TEST(ClassicBordersTest, ComboBordersShowOnlyWhenDroppedHotOrInHighContrast) {
  CDovoVisualManager look(TRUE);
  struct Case {
    BOOL dropped, highlighted, highContrast, flat;
    COLORREF topLeft, bottomRight;
    int inset;
  };
  const COLORREF none = RGB(0, 0, 0);
  const COLORREF shadow = dovoGlobalData.m_colorBarShadow;
  const COLORREF light = dovoGlobalData.m_colorBarHighlight;
  const COLORREF dark = dovoGlobalData.m_colorBarDarkShadow;
  // The last case is the flat look: one dark colour on both sides, a pixel further in, so columns
  // 6 and 33 are read.
  const Case cases[] = {
      {FALSE, FALSE, FALSE, FALSE, none, none, 0},   {TRUE, FALSE, FALSE, FALSE, shadow, light, 0},
      {FALSE, TRUE, FALSE, FALSE, shadow, light, 0}, {FALSE, FALSE, TRUE, FALSE, shadow, light, 0},
      {TRUE, FALSE, FALSE, TRUE, dark, dark, 1},
  };
  for (const Case& c : cases) {
    look.m_bMenuFlatLook = c.flat;
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    dc.SetBkColor(RGB(9, 9, 9));
    look.OnDrawComboBorder(&dc, kBox, FALSE, c.dropped, c.highlighted, nullptr);
    // The flag is global, so it is cleared straight after the one call that needs it.
    dovoGlobalData.m_highContrastBlack = FALSE;
    EXPECT_EQ(dc.GetBkColor(), RGB(9, 9, 9));
    EXPECT_EQ(canvas.pixel(kBox.left + c.inset, kBox.top + 10), c.topLeft);
    EXPECT_EQ(canvas.pixel(kBox.right - 1 - c.inset, kBox.top + 10), c.bottomRight);
    // The next pixel inwards must be untouched, which shows that the line is one pixel thick.
    EXPECT_EQ(canvas.pixel(kBox.left + c.inset + 1, kBox.top + 10), none);
  }
}

TEST(ClassicBordersTest, EditBordersAreSunkenEdgesOnlyWhenShown) {
  CDovoVisualManager look(TRUE);
  for (BOOL shown : {FALSE, TRUE}) {
    wintest::MemoryCanvas drawn(kCanvas);
    look.OnDrawEditBoxBorder(CDC::FromHandle(drawn.dc()), kBox, FALSE, shown, nullptr);
    wintest::MemoryCanvas expected(kCanvas);
    CRect edge = kBox;
    if (shown) ::DrawEdge(expected.dc(), &edge, EDGE_SUNKEN, BF_RECT);
    EXPECT_EQ(drawn.countPixels(RGB(0, 0, 0), kBox), expected.countPixels(RGB(0, 0, 0), kBox));
    EXPECT_EQ(drawn.pixel(kBox.left, kBox.top + 10), expected.pixel(kBox.left, kBox.top + 10));
    // Two blank canvases would pass the comparisons above, so this one demands an edge exactly
    // when shown is set.
    EXPECT_EQ(drawn.pixel(kBox.left, kBox.top + 10) != RGB(0, 0, 0), shown != FALSE);
  }
}

}  // namespace
