/*
 * Draws the Office 2003 look's grid and Gantt parts into memory canvases and probes single pixels,
 * or asks the look for colour sets and compares them with its own members and the global colours.
 * The fixture forces a colour depth of 32 bits and has the look make its colours again before each
 * test, because the depth decides between shaded drawing and a plain fallback. That depth lives in
 * data shared by the whole process, so the saved value goes back afterwards and the system colours
 * are read again.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/pickers/CDovoCalendarColors.h"

namespace {

constexpr COLORREF kPaper = RGB(1, 2, 3);
// RGB leaves the top byte zero, so this all-ones value can never equal a real colour; it marks an
// entry without one.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// Reads the colour back out of the GDI pen, so that pixels are compared with the pen the look
// really holds.
COLORREF PenColour(CPen& pen) {
  LOGPEN log{};
  pen.GetLogPen(&log);
  return log.lopnColor;
}

wintest::MemoryCanvas PaperCanvas(int width, int height) {
  wintest::MemoryCanvas canvas(SIZE{width, height});
  // The whole canvas gets one known colour first, so a pixel that still has it was not drawn on.
  CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, width, height, kPaper);
  return canvas;
}

class Office2003DataControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedBits = dovoGlobalData.m_bitsPerPixel;
    dovoGlobalData.m_bitsPerPixel = 32;
    // The look was constructed before SetUp ran, perhaps under another depth, so its colours are
    // made again now that the depth is 32.
    m_look.OnUpdateSystemColors();
  }
  void TearDown() override {
    dovoGlobalData.m_bitsPerPixel = m_savedBits;
    dovoGlobalData.UpdateSysColors();
  }

  CDovoVisualManager2003 m_look;
  int m_savedBits = 32;
};

// A 9 x 9 box grows to 10 x 10 so that its sign, of half-length 2, is centred.
TEST_F(Office2003DataControlsTest, OddExpandingBoxIsWidened) {
  const COLORREF dark = PenColour(m_look.m_penGridExpandBoxDark);
  const COLORREF light = PenColour(m_look.m_penGridExpandBoxLight);
  for (BOOL opened : {FALSE, TRUE}) {
    SCOPED_TRACE(opened);
    auto canvas = PaperCanvas(14, 14);
    m_look.OnDrawGridExpandingBox(CDC::FromHandle(canvas.dc()), CRect(0, 0, 9, 9), opened, RGB(9, 9, 9));
    EXPECT_EQ(canvas.pixel(5, 0), light);
    EXPECT_EQ(canvas.pixel(0, 5), light);
    // The far edges lie at coordinate 10: the widened box covers 0 to 10, which puts its centre at
    // (0 + 10) / 2 = 5.
    EXPECT_EQ(canvas.pixel(10, 5), dark);
    EXPECT_EQ(canvas.pixel(5, 10), dark);
    EXPECT_EQ(canvas.pixel(11, 5), kPaper);
    // The minus runs from cx - 2 to cx + 2 around (5, 5).
    EXPECT_NE(canvas.pixel(2, 5), dark);
    EXPECT_EQ(canvas.pixel(3, 5), dark);
    EXPECT_EQ(canvas.pixel(7, 5), dark);
    EXPECT_NE(canvas.pixel(8, 5), dark);
    // An opened box shows only the minus, so the ends of the upright stroke, 5 - 2 = 3 and 5 + 2 =
    // 7, are dark only when the box is closed.
    EXPECT_EQ(canvas.pixel(5, 3) == dark, !opened);
    EXPECT_EQ(canvas.pixel(5, 7) == dark, !opened);
    EXPECT_NE(canvas.pixel(5, 8), dark);
  }
}

TEST_F(Office2003DataControlsTest, GanttItemSplitRatioIsClamped) {
  const COLORREF fill = RGB(40, 120, 200);
  const COLORREF white = RGB(255, 255, 255);
  // The upper part runs from a 0.15 mix with white at its top to a 0.3 mix at its bottom; the
  // lower part runs from the plain fill to a 0.2 mix with black.
  const COLORREF upperBottom = CDovoDrawManager::InterpolateColors(fill, white, 0.3f);
  const COLORREF upperTop = CDovoDrawManager::InterpolateColors(fill, white, 0.15f);
  const COLORREF lowerBottom = CDovoDrawManager::InterpolateColors(fill, RGB(0, 0, 0), 0.2f);
  const struct {
    const char* name;
    double ratio;
    COLORREF top, bottom;
  } cases[] = {
      {"1.5 counts as 1: all upper", 1.5, upperTop, upperBottom},
      {"-0.2 counts as 0: all lower", -0.2, fill, lowerBottom},
      {"half: each part its own", 0.5, upperTop, lowerBottom},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    auto canvas = PaperCanvas(10, 40);
    m_look.OnFillGanttItem(nullptr, CDC::FromHandle(canvas.dc()), CRect(0, 0, 10, 40), fill, test.ratio);
    EXPECT_TRUE(NearColour(canvas.pixel(5, 0), test.top, 6)) << std::hex << canvas.pixel(5, 0);
    EXPECT_TRUE(NearColour(canvas.pixel(5, 39), test.bottom, 6)) << std::hex << canvas.pixel(5, 39);
  }
  auto half = PaperCanvas(10, 40);
  m_look.OnFillGanttItem(nullptr, CDC::FromHandle(half.dc()), CRect(0, 0, 10, 40), fill, 0.5);
  // The split falls at 40 * 0.5 = 20, so row 19 ends the upper gradient and row 20 starts the
  // lower one.
  EXPECT_TRUE(NearColour(half.pixel(5, 19), upperBottom, 6));
  EXPECT_TRUE(NearColour(half.pixel(5, 20), fill, 6));
}

TEST_F(Office2003DataControlsTest, GanttItemIsSolidInTheFallback) {
  // The fallback ignores the ratio: even 1.5 leaves the first and the last row in the plain fill.
  dovoGlobalData.m_bitsPerPixel = 8;
  auto canvas = PaperCanvas(10, 20);
  m_look.OnFillGanttItem(nullptr, CDC::FromHandle(canvas.dc()), CRect(0, 0, 10, 20), RGB(0, 0, 128), 1.5);
  EXPECT_EQ(canvas.pixel(5, 0), RGB(0, 0, 128));
  EXPECT_EQ(canvas.pixel(5, 19), RGB(0, 0, 128));
}

TEST_F(Office2003DataControlsTest, GanttColoursShadeTheBase) {
  COLORREF colors[12];
  m_look.GetGanttColors(nullptr, colors, RGB(200, 180, 160));
  // The expectation is built from entry 2 of the same result, which pins the relation between the
  // shades and not their values.
  EXPECT_EQ(colors[6], CDovoDrawManager::ScaleColorPercent(colors[2], 85));
  EXPECT_EQ(colors[7], CDovoDrawManager::ScaleColorPercent(colors[2], 95));
  EXPECT_EQ(colors[8], dovoGlobalData.m_colorWindowFrame);
  EXPECT_EQ(colors[10], dovoGlobalData.m_colorSelection);
  EXPECT_EQ(colors[11], dovoGlobalData.m_colorSelection);
}

TEST_F(Office2003DataControlsTest, CalendarWithoutControlGetsFiveColours) {
  CDovoCalendarColors colors;
  m_look.GetCalendarColors(nullptr, colors);
  EXPECT_EQ(colors.clrCaption, m_look.m_clrBarGradientDark);
  EXPECT_EQ(colors.clrCaptionText, dovoGlobalData.m_colorBarText);
  EXPECT_NE(colors.clrSelected, kNone);
  EXPECT_EQ(colors.clrSelectedText, dovoGlobalData.m_colorBarText);
  EXPECT_EQ(colors.clrTodayBorder, RGB(187, 85, 3));
  EXPECT_EQ(colors.clrBackground, kNone);
  EXPECT_EQ(colors.clrText, kNone);
  EXPECT_EQ(colors.clrInactiveText, kNone);
  EXPECT_EQ(colors.clrLine, kNone);
}

// Themes off: the header theme is closed.
class ThemelessLook2003 : public CDovoVisualManager2003 {
 public:
  // Closing the themes here makes the result independent of whether the machine runs with themes
  // on.
  ThemelessLook2003() { CloseThemes(); }
};

TEST_F(Office2003DataControlsTest, GridColoursWithoutHeaderThemeAreTheOfficeXPOnes) {
  ThemelessLook2003 look;
  CDovoGridColors colors, expected;
  // The qualified call bypasses virtual dispatch and runs the XP version on the same object, so
  // both answers draw on the same colours.
  EXPECT_EQ(look.GetGridColors(nullptr, colors), look.CDovoVisualManagerXP::GetGridColors(nullptr, expected));
  EXPECT_EQ(colors.m_EvenColors.m_clrBackground, expected.m_EvenColors.m_clrBackground);
  EXPECT_EQ(colors.m_clrHorzLine, expected.m_clrHorzLine);
}

TEST_F(Office2003DataControlsTest, GridBordersAndMarker) {
  auto canvas = PaperCanvas(20, 20);
  CDC* dc = CDC::FromHandle(canvas.dc());
  m_look.OnDrawGridDataBorder(nullptr, dc, CRect(0, 0, 20, 20));
  // The border is two pixels wide: columns 0 and 1 are coloured, column 2 is still paper.
  EXPECT_EQ(canvas.pixel(0, 10), m_look.m_clrHighlightGradientDark);
  EXPECT_EQ(canvas.pixel(1, 10), m_look.m_clrHighlightGradientDark);
  EXPECT_EQ(canvas.pixel(18, 10), m_look.m_clrHighlightGradientDark);
  EXPECT_EQ(canvas.pixel(2, 10), kPaper);

  auto marker = PaperCanvas(20, 20);
  for (BOOL pressed : {FALSE, TRUE}) {
    SCOPED_TRACE(pressed);
    // Both passes draw on the same canvas, so the pressed marker has to cover the idle one.
    m_look.OnDrawGridSelectAllMarker(nullptr, CDC::FromHandle(marker.dc()), CRect(0, 0, 20, 20), 0, pressed);
    const COLORREF expected = pressed ? m_look.m_clrGridSelectAllAreaPressed : m_look.m_clrSeparator;
    EXPECT_EQ(marker.pixel(17, 17), expected);
    EXPECT_EQ(marker.pixel(2, 2), kPaper);
  }
  // The clip region is gone afterwards.
  CRgn clip;
  // GetClipRgn copies into an existing region, so an empty one is created first. It returns 0 when
  // the DC has no clip region; one left behind would cut off later drawing.
  clip.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(::GetClipRgn(marker.dc(), clip), 0);
}

}  // namespace
