/*
 * Checks the colours the look derives from system colours, its fixed layout answers and its
 * gripper brushes. The colour tests write chosen values into the global data, ask the look to
 * update, and compare its members with expected results. Because that data is shared, the fixture
 * refreshes it after each test. Two tests outside the fixture compare the look with the classic
 * one and paint with the gripper brushes on a bitmap.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

// A failed query gives CLR_INVALID, which no RGB value equals; returning the zeroed structure's
// colour instead would pass for black.
COLORREF BrushColor(CBrush& brush) {
  LOGBRUSH info = {};
  return brush.GetLogBrush(&info) != 0 ? info.lbColor : CLR_INVALID;
}

COLORREF PenColor(CPen& pen) {
  LOGPEN info = {};
  return pen.GetLogPen(&info) != 0 ? info.lopnColor : CLR_INVALID;
}

// The tests fill this by position, so the order of the members matters: window, face, shadow,
// highlight.
struct SystemColors {
  COLORREF window, face, shadow, highlight;
};

class OfficeXPColorsTest : public ::testing::Test {
 protected:
  void TearDown() override { dovoGlobalData.UpdateSysColors(); }

  // The look's colours derived from these system colours.
  void Derive(const SystemColors& colors, int bitsPerPixel = 32, BOOL blackContrast = FALSE,
              BOOL whiteContrast = FALSE) {
    dovoGlobalData.m_colorWindow = colors.window;
    dovoGlobalData.m_colorBarFace = colors.face;
    dovoGlobalData.m_colorBarShadow = colors.shadow;
    dovoGlobalData.m_colorSelection = colors.highlight;
    dovoGlobalData.m_bitsPerPixel = bitsPerPixel;
    dovoGlobalData.m_highContrastBlack = blackContrast;
    dovoGlobalData.m_highContrastWhite = whiteContrast;
    // Must come after the assignments above, since the update reads the global data to work out
    // the look's colours.
    m_look.OnUpdateSystemColors();
  }

  CDovoVisualManagerXP m_look{TRUE};
};

// The bar background lies about 15% of the way from face to window: red goes from 212 to 218 out
// of 255. The tab background adds the same 24 to each channel, so (212, 208, 200) becomes (236,
// 232, 224) and keeps its tint. The pressed fill is darker than the hot one, 155 against 179 in
// red.
TEST_F(OfficeXPColorsTest, ClassicGreyFaceWithNavyHighlight) {
  Derive({RGB(255, 255, 255), RGB(212, 208, 200), RGB(128, 128, 128), RGB(10, 36, 106)});
  EXPECT_EQ(m_look.m_clrMenuLight, RGB(248, 248, 247));
  EXPECT_EQ(m_look.m_clrBarBkgnd, RGB(218, 215, 208));
  EXPECT_EQ(m_look.m_clrMenuRarelyUsed, RGB(204, 202, 195));
  EXPECT_EQ(m_look.m_clrHighlight, RGB(179, 186, 208));
  EXPECT_EQ(m_look.m_clrHighlightDn, RGB(155, 161, 180));
  EXPECT_EQ(m_look.m_clrHighlightChecked, RGB(208, 212, 223));
  EXPECT_EQ(m_look.m_clrHighlightBorder, RGB(10, 36, 106));
  EXPECT_EQ(m_look.m_clrMenuBorder, RGB(116, 114, 110));
  EXPECT_EQ(m_look.m_clrInactiveTabText, RGB(116, 114, 110));
  EXPECT_EQ(m_look.m_clrSeparator, RGB(182, 179, 172));
  EXPECT_EQ(m_look.m_clrGripper, RGB(140, 140, 140));
  EXPECT_EQ(BrushColor(m_look.m_brFloatingToolbarBorder), RGB(109, 109, 109));
  EXPECT_EQ(m_look.m_clrScrollButtonFace, RGB(192, 189, 182));
  EXPECT_EQ(BrushColor(m_look.m_brTabBack), RGB(236, 232, 224));
  EXPECT_EQ(BrushColor(m_look.m_brHighlight), m_look.m_clrHighlight);
  EXPECT_EQ(PenColor(m_look.m_penHighlightBorder), m_look.m_clrHighlightBorder);
}

TEST_F(OfficeXPColorsTest, BeigeFaceWithBlueHighlight) {
  Derive({RGB(255, 255, 255), RGB(236, 233, 216), RGB(172, 168, 153), RGB(49, 106, 197)});
  EXPECT_EQ(m_look.m_clrMenuLight, RGB(252, 251, 249));
  EXPECT_EQ(m_look.m_clrBarBkgnd, RGB(238, 236, 222));
  EXPECT_EQ(m_look.m_clrMenuRarelyUsed, RGB(223, 221, 208));
  EXPECT_EQ(m_look.m_clrHighlight, RGB(193, 211, 237));
  EXPECT_EQ(m_look.m_clrHighlightDn, RGB(167, 183, 206));
  EXPECT_EQ(m_look.m_clrHighlightChecked, RGB(218, 226, 240));
  EXPECT_EQ(m_look.m_clrHighlightBorder, RGB(49, 106, 197));
  // Here the even step is 14 per channel, from (236, 233, 216), smaller than for the grey face
  // because this one is already lighter.
  EXPECT_EQ(BrushColor(m_look.m_brTabBack), RGB(250, 247, 230));
}

// Normally the frame is the system highlight itself and pressing darkens the fill. With a
// highlight this pale both rules turn: the frame drops to about 84% of it, 220 to 184 in red, and
// the pressed fill becomes the lighter one.
TEST_F(OfficeXPColorsTest, AVeryLightHighlightGetsADarkerFrameAndALighterPressedFill) {
  const COLORREF light = RGB(220, 230, 250);
  Derive({RGB(255, 255, 255), RGB(212, 208, 200), RGB(128, 128, 128), light});
  EXPECT_EQ(m_look.m_clrHighlightBorder, RGB(184, 193, 210));
  EXPECT_GT(GetRValue(m_look.m_clrHighlightDn), GetRValue(m_look.m_clrHighlight));
}

TEST_F(OfficeXPColorsTest, AGreyFaceStaysGreyWhenLightened) {
  // Halfway to white, rounded down: (128 + 255) / 2 gives 191, and black gives 127.
  EXPECT_EQ(CDovoVisualManagerXP::LightenedBarFace(RGB(128, 128, 128)), RGB(191, 191, 191));
  EXPECT_EQ(CDovoVisualManagerXP::LightenedBarFace(RGB(0, 0, 0)), RGB(127, 127, 127));
}

// Eight-bit colour, black contrast and white contrast must each be enough alone to switch off the
// blended colours.
TEST_F(OfficeXPColorsTest, PlainModeUsesSystemColoursOnly) {
  const SystemColors colors = {RGB(255, 255, 255), RGB(212, 208, 200), RGB(128, 128, 128), RGB(10, 36, 106)};
  const struct {
    int bitsPerPixel;
    BOOL black, white;
  } cases[] = {{8, FALSE, FALSE}, {32, TRUE, FALSE}, {32, FALSE, TRUE}};
  for (const auto& c : cases) {
    dovoGlobalData.UpdateSysColors();
    // A reference, not a copy, so the expectations below read the values as they stand after
    // Derive has changed them.
    const CDovoGlobalData& data = dovoGlobalData;
    Derive(colors, c.bitsPerPixel, c.black, c.white);
    EXPECT_EQ(m_look.m_clrMenuLight, data.m_colorWindow);
    EXPECT_EQ(m_look.m_clrBarBkgnd, data.m_colorFace);
    EXPECT_EQ(m_look.m_clrHighlight, m_look.m_clrHighlightDn);
    EXPECT_EQ(m_look.m_clrHighlight, c.black ? data.m_colorSelection : data.m_colorFace);
    EXPECT_EQ(m_look.m_clrSeparator, data.m_colorShadow);
    // Low colour depth alone keeps the selection colour for the frame; either high-contrast mode
    // changes it to the dark shadow.
    EXPECT_EQ(m_look.m_clrHighlightBorder, c.black || c.white ? data.m_colorDarkShadow : data.m_colorSelection);
    EXPECT_EQ(BrushColor(m_look.m_brTabBack), data.m_colorFace);
  }
}

TEST_F(OfficeXPColorsTest, EveryUpdateClearsTheAlternativeColours) {
  // Values are planted first, so the test fails if an update leaves them alone; -1 is the unset
  // mark.
  m_look.m_clrHighlightBorderAlt = RGB(1, 2, 3);
  m_look.m_clrSeparatorAlt = RGB(4, 5, 6);
  m_look.OnUpdateSystemColors();
  EXPECT_EQ(m_look.m_clrHighlightBorderAlt, static_cast<COLORREF>(-1));
  EXPECT_EQ(m_look.m_clrSeparatorAlt, static_cast<COLORREF>(-1));
}

TEST(OfficeXPLookTest, FixedAnswersDifferFromTheClassicLook) {
  CDovoVisualManager classic(TRUE);
  CDovoVisualManagerXP xp(TRUE);
  const struct {
    const char* name;
    // Takes the base class, so one entry can question both looks; BOOL answers are cast to int to
    // share the column.
    int (*answer)(CDovoVisualManager&);
    int classicAnswer, xpAnswer;
  } cases[] = {
      {"whole menu item", [](CDovoVisualManager& l) { return int(l.IsHighlightWholeMenuItem()); }, 0, 1},
      {"gutter margin", [](CDovoVisualManager& l) { return l.GetMenuImageGutterMargin(); }, 2, 3},
      {"menu offset", [](CDovoVisualManager& l) { return l.GetPopupMenuHorzOffset(); }, 1, 0},
      {"customize", [](CDovoVisualManager& l) { return int(l.IsCustomizeOptionAllowed()); }, 1, 0},
      {"sort arrow", [](CDovoVisualManager& l) { return int(l.IsGridSortArrowOption()); }, 0, 1},
      {"push border", [](CDovoVisualManager& l) { return int(l.IsPushButtonBorderDrawn()); }, 1, 0},
      {"menu to parent", [](CDovoVisualManager& l) { return int(l.IsMenuConnectedToParent()); }, 0, 1},
      {"image margin", [](CDovoVisualManager& l) { return l.GetMenuImageMargin(); }, 2, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.answer(classic), c.classicAnswer) << c.name;
    EXPECT_EQ(c.answer(xp), c.xpAnswer) << c.name;
  }
  EXPECT_TRUE(xp.m_bLook2000);
  EXPECT_EQ(xp.m_nMenuShadowDepth, 4);
}

// The brushes' two tones come from the DC's text and background colours, set here to black and
// white. The horizontal brush changes from row to row and is constant along a row; the vertical
// one is the other way round.
TEST(OfficeXPLookTest, GripperBrushesPaintTheirPatternInTheTextColour) {
  CDovoVisualManagerXP look(TRUE);
  look.CreateGripperBrushes();
  ASSERT_NE(look.m_brGripperHorz.GetSafeHandle(), nullptr);
  ASSERT_NE(look.m_brGripperVert.GetSafeHandle(), nullptr);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  CClientDC screen(nullptr);
  // Made from the screen DC, because a new memory DC holds a monochrome bitmap and a bitmap
  // compatible with it would be monochrome too.
  bitmap.CreateCompatibleBitmap(&screen, 8, 8);
  CBitmap* old = dc.SelectObject(&bitmap);
  dc.SetTextColor(RGB(0, 0, 0));
  dc.SetBkColor(RGB(255, 255, 255));
  dc.FillRect(CRect(0, 0, 8, 8), &look.m_brGripperHorz);
  EXPECT_NE(dc.GetPixel(0, 0), dc.GetPixel(0, 1));
  EXPECT_EQ(dc.GetPixel(0, 0), dc.GetPixel(1, 0));
  dc.FillRect(CRect(0, 0, 8, 8), &look.m_brGripperVert);
  EXPECT_NE(dc.GetPixel(0, 0), dc.GetPixel(1, 0));
  EXPECT_EQ(dc.GetPixel(0, 0), dc.GetPixel(0, 1));
  // The bitmap is declared after the DC and so destroyed first; it has to be out of the DC by then
  // for GDI to delete it.
  dc.SelectObject(old);
}

}  // namespace
