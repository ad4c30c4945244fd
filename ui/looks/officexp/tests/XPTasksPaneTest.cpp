/*
 * Draws task pane items, group captions, scroll buttons, message bar buttons and property sheet
 * list areas through the fixture's m_xp and checks the colours that reach the canvas. Text and
 * glyphs have no fixed pixels to sample, so CountColour and LowestRowOf search a region for a
 * colour instead, while fills and frames are read at single points. Several tests change the
 * look's colour members or global data before drawing, so the order of assignment and drawing
 * matters in them.
 */
#include <gtest/gtest.h>

#include "ui/bars/CDovoCaptionBar.h"
#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneGroup.h"
#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/docking/CDovoToolBoxEx.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"

namespace {

using XPTasksPaneTest = XPLookTest;

constexpr COLORREF kTaskHot = RGB(0, 150, 0);
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// Matches the colour exactly, so blended pixels at the edges of letters are not counted. The
// area's right and bottom are excluded, as CRect defines them.
int CountColour(ClassicCanvas& canvas, const CRect& area, COLORREF colour) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += canvas.At(x, y) == colour ? 1 : 0;
  }
  return count;
}

// The lowest row of `area` that holds `colour`, -1 for none.
int LowestRowOf(ClassicCanvas& canvas, const CRect& area, COLORREF colour) {
  // Searching upwards from the bottom makes the first match the lowest row.
  for (int y = area.bottom - 1; y >= area.top; --y) {
    for (int x = area.left; x < area.right; ++x) {
      if (canvas.At(x, y) == colour) return y;
    }
  }
  return -1;
}

CDovoTasksPaneGroup MailGroup(CDovoTasksPane* pane) {
  CDovoTasksPaneGroup group;
  // The group stores a bare pointer, so the caller has to keep the pane alive for as long as the
  // group is used.
  group.m_pPane = pane;
  group.m_strName = L"Mail";
  group.m_rect = CRect(0, 0, 100, 20);
  return group;
}

TEST_F(XPTasksPaneTest, AHotTaskIsUnderlinedInTheHotColourWithNoBackground) {
  m_xp->m_clrTaskHotText = kTaskHot;
  CDovoTasksPane pane;
  CDovoTasksPaneGroup group;
  group.m_pPane = &pane;
  CDovoTasksPaneTask task;
  task.m_pGroup = &group;
  task.m_strName = L"acorn";
  task.m_uiCommandID = 100;
  task.m_rect = CRect(0, 0, 100, 24);
  ClassicCanvas idle(100, 24);
  // The same task is drawn once idle and once hot on separate canvases, which lets the two results
  // be compared for colour and for underline.
  m_xp->OnDrawTask(idle.DC(), &task, nullptr, FALSE, FALSE);
  ClassicCanvas hot(100, 24);
  m_xp->OnDrawTask(hot.DC(), &task, nullptr, TRUE, FALSE);

  EXPECT_GT(CountColour(idle, task.m_rect, kWindowText), 0);
  // The idle colour must be gone completely, which shows that the hot text replaces the normal
  // text rather than being added to it.
  EXPECT_EQ(CountColour(hot, task.m_rect, kWindowText), 0);
  EXPECT_GT(CountColour(hot, task.m_rect, kTaskHot), 0);
  // No background: the paper shows around the text.
  for (const CPoint corner : {CPoint(0, 0), CPoint(99, 0), CPoint(0, 23), CPoint(99, 23)}) {
    EXPECT_EQ(hot.At(corner.x, corner.y), kPaper);
  }
  // The underline hangs below the letters: "acorn" has no descenders.
  EXPECT_GT(LowestRowOf(hot, task.m_rect, kTaskHot), LowestRowOf(idle, task.m_rect, kWindowText));

  // A task's own hot colour wins; a disabled task is never hot.
  task.m_clrTextHot = RGB(0, 0, 99);
  ClassicCanvas ownHot(100, 24);
  m_xp->OnDrawTask(ownHot.DC(), &task, nullptr, TRUE, FALSE);
  EXPECT_GT(CountColour(ownHot, task.m_rect, RGB(0, 0, 99)), 0);
  task.m_bEnabled = FALSE;
  ClassicCanvas disabled(100, 24);
  // Still passes TRUE for hot, and the task's own hot colour is still set from above, yet the text
  // has to come out in kGrayText.
  m_xp->OnDrawTask(disabled.DC(), &task, nullptr, TRUE, FALSE);
  EXPECT_GT(CountColour(disabled, task.m_rect, kGrayText), 0);
}

