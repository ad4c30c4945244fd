/*
 * Checks how the Office 2003 look paints header items, sort arrows and tool box buttons. A
 * scripted theme stands in for the Windows one: each test names the theme classes it offers before
 * constructing the look, then either reads the recorded theme calls or probes canvas pixels. Where
 * no theme is open, the look's brushes are replaced by easily told colours, so a pixel shows which
 * brush was used. The script is reached through one shared object, so every header test resets it
 * first.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/bars/CDovoToolBoxButton.h"
#include "ui/bars/CDovoToolBoxPageButton.h"
#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/core/tests/Win7Plus.h"
#include "ui/looks/office2003/tests/Office2003PartsFixture.h"

namespace {

using HeaderToolBoxTest = Office2003PartsTest;

constexpr COLORREF kPaper = ClassicCanvas::kPaper;
// These shades all differ from one another, so a probed pixel names the brush or border it came
// from.
constexpr COLORREF kHot = RGB(250, 200, 100), kDown = RGB(240, 140, 40), kChecked = RGB(200, 230, 250),
                   kBorder = RGB(10, 20, 200), kBarBack = RGB(230, 230, 200);

class Header : public CDovoHeaderCtrl {
 public:
  // Sets the flag that decides whether the header takes the look's colours (TRUE) or the system's
  // (FALSE).
  explicit Header(BOOL lookStyle) { m_bVisualManagerStyle = lookStyle; }
};

// Gives the highlight brushes shades of their own.
template <class Look>
void ShadeHighlights(Look& look) {
  // A CBrush owns one GDI handle, so the old one has to be deleted before CreateSolidBrush
  // attaches the next.
  look.m_brHighlight.DeleteObject();
  look.m_brHighlight.CreateSolidBrush(kHot);
  look.m_brHighlightDn.DeleteObject();
  look.m_brHighlightDn.CreateSolidBrush(kDown);
  look.m_brHighlightChecked.DeleteObject();
  look.m_brHighlightChecked.CreateSolidBrush(kChecked);
  look.m_brBarBkgnd.DeleteObject();
  look.m_brBarBkgnd.CreateSolidBrush(kBarBack);
  look.m_clrHighlightBorder = kBorder;
}

// Without a header theme the look's headers take its highlight; a header asking for system colours is classic.
TEST_F(HeaderToolBoxTest, UnthemedHeaderItemsTakeTheLooksColours) {
  // With no class on offer, the look constructed next finds no header theme and has to paint the
  // items itself.
  ScriptedTheme::Current().Reset({});
  ScriptedThemeLook<CDovoVisualManager2003> look;
  ShadeHighlights(look);
  Header own(TRUE);
  const struct {
    const char* name;
    CDovoHeaderCtrl* ctrl;
    BOOL pressed, hot;
    // An idle item is framed in the bar shadow, a hot or pressed one in the highlight border.
    // Pressed wins over hot, and a missing control counts as one in the look's style.
    COLORREF fill, frame;
  } cases[] = {
      {"idle", &own, FALSE, FALSE, kBarBack, dovoGlobalData.m_colorBarShadow},
      {"no control", nullptr, FALSE, FALSE, kBarBack, dovoGlobalData.m_colorBarShadow},
      {"hot", &own, FALSE, TRUE, kHot, kBorder},
      {"pressed and hot", &own, TRUE, TRUE, kDown, kBorder},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClassicCanvas canvas(60, 30);
    CRect rect(10, 5, 50, 25);
    look.OnDrawHeaderCtrlBorder(test.ctrl, canvas.DC(), rect, test.pressed, test.hot);
    EXPECT_EQ(canvas.At(10, 5), test.frame);
    // The right and bottom of the rectangle are exclusive: (49, 24) is the last pixel inside, and
    // column 50 must stay paper.
    EXPECT_EQ(canvas.At(49, 24), test.frame);
    EXPECT_EQ(canvas.At(30, 15), test.fill);
    EXPECT_EQ(canvas.At(50, 15), kPaper);
  }

  Header system(FALSE);
  ClassicCanvas ours(60, 30), classic(60, 30);
  // Each call gets a rectangle of its own, so a change made by one could not reach the other.
  CRect rect(10, 5, 50, 25), classicRect = rect;
  look.OnDrawHeaderCtrlBorder(&system, ours.DC(), rect, FALSE, TRUE);
  // The qualified call runs the base class's drawing on the same look, which gives the classic
  // picture to compare with.
  look.CDovoVisualManager::OnDrawHeaderCtrlBorder(&system, classic.DC(), classicRect, FALSE, TRUE);
  EXPECT_TRUE(SamePixels(ours, classic, 60, 30));
  // Matching pictures alone would not show which colours were used, so the centre of the hot item
  // must also differ from the highlight.
  EXPECT_NE(ours.At(30, 15), kHot);
}

// With the header theme open every item is the theme's, in the state of the item.
TEST_F(HeaderToolBoxTest, ThemedHeaderItemsAreTheThemesInEveryState) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"HEADER"});
  ScriptedThemeLook<CDovoVisualManager2003> look;
  // Even a header that asks for system colours goes to the theme when one is open, and so does a
  // missing control.
  Header system(FALSE);
  const struct {
    BOOL pressed, hot;
    int state;
  } cases[] = {
      {FALSE, FALSE, HIS_NORMAL}, {FALSE, TRUE, HIS_HOT}, {TRUE, TRUE, HIS_PRESSED}, {TRUE, FALSE, HIS_PRESSED}};
  for (CDovoHeaderCtrl* ctrl : {static_cast<CDovoHeaderCtrl*>(&system), static_cast<CDovoHeaderCtrl*>(nullptr)}) {
    for (const auto& test : cases) {
      SCOPED_TRACE(test.state);
      // Emptying the record before each drawing lets the count below prove that one item takes
      // exactly one theme call.
      script.calls.clear();
      ClassicCanvas canvas(60, 30);
      CRect rect(10, 5, 50, 25);
      look.OnDrawHeaderCtrlBorder(ctrl, canvas.DC(), rect, test.pressed, test.hot);
      ASSERT_EQ(script.calls.size(), 1u);
      EXPECT_EQ(script.calls[0].themeClass, CString(L"HEADER"));
      EXPECT_EQ(script.calls[0].part, HP_HEADERITEM);
      EXPECT_EQ(script.calls[0].state, test.state);
      EXPECT_EQ(script.calls[0].rect, CRect(10, 5, 50, 25));
      EXPECT_EQ(canvas.At(10, 5), ScriptedTheme::kFill);
    }
  }
}

// From Windows 7 the theme's arrow fills the arrow's rectangle; before it, or without the theme, the classic arrow.
TEST_F(HeaderToolBoxTest, SortArrowIsTheThemesFromWindows7On) {
  ScriptedTheme& script = ScriptedTheme::Current();
  const struct {
    const char* name;
    bool themed;
    BOOL win7, up;
    // The theme's two arrow states are not zero, so 0 can mark the cases that expect the classic
    // arrow.
    int state;
  } cases[] = {
      {"up", true, TRUE, TRUE, HSAS_SORTEDUP},
      {"down", true, TRUE, FALSE, HSAS_SORTEDDOWN},
      {"before Windows 7", true, FALSE, TRUE, 0},
      {"no theme", false, TRUE, TRUE, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The script is set before the look is constructed, as the look opens its themes from what is
    // offered then.
    script.Reset(test.themed ? std::set<CString>{L"HEADER"} : std::set<CString>{});
    ScriptedThemeLook<CDovoVisualManager2003> look;
    Win7Plus win7(test.win7);
    ClassicCanvas canvas(50, 20);
    CRect rect(20, 5, 30, 15);
    look.OnDrawHeaderCtrlSortArrow(nullptr, canvas.DC(), rect, test.up);
    const bool drawnByTheme = test.state != 0;
    // Only the last call is looked at, and the empty check comes first because back() needs an
    // element.
    const bool hasHeaderArrowCall = !script.calls.empty() && script.calls.back().part == HP_HEADERSORTARROW &&
                                    script.calls.back().rect == CRect(20, 5, 30, 15);
    EXPECT_EQ(hasHeaderArrowCall, drawnByTheme);
    if (drawnByTheme) {
      EXPECT_EQ(script.calls.back().state, test.state);
    }
    // Whichever way is taken, something must be drawn; this is the only demand on the classic
    // arrow's pixels.
    EXPECT_FALSE(canvas.IsBlank());
  }
}

// Tool box page buttons fill when checked or hot; items get a frame when hot or chosen; others stay untouched.
TEST_F(HeaderToolBoxTest, ToolBoxButtonsMarkOnlyHotAndChosenOnes) {
  CDovoVisualManager2003 look;
  ShadeHighlights(look);
  const struct {
    const char* name;
    BOOL checked, hot;
    // When a button is both checked and hot, the checked fill wins.
    COLORREF inside;
  } pages[] = {
      {"idle", FALSE, FALSE, kPaper},
      {"hot", FALSE, TRUE, kHot},
      {"checked", TRUE, FALSE, kChecked},
      {"checked and hot", TRUE, TRUE, kChecked},
  };
  for (const auto& test : pages) {
    SCOPED_TRACE(test.name);
    CDovoToolBoxPageButton button;
    button.m_nStyle = test.checked ? TBBS_CHECKED : 0;
    button.m_bIsHighlighted = test.hot;
    ClassicCanvas canvas(40, 30);
    EXPECT_TRUE(look.OnDrawToolBoxPageButtonBorder(canvas.DC(), CRect(5, 5, 35, 25), &button));
    EXPECT_EQ(canvas.At(20, 15), test.inside);
    EXPECT_EQ(canvas.At(36, 15), kPaper);
  }
  const struct {
    const char* name;
    BOOL hot, selected;
  } items[] = {{"idle", FALSE, FALSE}, {"hot", TRUE, FALSE}, {"selected", FALSE, TRUE}};
  for (const auto& test : items) {
    SCOPED_TRACE(test.name);
    CDovoToolBoxButton tool;
    tool.m_bIsHot = test.hot;
    tool.m_bIsSelected = test.selected;
    ClassicCanvas canvas(40, 30);
    // Unlike a page button, an item gets only a frame: its corners take the border colour while
    // its centre stays paper, even when it is hot or selected.
    EXPECT_TRUE(look.OnDrawToolBoxItemBorder(canvas.DC(), CRect(5, 5, 35, 25), &tool));
    EXPECT_EQ(canvas.At(5, 5), test.hot || test.selected ? kBorder : kPaper);
    EXPECT_EQ(canvas.At(34, 24), test.hot || test.selected ? kBorder : kPaper);
    EXPECT_EQ(canvas.At(20, 15), kPaper);
  }
}

}  // namespace
