/*
 * Draws through CPreviewDC, with a screen context as its printer side and a 400 by 400 memory
 * canvas as its output, and checks where the red pixels land. The fixture whitens the canvas and
 * joins both contexts to the preview before a test, then detaches them afterwards. A test sets
 * scale, offset or mapping on the preview, fills or writes in red, and compares the red bounding
 * rectangle with one worked out from the screen context's own figures. Mapping modes and text
 * sizes are compared with that context directly.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"

namespace {

const COLORREF kRed = RGB(220, 0, 0);

// The smallest rectangle holding every pixel of a colour; empty when none.
CRect Bounds(const wintest::MemoryCanvas& canvas, COLORREF colour) {
  CRect bounds(0, 0, 0, 0);
  canvas.bits();
  for (int y = 0; y < canvas.size().cy; ++y) {
    for (int x = 0; x < canvas.size().cx; ++x) {
      if (canvas.pixel(x, y) != colour) continue;
      const CRect pixel(x, y, x + 1, y + 1);
      // An empty rectangle means that no pixel has been found yet, which works because a found
      // pixel always has an area: right and bottom are exclusive, so a lone pixel at (3, 4) gives
      // (3, 4, 4, 5).
      if (bounds.IsRectEmpty())
        bounds = pixel;
      else
        bounds.UnionRect(bounds, pixel);
    }
  }
  return bounds;
}

// Scaled edges may round either way.
void ExpectNear(const CRect& expected, const CRect& actual) {
  // Half a pixel lost or gained on an edge moves it by one at most, so a tolerance of 1 still
  // catches a wrong scale or offset.
  EXPECT_NEAR(expected.left, actual.left, 1);
  EXPECT_NEAR(expected.top, actual.top, 1);
  EXPECT_NEAR(expected.right, actual.right, 1);
  EXPECT_NEAR(expected.bottom, actual.bottom, 1);
}

// The screen stands in for the printer: no printer need exist where the
// tests run. Both have the same resolution, so the scale ratio alone sizes
// the output.
class PreviewDCTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(printer, nullptr);
    ASSERT_TRUE(output.valid());
    ClearOutput();
    preview.SetAttribDC(printer);
    preview.SetOutputDC(output.dc());
  }
  void TearDown() override {
    // Both contexts are let go before the printer's is deleted, so the preview holds no handle to
    // a deleted context when it is destroyed.
    preview.ReleaseOutputDC();
    preview.ReleaseAttribDC();
    ::DeleteDC(printer);
  }
  // White, whatever the preview did to the output's mapping.
  void ClearOutput() {
    // PatBlt takes logical coordinates, so the canvas is covered pixel for pixel only under
    // MM_TEXT with both origins at zero. Saving and restoring hands the preview's mapping back for
    // the drawing that follows.
    const int saved = ::SaveDC(output.dc());
    ::SetMapMode(output.dc(), MM_TEXT);
    ::SetWindowOrgEx(output.dc(), 0, 0, nullptr);
    ::SetViewportOrgEx(output.dc(), 0, 0, nullptr);
    ::PatBlt(output.dc(), 0, 0, output.size().cx, output.size().cy, WHITENESS);
    ::RestoreDC(output.dc(), saved);
  }
  void FillRed(const CRect& rect) {
    CBrush red(kRed);
    preview.FillRect(rect, &red);
  }

  HDC printer = ::CreateDC(_T("DISPLAY"), nullptr, nullptr, nullptr);
  wintest::MemoryCanvas output{SIZE{400, 400}};
  CPreviewDC preview;
};

TEST_F(PreviewDCTest, TheViewsMappingIsThePrintersAndLandsScaledAndOffsetOnTheOutput) {
  preview.SetScaleRatio(1, 4);
  preview.SetTopLeftOffset(CSize(10, 20));
  preview.SetMapMode(MM_LOENGLISH);
  EXPECT_EQ(MM_LOENGLISH, ::GetMapMode(printer));
  EXPECT_EQ(MM_LOENGLISH, preview.GetMapMode());

  // One to three inches from the printer's origin: where the printer puts
  // them, a quarter of that on the output, moved by the offset.
  const CRect logical(100, -100, 300, -300);
  // LPtoDP sees the rectangle as two points. In MM_LOENGLISH y grows upwards in hundredths of an
  // inch, so negative y lies on the page: at 96 pixels an inch (100, -100) becomes (96, 96), a
  // quarter is 24, and the offset moves it to (34, 44).
  CRect onPrinter(logical);
  ::LPtoDP(printer, reinterpret_cast<POINT*>(&onPrinter), 2);
  FillRed(logical);
  ExpectNear(
      CRect(10 + onPrinter.left / 4, 20 + onPrinter.top / 4, 10 + onPrinter.right / 4, 20 + onPrinter.bottom / 4),
      Bounds(output, kRed));
  // Measuring is the printer's.
  CRect measured(logical);
  preview.LPtoDP(measured);
  EXPECT_EQ(onPrinter, measured);

  // A later change of scale and origin moves what follows.
  ClearOutput();
  preview.SetScaleRatio(1, 2);
  preview.SetWindowOrg(100, -100);
  // The new window origin puts the rectangle's corner at device 0, 0, so it starts at the offset.
  // Its sides are half those of the first rectangle and the scale halves them again: 192 printer
  // pixels become 96, then 48 on the output.
  FillRed(CRect(100, -100, 200, -200));
  ExpectNear(CRect(10, 20, 10 + (onPrinter.Width() / 2) / 2, 20 + (onPrinter.Height() / 2) / 2), Bounds(output, kRed));
}

TEST_F(PreviewDCTest, PrinterPixelsBecomeOutputPixelsByTheScaleRatio) {
  // Halves round away from zero: 51 * 3 / 2 is 76.5 and gives 77, and -60 / 8 is -7.5 and gives
  // -8.
  const struct {
    int numerator;
    int denominator;
    POINT printer;
    POINT screen;
  } cases[] = {
      {1, 1, {640, 480}, {640, 480}},
      {3, 2, {100, 51}, {150, 77}},
      {1, 8, {1000, -60}, {125, -8}},
  };
  for (const auto& c : cases) {
    preview.SetScaleRatio(c.numerator, c.denominator);
    POINT point = c.printer;
    preview.PrinterDPtoScreenDP(&point);
    EXPECT_EQ(CPoint(c.screen), CPoint(point)) << c.numerator << "/" << c.denominator;
  }
}

TEST_F(PreviewDCTest, ClipToPageKeepsTheDrawingInsideThePrintableArea) {
  preview.SetScaleRatio(1, 8);
  preview.SetTopLeftOffset(CSize(5, 6));
  preview.ClipToPage();
  // The fill reaches past the page on all sides, so only the clipping can stop it at the edges.
  // For a screen of 1920 by 1080 the page is 240 by 135, and red covers (5, 6) to (245, 141).
  FillRed(CRect(-100, -100, 10000, 10000));
  const CSize page(::GetDeviceCaps(printer, HORZRES) / 8, ::GetDeviceCaps(printer, VERTRES) / 8);
  EXPECT_EQ(CRect(CPoint(5, 6), page), Bounds(output, kRed));
}

TEST_F(PreviewDCTest, TextIsMeasuredOnThePrinterAndDrawnToScale) {
  preview.SetScaleRatio(1, 2);
  CFont font;
  // The size is in tenths of a point, so 360 is 36 points, turned into a height for the context
  // passed in.
  ASSERT_TRUE(font.CreatePointFont(360, _T("Arial"), &preview));
  CFont* oldFont = preview.SelectObject(&font);
  preview.SetTextColor(kRed);
  preview.SetBkMode(TRANSPARENT);
  // One attribute is read from the printer and the other from the output, as a setting has to
  // reach both: the printer measures, the output draws.
  EXPECT_EQ(kRed, ::GetTextColor(printer));
  EXPECT_EQ(TRANSPARENT, ::GetBkMode(output.dc()));

  const CString text(_T("Mailbox"));
  TEXTMETRIC metrics = {};
  ::GetTextMetrics(printer, &metrics);
  EXPECT_EQ(metrics.tmHeight, preview.GetTextExtent(text).cy);
  preview.TextOut(0, 0, text);
  const CRect drawn = Bounds(output, kRed);
  const int fullWidth = preview.GetTextExtent(text).cx;
  // The text starts at x 0, so its right edge is its width. Bounds counts exact red alone and
  // leaves blended edge pixels out, which the tolerance of a tenth allows for.
  EXPECT_NEAR(fullWidth / 2, drawn.right, fullWidth / 10);
  EXPECT_LE(drawn.bottom, metrics.tmHeight / 2 + 1);
  EXPECT_GT(drawn.Height(), metrics.tmAscent / 4);
  // The font must be out of the context before it is destroyed at the end of the scope.
  preview.SelectObject(oldFont);
}

TEST_F(PreviewDCTest, SavedStatesAndTheReleasedOutputComeBackWhole) {
  preview.SetScaleRatio(1, 2);
  const int saved = preview.SaveDC();
  preview.SetMapMode(MM_LOMETRIC);
  preview.SetTextColor(kRed);
  EXPECT_TRUE(preview.RestoreDC(saved));
  EXPECT_EQ(MM_TEXT, ::GetMapMode(printer));
  EXPECT_NE(kRed, ::GetTextColor(output.dc()));
  // Back at the printer's pixels, halved.
  FillRed(CRect(40, 40, 80, 80));
  EXPECT_EQ(CRect(20, 20, 40, 40), Bounds(output, kRed));

  // A mapping mode and a clip region are set again so that the release has something to undo on
  // the output.
  preview.SetMapMode(MM_LOMETRIC);
  preview.ClipToPage();
  preview.ReleaseOutputDC();
  EXPECT_EQ(nullptr, preview.m_hDC);
  EXPECT_EQ(MM_TEXT, ::GetMapMode(output.dc()));
  CRect clip;
  EXPECT_EQ(SIMPLEREGION, ::GetClipBox(output.dc(), clip));
  EXPECT_EQ(CRect(0, 0, 400, 400), clip);
}

}  // namespace