TEST_F(XPTasksPaneTest, GroupAreasHaveNoBorder) {
  for (const BOOL special : {FALSE, TRUE}) {
    for (const BOOL noTitle : {FALSE, TRUE}) {
      ClassicCanvas canvas(40, 30);
      m_xp->OnDrawTasksGroupAreaBorder(canvas.DC(), CRect(2, 2, 38, 28), special, noTitle);
      EXPECT_TRUE(canvas.IsBlank()) << "special " << special << ", no title " << noTitle;
    }
  }
}

TEST_F(XPTasksPaneTest, AToolBoxCaptionIsADarkBarWithWhiteTextAndABoxButNoArrow) {
  CDovoToolBoxEx toolBox;
  CDovoTasksPaneGroup group = MailGroup(&toolBox);
  ClassicCanvas canvas(100, 20);
  // Hot and collapsible are both TRUE, the combination that gives an ordinary group its arrow box,
  // so the missing arrow below comes from the pane being a tool box.
  m_xp->OnDrawTasksGroupCaption(canvas.DC(), &group, TRUE, FALSE, TRUE);
  // The bar starts at x = 1 and stops above row 19, leaving a strip of paper on the left and at
  // the bottom.
  EXPECT_EQ(canvas.At(0, 5), kPaper);
  EXPECT_EQ(canvas.At(1, 0), kBarShadow);
  EXPECT_EQ(canvas.At(50, 19), kPaper);
  // The box is 9 by 9 pixels, from (7, 5) to (15, 13), with a one-pixel outline in the text colour
  // around a bar face interior.
  const CRect box(7, 5, 16, 14);
  EXPECT_EQ(canvas.At(box.left, box.top), kBarText);
  EXPECT_EQ(canvas.At(box.left + 1, box.top + 1), kBarFace);
  EXPECT_GT(CountColour(canvas, CRect(box.right, 0, 100, 19), kWindow), 0);
  // The region is 19 columns by 19 rows, so the count asks for each of its 361 pixels to be bar
  // colour. One pixel of an arrow would fail it.
  EXPECT_EQ(CountColour(canvas, CRect(80, 0, 99, 19), kBarShadow), 19 * 19);

  // In high contrast the bar takes the window colour, and so does not hide the text.
  dovoGlobalData.m_highContrastBlack = TRUE;
  ClassicCanvas contrast(100, 20);
  m_xp->OnDrawTasksGroupCaption(contrast.DC(), &group, TRUE, FALSE, TRUE);
  // dovoGlobalData is not local to this test, so the flag is put back as soon as the drawing is
  // done; left on, it could change what later tests draw.
  dovoGlobalData.m_highContrastBlack = FALSE;
  EXPECT_EQ(contrast.At(1, 0), kWindow);
  EXPECT_GT(CountColour(contrast, CRect(box.right, 0, 100, 19), kWindowText), 0);
}

TEST_F(XPTasksPaneTest, AGroupCaptionIsUnfilledAndItsHotArrowSitsInAHighlightedBox) {
  CDovoTasksPane pane;
  CDovoTasksPaneGroup group = MailGroup(&pane);
  struct Case {
    const char* name;
    BOOL hot, canCollapse;
    COLORREF text;
  };
  // Hot has an effect only on a group that can collapse: the third row is hot but keeps the
  // ordinary window text colour.
  const Case cases[] = {{"idle", FALSE, TRUE, kWindowText},
                        {"hot", TRUE, TRUE, RGB(0, 0, 88)},
                        {"hot, not collapsible", TRUE, FALSE, kWindowText}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group.m_clrTextHot = RGB(0, 0, 88);
    ClassicCanvas canvas(100, 20);
    m_xp->OnDrawTasksGroupCaption(canvas.DC(), &group, c.hot, FALSE, c.canCollapse);
    EXPECT_EQ(canvas.At(1, 1), kPaper);
    // Counted over the left 60 columns, so pixels of the glyph at the right end cannot stand in
    // for the caption text.
    EXPECT_GT(CountColour(canvas, CRect(0, 0, 60, 20), c.text), 0);
    // The glyph square at the right end: 9 pixels, centred on the caption's last half.
    const int highlighted = CountColour(canvas, CRect(80, 0, 100, 20), kHighlight);
    // Comparing two truth values checks both directions: the box must appear when the group is hot
    // and collapsible, and must be absent otherwise.
    EXPECT_EQ(highlighted > 0, c.hot && c.canCollapse);
    EXPECT_EQ(CountColour(canvas, CRect(80, 0, 100, 20), kSelection) > 0, c.hot && c.canCollapse);
  }
}

