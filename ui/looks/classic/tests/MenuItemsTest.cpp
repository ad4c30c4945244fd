/*
 * Checks how the classic look draws menu lines, labels, arrows, system buttons and shadows, and
 * which colours it picks for edits, combos and text on glass. Painting tests draw on a
 * ClassicCanvas and read pixels, where kPaper marks what was left alone. Where a result comes from
 * a glyph or from the system, the tests count painted pixels or draw the same control on a second
 * canvas and compare. The glass flag and the layered-window flag are global, so the tests that
 * change them set them back themselves.
 */
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using MenuItemsTest = ClassicLookTest;

// Flips every bit of the three channels: RGB(10, 20, 30) becomes RGB(245, 235, 225). Applied twice
// it gives the first colour again.
COLORREF Inverted(COLORREF colour) { return colour ^ RGB(255, 255, 255); }

// The rectangle ends before row 12, so the etched line takes its last two rows: shadow on 10 and
// highlight on 11. The method also returns the text colour the caller is to use.
TEST_F(MenuItemsTest, MenuLabelIsButtonFaceWithAnEtchedBottom) {
  ClassicCanvas canvas;
  const COLORREF text = m_look->OnDrawMenuLabel(canvas.DC(), CRect(2, 2, 30, 12));
  EXPECT_EQ(text, kBtnText);
  EXPECT_EQ(canvas.At(15, 5), kFace);
  EXPECT_EQ(canvas.At(15, 10), kShadow);
  EXPECT_EQ(canvas.At(15, 11), kBtnHighlight);
  EXPECT_EQ(canvas.At(15, 12), ClassicCanvas::kPaper);
}

// The selected line's frame is inverted with the DC's brush: a corner inverted twice would show the fill.
TEST_F(MenuItemsTest, SelectedCommandIsHighlightedWithAnInvertedFrame) {
  {
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnFillCommandsListBackground(canvas.DC(), CRect(0, 0, 30, 12), FALSE), kBarText);
    EXPECT_EQ(canvas.At(0, 0), kBarFace);
    EXPECT_EQ(canvas.At(29, 11), kBarFace);
  }
  ClassicCanvas canvas;
  // With a white brush the inversion flips every bit, which makes Inverted(kSelection) the
  // expected frame colour. Another brush would give another result.
  CBrush* old = canvas.DC()->SelectObject(CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));
  EXPECT_EQ(m_look->OnFillCommandsListBackground(canvas.DC(), CRect(0, 0, 30, 12), TRUE), kSelectionText);
  canvas.DC()->SelectObject(old);
  // The frame runs from (1, 1) to (28, 10) inclusive.
  for (const CPoint frame : {CPoint(1, 1), CPoint(28, 1), CPoint(1, 10), CPoint(28, 10), CPoint(15, 1), CPoint(15, 10),
                             CPoint(1, 5), CPoint(28, 5)}) {
    EXPECT_EQ(canvas.At(frame.x, frame.y), Inverted(kSelection)) << frame.x << "," << frame.y;
  }
  // Two points lie just outside the frame and two just inside it, which shows that the frame is
  // one pixel thick and the fill is left as it was on both sides.
  for (const CPoint plain : {CPoint(0, 0), CPoint(29, 11), CPoint(2, 2), CPoint(27, 9)}) {
    EXPECT_EQ(canvas.At(plain.x, plain.y), kSelection) << plain.x << "," << plain.y;
  }
}

