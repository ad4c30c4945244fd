/*
 * Draws ribbon panels, category scroll buttons, status bar panes, separators and menu areas
 * through the fixture's m_xp and checks the pixels left on the canvas. Objects get their state by
 * direct assignment, are drawn by one look method and are then sampled inside, on and just beyond
 * their edges. Slider colours are the exception: they are read from the return value and two
 * output arguments, with no canvas involved.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"
#include "ui/ribbon/CDovoRibbonCategoryScroll.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
const CRect kPanel(4, 4, 34, 34);

using XPRibbonPanelsTest = XPLookTest;

TEST_F(XPRibbonPanelsTest, PanelGetsADoubleFrameAndAFocusedCollapsedOneAHighlight) {
  // The text colour depends on the highlight that lies behind it: kHighlight brings white text and
  // RGB(200, 180, 101) black. Without focus a collapsed panel gets no fill and keeps the ordinary
  // bar text colour, and dropping it down switches the fill to kHighlightDn.
  const struct {
    const char* name;
    BOOL collapsed, focused, dropped, hot;
    COLORREF highlight;
    COLORREF inside;
    COLORREF text;
  } cases[] = {
      {"plain", FALSE, FALSE, FALSE, FALSE, kHighlight, kPaper, kBarText},
      {"collapsed, focused, dark highlight", TRUE, TRUE, FALSE, FALSE, kHighlight, kHighlight, RGB(255, 255, 255)},
      {"collapsed, focused, light highlight", TRUE, TRUE, FALSE, FALSE, RGB(200, 180, 101), RGB(200, 180, 101),
       RGB(0, 0, 0)},
      {"collapsed and dropped", TRUE, TRUE, TRUE, FALSE, kHighlight, kHighlightDn, RGB(255, 255, 255)},
      {"collapsed, not focused", TRUE, FALSE, FALSE, FALSE, kHighlight, kPaper, kBarText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each row, since the light highlight of the third row would otherwise carry
    // over into the rows after it.
    SetHighlight(c.highlight);
    CDovoRibbonPanel panel;
    panel.m_bIsCollapsed = c.collapsed;
    // Focus and the dropped state are held by the panel's default button, while the collapsed
    // state belongs to the panel itself.
    panel.GetDefaultButton().m_bIsFocused = c.focused;
    panel.GetDefaultButton().m_bIsDroppedDown = c.dropped;
    ClassicCanvas canvas;
    EXPECT_EQ(m_xp->OnDrawRibbonPanel(canvas.DC(), &panel, kPanel, CRect(4, 28, 34, 34)), c.text);
    EXPECT_EQ(canvas.At(15, 15), c.inside);
    // The double frame is made of two frames one pixel apart: the shadow's sides are at x = 3 and
    // x = 32, the highlight's at x = 4 and x = 33. The shadow's left side therefore lies one pixel
    // outside kPanel.
    EXPECT_EQ(canvas.At(3, 15), kBarShadow);
    EXPECT_EQ(canvas.At(4, 15), kBarHighlight);
    EXPECT_EQ(canvas.At(32, 15), kBarShadow);
    EXPECT_EQ(canvas.At(33, 15), kBarHighlight);
  }
}

TEST_F(XPRibbonPanelsTest, HotPanelIsLightened) {
  CDovoRibbonPanel panel;
  panel.m_bIsHighlighted = TRUE;
  ClassicCanvas canvas;
  // A hot panel lightens what is already on the canvas, so it needs a known face colour beneath it
  // to compare with afterwards.
  canvas.DC()->FillSolidRect(kPanel, kBarFace);
  m_xp->OnDrawRibbonPanel(canvas.DC(), &panel, kPanel, CRect(4, 28, 34, 34));
  EXPECT_NE(canvas.At(15, 15), kBarFace);
  EXPECT_GT(GetRValue(canvas.At(15, 15)), GetRValue(kBarFace));
}

TEST_F(XPRibbonPanelsTest, ScrollButtonFillsWithHighlightWhenHot) {
  UseDistinctGlyphVariants();
  for (const BOOL hot : {FALSE, TRUE}) {
    CDovoRibbonCategoryScroll scroll(TRUE);
    scroll.SetRect(CRect(0, 0, 14, 25));
    scroll.m_bIsHighlighted = hot;
    ClassicCanvas canvas(14, 25), reference(14, 25);
    m_xp->OnDrawRibbonCategoryScroll(canvas.DC(), &scroll);
    // The button is one row shorter than the 25 pixel scroll area, which is why row 24 is expected
    // to stay paper.
    const CRect button(0, 0, 14, 24);
    reference.DC()->FillSolidRect(button, hot ? kHighlight : kBarFace);
    CDovoGlyphImages::DrawCentered(reference.DC(), 17, button);
    // The reference holds the fill and the glyph but no frame, so the comparison leaves out the
    // outermost pixels. The frame is checked separately below.
    for (int y = 1; y < 23; ++y) {
      for (int x = 1; x < 13; ++x) ASSERT_EQ(canvas.At(x, y), reference.At(x, y)) << hot << " " << x << "," << y;
    }
    EXPECT_EQ(canvas.At(0, 0), kBarShadow);
    EXPECT_EQ(canvas.At(13, 23), kBarShadow);
    EXPECT_EQ(canvas.At(7, 24), kPaper);
  }
}

TEST_F(XPRibbonPanelsTest, StatusPaneHasADividerAndAFramedHighlightWhenHot) {
  const struct {
    const char* name;
    BOOL hot, pressed;
    COLORREF inside, frame;
  } cases[] = {{"idle", FALSE, FALSE, kPaper, kPaper},
               {"hot", TRUE, FALSE, kHighlight, kHighlightBorder},
               {"pressed", TRUE, TRUE, kHighlightDn, kHighlightBorder}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonStatusBarPane pane;
    // The divider takes the pane's last column, x = 29, and stops two pixels short at each end:
    // rows 6 to 21 out of 4 to 23. The highlight frame starts one pixel in, at x = 5.
    pane.SetRect(CRect(4, 4, 30, 24));
    pane.m_bIsHighlighted = c.hot;
    pane.m_bIsPressed = c.pressed;
    ClassicCanvas canvas;
    EXPECT_EQ(m_xp->OnDrawRibbonStatusBarPane(canvas.DC(), nullptr, &pane), kNoColor);
    EXPECT_EQ(canvas.At(15, 14), c.inside);
    EXPECT_EQ(canvas.At(5, 14), c.frame);
    EXPECT_EQ(canvas.At(4, 14), kPaper);
    EXPECT_EQ(canvas.At(29, 6), kBarShadow);
    EXPECT_EQ(canvas.At(29, 21), kBarShadow);
    EXPECT_EQ(canvas.At(29, 5), kPaper);
    EXPECT_EQ(canvas.At(29, 22), kPaper);
  }
}

TEST_F(XPRibbonPanelsTest, SliderColoursFollowTheHighlight) {
  // For the line, disabled wins over hot, and being hot or pressed is enough for the highlight
  // border. The fill needs hot: pressed without hot keeps the bar face, and disabled does not take
  // the highlight away.
  const struct {
    BOOL hot, pressed, disabled;
    COLORREF line, fill;
  } cases[] = {
      {FALSE, FALSE, FALSE, kBarDarkShadow, kBarFace},     {TRUE, FALSE, FALSE, kHighlightBorder, kHighlight},
      {TRUE, TRUE, FALSE, kHighlightBorder, kHighlightDn}, {FALSE, TRUE, FALSE, kHighlightBorder, kBarFace},
      {TRUE, FALSE, TRUE, kBarShadow, kHighlight},
  };
  for (const auto& c : cases) {
    // Both outputs start from a value that no row expects, so a colour left unassigned fails the
    // test.
    COLORREF line = kNoColor;
    COLORREF fill = kNoColor;
    EXPECT_EQ(m_xp->GetRibbonSliderColors(nullptr, c.hot, c.pressed, c.disabled, line, fill), c.fill);
    EXPECT_EQ(line, c.line) << c.hot << c.pressed << c.disabled;
    EXPECT_EQ(fill, c.fill) << c.hot << c.pressed << c.disabled;
  }
}

TEST_F(XPRibbonPanelsTest, SeparatorIsOneCentredLine) {
  CDovoRibbonSeparator separator;
  ClassicCanvas canvas;
  // The centre of 10 and 14 is x = 12, and the line ends at y = 22, one row before the last row of
  // the rectangle.
  m_xp->OnDrawRibbonSeparator(canvas.DC(), &separator, CRect(10, 4, 14, 24));
  EXPECT_EQ(canvas.At(12, 4), kSeparator);
  EXPECT_EQ(canvas.At(12, 22), kSeparator);
  EXPECT_EQ(canvas.At(12, 23), kPaper);
  EXPECT_EQ(canvas.At(13, 10), kPaper);
  EXPECT_EQ(canvas.At(11, 10), kPaper);
}

TEST_F(XPRibbonPanelsTest, MenuAreasUseTheMenuAndBarColours) {
  ClassicCanvas canvas;
  m_xp->OnFillRibbonMenuArea(canvas.DC(), nullptr, CRect(0, 0, 20, 10));
  // The two areas cover rows 0 to 9 and 20 to 29, so they can share a canvas without touching. The
  // second has a shadow line outside, a highlight line inside it and kBarBkgnd in the middle.
  m_xp->OnDrawRibbonRecentFilesFrame(canvas.DC(), nullptr, CRect(0, 20, 20, 30));
  EXPECT_EQ(canvas.At(10, 5), kMenuLight);
  EXPECT_EQ(canvas.At(0, 25), kBarShadow);
  EXPECT_EQ(canvas.At(1, 25), kBarHighlight);
  EXPECT_EQ(canvas.At(0, 20), kBarShadow);
  EXPECT_EQ(canvas.At(1, 29), kBarHighlight);
  EXPECT_EQ(canvas.At(10, 25), kBarBkgnd);
  EXPECT_EQ(canvas.At(10, 30), kPaper);
}

}  // namespace
