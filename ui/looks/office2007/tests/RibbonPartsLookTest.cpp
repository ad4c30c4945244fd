/*
 * Checks the ribbon parts that the look paints from its skins: context captions, tab scroll
 * buttons, the application button and its menu, and popups. A typical test sets the state flags of
 * an element, draws it into a fresh canvas and has FrameOracle decode chosen pixels into skin
 * image, frame and part. Pixels that stay black were not painted and decode to an empty image
 * name. Caption buttons are checked through a look that records the call instead of drawing, and
 * popup margins are plain numbers with no drawing at all.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/ribbon/CDovoRibbonApplicationButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCaptionButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCategoryScroll.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"

namespace {

constexpr SIZE kCanvas = {120, 100};
// It is smaller than the canvas, which leaves room at the right and below for drawing that reaches
// outside the element. The centre is (40, 30).
const CRect kRect(10, 10, 70, 50);

CDC* Dc(wintest::MemoryCanvas& canvas) { return CDC::FromHandle(canvas.dc()); }

FrameOracle::Part At(const FrameOracle& oracle, const wintest::MemoryCanvas& canvas, CPoint point) {
  return oracle.Decode(canvas.pixel(point.x, point.y));
}

// lbColor is the fill colour only for a solid brush, so this helper suits no other kind.
COLORREF BrushColour(CBrush& brush) {
  LOGBRUSH info = {};
  brush.GetLogBrush(&info);
  return info.lbColor;
}

TEST(RibbonPartsLookTest, AContextCaptionTakesTheSkinAndTextOfItsColour) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  // Context colours count from 1, while this string and the look's category array count from 0.
  // Colour 3 uses entry 2, which is Y, and so expects RB_CTX_Y_CAT_CAPTION.
  const char* const letters = "ROYGBIV";
  for (int colour = 1; colour <= 7; ++colour) {
    SCOPED_TRACE(colour);
    // The text colour carries the number of the context colour, so an answer taken from a
    // neighbouring entry would show.
    look->m_ctrlRibbonContextCategory[colour - 1].m_clrCaptionText = RGB(colour, 0, 0);
    CDovoRibbonContextCaption caption(nullptr, colour, 0);
    caption.SetRect(kRect);
    wintest::MemoryCanvas canvas(kCanvas);
    EXPECT_EQ(look->OnDrawRibbonContextCaption(Dc(canvas), &caption), RGB(colour, 0, 0));
    const std::string image = std::string("RB_CTX_") + letters[colour - 1] + "_CAT_CAPTION";
    EXPECT_EQ(At(oracle, canvas, kRect.CenterPoint()), (FrameOracle::Part{image, 0, 4}));
  }
  CDovoRibbonContextCaption none(nullptr, 0, 0);
  none.SetRect(kRect);
  wintest::MemoryCanvas canvas(kCanvas);
  // Without a context colour the classic caption draws nothing and answers the bar text.
  EXPECT_EQ(look->OnDrawRibbonContextCaption(Dc(canvas), &none), dovoGlobalData.m_colorBarText);
  // Black is the colour of the untouched canvas.
  EXPECT_EQ(canvas.pixel(kRect.CenterPoint().x, kRect.CenterPoint().y), RGB(0, 0, 0));
}

TEST(RibbonPartsLookTest, AContextCaptionFramesTheActiveCategoryUpToItsLastTab) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  CDovoRibbonBar bar;
  CDovoRibbonCategory active(&bar, 2);
  // The frame belongs to the category, not to the caption above it. The samples below lie at y =
  // 77, halfway between 60 and 95.
  active.m_rect = CRect(0, 60, 120, 95);
  struct Case {
    const char* name;
    CDovoRibbonCategory* category;
    int rightTabX;
    bool framed;
  };
  // The frame needs both an active category and a right tab edge other than 0; each of the last
  // two cases takes one of them away.
  const Case cases[] = {{"active category", &active, 60, true},
                        {"no active category", nullptr, 60, false},
                        {"no tabs", &active, 0, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    bar.m_pActiveCategory = test.category;
    CDovoRibbonContextCaption caption(&bar, 2, test.rightTabX);
    caption.SetRect(CRect(10, 10, 70, 30));
    wintest::MemoryCanvas canvas(kCanvas);
    look->OnDrawRibbonContextCaption(Dc(canvas), &caption);
    // The separator's left side and its right side at the end of the tabs.
    EXPECT_EQ(At(oracle, canvas, {10, 77}).image, test.framed ? "RB_CTX_SEPARATOR" : "");
    EXPECT_EQ(At(oracle, canvas, {59, 77}).image, test.framed ? "RB_CTX_SEPARATOR" : "");
    // Between the two sides, 10 and 59, nothing may be painted, or the frame would cover the
    // category.
    EXPECT_EQ(At(oracle, canvas, {35, 77}).image, "");
  }
}

TEST(RibbonPartsLookTest, TabRowScrollButtonsTakeTheirSideAndState) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  struct Case {
    const char* name;
    BOOL hot, pressed;
    int frame;
  };
  // The frame equals the number of flags set: either flag alone gives 1, both give 2. Unlike the
  // application button, a scroll button pressed without being hot still changes its look.
  const Case cases[] = {{"idle", FALSE, FALSE, 0},
                        {"hot", TRUE, FALSE, 1},
                        {"pressed", FALSE, TRUE, 1},
                        {"pressed and hot", TRUE, TRUE, 2}};
  for (const BOOL left : {TRUE, FALSE}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(::testing::Message() << (left ? "left, " : "right, ") << test.name);
      CDovoRibbonCategoryScroll scroll(left);
      scroll.SetRect(kRect);
      scroll.m_bIsHighlighted = test.hot;
      scroll.m_bIsPressed = test.pressed;
      wintest::MemoryCanvas canvas(kCanvas);
      look->OnDrawRibbonCategoryScroll(Dc(canvas), &scroll);
      // The corner is sampled because the arrow hides the skin in the middle.
      EXPECT_EQ(At(oracle, canvas, kRect.TopLeft()),
                (FrameOracle::Part{left ? "RB_BTN_PAGE_L" : "RB_BTN_PAGE_R", test.frame, 0}));
      // The arrow covers the middle.
      EXPECT_NE(At(oracle, canvas, kRect.CenterPoint()).part, 4);
    }
  }
}

TEST(RibbonPartsLookTest, TheApplicationButtonShowsHotPressedAndOpen) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  struct Case {
    const char* name;
    BOOL hot, pressed, dropped, scenic;
    const char* image;
    int frame;
  };
  // Pressed shows only while the button is also hot, whereas an open menu gives frame 2 without
  // either flag. The scenic look changes the image but counts its frames the same way, with hot as
  // 1.
  const Case cases[] = {
      {"idle", FALSE, FALSE, FALSE, FALSE, "RB_BTN_MAIN", 0},
      {"hot", TRUE, FALSE, FALSE, FALSE, "RB_BTN_MAIN", 1},
      {"pressed and hot", TRUE, TRUE, FALSE, FALSE, "RB_BTN_MAIN", 2},
      {"pressed, not hot", FALSE, TRUE, FALSE, FALSE, "RB_BTN_MAIN", 0},
      {"menu open", FALSE, FALSE, TRUE, FALSE, "RB_BTN_MAIN", 2},
      {"scenic, hot", TRUE, FALSE, FALSE, TRUE, "RB_BTN_GRP_S", 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoRibbonBar bar;
    // The button reads the scenic look from its bar, so the bar is set up before the draw.
    bar.SetScenicLook(test.scenic);
    CDovoRibbonApplicationButton button(&bar);
    button.SetRect(kRect);
    button.m_bIsHighlighted = test.hot;
    button.m_bIsPressed = test.pressed;
    button.m_bIsDroppedDown = test.dropped;
    wintest::MemoryCanvas canvas(kCanvas);
    look->OnFillRibbonMainButton(Dc(canvas), &button);
    // This samples (41, 29), just beside the centre. Image and frame are compared, but the part is
    // left open.
    const FrameOracle::Part middle = At(oracle, canvas, kRect.CenterPoint() + CPoint(1, -1));
    EXPECT_EQ(middle.image, test.image);
    EXPECT_EQ(middle.frame, test.frame);
  }
}

// Records what a ribbon caption button asks of the frame's caption buttons.
class ButtonRecordingLook : public CDovoVisualManager2007 {
 public:
  // No style is read here. The flag alone marks the look as loaded, so that the caption button's
  // draw goes on to DrawNcBtn.
  ButtonRecordingLook() { m_bLoaded = TRUE; }
  void DrawNcBtn(CDC* /*pDC*/, const CRect& /*rect*/, UINT nButton, int nState, BOOL /*bSmall*/, BOOL bActive,
                 BOOL bInRibbonCaption, BOOL /*bEnabled*/) override {
    button = nButton;
    state = nState;
    active = bActive;
    // The parameter speaks of the ribbon caption, but the tests below get FALSE for a button
    // without a window handle and TRUE for one with a handle, hence the field's name.
    inMDIChild = bInRibbonCaption;
  }

  // Button 0 and state -1 match none of the cases, so a draw that never reaches DrawNcBtn fails
  // the comparison.
  UINT button = 0;
  int state = -1;
  BOOL active = -1, inMDIChild = -1;
};

