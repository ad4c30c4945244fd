/*
 * Checks the small drawing and colour operations of the classic look: calculator buttons, slider
 * channel, thumb and tics, list and combo box items, and menu text. Each test runs a table of
 * cases or a few direct calls and probes a ClassicCanvas or compares the returned colour. Where a
 * control is expected, null is passed, so these results depend on the arguments and the look
 * alone.
 */
#include <gtest/gtest.h>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using SmallControlsTest = ClassicLookTest;

TEST_F(SmallControlsTest, CalculatorTextColoursFollowTheCommand) {
  struct Case {
    BOOL user;
    int command;
    BOOL highContrast;
    COLORREF expected;
  };
  // User buttons have one colour whatever the command, while for the others command 5 is red and
  // commands 0 and 11 are blue. High contrast overrides both kinds with the bar text colour.
  const Case cases[] = {
      {FALSE, 0, FALSE, RGB(0, 0, 255)},  {FALSE, 11, FALSE, RGB(0, 0, 255)}, {FALSE, 5, FALSE, RGB(255, 0, 0)},
      {TRUE, 0, FALSE, RGB(255, 0, 255)}, {TRUE, 5, FALSE, RGB(255, 0, 255)}, {TRUE, 11, TRUE, kBarText},
      {FALSE, 0, TRUE, kBarText},
  };
  for (const Case& c : cases) {
    dovoGlobalData.m_highContrastWhite = c.highContrast;
    EXPECT_EQ(m_look->GetCalculatorButtonTextColor(c.user, c.command), c.expected)
        << "user " << c.user << " command " << c.command << " high contrast " << c.highContrast;
  }
}

TEST_F(SmallControlsTest, CalculatorButtonFillsOnlyWhenPressedOrHot) {
  struct Case {
    int state;
    COLORREF topLeft;
    COLORREF bottomRight;
    COLORREF inside;
  };
  // State 1 swaps the frame colours and fills the button, state 2 fills it but keeps the raised
  // frame, and state 0 leaves the inside unpainted.
  const Case cases[] = {
      {0, kBarHighlight, kBarShadow, ClassicCanvas::kPaper},
      {1, kBarShadow, kBarHighlight, kLightBrush},
      {2, kBarHighlight, kBarShadow, kLightBrush},
  };
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    EXPECT_TRUE(m_look->OnDrawCalculatorButton(canvas.DC(), CRect(2, 2, 20, 14), nullptr, c.state, 0, nullptr));
    EXPECT_EQ(canvas.At(2, 2), c.topLeft) << "state " << c.state;
    EXPECT_EQ(canvas.At(19, 13), c.bottomRight) << "state " << c.state;
    EXPECT_EQ(canvas.At(10, 8), c.inside) << "state " << c.state;
  }
}

TEST_F(SmallControlsTest, ThinSliderChannelIsDrawnThreePixelsAcross) {
  struct Case {
    BOOL vertical;
    CRect channel;
    CPoint farLine;
  };
  // Each channel is two pixels thick, rows 5 and 6 in the first case. The far line is expected on
  // row 7, just outside the given rectangle, because a thin channel is widened to three.
  const Case cases[] = {
      {FALSE, CRect(2, 5, 30, 7), CPoint(10, 7)},
      {TRUE, CRect(5, 2, 7, 30), CPoint(7, 10)},
  };
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    m_look->OnDrawSliderChannel(canvas.DC(), nullptr, c.vertical, c.channel, FALSE);
    EXPECT_EQ(canvas.At(c.channel.left, c.channel.top), kBarShadow) << "vertical " << c.vertical;
    EXPECT_EQ(canvas.At(c.farLine.x, c.farLine.y), kBarHighlight) << "vertical " << c.vertical;
  }
}

TEST_F(SmallControlsTest, SliderThumbIsTwiceAsLongAsItIsThick) {
  struct Case {
    BOOL vertical;
    CRect cell;
    CRect drawn;
  };
  // A cell of 10 by 20 holds a thumb of 8 by 16, leaving one pixel free at the sides and two at
  // the ends. The vertical case is the same with x and y exchanged.
  const Case cases[] = {
      {FALSE, CRect(0, 0, 10, 20), CRect(1, 2, 9, 18)},
      {TRUE, CRect(0, 0, 20, 10), CRect(2, 1, 18, 9)},
  };
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    m_look->OnDrawSliderThumb(canvas.DC(), nullptr, c.cell, FALSE, FALSE, FALSE, c.vertical, TRUE, TRUE, FALSE);
    const CRect& r = c.drawn;
    EXPECT_EQ(canvas.At(r.left, r.top), kBarDarkShadow) << "vertical " << c.vertical;
    EXPECT_EQ(canvas.At(r.right - 1, r.bottom - 1), kBarDarkShadow) << "vertical " << c.vertical;
    // These four probes step one pixel outside the thumb on each of its sides, so a thumb that is
    // too large in either direction is caught.
    EXPECT_EQ(canvas.At(r.left - 1, r.top), ClassicCanvas::kPaper) << "vertical " << c.vertical;
    EXPECT_EQ(canvas.At(r.right, r.bottom - 1), ClassicCanvas::kPaper) << "vertical " << c.vertical;
    EXPECT_EQ(canvas.At(r.left, r.top - 1), ClassicCanvas::kPaper) << "vertical " << c.vertical;
    EXPECT_EQ(canvas.At(r.left, r.bottom), ClassicCanvas::kPaper) << "vertical " << c.vertical;
    EXPECT_EQ(canvas.At(r.CenterPoint().x, r.CenterPoint().y), kBarFace) << "vertical " << c.vertical;
  }
}

