/*
 * Checks colours that the classic look and DeriveColorSet compute, as opposed to what they paint.
 * The fixture first gives the system colours known values, and each test changes the few it needs
 * before asking for a result. Arrays of twelve colours are prefilled with a marker where a test
 * must tell an untouched slot from a written one. The Gantt test calls DeriveColorSet itself to
 * get the shades it expects the look to keep.
 */
#include <gtest/gtest.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/classic/DeriveColorSet.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using ClassicColorsTest = ClassicLookTest;

// At 32 bits each channel is 97% of the background, cut to a whole number: 255 gives 247, 200
// gives 194 and 0 stays 0. At 8 bits the background comes back unchanged. A grid background of -1
// stands for no colour of its own, so the white window colour is the start.
TEST_F(ClassicColorsTest, SortedColumnIsTheBackgroundSlightlyDarker) {
  Remake(dovoGlobalData.m_brushWindow, RGB(255, 255, 255));
  dovoGlobalData.m_colorWindow = RGB(255, 255, 255);
  CDovoGridCtrl grid;
  struct Case {
    COLORREF gridBackground;
    int bitsPerPixel;
    COLORREF expected;
  };
  const Case cases[] = {
      {static_cast<COLORREF>(-1), 32, RGB(247, 247, 247)},
      {RGB(100, 200, 0), 32, RGB(97, 194, 0)},
      {static_cast<COLORREF>(-1), 8, RGB(255, 255, 255)},
      {RGB(100, 200, 0), 8, RGB(100, 200, 0)},
  };
  for (const Case& c : cases) {
    CDovoGridColors colors;
    colors.m_clrBackground = c.gridBackground;
    grid.SetColorTheme(colors);
    dovoGlobalData.m_bitsPerPixel = c.bitsPerPixel;
    EXPECT_EQ(m_look->GetGridItemSortedColor(&grid), c.expected) << c.gridBackground << " at " << c.bitsPerPixel;
  }
  // The last case leaves the depth at 8, where nothing is darkened, so 32 must be put back before
  // 247 is expected again.
  dovoGlobalData.m_bitsPerPixel = 32;
  EXPECT_EQ(m_look->GetGridItemSortedColor(nullptr), RGB(247, 247, 247));
  // The list control reads its colour back from the brush it fills with.
  EXPECT_EQ(m_look->GetListControlMarkedColor(nullptr), RGB(247, 247, 247));
}

double Lightness(COLORREF color) {
  double hue = 0, saturation = 0, lightness = 0;
  CDovoDrawManager::RGBtoHSL(color, &hue, &saturation, &lightness);
  return lightness;
}

TEST(DeriveColorSetTest, DarkBaseIsLiftedToALightTintFirst) {
  const COLORREF kUnwritten = RGB(1, 2, 3);
  struct Case {
    COLORREF base;
    double lightness;
  };
  // The first two bases have a lightness of about 0.25 and 0.04 and are raised to 0.85. The third
  // is already at about 0.96 and keeps it, so its slot 3 is expected near 0.46.
  const Case cases[] = {
      {RGB(0, 0, 128), 0.85}, {RGB(10, 10, 10), 0.85}, {RGB(240, 240, 250), Lightness(RGB(240, 240, 250))}};
  for (const Case& c : cases) {
    COLORREF set[12];
    for (COLORREF& color : set) color = kUnwritten;
    DeriveColorSet(c.base, set);
    // Slot 1 is the tint the other shades are measured from. The tolerance of 0.01 absorbs the
    // rounding of channels to whole numbers.
    EXPECT_NEAR(Lightness(set[1]), c.lightness, 0.01) << c.base;
    EXPECT_NEAR(Lightness(set[2]), c.lightness - 0.05, 0.01) << c.base;
    EXPECT_NEAR(Lightness(set[3]), c.lightness - 0.5, 0.01) << c.base;
    EXPECT_NEAR(Lightness(set[5]), c.lightness - 0.2, 0.01) << c.base;
    // Towards black, grey and dark grey: each darker than the tint.
    for (int index : {6, 7, 8, 9}) {
      EXPECT_LT(Lightness(set[index]), Lightness(set[1])) << c.base << " index " << index;
    }
    // DeriveColorSet leaves these slots alone, so a caller must fill them itself if it reads them.
    for (int index : {0, 4, 10, 11}) {
      EXPECT_EQ(set[index], kUnwritten) << c.base << " index " << index;
    }
  }
}

TEST_F(ClassicColorsTest, GanttColoursOverwriteTheDerivedShadesWithLookColours) {
  m_look->m_clrPopupShadow = RGB(0, 0, 44);
  const COLORREF kUnwritten = RGB(1, 2, 3);
  struct Case {
    COLORREF base;
    COLORREF derivedFrom;
  };
  // CLR_DEFAULT makes the look derive from the window colour; another base is used as given.
  const Case cases[] = {{CLR_DEFAULT, kWindow}, {RGB(0, 128, 0), RGB(0, 128, 0)}};
  for (const Case& c : cases) {
    COLORREF set[12];
    for (COLORREF& color : set) color = kUnwritten;
    m_look->GetGanttColors(nullptr, set, c.base);
    COLORREF derived[12] = {};
    DeriveColorSet(c.derivedFrom, derived);
    // Only slots 2 and 8 keep their derived shade. Slot 4 is written by neither step, and slot 9
    // is the popup shadow set above.
    const COLORREF expected[12] = {kWindow,    kWindow,   derived[2], RGB(0, 0, 255), kUnwritten, RGB(0, 255, 0),
                                   kBarShadow, kBarLight, derived[8], RGB(0, 0, 44),  kSelection, kSelection};
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(set[i], expected[i]) << "base " << c.base << " index " << i;
    }
  }
}

TEST(DeriveColorSetTest, BlueBaseKeepsItsHue) {
  COLORREF set[12] = {};
  DeriveColorSet(RGB(0, 0, 128), set);
  // A pure blue raised to lightness 0.85 is about (179, 179, 255): red and green rise together and
  // blue stays ahead.
  EXPECT_GT(GetBValue(set[1]), GetRValue(set[1]));
  EXPECT_EQ(GetRValue(set[1]), GetGValue(set[1]));
}

}  // namespace
