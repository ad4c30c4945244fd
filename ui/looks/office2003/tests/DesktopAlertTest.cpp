/*
 * Checks how the 2003 look paints desktop alert windows: caption, background, square and rounded
 * borders, and buttons. ShadeAlertColours gives each gradient a hue of its own, so that one pixel
 * near an end shows which gradient was used. In the fallback the same drawing is done by the
 * Office XP base class on a second canvas and the two pictures are compared. The paper colour
 * marks pixels that nothing has painted.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/controls/CDovoButton.h"
#include "ui/looks/classic/tests/StateButton.h"
#include "ui/looks/office2003/tests/Office2003PartsFixture.h"
#include "ui/pickers/CDovoPopupWindow.h"

namespace {

using DesktopAlertTest = Office2003PartsTest;

constexpr COLORREF kPaper = ClassicCanvas::kPaper;
constexpr COLORREF kBorder = RGB(10, 20, 200);
constexpr COLORREF kGripper = RGB(200, 0, 150);

// Call it before drawing, and before a test replaces single colours, since it overwrites three
// gradient pairs, the highlight border and the gripper.
void ShadeAlertColours(CDovoVisualManager2003& look) {
  look.m_clrBarGradientDark = RGB(40, 60, 160);
  look.m_clrBarGradientLight = RGB(210, 220, 250);
  look.m_clrToolBarGradientDark = RGB(160, 60, 40);
  look.m_clrToolBarGradientLight = RGB(250, 220, 210);
  look.m_clrCaptionBarGradientDark = RGB(60, 160, 40);
  look.m_clrCaptionBarGradientLight = RGB(220, 250, 210);
  look.m_clrHighlightBorder = kBorder;
  look.m_clrGripper = kGripper;
  // Without the shadow the only traces of the gripper are the dots themselves, which keeps the dot
  // count simple.
  look.m_bGripperDotShadow = FALSE;
}

// The 2x2 dots of the gripper in `area`, read from their top-left pixels.
int GripperDots(ClassicCanvas& canvas, const CRect& area) {
  int dots = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      // Counts a dot only at its top-left pixel: a pixel with gripper colour to its left or above
      // it is skipped. For a dot at (32, 30), the pixels (33, 30), (32, 31) and (33, 31) are
      // passed over.
      if (canvas.At(x, y) != kGripper || canvas.At(x - 1, y) == kGripper || canvas.At(x, y - 1) == kGripper) continue;
      // The other three pixels must be there too, so a lone pixel or a thin line does not count.
      if (canvas.At(x + 1, y) == kGripper && canvas.At(x, y + 1) == kGripper && canvas.At(x + 1, y + 1) == kGripper)
        ++dots;
    }
  }
  return dots;
}

// The caption's fill follows the alert's caption flags; the text is always the bar text colour.
TEST_F(DesktopAlertTest, CaptionFillFollowsTheCaptionFlags) {
  CDovoVisualManager2003 look;
  ShadeAlertColours(look);
  const struct {
    const char* name;
    BOOL small, large;
    // Equal bottom and top colours, as in the small caption, mean a plain fill. The last case sets
    // both flags and expects the large caption's colours, so large wins over small.
    COLORREF bottom, top;
    int gripperDots;
  } cases[] = {
      {"full caption", FALSE, FALSE, look.m_clrToolBarGradientDark, look.m_clrToolBarGradientLight, 0},
      {"small caption", TRUE, FALSE, look.m_clrBarGradientLight, look.m_clrBarGradientLight, 0},
      // A row of dots along the bottom of the 40x6 box around the centre.
      {"large caption", TRUE, TRUE, look.m_clrCaptionBarGradientDark, look.m_clrCaptionBarGradientLight, 9},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoPopupWindow alert;
    alert.m_bSmallCaption = test.small;
    alert.m_bLargeCaption = test.large;
    ClassicCanvas canvas(100, 70);
    EXPECT_EQ(look.OnFillPopupWindowCaption(canvas.DC(), CRect(0, 0, 100, 64), &alert), dovoGlobalData.m_colorBarText);
    // The bottom row must match exactly, while the top row only has to come near its end of the
    // gradient.
    EXPECT_EQ(canvas.At(50, 63), test.bottom);
    EXPECT_TRUE(NearColour(canvas.At(50, 0), test.top));
    // Row 64 is the first one below the caption and must stay unpainted.
    EXPECT_EQ(canvas.At(50, 64), kPaper);
    EXPECT_EQ(GripperDots(canvas, CRect(0, 0, 100, 64)), test.gripperDots);
    if (test.gripperDots != 0) {
      // The same count in this narrow band as in the whole caption shows that no dot lies
      // elsewhere. Nine dots, 4 apart from x = 32, have their last one at x = 64.
      EXPECT_EQ(GripperDots(canvas, CRect(30, 30, 70, 32)), test.gripperDots);
      EXPECT_EQ(canvas.At(32, 30), kGripper);
    }
  }
  EXPECT_EQ(look.GetPopupWindowCaptionTextColor(nullptr, TRUE), dovoGlobalData.m_colorBarText);
}

// The background is the bar gradient; in the fallback background and caption are the Office XP look's.
TEST_F(DesktopAlertTest, BackgroundIsTheBarGradientOutsideTheFallback) {
  CDovoVisualManager2003 look;
  ShadeAlertColours(look);
  ClassicCanvas canvas(40, 64);
  look.OnErasePopupWindowBackground(canvas.DC(), CRect(0, 0, 40, 64));
  EXPECT_EQ(canvas.At(20, 63), look.m_clrBarGradientDark);
  EXPECT_TRUE(NearColour(canvas.At(20, 0), look.m_clrBarGradientLight));

  CDovoPopupWindow alert;
  alert.m_bSmallCaption = FALSE;
  // The look already exists at this point, so the same object has to change over to the Office XP
  // drawing.
  SetFallback(true);
  ClassicCanvas ours(40, 64), theirs(40, 64);
  // The background takes rows 0 to 29 and the caption rows 30 to 63, so one comparison covers both
  // parts.
  look.OnErasePopupWindowBackground(ours.DC(), CRect(0, 0, 40, 30));
  look.CDovoVisualManagerXP::OnErasePopupWindowBackground(theirs.DC(), CRect(0, 0, 40, 30));
  EXPECT_EQ(look.OnFillPopupWindowCaption(ours.DC(), CRect(0, 30, 40, 64), &alert),
            look.CDovoVisualManagerXP::OnFillPopupWindowCaption(theirs.DC(), CRect(0, 30, 40, 64), &alert));
  EXPECT_TRUE(SamePixels(ours, theirs, 40, 64));
  // Equal pictures alone would not show which look was drawn; the bottom row must also differ from
  // the 2003 caption's dark end.
  EXPECT_NE(ours.At(20, 63), look.m_clrToolBarGradientDark);
}

// Borders are one pixel of the highlight border, the rounded one unfilled with its corners cut.
TEST_F(DesktopAlertTest, BordersAreOnePixelOfTheHighlightBorder) {
  CDovoVisualManager2003 look;
  ShadeAlertColours(look);
  ClassicCanvas square(40, 40);
  look.OnDrawPopupWindowBorder(square.DC(), CRect(5, 5, 35, 35));
  EXPECT_EQ(square.At(5, 5), kBorder);
  // Right and bottom are exclusive, so the last framed pixel of (5, 5, 35, 35) is (34, 34), and
  // (35, 35) stays paper.
  EXPECT_EQ(square.At(34, 34), kBorder);
  EXPECT_EQ(square.At(6, 6), kPaper);
  EXPECT_EQ(square.At(35, 35), kPaper);

  ClassicCanvas round(40, 40);
  look.OnDrawPopupWindowRoundedBorder(round.DC(), CRect(5, 5, 35, 35), 9);
  EXPECT_EQ(round.At(20, 5), kBorder);
  EXPECT_EQ(round.At(5, 20), kBorder);
  EXPECT_EQ(round.At(34, 20), kBorder);
  // The corner of the rectangle stays paper because the curve cuts it off; the square border above
  // paints the same pixel.
  EXPECT_EQ(round.At(5, 5), kPaper);
  EXPECT_EQ(round.At(20, 20), kPaper);
}

// Alert buttons: pushed and hot takes the pressed fill, either one the hot fill; hot or pushed ones get a frame.
TEST_F(DesktopAlertTest, ButtonsFillAndFrameByState) {
  // Four distinct fills, so that the result tells the 2003 colours from the Office XP ones and hot
  // from pressed.
  const COLORREF kMenuItem = RGB(250, 200, 100), kXPHighlight = RGB(200, 100, 250), kDnLight = RGB(240, 140, 40),
                 kXPDown = RGB(140, 40, 240);
  const struct {
    const char* name;
    BOOL pushed, hot;
    // When false, the two 2003 colours are set to -1, which marks them as missing, and the look
    // falls back to m_clrHighlight or m_clrHighlightDn.
    bool coloursSet;
    COLORREF fill;
  } cases[] = {
      {"pushed and hot", TRUE, TRUE, true, kDnLight},
      {"pushed and hot, no 2003 colour", TRUE, TRUE, false, kXPDown},
      {"hot", FALSE, TRUE, true, kMenuItem},
      {"pushed", TRUE, FALSE, true, kMenuItem},
      {"hot, no 2003 colour", FALSE, TRUE, false, kXPHighlight},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoVisualManager2003 look;
    ShadeAlertColours(look);
    look.m_clrHighlightMenuItem = test.coloursSet ? kMenuItem : static_cast<COLORREF>(-1);
    look.m_clrHighlightDnGradientLight = test.coloursSet ? kDnLight : static_cast<COLORREF>(-1);
    look.m_clrHighlight = kXPHighlight;
    look.m_clrHighlightDn = kXPDown;
    StateButton button(test.pushed, test.hot);
    ClassicCanvas canvas(40, 30);
    look.OnErasePopupWindowButton(canvas.DC(), CRect(5, 5, 35, 25), &button);
    EXPECT_EQ(canvas.At(20, 15), test.fill);
    EXPECT_EQ(canvas.At(35, 15), kPaper);
    // Drawn over the fill on the same canvas: the corner changes to the border colour while the
    // centre must keep its fill.
    look.OnDrawPopupWindowButtonBorder(canvas.DC(), CRect(5, 5, 35, 25), &button);
    EXPECT_EQ(canvas.At(5, 5), kBorder);
    EXPECT_EQ(canvas.At(20, 15), test.fill);
  }
  CDovoVisualManager2003 look;
  ShadeAlertColours(look);
  // Neither pushed nor hot: the border call must leave the whole canvas blank.
  StateButton idle(FALSE, FALSE);
  ClassicCanvas canvas(40, 30);
  look.OnDrawPopupWindowButtonBorder(canvas.DC(), CRect(5, 5, 35, 25), &idle);
  EXPECT_TRUE(canvas.IsBlank());
}

}  // namespace