TEST_F(MenuItemsTest, CustomizeListArrowHasAnEtchedLineBeforeIt) {
  const int glyphWidth = CDovoGlyphImages::Size().cx;
  ClassicCanvas canvas(60, 20);
  m_look->OnDrawMenuArrowOnCustomizeList(canvas.DC(), CRect(0, 0, 50, 16), FALSE);
  // The glyph sits at the right end with a gap of one pixel before it and the two-pixel line
  // before that. With a glyph 9 wide, the line would be on 38 and 39, the gap on 40 and the glyph
  // from 41 to 49.
  const int line = 50 - glyphWidth - 3;
  EXPECT_EQ(canvas.At(line, 8), kShadow);
  EXPECT_EQ(canvas.At(line + 1, 8), kBtnHighlight);
  EXPECT_EQ(canvas.At(line + 2, 8), ClassicCanvas::kPaper);
  EXPECT_EQ(canvas.At(line, 1), ClassicCanvas::kPaper) << "shortened at the top";
  EXPECT_EQ(canvas.At(line, 14), ClassicCanvas::kPaper) << "shortened at the bottom";
  int glyphPixels = 0;
  for (int x = 50 - glyphWidth; x < 50; ++x) {
    // The shape of the arrow is not compared; it is enough that something is painted in the
    // glyph's columns.
    for (int y = 0; y < 16; ++y) glyphPixels += canvas.At(x, y) != ClassicCanvas::kPaper;
  }
  EXPECT_GT(glyphPixels, 0) << "the arrow";
}

// An enabled area is filled with the window colour right to its edge, while a disabled one has a
// highlight frame around the button face. Drawing on glass must give the same pixels.
TEST_F(MenuItemsTest, ComboEditAreaIsWindowWhenEnabledAndFramedFaceWhenDisabled) {
  const struct {
    BOOL disabled;
    BOOL onGlass;
    COLORREF inside;
    COLORREF edge;
  } cases[] = {
      {FALSE, FALSE, kWindow, kWindow},
      {TRUE, FALSE, kFace, kBarHighlight},
      {FALSE, TRUE, kWindow, kWindow},
      {TRUE, TRUE, kFace, kBarHighlight},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "disabled " << test.disabled << " on glass " << test.onGlass);
    ClassicCanvas canvas;
    CDovoToolBarImages::SetDrawingOnGlass(test.onGlass);
    m_look->OnFillComboEditArea(canvas.DC(), CRect(2, 2, 30, 20), test.disabled, FALSE, FALSE, nullptr);
    // The flag is global, so it is cleared straight after the call, before any check.
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    EXPECT_EQ(canvas.At(15, 10), test.inside);
    EXPECT_EQ(canvas.At(2, 10), test.edge);
    EXPECT_EQ(canvas.At(29, 19), test.edge);
    EXPECT_EQ(canvas.At(1, 1), ClassicCanvas::kPaper);
  }
}

// Checked and indeterminate buttons keep dark text; disabled and pressed ones get white text like
// a plain button.
TEST_F(MenuItemsTest, OnlyCheckedButtonsKeepDarkTextOnGlass) {
  const struct {
    UINT style;
    BOOL white;
  } cases[] = {
      {0, TRUE}, {TBBS_DISABLED, TRUE}, {TBBS_PRESSED, TRUE}, {TBBS_CHECKED, FALSE}, {TBBS_INDETERMINATE, FALSE}};
  CDovoToolbarButton button;
  for (const auto& test : cases) {
    button.m_nStyle = test.style;
    EXPECT_EQ(m_look->IsWhiteTextOnGlass(&button, TRUE), test.white) << std::hex << test.style;
  }
}

TEST_F(MenuItemsTest, ToolbarEditsAndCombosTakeTheWindowColours) {
  COLORREF text = 0;
  COLORREF back = 0;
  // The returned handle is the very brush kept in dovoGlobalData, not a copy, so deleting it would
  // take it from everyone else who uses it. The two colours come back through the reference
  // arguments.
  EXPECT_EQ(m_look->GetToolbarEditColors(nullptr, text, back),
            static_cast<HBRUSH>(dovoGlobalData.m_brushWindow.GetSafeHandle()));
  EXPECT_EQ(text, kWindowText);
  EXPECT_EQ(back, kWindow);
  // With the second argument FALSE the text has the window's colour although the third and fourth
  // are TRUE. With it TRUE the text is grey.
  EXPECT_EQ(m_look->GetComboboxTextColor(nullptr, FALSE, TRUE, TRUE), kWindowText);
  EXPECT_EQ(m_look->GetComboboxTextColor(nullptr, TRUE, FALSE, TRUE), kGrayText);
}