TEST(RibbonPartsLookTest, ACaptionButtonPassesItsStateOnToTheFramesButtons) {
  struct Case {
    const char* name;
    BOOL hot, focused, pressed;
    int state;
  };
  // A button held down while the mouse is off it shows as normal.
  const Case cases[] = {{"idle", FALSE, FALSE, FALSE, 0},
                        {"hot", TRUE, FALSE, FALSE, 2},
                        {"focused", FALSE, TRUE, FALSE, 2},
                        {"pressed and hot", TRUE, FALSE, TRUE, 1},
                        {"pressed, not hot", FALSE, FALSE, TRUE, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new recorder for each case keeps the values of the previous one from passing for this
    // one's.
    ButtonRecordingLook look;
    CDovoRibbonCaptionButton button(SC_MINIMIZE);
    button.m_bIsHighlighted = test.hot;
    button.m_bIsFocused = test.focused;
    button.m_bIsPressed = test.pressed;
    wintest::MemoryCanvas canvas(kCanvas);
    look.OnDrawRibbonCaptionButton(Dc(canvas), &button);
    EXPECT_EQ(look.button, static_cast<UINT>(SC_MINIMIZE));
    EXPECT_EQ(look.state, test.state);
    EXPECT_TRUE(look.active);
    EXPECT_FALSE(look.inMDIChild);
  }
  ButtonRecordingLook look;
  // The handle is made up and stands for no window. Being non-null is enough to turn the child
  // flag on.
  CDovoRibbonCaptionButton child(SC_CLOSE, reinterpret_cast<HWND>(1));
  wintest::MemoryCanvas canvas(kCanvas);
  look.OnDrawRibbonCaptionButton(Dc(canvas), &child);
  EXPECT_TRUE(look.inMDIChild);
  EXPECT_TRUE(look.active);
}

TEST(RibbonPartsLookTest, TheApplicationMenuFrameReachesPastItsRightSideFromTypeTwenty) {
  FrameOracle oracle;
  for (const FrameOracle::Type type : {FrameOracle::kType20, FrameOracle::kType10}) {
    SCOPED_TRACE(type);
    CDovoVisualManager2007* look = oracle.MakeCurrent(type);
    ASSERT_NE(look, nullptr);
    CDovoRibbonMainPanel panel;
    wintest::MemoryCanvas canvas(kCanvas);
    look->OnDrawRibbonMainPanelFrame(Dc(canvas), &panel, kRect);
    // The frame reaches past the rectangle by the width of the skin's right side, and this is its
    // last column. A side 4 wide would give 70 + 4 - 1 = 73.
    const int right = kRect.right + look->m_ctrlRibbonMainPanelBorder.GetParams().m_rectSides.right - 1;
    // With kType10 the same call must leave the canvas untouched, so the same points are expected
    // to decode to no image.
    const bool drawn = type == FrameOracle::kType20;
    EXPECT_EQ(At(oracle, canvas, {kRect.left, kRect.CenterPoint().y}).image, drawn ? "RB_PNL_MAIN_BRD" : "");
    EXPECT_EQ(At(oracle, canvas, {right, kRect.CenterPoint().y}).image, drawn ? "RB_PNL_MAIN_BRD" : "");
    // Only the frame: the middle is left as it was.
    EXPECT_EQ(canvas.pixel(kRect.CenterPoint().x, kRect.CenterPoint().y), RGB(0, 0, 0));
  }
}

TEST(RibbonPartsLookTest, TheApplicationMenuAreasFillWithTheirBrushes) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  CDovoRibbonMainPanel panel;
  wintest::MemoryCanvas commands(kCanvas);
  look->OnFillRibbonMenuArea(Dc(commands), &panel, kRect);
  // The whole area has to have the brush's colour: 60 x 40 = 2400 pixels.
  EXPECT_EQ(commands.countPixels(BrushColour(look->m_brMenuLight), kRect), kRect.Width() * kRect.Height());

  wintest::MemoryCanvas recent(kCanvas);
  look->OnDrawRibbonRecentFilesFrame(Dc(recent), &panel, kRect);
  const COLORREF back = BrushColour(look->m_brRibbonMainPanelBkgnd);
  const int y = kRect.CenterPoint().y;
  // The fill reaches two pixels past the right; the separator takes the two at the left.
  EXPECT_EQ(recent.pixel(kRect.right + 1, y), back);
  // The rectangle ends at 70, so the fill covers columns 70 and 71, and 72 is the first one left
  // black. At the other end the separator has 10 and 11, and the fill shows from 12 on.
  EXPECT_EQ(recent.pixel(kRect.right + 2, y), RGB(0, 0, 0));
  EXPECT_NE(recent.pixel(kRect.left, y), back);
  EXPECT_NE(recent.pixel(kRect.left + 1, y), back);
  EXPECT_EQ(recent.pixel(kRect.left + 2, y), back);
}

