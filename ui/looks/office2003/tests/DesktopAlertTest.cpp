#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/controls/CDovoButton.h"
#include "ui/looks/classic/tests/StateButton.h"
#include "ui/looks/office2003/tests/Office2003PartsFixture.h"
#include "ui/pickers/CDovoPopupWindow.h"

namespace {

using DesktopAlertTest = Office2003PartsTest;

constexpr COLORREF kPaper = ClassicCanvas::kPaper;
constexpr COLORREF kBorder = RGB(10, 20, 200);

// Records where grippers go instead of drawing them.
class GripperLook : public CDovoVisualManager2003 {
 public:
  void OnDrawBarGripper(CDC* /*pDC*/, CRect rectGripper, BOOL bHorz, CDovoBaseControlBar* pBar) override {
    grippers.push_back(rectGripper);
    EXPECT_TRUE(bHorz);
    EXPECT_EQ(pBar, nullptr);
  }
  std::vector<CRect> grippers;
};

void ShadeAlertColours(CDovoVisualManager2003& look) {
  look.m_clrBarGradientDark = RGB(40, 60, 160);
  look.m_clrBarGradientLight = RGB(210, 220, 250);
  look.m_clrToolBarGradientDark = RGB(160, 60, 40);
  look.m_clrToolBarGradientLight = RGB(250, 220, 210);
  look.m_clrCaptionBarGradientDark = RGB(60, 160, 40);
  look.m_clrCaptionBarGradientLight = RGB(220, 250, 210);
  look.m_clrHighlightBorder = kBorder;
}

// The caption's fill follows the alert's caption flags; the text is always the bar text colour.
TEST_F(DesktopAlertTest, CaptionFillFollowsTheCaptionFlags) {
  GripperLook look;
  ShadeAlertColours(look);
  const struct {
    const char* name;
    BOOL small, large;
    COLORREF bottom, top;
    bool gripper;
  } cases[] = {
      {"full caption", FALSE, FALSE, look.m_clrToolBarGradientDark, look.m_clrToolBarGradientLight, false},
      {"small caption", TRUE, FALSE, look.m_clrBarGradientLight, look.m_clrBarGradientLight, false},
      {"large caption", TRUE, TRUE, look.m_clrCaptionBarGradientDark, look.m_clrCaptionBarGradientLight, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    look.grippers.clear();
    CDovoPopupWindow alert;
    alert.m_bSmallCaption = test.small;
    alert.m_bLargeCaption = test.large;
    ClassicCanvas canvas(100, 70);
    EXPECT_EQ(look.OnFillPopupWindowCaption(canvas.DC(), CRect(0, 0, 100, 64), &alert), dovoGlobalData.m_colorBarText);
    EXPECT_EQ(canvas.At(50, 63), test.bottom);
    EXPECT_TRUE(NearColour(canvas.At(50, 0), test.top));
    EXPECT_EQ(canvas.At(50, 64), kPaper);
    if (test.gripper) {
      ASSERT_EQ(look.grippers.size(), 1u);
      EXPECT_EQ(look.grippers[0], CRect(30, 28, 70, 34));
    } else {
      EXPECT_TRUE(look.grippers.empty());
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
  SetFallback(true);
  ClassicCanvas ours(40, 64), theirs(40, 64);
  look.OnErasePopupWindowBackground(ours.DC(), CRect(0, 0, 40, 30));
  look.CDovoVisualManagerXP::OnErasePopupWindowBackground(theirs.DC(), CRect(0, 0, 40, 30));
  EXPECT_EQ(look.OnFillPopupWindowCaption(ours.DC(), CRect(0, 30, 40, 64), &alert),
            look.CDovoVisualManagerXP::OnFillPopupWindowCaption(theirs.DC(), CRect(0, 30, 40, 64), &alert));
  EXPECT_TRUE(SamePixels(ours, theirs, 40, 64));
  EXPECT_NE(ours.At(20, 63), look.m_clrToolBarGradientDark);
}

// Borders are one pixel of the highlight border, the rounded one unfilled with its corners cut.
TEST_F(DesktopAlertTest, BordersAreOnePixelOfTheHighlightBorder) {
  CDovoVisualManager2003 look;
  ShadeAlertColours(look);
  ClassicCanvas square(40, 40);
  look.OnDrawPopupWindowBorder(square.DC(), CRect(5, 5, 35, 35));
  EXPECT_EQ(square.At(5, 5), kBorder);
  EXPECT_EQ(square.At(34, 34), kBorder);
  EXPECT_EQ(square.At(6, 6), kPaper);
  EXPECT_EQ(square.At(35, 35), kPaper);

  ClassicCanvas round(40, 40);
  look.OnDrawPopupWindowRoundedBorder(round.DC(), CRect(5, 5, 35, 35), 9);
  EXPECT_EQ(round.At(20, 5), kBorder);
  EXPECT_EQ(round.At(5, 20), kBorder);
  EXPECT_EQ(round.At(34, 20), kBorder);
  EXPECT_EQ(round.At(5, 5), kPaper);
  EXPECT_EQ(round.At(20, 20), kPaper);
}

// Alert buttons: pushed and hot takes the pressed fill, either one the hot fill; hot or pushed ones get a frame.
TEST_F(DesktopAlertTest, ButtonsFillAndFrameByState) {
  const COLORREF kMenuItem = RGB(250, 200, 100), kXPHighlight = RGB(200, 100, 250), kDnLight = RGB(240, 140, 40),
                 kXPDown = RGB(140, 40, 240);
  const struct {
    const char* name;
    BOOL pushed, hot;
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
    look.OnDrawPopupWindowButtonBorder(canvas.DC(), CRect(5, 5, 35, 25), &button);
    EXPECT_EQ(canvas.At(5, 5), kBorder);
    EXPECT_EQ(canvas.At(20, 15), test.fill);
  }
  CDovoVisualManager2003 look;
  ShadeAlertColours(look);
  StateButton idle(FALSE, FALSE);
  ClassicCanvas canvas(40, 30);
  look.OnDrawPopupWindowButtonBorder(canvas.DC(), CRect(5, 5, 35, 25), &idle);
  EXPECT_TRUE(canvas.IsBlank());
}

}  // namespace