TEST_F(XPTasksPaneTest, SeparatorsAndGroupInteriorsAreOneBarShadowLine) {
  CDovoTasksPaneTask separator;
  separator.m_bIsSeparator = TRUE;
  separator.m_rect = CRect(0, 0, 40, 10);
  ClassicCanvas canvas(40, 30);
  m_xp->OnDrawTask(canvas.DC(), &separator, nullptr, FALSE, FALSE);
  m_xp->OnFillTasksGroupInterior(canvas.DC(), CRect(0, 20, 40, 30), FALSE);
  // The separator's line runs through the middle of its 10 pixel height, at y = 5, and the group
  // interior's along its first row, y = 20. Each is 40 pixels wide, so the total of 80 rules out
  // shadow pixels anywhere else.
  EXPECT_EQ(CountColour(canvas, CRect(0, 5, 40, 6), kBarShadow), 40);
  EXPECT_EQ(CountColour(canvas, CRect(0, 20, 40, 21), kBarShadow), 40);
  EXPECT_EQ(CountColour(canvas, CRect(0, 0, 40, 30), kBarShadow), 80);
}

TEST_F(XPTasksPaneTest, ScrollButtonsAreOnTheWindowColourAndHighlightedWhenHot) {
  for (const BOOL hot : {FALSE, TRUE}) {
    ClassicCanvas canvas(30, 30);
    m_xp->OnDrawScrollButtons(canvas.DC(), CRect(0, 10, 30, 30), 4, 0, hot);
    // The background reaches above the rectangle, which starts at y = 10: row 7 is filled and row
    // 5 is not. Being hot does not alter this margin.
    EXPECT_EQ(canvas.At(15, 7), kWindow) << hot;
    EXPECT_EQ(canvas.At(15, 5), kPaper) << hot;
    EXPECT_EQ(canvas.At(1, 12), hot ? kHighlight : kWindow);
    EXPECT_EQ(canvas.At(0, 20), hot ? kHighlightBorder : kWindow);
  }
}

TEST_F(XPTasksPaneTest, MessageBarButtonsSitOnTheMenuColourWithADarkFrame) {
  CDovoCaptionBar bar;
  // Without this flag the bar is not in the mode whose button colours are listed below.
  bar.m_bIsMessageBarMode = TRUE;
  struct Case {
    const char* name;
    BOOL pressed, highlighted, disabled, sysButton;
    COLORREF text, fill, frame;
  };
  // A system button that is idle gets neither fill nor frame, unlike an ordinary idle one. A
  // disabled button loses its fill but keeps the dark frame, and the call answers kNone for its
  // text.
  const Case cases[] = {
      {"idle", FALSE, FALSE, FALSE, FALSE, kBarText, kMenuLight, kBarDarkShadow},
      {"hot on a dark highlight", FALSE, TRUE, FALSE, FALSE, RGB(255, 255, 255), kHighlight, kHighlightBorder},
      {"disabled", FALSE, FALSE, TRUE, FALSE, kNone, kPaper, kBarDarkShadow},
      {"idle close button", FALSE, FALSE, FALSE, TRUE, kBarText, kPaper, kPaper},
      {"pressed close button", TRUE, TRUE, FALSE, TRUE, RGB(255, 255, 255), kHighlight, RGB(0, 0, 55)},
  };
  // Set for the whole table, yet just the pressed row shows it; the hot row keeps
  // kHighlightBorder.
  m_xp->m_clrHighlightBorderAlt = RGB(0, 0, 55);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas(20, 20);
    const CRect rect(0, 0, 20, 20);
    // The fill comes before the border, as the frame lies on the outermost pixels of the same
    // rectangle.
    EXPECT_EQ(
        m_xp->OnFillCaptionBarButton(canvas.DC(), &bar, rect, c.pressed, c.highlighted, c.disabled, FALSE, c.sysButton),
        c.text);
    m_xp->OnDrawCaptionBarButtonBorder(canvas.DC(), &bar, rect, c.pressed, c.highlighted, c.disabled, FALSE,
                                       c.sysButton);
    EXPECT_EQ(canvas.At(10, 10), c.fill);
    EXPECT_EQ(canvas.At(0, 10), c.frame);
  }
  // A light highlight takes black text.
  SetHighlight(RGB(200, 220, 101));
  ClassicCanvas canvas(20, 20);
  EXPECT_EQ(m_xp->OnFillCaptionBarButton(canvas.DC(), &bar, CRect(0, 0, 20, 20), FALSE, TRUE, FALSE, FALSE, FALSE),
            RGB(0, 0, 0));
}