TEST(RibbonPartsLookTest, TheOverflowPopupOfTheToolbarTakesItsBorderSkinsInterior) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  CDovoRibbonPanelMenuBar bar;
  wintest::MemoryCanvas canvas(kCanvas);
  look->OnFillRibbonPanelMenuBar(Dc(canvas), &bar, kRect);
  // Part 4 at the very corner, where a bordered drawing would show part 0, tells that only the
  // interior of the skin is used. The second sample, (69, 49), is the last pixel inside the
  // rectangle.
  EXPECT_EQ(At(oracle, canvas, kRect.TopLeft()), (FrameOracle::Part{"RB_BRD_QAT", 0, 4}));
  EXPECT_EQ(At(oracle, canvas, kRect.BottomRight() - CSize(1, 1)), (FrameOracle::Part{"RB_BRD_QAT", 0, 4}));
}

}  // namespace

namespace {

TEST(RibbonPartsLookTest, ARibbonPopupsImageColumnFollowsWhatItShows) {
  FrameOracle oracle;
  for (const FrameOracle::Type type : {FrameOracle::kType20, FrameOracle::kType10}) {
    SCOPED_TRACE(type);
    CDovoVisualManager2007* look = oracle.MakeCurrent(type);
    ASSERT_NE(look, nullptr);
    // A margin no border skin has, so that each case tells which it took.
    look->m_nMenuImageMargin = 17;
    // The expected margins are read from the loaded look, not written as numbers, because they
    // differ with the style. The menu margin is read after the field above is set.
    const int menu = look->GetMenuImageMargin();
    const int qat = look->m_ctrlRibbonBorder_QAT.GetParams().m_rectSides.left;
    const int floaty = look->m_ctrlRibbonBorder_Floaty.GetParams().m_rectSides.left;
    const int panel = look->m_ctrlRibbonBorder_Panel.GetParams().m_rectSides.left;
    const int mainScenic = look->m_ctrlRibbonMainPanel.GetParams().m_rectSides.left;
    // If these margins were equal, the overflow and collapsed panel cases could not tell the two
    // types apart.
    ASSERT_NE(qat, menu);
    ASSERT_NE(panel, menu);
    const bool type10 = type == FrameOracle::kType10;
    struct Case {
      const char* name;
      // A pointer to member lets each row of the table name the one flag that its popup gets.
      BOOL CDovoRibbonPanelMenuBar::*flag;
      BOOL scenic;
      int expected;
    };
    // The type matters in two rows: the toolbar overflow and the collapsed panel take the left
    // side of their border skin with kType20 but the menu margin with kType10. A minimized
    // category has no image column, hence 0.
    const Case cases[] = {
        {"application menu", &CDovoRibbonPanelMenuBar::m_bMainPanel, FALSE, menu},
        {"scenic application menu", &CDovoRibbonPanelMenuBar::m_bMainPanel, TRUE, mainScenic},
        {"toolbar overflow", &CDovoRibbonPanelMenuBar::m_bQATPopup, FALSE, type10 ? menu : qat},
        {"minimized category", &CDovoRibbonPanelMenuBar::m_bCategoryPopup, FALSE, 0},
        {"mini toolbar", &CDovoRibbonPanelMenuBar::m_bFloaty, FALSE, floaty},
        {"collapsed panel", &CDovoRibbonPanelMenuBar::m_bPanelPopup, FALSE, type10 ? menu : panel},
        {"customize menu", &CDovoRibbonPanelMenuBar::m_bCustomizeMenu, FALSE, menu},
    };
    for (const Case& test : cases) {
      SCOPED_TRACE(test.name);
      CDovoRibbonBar ribbon;
      ribbon.SetScenicLook(test.scenic);
      CDovoRibbonPanelMenu popup;
      popup.GetRibbonBar()->*test.flag = TRUE;
      // The popup's own bar carries the flags, while the scenic look is set on the top-level bar,
      // so the two have to be linked before the margin is asked for.
      popup.GetRibbonBar()->m_pTopLevelRibbonBar = &ribbon;
      EXPECT_EQ(look->GetRibbonPanelMenuImageMargin(&popup), test.expected);
    }
    // A customize menu of the toolbar's overflow is a plain menu.
    CDovoRibbonPanelMenu customize;
    // With both flags set the customize flag has to win. Under kType20 the overflow alone would
    // answer its skin's left side, which the assertion above proves to be different.
    customize.GetRibbonBar()->m_bQATPopup = TRUE;
    customize.GetRibbonBar()->m_bCustomizeMenu = TRUE;
    EXPECT_EQ(look->GetRibbonPanelMenuImageMargin(&customize), menu);
  }
}

}  // namespace
