/*
 * Checks what building the look does to the colours and settings used for drawing. The look takes
 * colours from the open theme classes and puts them into dovoGlobalData and its own calendar
 * fields, so a test opens the classes, scripts the colours and then constructs the look, in that
 * order. The results are read back from the global data, from the look, and in one case from
 * pixels painted with the global brushes and pens.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include <set>
#include <sstream>
#include <string>

#include "ui/looks/wintheme/tests/WinThemeBarsFixture.h"

namespace {

// The seven colours all differ, so a value taken from the wrong theme property cannot pass as the
// right one.
constexpr COLORREF kText = RGB(11, 12, 13);
constexpr COLORREF kFill = RGB(201, 150, 99);
constexpr COLORREF kLight3D = RGB(31, 32, 33);
constexpr COLORREF kEdgeLight = RGB(41, 42, 43);
constexpr COLORREF kEdgeHighlight = RGB(51, 52, 53);
constexpr COLORREF kEdgeShadow = RGB(61, 62, 63);
constexpr COLORREF kEdgeDarkShadow = RGB(71, 72, 73);
// What the calendar colours hold when the theme gave none.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

class WinThemeColorsTest : public WinThemeBarsTest {
 protected:
  // Replaces the whole colour table. The look reads it while being built, so call this after Open
  // and before constructing the look.
  static void ScriptAllColours() {
    ScriptedTheme::Current().colors = {{TMT_TEXTCOLOR, kText},
                                       {TMT_FILLCOLOR, kFill},
                                       {TMT_LIGHT3D, kLight3D},
                                       {TMT_EDGELIGHTCOLOR, kEdgeLight},
                                       {TMT_EDGEHIGHLIGHTCOLOR, kEdgeHighlight},
                                       {TMT_EDGESHADOWCOLOR, kEdgeShadow},
                                       {TMT_EDGEDKSHADOWCOLOR, kEdgeDarkShadow}};
  }
};

TEST_F(WinThemeColorsTest, ConstructionKeepsTheClassicTasksPaneSpacing) {
  // With no class open, these values cannot come from the theme.
  Open({});
  ScriptedWinThemeLook look;
  EXPECT_EQ(look.m_nTasksPaneVertMargin, 12);
  EXPECT_EQ(look.m_nTasksPaneHorzMargin, 12);
  EXPECT_EQ(look.m_nTasksGroupVertOffset, 15);
  EXPECT_EQ(look.m_nTasksGroupCaptionHeight, 25);
  EXPECT_EQ(look.m_nTasksGroupCaptionHorzOffset, 13);
  EXPECT_EQ(look.m_nTasksGroupCaptionVertOffset, 7);
  EXPECT_EQ(look.m_nTasksGroupHorzMargin, 12);
  EXPECT_EQ(look.m_nTasksIconHorzOffset, 5);
  EXPECT_EQ(look.m_nTasksIconVertOffset, 4);
  EXPECT_TRUE(look.m_bTasksPaneOption);
  EXPECT_FALSE(look.m_bOfficeXPStyleMenus);
}

// Without a window theme the highlighted images cast the Office XP shadow.
TEST_F(WinThemeColorsTest, HighlightedImagesCastAShadowOnlyWithoutTheWindowTheme) {
  const struct {
    const char* name;
    std::set<CString> classes;
    BOOL shadow;
  } cases[] = {{"no theme", {}, TRUE}, {"window theme", {L"WINDOW"}, FALSE}, {"toolbar only", {L"TOOLBAR"}, TRUE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The shadow setting is checked right after construction, so the classes must be opened before
    // the look is built.
    Open(test.classes);
    ScriptedWinThemeLook look;
    EXPECT_EQ(look.m_bShadowHighlightedImage, test.shadow);
    // The window class alone decides: an open toolbar class still counts as no window theme.
    EXPECT_EQ(look.IsWindowsThemeOpen(), !test.shadow);
  }
}

TEST_F(WinThemeColorsTest, ThemeColoursReplaceTheBarAndButtonColours) {
  Open({L"TOOLBAR", L"BUTTON", L"EXPLORERBAR"});
  ScriptAllColours();
  ScriptedWinThemeLook look;
  const CDovoGlobalData& data = dovoGlobalData;
  EXPECT_EQ(data.m_colorBarText, kText);
  EXPECT_EQ(data.m_colorBarFace, kFill);
  // The bar's light colour comes from TMT_LIGHT3D, whereas the button's, checked below, comes from
  // TMT_EDGELIGHTCOLOR.
  EXPECT_EQ(data.m_colorBarLight, kLight3D);
  EXPECT_EQ(data.m_colorBarHighlight, kEdgeHighlight);
  EXPECT_EQ(data.m_colorBarShadow, kEdgeShadow);
  EXPECT_EQ(data.m_colorBarDarkShadow, kEdgeDarkShadow);
  EXPECT_EQ(data.m_colorBtnText, kText);
  EXPECT_EQ(data.m_colorFace, kFill);
  EXPECT_EQ(data.m_colorLight, kEdgeLight);
  EXPECT_EQ(data.m_colorBtnHighlight, kEdgeHighlight);
  EXPECT_EQ(data.m_colorShadow, kEdgeShadow);
  EXPECT_EQ(data.m_colorDarkShadow, kEdgeDarkShadow);
  EXPECT_EQ(look.m_clrCalendarCaption, kFill);
  EXPECT_EQ(look.m_clrCalendarCaptionText, kText);
  // Every colour comes from the toolbar's and the push button's normal part
  // and the explorer bar's normal group background.
  std::set<std::wstring> asked;
  // Repeated queries fold into one key, such as "TOOLBAR 1/0" for class, part and state. The
  // comparison then fails on a missing source as well as on an extra one.
  for (const ScriptedThemeCall& query : ScriptedTheme::Current().colorQueries) {
    std::wostringstream key;
    key << query.themeClass.GetString() << L" " << query.part << L"/" << query.state;
    asked.insert(key.str());
  }
  EXPECT_EQ(asked, (std::set<std::wstring>{L"TOOLBAR 1/0", L"BUTTON 1/0", L"EXPLORERBAR 5/0"}));
}

TEST_F(WinThemeColorsTest, ColoursTheThemeDoesNotGiveStay) {
  // A look built with no class open leaves the system colours in the global data. They are copied
  // here because the themed looks below overwrite them.
  Open({});
  ScriptedWinThemeLook unthemed;
  const COLORREF systemText = dovoGlobalData.m_colorBarText;
  const COLORREF systemBarFace = dovoGlobalData.m_colorBarFace;
  const COLORREF systemButtonFace = dovoGlobalData.m_colorFace;
  const struct {
    const char* name;
    std::set<CString> classes;
    COLORREF barFace;
    COLORREF buttonFace;
    COLORREF calendarCaption;
  } cases[] = {
      {"only the fill given", {L"TOOLBAR", L"BUTTON", L"EXPLORERBAR"}, kFill, kFill, kFill},
      {"toolbar class closed", {L"BUTTON"}, systemBarFace, kFill, kNone},
      {"no class open", {}, systemBarFace, systemButtonFace, kNone},
  };
  // The first row puts the fill into the bar face and the second expects the system colour there
  // again, so a theme colour must not survive into the next row. In that row the explorer bar is
  // closed too, which is why the calendar caption stays kNone.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Open(test.classes);
    // Just the fill is scripted, so the text colours must stay as they were even where the classes
    // are open.
    ScriptedTheme::Current().colors = {{TMT_FILLCOLOR, kFill}};
    ScriptedWinThemeLook look(TRUE);
    EXPECT_EQ(dovoGlobalData.m_colorBarText, systemText);
    EXPECT_EQ(dovoGlobalData.m_colorBarFace, test.barFace);
    EXPECT_EQ(dovoGlobalData.m_colorFace, test.buttonFace);
    EXPECT_EQ(look.m_clrCalendarCaption, test.calendarCaption);
    EXPECT_EQ(look.m_clrCalendarCaptionText, kNone);
  }
}

// The global brushes and pens are made again from the theme's colours, so
// that a fill and a line in the bar face agree.
TEST_F(WinThemeColorsTest, BarFaceBrushAndLineAgreeAfterTheColourUpdate) {
  Open({L"TOOLBAR", L"BUTTON"});
  ScriptAllColours();
  ScriptedWinThemeLook look;
  ClassicCanvas canvas(20, 10);
  CDC* dc = canvas.DC();
  // If the brush kept its colour from before the theme, this fill would differ from the line drawn
  // with a pen made from the current bar face.
  dc->FillRect(CRect(0, 0, 10, 10), &dovoGlobalData.m_brushBarFace);
  CPen line(PS_SOLID, 1, dovoGlobalData.m_colorBarFace);
  CPen* previous = dc->SelectObject(&line);
  dc->MoveTo(12, 0);
  dc->LineTo(12, 10);
  dc->SelectObject(&dovoGlobalData.m_penBarFace);
  dc->MoveTo(14, 0);
  dc->LineTo(14, 10);
  // Puts the first pen back, so neither the local pen, which is destroyed before the canvas, nor
  // the global one stays selected in the device context.
  dc->SelectObject(previous);
  EXPECT_EQ(canvas.At(5, 5), kFill);
  EXPECT_EQ(canvas.At(12, 5), canvas.At(5, 5));
  EXPECT_EQ(canvas.At(14, 5), canvas.At(5, 5));
  // This brush follows the button's face colour, which is scripted with the same fill as the
  // bar's.
  CBrush* face = &dovoGlobalData.m_brushFace;
  dc->FillRect(CRect(16, 0, 20, 10), face);
  EXPECT_EQ(canvas.At(18, 5), kFill);
}

}  // namespace