// The system's caption glyph for the command, or nothing for a command without one.
TEST_F(MenuItemsTest, SystemButtonsDrawTheirCaptionFrameControl) {
  // Disabled adds DFCS_INACTIVE and pressed adds DFCS_PUSHED, while checked adds nothing.
  // SC_MAXIMIZE draws nothing, pressed or not, just like SC_MOVE.
  const struct {
    UINT command;
    UINT style;
    BOOL drawn;
    UINT expected;
  } cases[] = {
      {SC_CLOSE, 0, TRUE, DFCS_CAPTIONCLOSE},
      {SC_MINIMIZE, TBBS_DISABLED, TRUE, DFCS_CAPTIONMIN | DFCS_INACTIVE},
      {SC_RESTORE, TBBS_PRESSED, TRUE, DFCS_CAPTIONRESTORE | DFCS_PUSHED},
      {SC_CLOSE, TBBS_CHECKED, TRUE, DFCS_CAPTIONCLOSE},
      {SC_MAXIMIZE, 0, FALSE, 0},
      {SC_MAXIMIZE, TBBS_PRESSED, FALSE, 0},
      {SC_MOVE, 0, FALSE, 0},
  };
  const CRect rect(2, 2, 20, 18);
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << test.command << " style " << test.style);
    ClassicCanvas drawn;
    m_look->OnDrawMenuSystemButton(drawn.DC(), rect, test.command, test.style, TRUE);
    if (!test.drawn) {
      EXPECT_TRUE(drawn.IsBlank());
      continue;
    }
    ClassicCanvas expected;
    // The system draws the reference itself, so the test does not depend on how the caption
    // buttons look on the machine. DrawFrameControl takes a non-const rectangle, hence the
    // temporary copy.
    expected.DC()->DrawFrameControl(CRect(rect), DFC_CAPTION, test.expected);
    EXPECT_FALSE(expected.IsBlank());
    // The compared area goes two pixels beyond the rectangle on each side, so painting just
    // outside it would show up too.
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 22; ++x) ASSERT_EQ(drawn.At(x, y), expected.At(x, y)) << x << "," << y;
    }
  }
}

// The shadow falls on the side away from the reading direction and only outside the menu. The blurred
// shadow of layered windows follows the library's own layout direction, so the plain shading is asked for.
TEST_F(MenuItemsTest, MenuShadowFallsRightOrLeftInRightToLeft) {
  const BOOL layered = dovoGlobalData.m_layeredWindowsSupported;
  dovoGlobalData.m_layeredWindowsSupported = FALSE;
  const struct {
    BOOL rightToLeft;
    CPoint shaded;
    CPoint clear;
  } cases[] = {{FALSE, {32, 15}, {7, 15}}, {TRUE, {7, 15}, {32, 15}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.rightToLeft ? "right to left" : "left to right");
    ClassicCanvas canvas(50, 40);
    // A light grey ground leaves room for the shadow to darken it; the shaded pixel only has to
    // fall below 200.
    canvas.DC()->FillSolidRect(0, 0, 50, 40, RGB(200, 200, 200));
    m_look->OnDrawMenuShadow(canvas.DC(), CRect(10, 5, 30, 30), CRect(), 4, 100, 65, nullptr, nullptr,
                             test.rightToLeft);
    // The menu covers columns 10 to 29. The probe at 32 lies to its right and the one at 7 to its
    // left, and the two change roles with the reading direction.
    EXPECT_LT(GetRValue(canvas.At(test.shaded.x, test.shaded.y)), 200);
    EXPECT_EQ(canvas.At(test.clear.x, test.clear.y), RGB(200, 200, 200));
    EXPECT_EQ(canvas.At(20, 15), RGB(200, 200, 200)) << "the menu itself";
  }
  dovoGlobalData.m_layeredWindowsSupported = layered;
}

}  // namespace