TEST_F(SmallControlsTest, SliderThumbColoursFollowItsState) {
  struct Case {
    BOOL hot;
    BOOL pressed;
    BOOL disabled;
    COLORREF line;
    COLORREF fill;
  };
  // Pressed alone highlights the thumb just as hot does, unlike the ribbon slider's colours, where
  // pressed needs hot as well. Disabled wins over both.
  const Case cases[] = {
      {FALSE, FALSE, FALSE, kBarDarkShadow, kBarFace},
      {TRUE, FALSE, FALSE, kBarDarkShadow, kBarHighlight},
      {FALSE, TRUE, FALSE, kBarDarkShadow, kBarHighlight},
      {TRUE, TRUE, TRUE, kBarShadow, kBarFace},
  };
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    // The closing flags ask for a horizontal thumb with only the left or top side set, drawn on
    // glass, so the state colours are checked there too.
    m_look->OnDrawSliderThumb(canvas.DC(), nullptr, CRect(0, 0, 10, 20), c.hot, c.pressed, c.disabled, FALSE, TRUE,
                              FALSE, TRUE);
    EXPECT_EQ(canvas.At(1, 2), c.line) << c.hot << c.pressed << c.disabled;
    EXPECT_EQ(canvas.At(5, 10), c.fill) << c.hot << c.pressed << c.disabled;
  }
}

TEST_F(SmallControlsTest, SliderTicTakesTheLooksBarShadow) {
  ClassicCanvas canvas;
  // The look's own colour is changed first, so finding the new value on the canvas proves that the
  // tic reads this member.
  m_look->m_clrBarShadowCopy = RGB(0, 99, 0);
  m_look->OnDrawSliderTic(canvas.DC(), nullptr, CRect(4, 4, 5, 8), FALSE, TRUE, FALSE);
  EXPECT_EQ(canvas.At(4, 4), RGB(0, 99, 0));
  EXPECT_EQ(canvas.At(4, 7), RGB(0, 99, 0));
  EXPECT_EQ(canvas.At(5, 4), ClassicCanvas::kPaper);
}

TEST_F(SmallControlsTest, IdleListItemDrawsNothingAndKeepsItsColour) {
  ClassicCanvas canvas;
  // An item that is not selected returns -1 in place of a text colour and leaves the background
  // alone.
  EXPECT_EQ(m_look->OnFillListBoxItem(canvas.DC(), nullptr, 0, CRect(2, 2, 30, 12), FALSE, FALSE),
            static_cast<COLORREF>(-1));
  EXPECT_TRUE(canvas.IsBlank());

  // The same canvas can be used again because it was just found blank, so the selection colour can
  // only come from this call.
  EXPECT_EQ(m_look->OnFillListBoxItem(canvas.DC(), nullptr, 0, CRect(2, 2, 30, 12), FALSE, TRUE), kSelectionText);
  EXPECT_EQ(canvas.At(2, 2), kSelection);
  EXPECT_EQ(canvas.At(29, 11), kSelection);
}

TEST_F(SmallControlsTest, ComboItemIsAlwaysFilled) {
  struct Case {
    BOOL selected;
    COLORREF fill;
    COLORREF text;
  };
  // Unlike the list box item, an unselected combo item is painted, with the window colour, and
  // returns a real text colour.
  const Case cases[] = {{FALSE, kWindow, kWindowText}, {TRUE, kSelection, kSelectionText}};
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnFillComboBoxItem(canvas.DC(), nullptr, 0, CRect(2, 2, 30, 12), FALSE, c.selected), c.text);
    EXPECT_EQ(canvas.At(15, 7), c.fill);
  }
}

TEST_F(SmallControlsTest, MenuItemTextColours) {
  // The first flag selects the highlighted colours and the second the disabled ones. With both set
  // the text takes the face colour, not the grey used for a disabled item outside the highlight.
  EXPECT_EQ(m_look->GetMenuItemTextColor(nullptr, TRUE, FALSE), kSelectionText);
  EXPECT_EQ(m_look->GetMenuItemTextColor(nullptr, TRUE, TRUE), kFace);
  EXPECT_EQ(m_look->GetMenuItemTextColor(nullptr, FALSE, FALSE), kWindowText);
  EXPECT_EQ(m_look->GetMenuItemTextColor(nullptr, FALSE, TRUE), kGrayText);
}

}  // namespace
