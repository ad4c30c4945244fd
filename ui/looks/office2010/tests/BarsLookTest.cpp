/*
 * Checks how the 2010 look paints caption bars and their buttons, Outlook toolbar buttons, the
 * Outlook bar's frame and menu labels. Each test makes its own look, sets the fields it depends
 * on, draws into a memory canvas and probes pixels or returned text colours. Where the 2007
 * drawing should remain, the base method is called by its qualified name on a second canvas and
 * the results are compared. Gradients are checked by their range through SpansGradient, not row by
 * row.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/StackedSkin.h"
#include "ui/looks/office2010/tests/StyledLook.h"

namespace {

constexpr SIZE kCanvas = {100, 40};
constexpr COLORREF kBlank = RGB(1, 2, 3);
constexpr COLORREF kOwn = RGB(100, 80, 60);
// All bits set, a value RGB cannot produce because it leaves the top byte zero, so it can mean
// that there is no colour.
constexpr COLORREF kDefault = static_cast<COLORREF>(-1);

// Taking the shades from the draw manager keeps the expected values in step with its rounding.
COLORREF Scaled(int percent) { return CDovoDrawManager::ScaleColorPercent(kOwn, percent); }

class Canvas {
 public:
  // The fill gives every pixel a known colour, which Untouched relies on.
  Canvas() : canvas_(kCanvas) { dc().FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kBlank); }
  // MFC owns the wrapper FromHandle returns, so it is fetched on each call and neither stored nor
  // deleted here.
  CDC& dc() { return *CDC::FromHandle(canvas_.dc()); }
  const wintest::MemoryCanvas& canvas() const { return canvas_; }
  void Save(const std::string& name) const { wintest::savePng(canvas_, TEST_OUTPUT_DIR "/" + name + ".png"); }
  // All 100 * 40 = 4000 pixels must still be blank. Drawing in kBlank itself would go unnoticed,
  // so tests need other colours.
  bool Untouched() const {
    return canvas_.countPixels(kBlank, CRect(0, 0, kCanvas.cx, kCanvas.cy)) == kCanvas.cx * kCanvas.cy;
  }

 private:
  wintest::MemoryCanvas canvas_;
};

// True when the red channel down the column runs from near one colour to near the other.
bool SpansGradient(const wintest::MemoryCanvas& canvas, int x, int top, int bottom, COLORREF from, COLORREF to) {
  // Starting at the opposite ends lets the first pixel set both. An empty column keeps 255 and 0
  // and fails the test below.
  int low = 255;
  int high = 0;
  for (int y = top; y < bottom; ++y) {
    low = std::min(low, static_cast<int>(GetRValue(canvas.pixel(x, y))));
    high = std::max(high, static_cast<int>(GetRValue(canvas.pixel(x, y))));
  }
  const int a = std::min(GetRValue(from), GetRValue(to));
  const int b = std::max(GetRValue(from), GetRValue(to));
  // One step outside the range is allowed for rounding, and each end must be reached within 8. For
  // 100 to 150, the lowest value must lie in 99 to 108 and the highest in 142 to 151, so a flat
  // fill fails. The direction of the gradient is not told apart.
  return low >= a - 1 && high <= b + 1 && low <= a + 8 && high >= b - 8;
}

bool SamePixels(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b) {
  for (int y = 0; y < kCanvas.cy; ++y) {
    for (int x = 0; x < kCanvas.cx; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

// Sets the two members the tests vary. Passing kDefault gives a bar without a colour of its own.
class MessageBar : public CDovoCaptionBar {
 public:
  MessageBar(COLORREF own, BOOL message) {
    m_clrBarBackground = own;
    m_bIsMessageBarMode = message;
  }
};

using BarsLookTest = ::testing::Test;

TEST_F(BarsLookTest, ACaptionBarWithItsOwnColourIsAGradientInAFrame) {
  StyledLook look;
  MessageBar bar(kOwn, FALSE);
  Canvas canvas;
  const CRect rect(5, 5, 95, 35);
  ExpectDcKept(canvas.dc(), [&] { look.OnFillBarBackground(&canvas.dc(), &bar, rect, rect); });
  canvas.Save("caption-bar-own-colour");
  EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 5, 20, Scaled(80)));
  EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 94, 34, Scaled(80)));
  // Rows 6 to 33 leave out the frame's own rows, 5 and 34, whose darker shade would fall below the
  // range.
  EXPECT_TRUE(SpansGradient(canvas.canvas(), 50, 6, 34, kOwn, Scaled(150)));
  EXPECT_EQ(look.GetCaptionBarTextColor(&bar), dovoGlobalData.m_colorBarText);
}

// Without a colour of its own the bar is the 2007 look's, message bar or not.
TEST_F(BarsLookTest, ACaptionBarWithoutItsOwnColourIsThe2007One) {
  StyledLook look;
  look.m_clrCaptionBarText = RGB(1, 1, 100);
  look.m_clrCaptionBarTextMessage = RGB(1, 1, 200);
  for (BOOL message : {FALSE, TRUE}) {
    SCOPED_TRACE(message);
    MessageBar bar(kDefault, message);
    Canvas drawn;
    Canvas expected;
    const CRect rect(5, 5, 95, 35);
    look.OnFillBarBackground(&drawn.dc(), &bar, rect, rect);
    // The qualified name bypasses the override, so the 2007 code runs on the same look with the
    // same colours.
    look.CDovoVisualManager2007::OnFillBarBackground(&expected.dc(), &bar, rect, rect);
    EXPECT_TRUE(SamePixels(drawn.canvas(), expected.canvas()));
    EXPECT_EQ(look.GetCaptionBarTextColor(&bar), message ? RGB(1, 1, 200) : RGB(1, 1, 100));
    // The button is drawn after the pixels were compared, so only its returned text colour counts
    // here.
    COLORREF text = look.OnFillCaptionBarButton(&drawn.dc(), &bar, rect, FALSE, FALSE, FALSE, FALSE, TRUE);
    EXPECT_EQ(text, look.CDovoVisualManager2007::OnFillCaptionBarButton(&expected.dc(), &bar, rect, FALSE, FALSE, FALSE,
                                                                        FALSE, TRUE));
  }
}

// The close box of a coloured message bar: only its glyph until the mouse
// is over it, then a rounded gradient, darker while pressed.
TEST_F(BarsLookTest, AMessageBarCloseBoxShowsOnlyWhileHot) {
  StyledLook look;
  MessageBar bar(kOwn, TRUE);
  const CRect box(10, 8, 40, 32);
  const struct {
    const char* name;
    BOOL pressed, hot;
    bool drawn;
    // Percentages of kOwn at the two ends of the gradient, not used when nothing is drawn.
    int from, to;
    COLORREF text;
  } cases[] = {{"idle", FALSE, FALSE, false, 0, 0, Scaled(80)},
               {"pressed off the box", TRUE, FALSE, false, 0, 0, Scaled(80)},
               {"hot", FALSE, TRUE, true, 105, 170, RGB(0, 0, 0)},
               {"pressed", TRUE, TRUE, true, 95, 100, RGB(0, 0, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas;
    COLORREF text = 0;
    ExpectDcKept(canvas.dc(), [&] {
      text = look.OnFillCaptionBarButton(&canvas.dc(), &bar, box, c.pressed, c.hot, FALSE, FALSE, TRUE);
      look.OnDrawCaptionBarButtonBorder(&canvas.dc(), &bar, box, c.pressed, c.hot, FALSE, FALSE, TRUE);
    });
    canvas.Save(std::string("message-close-") + c.name);
    EXPECT_EQ(text, c.text);
    // Neither the fill nor the border call may change a pixel here, and the checks further down
    // need a drawn box.
    if (!c.drawn) {
      EXPECT_TRUE(canvas.Untouched());
      continue;
    }
    // Probed in the middle of the top and left edges, away from the rounded corners.
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 25, box.top, Scaled(80)));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), box.left, 20, Scaled(80)));
    // Rounded: the corner is left alone.
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), box.left, box.top, kBlank));
    // Rows 9 to 30, the inside of the frame that runs along rows 8 and 31.
    EXPECT_TRUE(SpansGradient(canvas.canvas(), 25, box.top + 1, box.bottom - 1, Scaled(c.from), Scaled(c.to)));
  }
}

TEST_F(BarsLookTest, AMessageBarButtonKeepsTheCallersTextColour) {
  StyledLook look;
  MessageBar bar(kOwn, TRUE);
  Canvas canvas;
  // The last argument is FALSE, unlike for the close box, and the answer is then the value for no
  // colour in both calls.
  EXPECT_EQ(look.OnFillCaptionBarButton(&canvas.dc(), &bar, CRect(10, 8, 60, 32), FALSE, TRUE, FALSE, FALSE, FALSE),
            kDefault);
  EXPECT_EQ(look.OnFillCaptionBarButton(&canvas.dc(), &bar, CRect(10, 8, 60, 32), FALSE, FALSE, TRUE, FALSE, FALSE),
            kDefault);
}

TEST_F(BarsLookTest, OutlookToolbarButtonsUseThePageButtonImages) {
  constexpr COLORREF kFrames[] = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0), RGB(40, 0, 0), RGB(50, 0, 0)};
  StyledLook look;
  MakeStackedSkin(look.m_ctrlOutlookWndPageBtn, {kFrames[0], kFrames[1], kFrames[2], kFrames[3], kFrames[4]});
  CDovoOutlookBarToolBar bar;
  CDovoToolbarButton button;
  // The parent is what ties the button to an Outlook toolbar. The bar is declared first, so it is
  // destroyed after the button that points to it.
  button.m_pWndParent = &bar;
  using State = CDovoVisualManager::CDovoButtonState;
  // A checked button shows frame 3 whether hot or not. A pressed one shows frame 4 only while it
  // is highlighted, and without that nothing is drawn, which -1 stands for.
  const struct {
    const char* name;
    UINT style;
    State state;
    int frame;
  } cases[] = {{"checked and hot", TBBS_CHECKED, State::ButtonsIsHighlighted, 3},
               {"checked", TBBS_CHECKED, State::ButtonsIsRegular, 3},
               {"hot", 0, State::ButtonsIsHighlighted, 1},
               {"pressed and hot", TBBS_PRESSED, State::ButtonsIsHighlighted, 4},
               {"only pressed", TBBS_PRESSED, State::ButtonsIsPressed, -1},
               {"idle", 0, State::ButtonsIsRegular, -1}};
  const CRect rect(10, 5, 60, 35);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    button.m_nStyle = c.style;
    Canvas canvas;
    ExpectDcKept(canvas.dc(), [&] { look.OnFillButtonInterior(&canvas.dc(), &button, rect, c.state); });
    if (c.frame < 0) {
      EXPECT_TRUE(canvas.Untouched());
      continue;
    }
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 35, 20, kFrames[c.frame]));
    // Two pixels shorter at the top and the bottom.
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 35, 6, kBlank));
    // The rectangle's rows 5 to 34 lose two at each end, so the image covers rows 7 to 32.
    EXPECT_NE(canvas.canvas().pixel(35, 7), kBlank);
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 35, 33, kBlank));
  }
}

TEST_F(BarsLookTest, TheOutlookBarIsFramedInTheBarFace) {
  StyledLook look;
  Canvas canvas;
  look.OnDrawOutlookBarFrame(&canvas.dc(), CRect(5, 5, 95, 35));
  // One point each on the left, right and bottom edges. The last column is 94 and the last row 34,
  // as CRect leaves out 95 and 35.
  for (CPoint p : {CPoint(5, 5), CPoint(94, 20), CPoint(50, 34)}) {
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), p.x, p.y, dovoGlobalData.m_colorBarFace));
  }
  // One pixel in from the corner is still blank, so the frame is one pixel thick there and the
  // inside is not filled.
  EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 6, 6, kBlank));
}

TEST_F(BarsLookTest, AMenuLabelHasNoLine) {
  StyledLook look;
  look.m_clrMenuGroupText = RGB(7, 7, 7);
  CDovoVisualManager2007::RemakeBrush(look.m_brMenuGroupBackground, RGB(200, 210, 220));
  Canvas canvas;
  EXPECT_EQ(look.OnDrawMenuLabel(&canvas.dc(), CRect(0, 0, 100, 20)), RGB(7, 7, 7));
  // All 2000 pixels must have the background colour, so a line in any other colour would lower the
  // count.
  EXPECT_EQ(canvas.canvas().countPixels(RGB(200, 210, 220), CRect(0, 0, 100, 20)), 100 * 20);
}

}  // namespace
