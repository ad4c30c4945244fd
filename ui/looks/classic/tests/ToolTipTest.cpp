/*
 * Checks how the classic look fills a tooltip, sets its text margins and resets its style, with
 * and without a Windows theme. ScriptedTheme stands in for the theme: a test tells it which
 * classes and colours exist, lets a look draw, and then reads the recorded calls. That script is
 * shared by the tests, so the fixture resets it before and after each one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/core/tests/ScriptedTheme.h"

namespace {

// The four colours all differ, so a result shows whether it came from the caller or from the
// theme.
constexpr COLORREF kCallerText = RGB(1, 1, 1);
constexpr COLORREF kCallerLine = RGB(2, 2, 2);
constexpr COLORREF kThemeText = RGB(11, 22, 33);
constexpr COLORREF kThemeLine = RGB(44, 55, 66);

class ClassicToolTipTest : public ::testing::Test {
 protected:
  void SetUp() override { ScriptedTheme::Current().Reset({}); }
  void TearDown() override { ScriptedTheme::Current().Reset({}); }
};

TEST_F(ClassicToolTipTest, WithoutTheThemeTheTipIsFilledWithTheInfoColourAndKeepsTheCallersColours) {
  ScriptedThemeLook<CDovoVisualManager> look(TRUE);
  ClassicCanvas canvas;
  // Both colours are passed in and may be overwritten, so they start with values that can be
  // recognised afterwards.
  COLORREF text = kCallerText, line = kCallerLine;
  look.OnFillToolTip(canvas.DC(), nullptr, CRect(0, 0, 30, 20), text, line);
  EXPECT_EQ(::GetSysColor(COLOR_INFOBK), canvas.At(0, 0));
  EXPECT_EQ(::GetSysColor(COLOR_INFOBK), canvas.At(29, 19));
  // The right and bottom edges are not part of the rectangle, so the fill must stop before this
  // pixel.
  EXPECT_EQ(ClassicCanvas::kPaper, canvas.At(30, 20));
  EXPECT_EQ(kCallerText, text);
  EXPECT_EQ(kCallerLine, line);
  EXPECT_TRUE(ScriptedTheme::Current().calls.empty());
}

TEST_F(ClassicToolTipTest, TheThemeDrawsTheTipAndGivesTheColoursItHas) {
  ScriptedTheme& script = ScriptedTheme::Current();
  const struct {
    const char* name;
    bool themeText, themeLine;
  } cases[] = {{"both colours", true, true}, {"no colours", false, false}, {"only the line", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting inside the loop keeps the colours and calls of one case out of the next; the
    // second case relies on finding no colours.
    script.Reset({L"TOOLTIP"});
    if (c.themeText) script.colors[TMT_TEXTCOLOR] = kThemeText;
    if (c.themeLine) script.colors[TMT_EDGEDKSHADOWCOLOR] = kThemeLine;
    ScriptedThemeLook<CDovoVisualManager> look(TRUE);
    ClassicCanvas canvas;
    COLORREF text = kCallerText, line = kCallerLine;
    look.OnFillToolTip(canvas.DC(), nullptr, CRect(3, 4, 30, 20), text, line);
    ASSERT_EQ(1u, script.calls.size());
    EXPECT_EQ(L"TOOLTIP", script.calls[0].themeClass);
    EXPECT_EQ(TTP_STANDARD, script.calls[0].part);
    EXPECT_EQ(0, script.calls[0].state);
    EXPECT_EQ(CRect(3, 4, 30, 20), script.calls[0].rect);
    EXPECT_EQ(c.themeText ? kThemeText : kCallerText, text);
    EXPECT_EQ(c.themeLine ? kThemeLine : kCallerLine, line);
  }
}

TEST_F(ClassicToolTipTest, OnlyAThemedTipWindowHasTextMargins) {
  ScriptedTheme& script = ScriptedTheme::Current();
  wintest::TestWindow window(SIZE{40, 20});
  CDovoToolTipCtrl tip;
  // The control only borrows the handle, which still belongs to the test window.
  tip.Attach(window.handle());
  CDovoToolTipCtrl windowless;
  const struct {
    const char* name;
    bool themed;
    CDovoToolTipCtrl* tip;
    CSize margins;
  } cases[] = {
      {"themed window", true, &tip, CSize(3, 3)},
      {"unthemed window", false, &tip, CSize(0, 0)},
      {"no window", true, &windowless, CSize(0, 0)},
      {"no tip", true, nullptr, CSize(0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    script.Reset({});
    script.windowsThemed = c.themed;
    ScriptedThemeLook<CDovoVisualManager> look(TRUE);
    // Starting from -1 shows that the look really writes a zero margin when there is no theme,
    // window or tip.
    CSize margins(-1, -1);
    look.GetToolTipTextMargins(margins, c.tip);
    EXPECT_EQ(c.margins, margins);
  }
  // A CWnd that still holds a handle destroys that window in its destructor, so the borrowed one
  // is given back first.
  tip.Detach();
}

TEST_F(ClassicToolTipTest, TheStyleIsResetToTheLibraryDefaults) {
  // A temporary look does not register itself as the current manager.
  CDovoVisualManager look(TRUE);
  CDovoToolTipStyle style;
  // Each field is given an unusual value first, so that one the reset skips would most likely
  // differ from the defaults below.
  style.m_bBalloonTooltip = TRUE;
  style.m_bDrawIcon = FALSE;
  style.m_nMaxDescrWidth = 7;
  style.m_clrFill = RGB(1, 2, 3);
  style.m_clrText = RGB(4, 5, 6);
  style.m_nDelayInitial = 99;
  EXPECT_TRUE(look.GetToolTipStyle(style));
  const CDovoToolTipStyle defaults;
  EXPECT_EQ(defaults.m_bBalloonTooltip, style.m_bBalloonTooltip);
  EXPECT_EQ(defaults.m_bDrawIcon, style.m_bDrawIcon);
  EXPECT_EQ(defaults.m_nMaxDescrWidth, style.m_nMaxDescrWidth);
  EXPECT_EQ(defaults.m_clrFill, style.m_clrFill);
  EXPECT_EQ(defaults.m_clrText, style.m_clrText);
  EXPECT_EQ(defaults.m_nDelayInitial, style.m_nDelayInitial);
}

}  // namespace
