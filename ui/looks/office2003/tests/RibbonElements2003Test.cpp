/*
 * Draws single ribbon elements with the 2003 look and reads pixels at the edges, inside and just
 * outside them. Most tests make a local look and compare with its own colour fields, so they hold
 * for whatever colours the look derived. The status pane and progress bar tests script which theme
 * classes can be opened before they make the look, and clear that shared script at the end.
 */
#include <memory>

#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/office2003/tests/Ribbon2003Fixture.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"

namespace {

// Stands for no colour: the expected answer of the group drawing, and a start value that shows
// when an output was not written.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
const CRect kArea(10, 5, 50, 25);

using RibbonElements2003Test = Ribbon2003Test;

TEST_F(RibbonElements2003Test, ButtonsGroupIsFramedOnlyWhenItLaidItsButtonsOut) {
  CDovoVisualManager2003 look;
  CDovoRibbonButtonsGroup compact;
  compact.AddButton(std::make_unique<CDovoRibbonButton>());
  compact.GetButton(0)->m_bCompactMode = TRUE;
  CDovoRibbonButtonsGroup loose;
  loose.AddButton(std::make_unique<CDovoRibbonButton>());
  CDovoRibbonButtonsGroup empty;
  CDovoRibbonQuickAccessToolbar toolbar;
  toolbar.AddButton(std::make_unique<CDovoRibbonButton>());
  // The toolbar's button is compact as well, so only the kind of group can explain the missing
  // frame.
  toolbar.GetButton(0)->m_bCompactMode = TRUE;
  const struct {
    const char* name;
    CDovoRibbonButtonsGroup* group;
    bool framed;
  } cases[] = {{"compact", &compact, true},
               {"not laid out", &loose, false},
               {"empty", &empty, false},
               {"quick access toolbar", &toolbar, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = Paper();
    EXPECT_EQ(look.OnDrawRibbonButtonsGroup(DC(canvas), c.group, kArea), kNoColor);
    // The frame lies one pixel inside the rectangle: kArea starts at column 10, so the line is at
    // column 11 and column 10 stays paper. At the bottom it is row 23, two above the excluded edge
    // at 25.
    EXPECT_EQ(canvas.pixel(kArea.left + 1, 15), c.framed ? look.m_clrToolBarGradientDark : kPaper);
    EXPECT_EQ(canvas.pixel(30, kArea.bottom - 2), c.framed ? look.m_clrToolBarGradientDark : kPaper);
    EXPECT_EQ(canvas.pixel(30, 15), kPaper) << "never filled";
    EXPECT_EQ(canvas.pixel(kArea.left, 15), kPaper);
  }
}

TEST_F(RibbonElements2003Test, PanelCaptionBrightensWhenHot) {
  CDovoVisualManager2003 look;
  CDovoRibbonPanel panel;
  for (const BOOL hot : {FALSE, TRUE}) {
    panel.m_bIsHighlighted = hot;
    auto canvas = Paper();
    EXPECT_EQ(look.OnFillRibbonPanelCaption(DC(canvas), &panel, kArea), dovoGlobalData.m_colorBarText);
    const COLORREF dark = look.m_clrBarGradientDark;
    // Opposite corners must match the same shade, which rules out a gradient and a fill that stops
    // short of the rectangle.
    EXPECT_EQ(canvas.pixel(kArea.left, kArea.top), hot ? Scale(dark, 108) : dark) << hot;
    EXPECT_EQ(canvas.pixel(kArea.right - 1, kArea.bottom - 1), hot ? Scale(dark, 108) : dark) << hot;
  }
}

TEST_F(RibbonElements2003Test, SeparatorIsADarkLineBesideALightOne) {
  CDovoVisualManager2003 look;
  CDovoRibbonSeparator separator;
  LOGPEN dark = {};
  look.m_penSeparator.GetLogPen(&dark);
  auto canvas = Paper();
  // The middle of columns 10 to 14 is 12. The dark line takes column 12 from row 5 to 23, and the
  // light one column 13 from row 6 to 24, one pixel right and one down.
  look.OnDrawRibbonSeparator(DC(canvas), &separator, CRect(10, 5, 14, 25));
  EXPECT_EQ(canvas.pixel(12, 5), dark.lopnColor);
  EXPECT_EQ(canvas.pixel(12, 23), dark.lopnColor);
  // If both lines had the same colour, the pixel checks could not tell them apart.
  EXPECT_NE(dark.lopnColor, dovoGlobalData.m_colorBarHighlight);
  EXPECT_EQ(canvas.pixel(12, 24), kPaper);
  EXPECT_EQ(canvas.pixel(13, 5), kPaper);
  EXPECT_EQ(canvas.pixel(13, 6), dovoGlobalData.m_colorBarHighlight);
  EXPECT_EQ(canvas.pixel(13, 24), dovoGlobalData.m_colorBarHighlight);
}

TEST_F(RibbonElements2003Test, SliderColoursIgnoreDisabling) {
  CDovoVisualManager2003 look;
  // The table copies colours from the look and the globals, so the look has to exist first: making
  // one rewrites the global bar colours. The last two rows are equal because pressed wins over
  // hot.
  const struct {
    BOOL hot, pressed;
    COLORREF line, fill;
  } cases[] = {
      {FALSE, FALSE, dovoGlobalData.m_colorDarkShadow, dovoGlobalData.m_colorBarFace},
      {TRUE, FALSE, dovoGlobalData.m_colorBarDarkShadow, look.m_clrHighlightDnGradientDark},
      {FALSE, TRUE, dovoGlobalData.m_colorBarDarkShadow, look.m_clrHighlightDnGradientLight},
      {TRUE, TRUE, dovoGlobalData.m_colorBarDarkShadow, look.m_clrHighlightDnGradientLight},
  };
  for (const auto& c : cases) {
    for (const BOOL disabled : {FALSE, TRUE}) {
      // Both outputs start with a value that no row expects, so a call that leaves one unwritten
      // fails.
      COLORREF line = kNoColor;
      COLORREF fill = kNoColor;
      // The fill is both returned and written to the last argument, and the two must agree. No
      // slider element is needed for the answer.
      EXPECT_EQ(look.GetRibbonSliderColors(nullptr, c.hot, c.pressed, disabled, line, fill), c.fill);
      EXPECT_EQ(line, c.line) << c.hot << c.pressed << disabled;
      EXPECT_EQ(fill, c.fill) << c.hot << c.pressed << disabled;
    }
  }
}

// With the status bar's theme class open only a hot pane is drawn; without it the XP pane with its divider.
TEST_F(RibbonElements2003Test, StatusPaneDrawsOnlyWhenHotUnderTheTheme) {
  const struct {
    const char* name;
    bool themed;
    BOOL hot;
    // The look is made only inside the loop, so its colours cannot stand in this table. An inside
    // of 0 stands for the look's highlight and a divider of 1 for the global bar shadow; other
    // values are compared as they are.
    COLORREF inside;
    COLORREF divider;
  } cases[] = {
      {"themed idle", true, FALSE, kPaper, kPaper},
      {"themed hot", true, TRUE, 0, kPaper},
      {"plain idle", false, FALSE, kPaper, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripted before the look is made, so that the look already finds the theme classes this row
    // allows.
    ScriptedTheme::Current().Reset(c.themed ? std::set<CString>{L"STATUS"} : std::set<CString>{});
    ScriptedThemeLook<CDovoVisualManager2003> look;
    CDovoRibbonStatusBarPane pane;
    pane.SetRect(kArea);
    pane.m_bIsHighlighted = c.hot;
    auto canvas = Paper();
    look.OnDrawRibbonStatusBarPane(DC(canvas), nullptr, &pane);
    EXPECT_EQ(canvas.pixel(30, 15), c.inside == 0 ? look.m_clrHighlight : c.inside);
    EXPECT_EQ(canvas.pixel(kArea.left + 1, 15), c.hot ? look.m_clrHighlightBorder : kPaper);
    EXPECT_EQ(canvas.pixel(kArea.right - 1, 15), c.divider == 1 ? dovoGlobalData.m_colorBarShadow : c.divider);
  }
  // The script is shared through Current(), so it is emptied for the tests that follow.
  ScriptedTheme::Current().Reset({});
}

// Without the progress theme class the bar is the classic one whatever the colour depth.
TEST_F(RibbonElements2003Test, ProgressBarIsThemedOrClassic) {
  const CRect bar(4, 10, 36, 22);
  // The chunk covers the left half of the bar, columns 4 to 20 out of 4 to 36, to go with a
  // position of 50.
  const CRect chunk(4, 10, 20, 22);
  const struct {
    const char* name;
    bool themed;
    int bits;
  } cases[] = {{"true colour", false, 32}, {"256 colours", false, 8}, {"themed", true, 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedTheme::Current().Reset(c.themed ? std::set<CString>{L"PROGRESS"} : std::set<CString>{});
    ScriptedThemeLook<CDovoVisualManager2003> look;
    // Set after the look is made, because making one rereads the screen depth and would undo the
    // value.
    dovoGlobalData.m_bitsPerPixel = c.bits;
    CDovoRibbonProgressBar progress;
    progress.SetPos(50);
    auto canvas = Paper();
    look.OnDrawRibbonProgressBar(DC(canvas), &progress, bar, chunk, FALSE);
    if (c.themed) {
      // An assertion rather than an expectation, since front() on an empty list would be
      // undefined.
      ASSERT_FALSE(ScriptedTheme::Current().calls.empty());
      EXPECT_EQ(ScriptedTheme::Current().calls.front().themeClass, L"PROGRESS");
      EXPECT_EQ(canvas.pixel(4, 16), ScriptedTheme::kFill);
      continue;
    }
    EXPECT_TRUE(ScriptedTheme::Current().calls.empty());
    EXPECT_EQ(canvas.pixel(5, 11), dovoGlobalData.m_colorSelection);
    // Column 19 is still inside the chunk rectangle, yet the classic bar leaves it unpainted.
    EXPECT_EQ(canvas.pixel(19, 16), kPaper);
    // The classic frame is dark on the left edge and light on the right, at columns 4 and 35.
    EXPECT_EQ(canvas.pixel(4, 16), dovoGlobalData.m_colorBarShadow);
    EXPECT_EQ(canvas.pixel(35, 16), dovoGlobalData.m_colorBarHighlight);
  }
  ScriptedTheme::Current().Reset({});
}

// Without an element there is nothing to ask the theme about.
TEST_F(RibbonElements2003Test, ProgressBarWithoutElementIsClassic) {
  // The class can be opened here, so only the missing element keeps the look from using it.
  ScriptedTheme::Current().Reset({L"PROGRESS"});
  ScriptedThemeLook<CDovoVisualManager2003> look;
  auto canvas = Paper();
  look.OnDrawRibbonProgressBar(DC(canvas), nullptr, CRect(4, 10, 36, 22), CRect(4, 10, 20, 22), FALSE);
  EXPECT_TRUE(ScriptedTheme::Current().calls.empty());
  EXPECT_EQ(canvas.pixel(5, 11), dovoGlobalData.m_colorSelection);
  ScriptedTheme::Current().Reset({});
}

}  // namespace
