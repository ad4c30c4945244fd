/*
 * Checks how the 2003 look paints the tasks pane: backgrounds, group borders and captions, tasks,
 * scroll buttons and tool box captions. The tests draw on a small canvas and read pixels on both
 * sides of each expected edge, so both the colour and the extent of the painting are fixed. Many
 * give the look's fields distinct colours first, so that a pixel identifies the field it came
 * from. For the fallback, the result is compared with the XP base class called on the same object.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2003/tests/Office2003PartsFixture.h"

namespace {

using TasksPaneTest = Office2003PartsTest;

constexpr COLORREF kPaper = ClassicCanvas::kPaper;

// Gives the pane colours shades of their own so that each end of a gradient tells.
void ShadePaneColours(CDovoVisualManager2003& look) {
  // Sets only the colour fields. Pens and brushes made earlier keep their colours, so a test that
  // depends on one must replace or read it itself.
  look.m_clrTaskPaneGradientDark = RGB(20, 40, 160);
  look.m_clrTaskPaneGradientLight = RGB(200, 220, 250);
  look.m_clrTaskPaneGroupAreaDark = RGB(60, 160, 60);
  look.m_clrTaskPaneGroupAreaLight = RGB(230, 250, 230);
  look.m_clrTaskPaneGroupCaptionDark = RGB(120, 30, 30);
  look.m_clrTaskPaneGroupCaptionLight = RGB(250, 210, 210);
  look.m_clrTaskPaneGroupCaptionSpecialDark = RGB(30, 30, 120);
  look.m_clrTaskPaneGroupCaptionSpecialLight = RGB(180, 180, 250);
  look.m_clrTaskPaneGroupBorder = RGB(90, 10, 140);
  look.m_clrTaskHotText = RGB(10, 120, 130);
  look.m_clrToolBarGradientDark = RGB(100, 110, 120);
}

// Pane and group backgrounds run from their dark colour at the bottom to their light one at the top.
TEST_F(TasksPaneTest, BackgroundsAreVerticalGradientsFromDarkBelowToLightAbove) {
  CDovoVisualManager2003 look;
  ShadePaneColours(look);
  const struct {
    const char* name;
    // The functions hold the look by reference, while the colours beside them are copied. The look
    // must therefore be shaded before this table is built.
    std::function<void(CDC*, CRect)> draw;
    COLORREF bottom, top;
  } cases[] = {
      {"pane", [&](CDC* dc, CRect r) { look.OnFillTasksPaneBackground(dc, r); }, look.m_clrTaskPaneGradientDark,
       look.m_clrTaskPaneGradientLight},
      {"group", [&](CDC* dc, CRect r) { look.OnFillTasksGroupInterior(dc, r, FALSE); }, look.m_clrTaskPaneGroupAreaDark,
       look.m_clrTaskPaneGroupAreaLight},
      {"special group", [&](CDC* dc, CRect r) { look.OnFillTasksGroupInterior(dc, r, TRUE); },
       look.m_clrTaskPaneGroupCaptionSpecialDark, look.m_clrTaskPaneGroupCaptionSpecialLight},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClassicCanvas canvas(40, 70);
    // Rows 2 to 65 make 64, one for each gradient step if the gradient has 64 of them. The bottom
    // row must match exactly and the top one only nearly.
    test.draw(canvas.DC(), CRect(2, 2, 38, 66));
    EXPECT_EQ(canvas.At(20, 65), test.bottom);
    EXPECT_TRUE(NearColour(canvas.At(20, 2), test.top));
    // Equal colours at both ends of one row show that the shade changes only from top to bottom.
    EXPECT_EQ(canvas.At(2, 2), canvas.At(37, 2));
    EXPECT_EQ(canvas.At(20, 1), kPaper);
    EXPECT_EQ(canvas.At(20, 66), kPaper);
  }
}

// In the fallback the pane and its groups paint as the Office XP look does.
TEST_F(TasksPaneTest, FallbackPaintsAsTheXPLook) {
  CDovoVisualManager2003 look;
  ShadePaneColours(look);
  CDovoTasksPaneGroup group;
  group.m_strName = L"Group";
  group.m_rect = CRect(0, 0, 60, 20);
  const CRect area(0, 0, 60, 30);
  // These go through the look's own overrides, in the same order as the XP calls below, since the
  // loop pairs them by index.
  const std::function<void(CDovoVisualManager2003&, CDC*)> fallbackOnly[] = {
      [&](CDovoVisualManager2003& l, CDC* dc) { l.OnFillTasksPaneBackground(dc, area); },
      [&](CDovoVisualManager2003& l, CDC* dc) { l.OnFillTasksGroupInterior(dc, area, TRUE); },
      [&](CDovoVisualManager2003& l, CDC* dc) { l.OnDrawTasksGroupCaption(dc, &group, TRUE, FALSE, FALSE); },
  };
  // Naming the base class in the call skips the 2003 override, so the XP painting runs on the same
  // object with the same colours.
  const std::function<void(CDovoVisualManager2003&, CDC*)> asXP[] = {
      [&](CDovoVisualManager2003& l, CDC* dc) { l.CDovoVisualManagerXP::OnFillTasksPaneBackground(dc, area); },
      [&](CDovoVisualManager2003& l, CDC* dc) { l.CDovoVisualManagerXP::OnFillTasksGroupInterior(dc, area, TRUE); },
      [&](CDovoVisualManager2003& l, CDC* dc) {
        l.CDovoVisualManagerXP::OnDrawTasksGroupCaption(dc, &group, TRUE, FALSE, FALSE);
      },
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ClassicCanvas ours(60, 30), theirs(60, 30), full(60, 30);
    // Painted at full depth before the fallback is switched on, for the comparison at the end.
    fallbackOnly[i](look, full.DC());
    SetFallback(true);
    fallbackOnly[i](look, ours.DC());
    // Also runs in the fallback, so both pictures are made under the same global state.
    asXP[i](look, theirs.DC());
    SetFallback(false);
    EXPECT_TRUE(SamePixels(ours, theirs, 60, 30));
    // Guards against an empty success: if the look painted like XP at every depth, the check above
    // would pass without testing the fallback.
    EXPECT_FALSE(SamePixels(ours, full, 60, 30));
  }
}

// The group outline closes on itself, with the rectangle's right and bottom edges outside it.
TEST_F(TasksPaneTest, GroupAreaBorderIsAOnePixelOutlineInAndOutOfTheFallback) {
  for (bool fallback : {false, true}) {
    SCOPED_TRACE(fallback);
    CDovoVisualManager2003 look;
    // Set after the look is made, since making one can change the global state that the fallback
    // depends on.
    SetFallback(fallback);
    // The old pen has to go first, because an MFC pen object that still holds a handle cannot take
    // a new one.
    look.m_penTaskPaneGroupBorder.DeleteObject();
    look.m_penTaskPaneGroupBorder.CreatePen(PS_SOLID, 1, RGB(90, 10, 140));
    ClassicCanvas canvas(30, 30);
    look.OnDrawTasksGroupAreaBorder(canvas.DC(), CRect(5, 5, 25, 20), FALSE, FALSE);
    // Four corners and two points on the sides. For (5, 5, 25, 20) the last column is 24 and the
    // last row 19, so columns 25 and row 20 must stay paper.
    for (const CPoint& p : {CPoint(5, 5), CPoint(24, 5), CPoint(24, 19), CPoint(5, 19), CPoint(15, 5), CPoint(5, 12)}) {
      EXPECT_EQ(canvas.At(p.x, p.y), RGB(90, 10, 140)) << p.x << "," << p.y;
    }
    EXPECT_EQ(canvas.At(15, 12), kPaper);
    EXPECT_EQ(canvas.At(25, 12), kPaper);
    EXPECT_EQ(canvas.At(15, 20), kPaper);
  }
}

// A separator task is one line across its middle in the separator colour; other tasks are the XP look's.
TEST_F(TasksPaneTest, SeparatorTaskIsALineThroughItsMiddle) {
  CDovoVisualManager2003 look;
  CDovoTasksPaneTask separator;
  separator.m_bIsSeparator = TRUE;
  // The middle of rows 10 to 20 is 15. The line runs from column 4 to 35, and the rows above and
  // below it stay unpainted.
  separator.m_rect = CRect(4, 10, 36, 20);
  ClassicCanvas canvas(40, 30);
  look.OnDrawTask(canvas.DC(), &separator, nullptr, TRUE, FALSE);
  LOGPEN pen{};
  look.m_penSeparator.GetLogPen(&pen);
  EXPECT_EQ(canvas.At(4, 15), pen.lopnColor);
  EXPECT_EQ(canvas.At(35, 15), pen.lopnColor);
  EXPECT_EQ(canvas.At(36, 15), kPaper);
  EXPECT_EQ(canvas.At(20, 14), kPaper);
  EXPECT_EQ(canvas.At(20, 16), kPaper);

  CDovoTasksPaneTask task;
  task.m_strName = L"Open";
  task.m_rect = CRect(4, 5, 36, 25);
  ClassicCanvas ours(40, 30), theirs(40, 30);
  look.OnDrawTask(ours.DC(), &task, nullptr, TRUE, FALSE);
  // An ordinary task must match the base class pixel for pixel.
  look.CDovoVisualManagerXP::OnDrawTask(theirs.DC(), &task, nullptr, TRUE, FALSE);
  EXPECT_TRUE(SamePixels(ours, theirs, 40, 30));
  // Two empty canvases would also be equal, so this makes sure something was drawn.
  EXPECT_FALSE(ours.IsBlank());
}

// Scroll buttons sit on the bar face reaching up over the border; a hot one takes the highlight.
TEST_F(TasksPaneTest, ScrollButtonsFrameIdleAndFillHotOnes) {
  const COLORREF kMenuItem = RGB(250, 200, 100), kXPHighlight = RGB(200, 100, 250), kBorder = RGB(10, 20, 200);
  const struct {
    const char* name;
    bool fallback, hot, menuItemSet;
    // Zeros are placeholders: the loop takes the idle colours and the fallback fill from the
    // globals instead.
    COLORREF fill, frame;
  } cases[] = {
      {"idle", false, false, true, 0, 0},
      {"hot", false, true, true, kMenuItem, kBorder},
      {"hot, no menu-item colour", false, true, false, kXPHighlight, kBorder},
      {"hot in the fallback", true, true, true, 0, kBorder},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoVisualManager2003 look;
    SetFallback(test.fallback);
    // Here -1 means that no menu-item colour is set, in which case the look uses its ordinary
    // highlight.
    look.m_clrHighlightMenuItem = test.menuItemSet ? kMenuItem : static_cast<COLORREF>(-1);
    look.m_clrHighlight = kXPHighlight;
    look.m_clrHighlightBorder = kBorder;
    ClassicCanvas canvas(40, 40);
    look.OnDrawScrollButtons(canvas.DC(), CRect(5, 10, 35, 30), 3, 0, test.hot);
    const COLORREF face = dovoGlobalData.m_colorBarFace;
    // The rectangle starts at row 10 and the border is 3, so the bar face reaches up to row 7 and
    // row 6 is still paper.
    EXPECT_EQ(canvas.At(20, 7), face);
    EXPECT_EQ(canvas.At(20, 6), kPaper);
    const COLORREF frame = test.hot ? test.frame : dovoGlobalData.m_colorBarShadow;
    // Idle buttons show the bar face and hot ones in the fallback the window colour; only the
    // remaining rows use the fill from the table.
    const COLORREF fill = !test.hot ? face : test.fallback ? dovoGlobalData.m_colorWindow : test.fill;
    EXPECT_EQ(canvas.At(5, 10), frame);
    EXPECT_EQ(canvas.At(34, 29), frame);
    // Two pixels inside the corner, clear of the frame line.
    EXPECT_EQ(canvas.At(7, 12), fill);
  }
}

// A normal group's caption shades from light to dark across, a special one from dark to light; the top-left corner
// stays unpainted and the clip region is gone afterwards.
TEST_F(TasksPaneTest, CaptionGradientsRunAcrossWithARoundedTopLeftCorner) {
  CDovoVisualManager2003 look;
  ShadePaneColours(look);
  for (BOOL special : {FALSE, TRUE}) {
    SCOPED_TRACE(special);
    CDovoTasksPaneGroup group;
    group.m_bIsSpecial = special;
    // Columns 2 to 65 make 64, so the left end can be checked exactly and the right end nearly.
    group.m_rect = CRect(2, 2, 66, 22);
    ClassicCanvas canvas(70, 30);
    look.OnDrawTasksGroupCaption(canvas.DC(), &group, FALSE, FALSE, FALSE);
    const COLORREF left = special ? look.m_clrTaskPaneGroupCaptionSpecialDark : look.m_clrTaskPaneGroupCaptionLight;
    const COLORREF right = special ? look.m_clrTaskPaneGroupCaptionSpecialLight : look.m_clrTaskPaneGroupCaptionDark;
    EXPECT_EQ(canvas.At(2, 20), left);
    EXPECT_TRUE(NearColour(canvas.At(65, 20), right));
    // Pixels (2, 2) and (3, 2) lie in the cut corner. The fill is back by row 7 in the first
    // column and by column 6 in the first row.
    EXPECT_EQ(canvas.At(2, 2), kPaper);
    EXPECT_EQ(canvas.At(3, 2), kPaper);
    EXPECT_EQ(canvas.At(2, 7), left);
    EXPECT_NE(canvas.At(6, 2), kPaper);
    EXPECT_EQ(canvas.At(66, 10), kPaper);
    CRgn clip;
    // GetClipRgn copies into an existing region, so an empty one is made first. It returns 0 when
    // the DC has no clip region, which is what the caption must leave behind.
    clip.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(::GetClipRgn(canvas.DC()->GetSafeHdc(), clip), 0);
  }
}

// Caption text takes the group's own colours, then the look's: the border colour for special groups, the hot task
// colour for the others; a tool box caption always writes in the bar text colour.
TEST_F(TasksPaneTest, CaptionTextColourComesFromTheGroupThenTheLook) {
  CDovoVisualManager2003 look;
  ShadePaneColours(look);
  CDovoToolBoxEx toolBox;
  const COLORREF own = RGB(200, 0, 0), ownHot = RGB(0, 0, 200);
  const struct {
    const char* name;
    bool toolBox;
    // The hot colour counts only when the group can collapse: with canCollapse FALSE a hot caption
    // keeps its normal text colour.
    BOOL special, hot, canCollapse;
    COLORREF text, hotText, expected;
  } cases[] = {
      {"own", false, FALSE, FALSE, FALSE, own, ownHot, own},
      {"own hot", false, FALSE, TRUE, TRUE, own, ownHot, ownHot},
      {"hot but fixed", false, FALSE, TRUE, FALSE, own, ownHot, own},
      {"normal", false, FALSE, FALSE, FALSE, CLR_INVALID, CLR_INVALID, look.m_clrTaskHotText},
      {"special", false, TRUE, FALSE, FALSE, CLR_INVALID, CLR_INVALID, look.m_clrTaskPaneGroupBorder},
      {"tool box", true, FALSE, FALSE, FALSE, own, ownHot, dovoGlobalData.m_colorBarText},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoTasksPaneGroup group;
    // The pane pointer alone makes this a tool box caption. That row also gives the group its own
    // colours, to show that they are ignored.
    group.m_pPane = test.toolBox ? &toolBox : nullptr;
    group.m_strName = L"MMMMMMMM";
    group.m_bIsSpecial = test.special;
    group.m_clrText = test.text;
    group.m_clrTextHot = test.hotText;
    group.m_rect = CRect(0, 0, 200, 24);
    ClassicCanvas canvas(200, 24);
    look.OnDrawTasksGroupCaption(canvas.DC(), &group, test.hot, FALSE, test.canCollapse);
    int count = 0;
    for (int y = 0; y < 24; ++y) {
      // Counts exact matches over the whole caption instead of reading fixed points, so the test
      // does not depend on where the letters fall.
      for (int x = 0; x < 200; ++x) count += canvas.At(x, y) == test.expected;
    }
    EXPECT_GT(count, 10);
  }
}

// A tool box caption is a vertical bar one pixel in, over a light line along its bottom, and leaves the DC's clip.
TEST_F(TasksPaneTest, ToolBoxCaptionIsAShadedBarOverALightLine) {
  CDovoVisualManager2003 look;
  ShadePaneColours(look);
  CDovoToolBoxEx toolBox;
  CDovoTasksPaneGroup group;
  group.m_pPane = &toolBox;
  group.m_rect = CRect(0, 0, 60, 20);
  ClassicCanvas canvas(60, 22);
  look.OnDrawTasksGroupCaption(canvas.DC(), &group, FALSE, FALSE, FALSE);
  const COLORREF dark = look.m_clrToolBarGradientDark;
  // The line and the top of the bar share this shade, so the sample at row 1 below is compared
  // with it as well.
  const COLORREF light = CDovoDrawManager::ScaleColorPercent(dark, 120);
  EXPECT_EQ(canvas.At(0, 0), kPaper);
  EXPECT_EQ(canvas.At(59, 10), kPaper);
  EXPECT_EQ(canvas.At(1, 19), light);
  // The line takes row 19, the last of the caption, from column 1 to 58; columns 0 and 59 stay
  // paper because the bar is one pixel in.
  EXPECT_EQ(canvas.At(58, 19), light);
  EXPECT_EQ(canvas.At(0, 19), kPaper);
  // The bar itself starts from 105 % of the dark colour near the bottom and brightens to 120 % at
  // the top.
  EXPECT_EQ(canvas.At(30, 17), CDovoDrawManager::ScaleColorPercent(dark, 105));
  EXPECT_TRUE(NearColour(canvas.At(30, 1), light));
}

}  // namespace