TEST_F(XPTasksPaneTest, InfoAreaIsFramedInBarShadowOrItsOwnColourDarkened) {
  CDovoCaptionBar bar;
  ClassicCanvas plain(20, 20);
  m_xp->OnDrawCaptionBarInfoArea(plain.DC(), &bar, CRect(0, 0, 20, 20));
  // Read from the system at run time, because the tooltip background depends on the user's colour
  // settings.
  EXPECT_EQ(plain.At(10, 10), ::GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(plain.At(0, 10), kBarShadow);
  EXPECT_EQ(plain.At(19, 10), kBarShadow);
  EXPECT_EQ(plain.At(1, 10), ::GetSysColor(COLOR_INFOBK));

  // A colour set on the bar takes the place of the system colour, and the frame is then derived
  // from it instead of using kBarShadow.
  bar.m_clrBarBackground = RGB(100, 150, 200);
  ClassicCanvas coloured(20, 20);
  m_xp->OnDrawCaptionBarInfoArea(coloured.DC(), &bar, CRect(0, 0, 20, 20));
  EXPECT_EQ(coloured.At(10, 10), RGB(100, 150, 200));
  EXPECT_EQ(coloured.At(0, 10), CDovoDrawManager::ScaleColorPercent(RGB(100, 150, 200), 80));
}

TEST_F(XPTasksPaneTest, APropertySheetListLineTakesTheSeparatorColourWhileTheAlternativeIsUnset) {
  // Hides the shared constant of the same name inside this test.
  constexpr COLORREF kSeparator = RGB(0, 77, 0);
  struct Case {
    const char* name;
    COLORREF alternative;
    COLORREF topRow;
  };
  const Case cases[] = {{"unset", kNone, kSeparator}, {"set by a derived look", RGB(0, 0, 66), RGB(0, 0, 66)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_xp->m_clrSeparator = kSeparator;
    m_xp->m_clrSeparatorAlt = c.alternative;
    // CreateSolidBrush needs a CBrush with no handle attached, so the old brush has to be deleted
    // first.
    m_xp->m_brBarShadow.DeleteObject();
    m_xp->m_brBarShadow.CreateSolidBrush(kBarShadow);
    // Starts as a colour that neither row expects, so a call that leaves it untouched fails.
    COLORREF line = RGB(1, 1, 1);
    // The addresses are compared to show that the look hands out its own brush and not a copy. The
    // colour of the top line comes back separately through the pointer.
    EXPECT_EQ(&m_xp->GetPropertySheetListBrush(nullptr, &line), &m_xp->m_brBarShadow);
    EXPECT_EQ(line, c.topRow);
    ClassicCanvas canvas(20, 20);
    m_xp->OnDrawPropertySheetListArea(canvas.DC(), nullptr, CRect(0, 0, 20, 20));
    // The line covers the first row of the area, and the brush fills the rest below it.
    EXPECT_EQ(canvas.At(10, 0), c.topRow);
    EXPECT_EQ(canvas.At(10, 10), kBarShadow);
  }
}

}  // namespace
