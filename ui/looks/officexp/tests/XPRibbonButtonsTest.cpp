/*
 * Puts ribbon buttons into chosen states by setting their members directly, draws them through the
 * fixture's m_xp and checks sampled pixels for fill, frame and divider colours. Most tests go
 * through Draw, which fills first and frames second, while some call a single look method to watch
 * one step alone. Cases sit in tables whose rows pair state flags with expected colours, and a
 * fresh button and canvas per row keep one row's drawing out of the next. Edits, collapsed panel
 * buttons, recent files, menu check frames and colour palette boxes are covered as well as plain
 * and split buttons.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"
#include "ui/ribbon/CDovoRecentFileButton.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonColorButton.h"
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

// RGB leaves the top byte zero, so this value, with its bits all set, cannot collide with a real
// colour.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
constexpr COLORREF kBorderAlt = RGB(0, 140, 0);
// Starting at (4, 4) leaves a margin of paper in which stray drawing shows. The last pixel inside
// is (33, 23), as the right and bottom edges are excluded.
const CRect kButton(4, 4, 34, 24);

class XPRibbonButtonsTest : public XPLookTest {
 protected:
  // Fills and frames the button as a ribbon does.
  COLORREF Draw(ClassicCanvas& canvas, CDovoRibbonButton& button) {
    // The fill has to come first: the frame lies inside the same rectangle, and a later fill could
    // paint over it.
    const COLORREF text = m_xp->OnFillRibbonButton(canvas.DC(), &button);
    m_xp->OnDrawRibbonButtonBorder(canvas.DC(), &button);
    return text;
  }

  // Command part on the left, menu part on the right.
  static void Split(CDovoRibbonButton& button) {
    button.SetRect(kButton);
    // Both parts meet at x = 24, which is outside the command part and the first column of the
    // menu part. That column is where the tests look for the divider.
    button.m_rectCommand = CRect(4, 4, 24, 24);
    button.m_rectMenu = CRect(24, 4, 34, 24);
  }
};

TEST_F(XPRibbonButtonsTest, PlainButtonFillFollowsItsState) {
  // A checked button that is also hot takes the pressed fill, kHighlightDn. Menu mode weakens both
  // states: pressed falls back to the plain highlight, and checked alone draws nothing. Disabled
  // cancels the hot look altogether.
  const struct {
    const char* name;
    BOOL hot, pressed, checked, menu, disabled;
    COLORREF fill;
    COLORREF frame;
  } cases[] = {
      {"idle", FALSE, FALSE, FALSE, FALSE, FALSE, kPaper, kPaper},
      {"hot", TRUE, FALSE, FALSE, FALSE, FALSE, kHighlight, kHighlightBorder},
      {"pressed", TRUE, TRUE, FALSE, FALSE, FALSE, kHighlightDn, kHighlightBorder},
      {"pressed in a menu", TRUE, TRUE, FALSE, TRUE, FALSE, kHighlight, kHighlightBorder},
      {"checked", FALSE, FALSE, TRUE, FALSE, FALSE, kHighlightChecked, kHighlightBorder},
      {"checked and hot", TRUE, FALSE, TRUE, FALSE, FALSE, kHighlightDn, kHighlightBorder},
      {"checked in a menu", FALSE, FALSE, TRUE, TRUE, FALSE, kPaper, kPaper},
      {"hot but disabled", TRUE, FALSE, FALSE, FALSE, TRUE, kPaper, kPaper},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonButton button;
    button.SetRect(kButton);
    button.m_bIsHighlighted = c.hot;
    button.m_bIsPressed = c.pressed;
    button.m_bIsChecked = c.checked;
    button.m_bIsMenuMode = c.menu;
    button.m_bIsDisabled = c.disabled;
    ClassicCanvas canvas;
    EXPECT_EQ(Draw(canvas, button), kNoColor);
    EXPECT_EQ(canvas.At(15, 14), c.fill);
    EXPECT_EQ(canvas.At(4, 14), c.frame);
    EXPECT_EQ(canvas.At(33, 23), c.frame);
    // One pixel left of the button, so neither the fill nor the frame may spill over its edge.
    EXPECT_EQ(canvas.At(3, 14), kPaper);
  }
}

// In the look itself the alternative frame colour is unset, so a pressed button keeps the plain frame.
TEST_F(XPRibbonButtonsTest, PressedFrameTakesTheAlternativeColourOnlyWhenSet) {
  for (const COLORREF alt : {kNoColor, kBorderAlt}) {
    m_xp->m_clrHighlightBorderAlt = alt;
    for (const BOOL menu : {FALSE, TRUE}) {
      CDovoRibbonButton button;
      button.SetRect(kButton);
      button.m_bIsHighlighted = TRUE;
      button.m_bIsPressed = TRUE;
      button.m_bIsMenuMode = menu;
      ClassicCanvas canvas;
      Draw(canvas, button);
      // Of the four combinations just one gives kBorderAlt: the alternative set and menu mode off.
      // In a menu the plain frame stays even when the alternative is set.
      EXPECT_EQ(canvas.At(4, 14), alt != kNoColor && !menu ? kBorderAlt : kHighlightBorder) << alt << menu;
    }
  }
}

TEST_F(XPRibbonButtonsTest, CompactButtonIsDrawnOnePixelInside) {
  CDovoRibbonButton button;
  button.SetRect(kButton);
  button.m_bIsHighlighted = TRUE;
  button.m_bCompactMode = TRUE;
  ClassicCanvas canvas;
  Draw(canvas, button);
  // Compact mode shrinks (4, 4, 34, 24) to (5, 5, 33, 23), so the old edge shows paper and the
  // frame's last corner moves from (33, 23) to (32, 22).
  EXPECT_EQ(canvas.At(4, 14), kPaper);
  EXPECT_EQ(canvas.At(5, 14), kHighlightBorder);
  EXPECT_EQ(canvas.At(32, 22), kHighlightBorder);
  EXPECT_EQ(canvas.At(15, 14), kHighlight);
}

// The part under the mouse gets the full fill, the other a lightened one, with a divider between them.
TEST_F(XPRibbonButtonsTest, HotSplitButtonFillsEachPartOnItsOwn) {
  const struct {
    const char* name;
    BOOL overCommand;
    BOOL pressed;
    BOOL menuOnBottom;
  } cases[] = {
      {"command hot", TRUE, FALSE, FALSE},
      {"command pressed", TRUE, TRUE, FALSE},
      {"menu hot", FALSE, FALSE, FALSE},
      {"menu below", FALSE, FALSE, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonButton button;
    Split(button);
    // Splits the same outer rectangle across instead of down: the command part takes rows 4 to 15
    // and the menu part rows 16 to 23.
    if (c.menuOnBottom) {
      button.m_rectCommand = CRect(4, 4, 34, 16);
      button.m_rectMenu = CRect(4, 16, 34, 24);
      button.m_bMenuOnBottom = TRUE;
    }
    button.m_bIsHighlighted = TRUE;
    button.m_bIsPressed = c.pressed;
    button.m_bIsCommandHighlighted = c.overCommand;
    // Exactly one of the two parts is marked as hot in each case, while the button as a whole
    // stays highlighted.
    button.m_bIsMenuHighlighted = !c.overCommand;
    ClassicCanvas canvas;
    Draw(canvas, button);
    // Each sample point lies well inside its part, away from the frame and the divider. With the
    // menu below, y = 10 falls in the command part and y = 20 in the menu part.
    const CPoint command = c.menuOnBottom ? CPoint(15, 10) : CPoint(15, 14);
    const CPoint menu = c.menuOnBottom ? CPoint(15, 20) : CPoint(29, 14);
    // Being pressed deepens just the part under the mouse; the other part is expected to be the
    // lightened plain highlight in either case.
    const COLORREF full = c.pressed ? kHighlightDn : kHighlight;
    const COLORREF hot = canvas.At((c.overCommand ? command : menu).x, (c.overCommand ? command : menu).y);
    const COLORREF other = canvas.At((c.overCommand ? menu : command).x, (c.overCommand ? menu : command).y);
    EXPECT_EQ(hot, full);
    // The expected colour is produced by running HighlightRect over a patch of kHighlight, so the
    // test holds no blended value that would go stale if the lightening changed.
    ClassicCanvas lightened;
    lightened.DC()->FillSolidRect(CRect(0, 0, 4, 4), kHighlight);
    CDovoDrawManager(*lightened.DC()).HighlightRect(CRect(0, 0, 4, 4));
    EXPECT_EQ(other, lightened.At(1, 1));
    // Without this the comparison above would also pass if lightening left the colour as it was.
    EXPECT_NE(other, kHighlight);
    // The divider occupies the first row or column of the menu part: y = 16 when the menu is
    // below, x = 24 when it is on the right.
    const CPoint divider = c.menuOnBottom ? CPoint(15, 16) : CPoint(24, 14);
    EXPECT_EQ(canvas.At(divider.x, divider.y), kHighlightBorder);
  }
}

TEST_F(XPRibbonButtonsTest, EditIsLightenedFaceUntilHot) {
  for (const BOOL hot : {FALSE, TRUE}) {
    CDovoRibbonEdit edit;
    edit.SetRect(kButton);
    // The command part begins at x = 14, which leaves columns 4 to 13 for the label. The fill must
    // stay in the command part, while the frame goes round the whole button from x = 4 to x = 33.
    edit.m_rectCommand = CRect(14, 4, 34, 24);
    edit.m_bIsHighlighted = hot;
    ClassicCanvas canvas;
    EXPECT_EQ(Draw(canvas, edit), kNoColor);
    const COLORREF field = canvas.At(24, 14);
    if (hot) {
      EXPECT_EQ(field, kWindow);
    } else {
      EXPECT_NE(field, kBarFace);
      // The exact blend is not pinned down; a red channel higher than the bar face's is enough.
      EXPECT_GT(GetRValue(field), GetRValue(kBarFace)) << "blended toward the highlight";
    }
    EXPECT_EQ(canvas.At(8, 14), kPaper) << "the label part stays";
    EXPECT_EQ(canvas.At(4, 14), kBarShadow);
    EXPECT_EQ(canvas.At(33, 14), kBarShadow);
  }
}

TEST_F(XPRibbonButtonsTest, IdleStatusBarButtonAnswersTheStatusBarTextColour) {
  // Declared before the button so that it is destroyed after it: the button holds a pointer to the
  // bar from the middle of the test on.
  CDovoRibbonStatusBar bar;
  CDovoRibbonButton button;
  button.SetRect(kButton);
  ClassicCanvas canvas;
  EXPECT_EQ(m_xp->OnFillRibbonButton(canvas.DC(), &button), kNoColor);
  button.m_pParentStatusBar = &bar;
  EXPECT_EQ(m_xp->OnFillRibbonButton(canvas.DC(), &button), m_xp->GetRibbonStatusBarTextColor(&bar));
  // Both calls drew onto this one canvas, so a blank result covers the button with and without a
  // parent status bar.
  EXPECT_TRUE(canvas.IsBlank());
}

// A collapsed panel's button is framed on the quick access toolbar or in the application menu only.
TEST_F(XPRibbonButtonsTest, CollapsedPanelButtonIsFramedOnlyAwayFromItsPanel) {
  const struct {
    const char* name;
    BOOL qat, menuCopy;
    COLORREF frame;
  } cases[] = {{"on its panel", FALSE, FALSE, kPaper},
               {"on the quick access toolbar", TRUE, FALSE, kHighlightBorder},
               {"in the application menu", FALSE, TRUE, kHighlightBorder}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonDefaultPanelButton button;
    button.SetRect(kButton);
    button.m_bIsHighlighted = TRUE;
    // Either flag is enough by itself to bring the frame back.
    button.m_bQuickAccessMode = c.qat;
    button.m_bApplicationMenuCopy = c.menuCopy;
    ClassicCanvas canvas;
    // The fill is not drawn here, so paper at the edge means that no frame was drawn.
    m_xp->OnDrawRibbonButtonBorder(canvas.DC(), &button);
    EXPECT_EQ(canvas.At(4, 14), c.frame);
  }
}

TEST_F(XPRibbonButtonsTest, RecentFileFillsAndFramesThePartUnderTheMouse) {
  // A hot command part or keyboard focus fills the whole item, menu part included. A hot menu part
  // fills just itself and leaves the command part on paper.
  const struct {
    const char* name;
    BOOL command, menu, focused;
    COLORREF atCommand, atMenu, frameLeft;
  } cases[] = {
      {"idle", FALSE, FALSE, FALSE, kPaper, kPaper, kPaper},
      {"command", TRUE, FALSE, FALSE, kHighlight, kHighlight, kHighlightBorder},
      {"focused", FALSE, FALSE, TRUE, kHighlight, kHighlight, kHighlightBorder},
      {"menu", FALSE, TRUE, FALSE, kPaper, kHighlight, kPaper},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRecentFileButton file;
    Split(file);
    file.m_bIsCommandHighlighted = c.command;
    file.m_bIsMenuHighlighted = c.menu;
    file.m_bIsFocused = c.focused;
    ClassicCanvas canvas;
    // Starts as FALSE so that the check below proves the call set it, even for an idle item.
    BOOL dark = FALSE;
    EXPECT_EQ(m_xp->OnFillRibbonRecentFileButton(canvas.DC(), &file, dark), kNoColor);
    EXPECT_TRUE(dark);
    m_xp->OnDrawRibbonRecentFileButtonBorder(canvas.DC(), &file);
    EXPECT_EQ(canvas.At(15, 14), c.atCommand);
    EXPECT_EQ(canvas.At(29, 14), c.atMenu);
    EXPECT_EQ(canvas.At(4, 14), c.frameLeft);
    // Column 24 is the left edge of the menu part. It is framed when that part is hot; otherwise
    // it has the same colour as the command part, so no divider shows.
    EXPECT_EQ(canvas.At(24, 14), c.menu ? kHighlightBorder : c.atCommand);
  }
}

TEST_F(XPRibbonButtonsTest, MenuCheckFrameIsAFramedHighlight) {
  ClassicCanvas canvas;
  // A null button is passed, so the frame must be drawn from the rectangle alone. Its last pixel
  // is (19, 19).
  m_xp->OnDrawRibbonMenuCheckFrame(canvas.DC(), nullptr, CRect(4, 4, 20, 20));
  EXPECT_EQ(canvas.At(10, 10), kHighlight);
  EXPECT_EQ(canvas.At(4, 10), kHighlightBorder);
  EXPECT_EQ(canvas.At(19, 19), kHighlightBorder);
}

TEST_F(XPRibbonButtonsTest, PaletteBoxEdgesAndMarks) {
  constexpr COLORREF kEdge = RGB(197, 197, 197);
  constexpr COLORREF kColour = RGB(200, 10, 10);
  const CRect box(4, 4, 24, 20);
  // The flags for the top and bottom edges affect those two rows and leave the sides framed. A hot
  // or checked box has three layers from the outside in: the frame, a ring of kHighlight and then
  // the box's own colour. A checked box uses the alternative frame colour, falling back to
  // kHighlightBorder while that is unset.
  const struct {
    const char* name;
    BOOL top, bottom, hot, checked;
    COLORREF alt;
    COLORREF topEdge, bottomEdge, left, innerRing, middle;
  } cases[] = {
      {"whole", TRUE, TRUE, FALSE, FALSE, kNoColor, kEdge, kEdge, kEdge, kColour, kColour},
      {"top only", TRUE, FALSE, FALSE, FALSE, kNoColor, kEdge, kColour, kEdge, kColour, kColour},
      {"middle of a column", FALSE, FALSE, FALSE, FALSE, kNoColor, kColour, kColour, kEdge, kColour, kColour},
      {"hot", TRUE, TRUE, TRUE, FALSE, kNoColor, kHighlightBorder, kHighlightBorder, kHighlightBorder, kHighlight,
       kColour},
      {"checked, no alternative", TRUE, TRUE, FALSE, TRUE, kNoColor, kHighlightBorder, kHighlightBorder,
       kHighlightBorder, kHighlight, kColour},
      {"checked", TRUE, TRUE, FALSE, TRUE, kBorderAlt, kBorderAlt, kBorderAlt, kBorderAlt, kHighlight, kColour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_xp->m_clrHighlightBorderAlt = c.alt;
    ClassicCanvas canvas;
    // Boxes stack in a column: where no edge is asked for, the colour reaches the box's top and bottom rows.
    m_xp->OnDrawRibbonColorPaletteBox(canvas.DC(), nullptr, nullptr, kColour, box, c.top, c.bottom, c.hot, c.checked);
    EXPECT_EQ(canvas.At(12, box.top), c.topEdge);
    // The box spans columns 4 to 23 and rows 4 to 19, so its last row is bottom - 1 and its last
    // column right - 1.
    EXPECT_EQ(canvas.At(12, box.bottom - 1), c.bottomEdge);
    EXPECT_EQ(canvas.At(box.left, 12), c.left);
    EXPECT_EQ(canvas.At(box.right - 1, 12), c.left);
    EXPECT_EQ(canvas.At(box.left + 1, 12), c.innerRing);
    EXPECT_EQ(canvas.At(12, 12), c.middle);
  }
}

}  // namespace
