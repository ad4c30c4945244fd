/*
 * Draws task pane captions and tasks with the 2007 look on a small canvas and probes single
 * pixels, whole rows or pixel counts. Most tests first overwrite the look's colour fields with
 * easily told colours, so that a pixel shows which field was used. Groups and tasks are filled in
 * by hand and need no window. Drawn supplies the canvas for the look's own drawing and checks that
 * the DC comes back unchanged, while NearerTo judges gradients, whose end pixels need not equal
 * the given colours.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

constexpr SIZE kCanvas = {120, 40};
// Leaves ten black pixels on each side, so that anything drawn beyond the caption shows up.
const CRect kCaption(10, 10, 110, 30);
constexpr COLORREF kDark = RGB(0, 0, 200);
constexpr COLORREF kLight = RGB(200, 200, 0);
constexpr COLORREF kBorder = RGB(0, 120, 0);

class TasksPaneLookTest : public RealStyleFixture {
 protected:
  // Draws with the DC checked, on a black canvas.
  static wintest::MemoryCanvas Drawn(const std::function<void(CDC&)>& draw) {
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    const DcSnapshot before(dc);
    draw(dc);
    EXPECT_TRUE(DcSnapshot(dc) == before) << "the DC was left changed";
    return canvas;
  }

  // The group holds a plain pointer to the pane, so a caller that passes one must keep it alive as
  // long as the group.
  static CDovoTasksPaneGroup Group(CDovoTasksPane* pane, LPCWSTR name) {
    CDovoTasksPaneGroup group;
    group.m_pPane = pane;
    group.m_strName = name;
    group.m_rect = kCaption;
    return group;
  }

  // Sum of the differences of the three channels: kDark and kLight lie 200 + 200 + 200 = 600
  // apart.
  static int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
  }
  // Strict, so a pixel halfway between both colours is near to neither and fails the check either
  // way round.
  static bool NearerTo(COLORREF pixel, COLORREF target, COLORREF other) {
    return Distance(pixel, target) < Distance(pixel, other);
  }
};

TEST_F(TasksPaneLookTest, CaptionsShadeDownBelowType20AndAcrossDarkEndedFromIt) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_clrTaskPaneGroupCaptionDark = kDark;
  look->m_clrTaskPaneGroupCaptionLight = kLight;
  look->m_clrTaskPaneGroupBorder = kBorder;
  // Leaves out the one pixel border, which would upset the count of uneven pixels.
  const CRect inside(kCaption.left + 1, kCaption.top + 1, kCaption.right - 1, kCaption.bottom - 1);
  for (int type : {10, 20}) {
    look->m_nType = type;
    // An empty name keeps text and the collapse glyph out of the gradient.
    CDovoTasksPaneGroup group = Group(nullptr, L"");
    const wintest::MemoryCanvas canvas =
        Drawn([&](CDC& dc) { look->OnDrawTasksGroupCaption(&dc, &group, FALSE, FALSE, TRUE); });
    // Each counter adds up the pixels that differ from the first pixel of their row or of their
    // column. Zero uneven rows means that every row has a single colour, so the shade can only
    // change downwards; zero uneven columns means the reverse.
    int unevenRows = 0, unevenColumns = 0;
    for (int y = inside.top; y < inside.bottom; ++y) {
      for (int x = inside.left; x < inside.right; ++x) {
        unevenRows += canvas.pixel(x, y) != canvas.pixel(inside.left, y) ? 1 : 0;
        unevenColumns += canvas.pixel(x, y) != canvas.pixel(x, inside.top) ? 1 : 0;
      }
    }
    // Gives (60, 20), the centre of the caption.
    const int middleX = (inside.left + inside.right) / 2, middleY = (inside.top + inside.bottom) / 2;
    if (type == 10) {
      EXPECT_EQ(unevenRows, 0) << "a vertical gradient";
      EXPECT_GT(unevenColumns, 0);
      EXPECT_TRUE(NearerTo(canvas.pixel(middleX, inside.top), kDark, kLight));
      EXPECT_TRUE(NearerTo(canvas.pixel(middleX, inside.bottom - 1), kLight, kDark));
    } else {
      EXPECT_EQ(unevenColumns, 0) << "a horizontal gradient";
      EXPECT_GT(unevenRows, 0);
      // Across, the shade runs dark, light, dark: both ends are near the dark colour and only the
      // middle is near the light one.
      EXPECT_TRUE(NearerTo(canvas.pixel(inside.left, middleY), kDark, kLight));
      EXPECT_TRUE(NearerTo(canvas.pixel(inside.right - 1, middleY), kDark, kLight));
      EXPECT_TRUE(NearerTo(canvas.pixel(middleX, middleY), kLight, kDark));
    }
    // Framed one pixel taller, closing the border of the group below.
    EXPECT_EQ(canvas.pixel(kCaption.left, middleY), kBorder) << type;
    EXPECT_EQ(canvas.pixel(middleX, kCaption.top), kBorder) << type;
    // A rectangle's bottom is exclusive, so row 30 is already outside the caption. The border is
    // expected there, and row 31 must still be black.
    EXPECT_EQ(canvas.pixel(middleX, kCaption.bottom), kBorder) << type;
    EXPECT_EQ(canvas.pixel(middleX, kCaption.bottom + 1), RGB(0, 0, 0)) << type;
  }
}

TEST_F(TasksPaneLookTest, CaptionColoursFollowTheGroupKindAndTheMouse) {
  using L = CDovoVisualManager2007;
  // Pointers to members let the table name the colour fields, which the loops below then write
  // through the look.
  struct Case {
    BOOL special, hot;
    COLORREF L::*dark;
    COLORREF L::*light;
  };
  const Case cases[] = {
      {FALSE, FALSE, &L::m_clrTaskPaneGroupCaptionDark, &L::m_clrTaskPaneGroupCaptionLight},
      {TRUE, FALSE, &L::m_clrTaskPaneGroupCaptionSpecialDark, &L::m_clrTaskPaneGroupCaptionSpecialLight},
      {FALSE, TRUE, &L::m_clrTaskGroupCaptionDarkHighlighted, &L::m_clrTaskGroupCaptionLightHighlighted},
      {TRUE, TRUE, &L::m_clrTaskSpecialCaptionDarkHighlighted, &L::m_clrTaskSpecialCaptionLightHighlighted},
  };
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kSilver);
  ASSERT_NE(look, nullptr);
  for (int i = 0; i < 4; ++i) {
    // Each pair one solid colour of its own, so that a pixel names the pair.
    look->*cases[i].dark = look->*cases[i].light = RGB(40 * (i + 1), 7, 7);
  }
  // A second loop, because all four pairs must have their colours before the first caption is
  // drawn. The reds are 40, 80, 120 and 160, so a wrongly chosen pair gives a different red.
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    CDovoTasksPaneGroup group = Group(nullptr, L"");
    group.m_bIsSpecial = c.special;
    const wintest::MemoryCanvas canvas =
        Drawn([&](CDC& dc) { look->OnDrawTasksGroupCaption(&dc, &group, c.hot, FALSE, TRUE); });
    // With no name there is no text, so this pixel shows the bare background.
    EXPECT_EQ(canvas.pixel(20, 20), RGB(40 * (i + 1), 7, 7)) << c.special << c.hot;
  }
}

TEST_F(TasksPaneLookTest, CaptionTextTakesTheGroupsColourOrTheStylesForItsKind) {
  using L = CDovoVisualManager2007;
  // All 32 bits are set, while RGB leaves the top byte zero, so this can't collide with a real
  // colour. It marks a group without a text colour of its own.
  constexpr COLORREF kNone = static_cast<COLORREF>(-1);
  constexpr COLORREF kOwn = RGB(250, 0, 250), kOwnHot = RGB(0, 250, 250);
  struct Case {
    BOOL special, hot, canCollapse;
    COLORREF own, ownHot;
    COLORREF L::*style;
  };
  // The fifth case is hot but can't collapse, and so keeps the normal text colour. The last two
  // give the group its own colours, which win over the style's; their null style field makes the
  // loop pick the expected colour from the group.
  const Case cases[] = {
      {FALSE, FALSE, TRUE, kNone, kNone, &L::m_clrTaskGroupCaptionText},
      {TRUE, FALSE, TRUE, kNone, kNone, &L::m_clrTaskSpecialCaptionText},
      {FALSE, TRUE, TRUE, kNone, kNone, &L::m_clrTaskGroupCaptionTextHighlighted},
      {TRUE, TRUE, TRUE, kNone, kNone, &L::m_clrTaskSpecialCaptionTextHighlighted},
      {FALSE, TRUE, FALSE, kNone, kNone, &L::m_clrTaskGroupCaptionText},
      {FALSE, FALSE, TRUE, kOwn, kOwnHot, nullptr},
      {FALSE, TRUE, TRUE, kOwn, kOwnHot, nullptr},
  };
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // A plain dark back and text colours of their own, so that ink is easy to count.
  look->m_clrTaskPaneGroupCaptionDark = look->m_clrTaskPaneGroupCaptionLight = RGB(0, 0, 1);
  look->m_clrTaskPaneGroupCaptionSpecialDark = look->m_clrTaskPaneGroupCaptionSpecialLight = RGB(0, 0, 1);
  look->m_clrTaskGroupCaptionDarkHighlighted = look->m_clrTaskGroupCaptionLightHighlighted = RGB(0, 0, 1);
  look->m_clrTaskSpecialCaptionDarkHighlighted = look->m_clrTaskSpecialCaptionLightHighlighted = RGB(0, 0, 1);
  look->m_clrTaskGroupCaptionText = RGB(255, 0, 0);
  look->m_clrTaskSpecialCaptionText = RGB(0, 255, 0);
  look->m_clrTaskGroupCaptionTextHighlighted = RGB(255, 255, 0);
  look->m_clrTaskSpecialCaptionTextHighlighted = RGB(255, 255, 255);
  for (const Case& c : cases) {
    CDovoTasksPaneGroup group = Group(nullptr, L"WWWW");
    group.m_bIsSpecial = c.special;
    group.m_clrText = c.own;
    group.m_clrTextHot = c.ownHot;
    // A group's own hot colour is expected only when the caption is hot and can collapse, the same
    // condition as for the style's colours.
    const COLORREF ink = c.style != nullptr ? look->*c.style : (c.hot && c.canCollapse ? kOwnHot : kOwn);
    const wintest::MemoryCanvas canvas =
        Drawn([&](CDC& dc) { look->OnDrawTasksGroupCaption(&dc, &group, c.hot, FALSE, c.canCollapse); });
    // Only the presence of the ink is checked, since the number of text pixels depends on the
    // font.
    EXPECT_GT(canvas.countPixels(ink, kCaption), 0) << c.special << c.hot << c.canCollapse << c.own;
  }
}

TEST_F(TasksPaneLookTest, CollapseGlyphShowsOnlyForANamedCaption) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const CSize glyph = CDovoGlyphImages::Size();
  // Half of the 20 pixel caption height, 10, puts the glyph's centre at (100, 20), as far from the
  // right edge as from the bottom. Half the glyph is rounded up, so one 9 pixels wide would start
  // at 100 - 5 = 95.
  const int half = (kCaption.Height() + 1) / 2;
  const CRect box(CPoint(kCaption.right - half - (glyph.cx + 1) / 2, kCaption.bottom - half - (glyph.cy + 1) / 2),
                  glyph);
  for (LPCWSTR name : {L"Mail", L""}) {
    CDovoTasksPaneGroup group = Group(nullptr, name);
    const wintest::MemoryCanvas canvas =
        Drawn([&](CDC& dc) { look->OnDrawTasksGroupCaption(&dc, &group, TRUE, FALSE, TRUE); });
    // The raised frame of a hot glyph: the window colour on its top-left corner.
    EXPECT_EQ(canvas.pixel(box.left, box.top) == dovoGlobalData.m_colorWindow, name[0] != L'\0') << name;
    // Both sides are truth values, so one check demands the colour for the named caption and its
    // absence for the unnamed one.
    EXPECT_EQ(canvas.pixel(box.right - 1, box.bottom - 1) == dovoGlobalData.m_colorBarShadow, name[0] != L'\0');
  }
}

// The pane alone selects this drawing: the group is built as in the other tests, but points to a
// toolbox.
TEST_F(TasksPaneLookTest, ToolBoxCaptionsAreDarkBarsWithABoxAndNoGlyph) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr) << style.name;
    look->m_clrTaskPaneGroupBorder = kBorder;
    // The bar shades from 120 percent of the dark toolbar colour at the top to 105 percent at the
    // bottom. The two results must differ, or no pixel could be nearer to one than to the other.
    const COLORREF top = CDovoDrawManager::ScaleColorPercent(look->m_clrToolBarGradientDark, 120);
    const COLORREF bottom = CDovoDrawManager::ScaleColorPercent(look->m_clrToolBarGradientDark, 105);
    ASSERT_NE(top, bottom) << style.name;
    // Declared before the group, so that it is destroyed after it.
    CDovoToolBoxEx toolBox;
    CDovoTasksPaneGroup group = Group(&toolBox, L"Mail");
    const wintest::MemoryCanvas canvas =
        Drawn([&](CDC& dc) { look->OnDrawTasksGroupCaption(&dc, &group, TRUE, FALSE, TRUE); });
    // Column 108, right of both box and text, shows only the bar. It serves below as the reference
    // for the other columns.
    const int right = kCaption.right - 2;
    EXPECT_TRUE(NearerTo(canvas.pixel(right, kCaption.top + 1), top, bottom)) << style.name;
    // Row 27 is the last row of the bar, row 28 the gap and row 29 the bottom line.
    EXPECT_TRUE(NearerTo(canvas.pixel(right, kCaption.bottom - 3), bottom, top)) << style.name;
    // A dark bar, a gap, then the light bottom line; no frame around them.
    EXPECT_EQ(canvas.pixel(right, kCaption.bottom - 2), RGB(0, 0, 0)) << style.name;
    EXPECT_EQ(canvas.pixel(right, kCaption.bottom - 1), top) << style.name << ": the bottom line";
    EXPECT_EQ(canvas.countPixels(kBorder, CRect(0, 0, kCanvas.cx, kCanvas.cy)), 0) << style.name;
    EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), CRect(kCaption.left, kCaption.top, kCaption.left + 1, kCaption.bottom)),
              kCaption.Height())
        << style.name << ": the outer column stays the pane's";
    // The box, 6 pixels into the caption, centred on it and in the bar text colour; the right end only the bar.
    EXPECT_EQ(canvas.pixel(kCaption.left + 6, 20), dovoGlobalData.m_colorBarText) << style.name;
    // Column 24 and row 16 are the far right and the top of a box that starts at column 16 and is
    // centred on row 20, which makes it 9 pixels wide and high.
    EXPECT_EQ(canvas.pixel(kCaption.left + 14, 16), dovoGlobalData.m_colorBarText) << style.name;
    EXPECT_EQ(canvas.pixel(kCaption.left + 9, 20), dovoGlobalData.m_colorBarText) << style.name << ": the minus";
    int foreign = 0;
    // Columns 90 to 107 cover the place where other captions have their glyph, centred on column
    // 100. Each pixel must equal the reference column's pixel in the same row, so the vertical
    // shade doesn't count as a difference.
    for (int x = kCaption.right - 20; x < right; ++x) {
      for (int y = kCaption.top + 1; y < kCaption.bottom - 1; ++y) {
        foreign += canvas.pixel(x, y) != canvas.pixel(right, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(foreign, 0) << style.name << ": no glyph";
    // Searching from column 30 leaves out the box, which has the same colour as the text.
    EXPECT_GT(canvas.countPixels(dovoGlobalData.m_colorBarText, CRect(kCaption.left + 20, kCaption.top, 80, 30)), 0)
        << style.name << ": text after the box";
  }
}

TEST_F(TasksPaneLookTest, SeparatorTaskIsAGradientLineDarkestInTheMiddle) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlack);
  ASSERT_NE(look, nullptr);
  look->m_clrTaskPaneGroupAreaLight = kLight;
  look->m_clrTaskPaneGroupBorder = kBorder;
  CDovoTasksPaneTask task;
  task.m_bIsSeparator = TRUE;
  // Seven rows high, so the line is expected in the middle row, 10 + 7 / 2 = 13.
  task.m_rect = CRect(10, 10, 110, 17);
  const wintest::MemoryCanvas canvas = Drawn([&](CDC& dc) { look->OnDrawTask(&dc, &task, nullptr, TRUE, FALSE); });
  EXPECT_TRUE(NearerTo(canvas.pixel(10, 13), kLight, kBorder));
  EXPECT_TRUE(NearerTo(canvas.pixel(109, 13), kLight, kBorder));
  EXPECT_TRUE(NearerTo(canvas.pixel(60, 13), kBorder, kLight));
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), CRect(10, 13, 110, 14)), 0);
  // Row 13 has no black pixel left, so its 100 pixels are painted. With 120 * 40 - 100 = 4700
  // black pixels on the whole canvas, nothing else can have been drawn.
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), CRect(0, 0, kCanvas.cx, kCanvas.cy)), kCanvas.cx * kCanvas.cy - 100);
}

TEST_F(TasksPaneLookTest, OtherTasksAreDrawnAsTheBaseLookDrawsThem) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kAqua);
  ASSERT_NE(look, nullptr);
  CDovoTasksPaneTask task;
  task.m_uiCommandID = 100;
  task.m_strName = L"Send and receive";
  // One colour for both fields, so that the ink count below doesn't depend on which of them the
  // drawing uses.
  task.m_clrText = task.m_clrTextHot = RGB(255, 0, 0);
  task.m_rect = CRect(10, 10, 110, 30);
  const wintest::MemoryCanvas drawn = Drawn([&](CDC& dc) { look->OnDrawTask(&dc, &task, nullptr, TRUE, FALSE); });
  wintest::MemoryCanvas base(kCanvas);
  look->CDovoVisualManager2003::OnDrawTask(CDC::FromHandle(base.dc()), &task, nullptr, TRUE, FALSE);
  EXPECT_TRUE(SamePixels(drawn, base));
  // Two empty canvases would also be equal, so this makes sure that the text was drawn at all.
  EXPECT_GT(drawn.countPixels(RGB(255, 0, 0), CRect(10, 10, 110, 30)), 0);
}

}  // namespace
