/*
 * Fills ribbon buttons through the look's OnFillRibbonButton and checks the text colour it returns
 * and the skin frame it paints. The fixture's Fill paints one button on a new canvas, and At
 * decodes the centre of a rectangle on that canvas, so At has to come after Fill. The tests run
 * tables of button states over plain, tall, split, grouped and default panel buttons, with flags
 * set by SetStates and MakeSplit. Some tables also change the style type, for which they fetch the
 * look anew in each row. The last test turns on the global high contrast flag to reach the fill
 * that uses no skin.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/RibbonButtonStates.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

// Large enough for the biggest button below, which ends at (64, 88), with a free margin around it.
constexpr SIZE kCanvas = {80, 100};
// 26 wide and 22 high, the height of the small skin, so buttons of this size stay with the small
// images.
const CRect kSmall(4, 4, 30, 26);

// The text colour a case expects, picked from the look.
using TextOf = std::function<COLORREF(const CDovoVisualManager2007&)>;
// Functions and not values, because the case tables are shared by no particular look: the colour
// is read from the look at the moment of the check, after the test has changed it.
const TextOf kNormalText = [](const CDovoVisualManager2007& look) { return look.m_clrRibbonBarBtnText; };
const TextOf kHotText = [](const CDovoVisualManager2007& look) { return look.m_clrRibbonBarBtnTextHighlighted; };
const TextOf kDisabledText = [](const CDovoVisualManager2007& look) { return look.m_clrRibbonBarBtnTextDisabled; };

// The oracle's styles share one text colour.
void GiveTextsColoursOfTheirOwn(CDovoVisualManager2007& look) {
  // Every field gets a different value, so a returned colour points to one field only. Call this
  // after MakeCurrent, on the look that will do the filling.
  look.m_clrRibbonBarBtnText = RGB(1, 2, 3);
  look.m_clrRibbonBarBtnTextHighlighted = RGB(4, 5, 6);
  look.m_clrRibbonBarBtnTextDisabled = RGB(7, 8, 9);
  look.m_clrStatusBarText = RGB(10, 11, 12);
}

// Keeps the oracle and the canvas of the latest fill together, so that a test can fill once and
// probe several places. GoogleTest builds a new fixture for each test, so neither is carried over
// to the next.
class RibbonButtonFillTest : public ::testing::Test {
 protected:
  // Fills the button on a fresh canvas, checks that the DC comes back as it
  // went in, and answers the text colour and the skin under each probe.
  COLORREF Fill(CDovoVisualManager2007& look, CDovoRibbonButton& button) {
    // Replacing the canvas drops what the previous button painted; a probe therefore sees the
    // latest fill alone.
    m_canvas = std::make_unique<wintest::MemoryCanvas>(kCanvas);
    CDC& dc = *CDC::FromHandle(m_canvas->dc());
    const DcSnapshot before(dc);
    const COLORREF text = look.OnFillRibbonButton(&dc, &button);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    return text;
  }
  // Reads one pixel only: for kSmall that is (17, 15). The canvas is null before the first Fill,
  // so a probe made earlier would dereference null.
  FrameOracle::Part At(const CRect& rect) const {
    const CPoint centre = rect.CenterPoint();
    return m_oracle.Decode(m_canvas->pixel(centre.x, centre.y));
  }

  FrameOracle m_oracle;
  std::unique_ptr<wintest::MemoryCanvas> m_canvas;
};

TEST_F(RibbonButtonFillTest, APlainButtonShowsItsStateFrameAndTakesItsTextColour) {
  CDovoVisualManager2007* look = m_oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  GiveTextsColoursOfTheirOwn(*look);
  struct Case {
    const char* name;
    RibbonButtonStates states;
    BOOL hasMenu;
    int frame;  // of the small plain skin; -1 none
    TextOf text;
  };
  // The states are listed in the order hot, focused, pressed, checked, disabled, dropped, menu
  // mode, and those left out stay FALSE. Outside a menu, frame 0 means hot or focused, 1 pressed,
  // 2 checked or dropped down, and 3 checked and hot. A press counts only while the button is hot:
  // with the mouse gone there is no frame. A disabled button keeps the disabled text colour
  // whether or not a frame is drawn.
  const Case cases[] = {
      {"idle", {}, FALSE, -1, kNormalText},
      {"checked", {FALSE, FALSE, FALSE, TRUE}, FALSE, 2, kHotText},
      {"checked hot", {TRUE, FALSE, FALSE, TRUE}, FALSE, 3, kHotText},
      {"hot", {TRUE}, FALSE, 0, kHotText},
      {"focused", {FALSE, TRUE}, FALSE, 0, kHotText},
      {"pressed hot", {TRUE, FALSE, TRUE}, FALSE, 1, kHotText},
      {"pressed, mouse gone", {FALSE, FALSE, TRUE}, FALSE, -1, kNormalText},
      {"dropped down", {TRUE, FALSE, TRUE, FALSE, FALSE, TRUE}, TRUE, 2, kHotText},
      {"dropped down in a menu", {FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE}, TRUE, -1, kNormalText},
      {"checked in a menu", {FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, TRUE}, FALSE, -1, kNormalText},
      {"pressed hot in a menu", {TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, TRUE}, FALSE, 0, kHotText},
      {"disabled hot", {TRUE, FALSE, FALSE, FALSE, TRUE}, FALSE, -1, kDisabledText},
      {"disabled hot with a menu", {TRUE, FALSE, FALSE, FALSE, TRUE}, TRUE, 0, kDisabledText},
      {"disabled checked with a menu", {FALSE, FALSE, FALSE, TRUE, TRUE}, TRUE, 2, kDisabledText},
      {"disabled focused", {FALSE, TRUE, FALSE, FALSE, TRUE}, FALSE, 0, kDisabledText},
  };
  for (const Case& c : cases) {
    CDovoRibbonButton button;
    button.m_rect = kSmall;
    // The handle only marks the button as having a menu; no real menu is made for it, so it must
    // not be used as one.
    if (c.hasMenu) button.m_hMenu = reinterpret_cast<HMENU>(1);
    SetStates(button, c.states);
    EXPECT_EQ(Fill(*look, button), c.text(*look)) << c.name;
    // For frame -1 Middle answers an empty image with -1 for frame and cell, which is what a pixel
    // without a skin has to decode to.
    EXPECT_EQ(At(kSmall), Middle("RB_BTN_NORMAL_S", c.frame)) << c.name;
  }
}

TEST_F(RibbonButtonFillTest, TallButtonsTakeTheBigSkinAndStatusBarsTheirOwnText) {
  CDovoVisualManager2007* look = m_oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  GiveTextsColoursOfTheirOwn(*look);
  // The small skin is 22 high: 33 is not taller than one and a half times it.
  for (const int height : {33, 34, 66}) {
    CDovoRibbonButton button;
    button.m_rect = CRect(4, 4, 48, 4 + height);
    // An idle plain button shows no skin at all, so the button is checked to make the chosen image
    // visible.
    button.m_bIsChecked = TRUE;
    Fill(*look, button);
    EXPECT_EQ(At(button.m_rect).image, height > 33 ? "RB_BTN_NORMAL_B" : "RB_BTN_NORMAL_S") << height;
  }
  CDovoRibbonStatusBar statusBar;
  CDovoRibbonButton onStatusBar;
  onStatusBar.m_rect = kSmall;
  // The button is idle, yet RGB(10, 11, 12) is expected and not the normal RGB(1, 2, 3): the
  // status bar decides the text colour.
  onStatusBar.m_pParentStatusBar = &statusBar;
  EXPECT_EQ(Fill(*look, onStatusBar), look->m_clrStatusBarText);
}

// In type 20 the two parts differ: a hot command takes frame 0 and leaves the menu part in 4,
// while a hot menu part takes 0 and leaves the command in 5. In the type 10 rows both parts share
// one frame.
TEST_F(RibbonButtonFillTest, ASplitButtonDrawsEachPartInItsOwnFrame) {
  // The parts meet at x 26 without a gap, 22 and 11 pixels wide; MakeSplit joins them into one
  // button from x 4 to 37.
  const CRect command(4, 4, 26, 26), menu(26, 4, 37, 26);
  struct Case {
    const char* name;
    FrameOracle::Type type;
    RibbonButtonStates states;
    BOOL commandHot, menuHot;
    int commandFrame, menuFrame;  // -1 none
  };
  const Case cases[] = {
      {"checked", FrameOracle::kType20, {FALSE, FALSE, FALSE, TRUE}, FALSE, FALSE, 2, 2},
      {"command hot", FrameOracle::kType20, {TRUE}, TRUE, FALSE, 0, 4},
      {"menu hot", FrameOracle::kType20, {TRUE}, FALSE, TRUE, 5, 0},
      {"command pressed", FrameOracle::kType20, {TRUE, FALSE, TRUE}, TRUE, FALSE, 1, 4},
      {"checked, menu pressed", FrameOracle::kType20, {TRUE, FALSE, TRUE, TRUE}, FALSE, TRUE, 3, 4},
      {"dropped down", FrameOracle::kType20, {TRUE, FALSE, FALSE, FALSE, FALSE, TRUE}, FALSE, TRUE, 5, 2},
      {"focused only", FrameOracle::kType20, {FALSE, TRUE}, FALSE, FALSE, 5, 4},
      {"type 10 command hot", FrameOracle::kType10, {TRUE}, TRUE, FALSE, 0, 0},
      {"type 10 checked hot", FrameOracle::kType10, {TRUE, FALSE, FALSE, TRUE}, TRUE, FALSE, 3, 3},
      {"type 10 dropped down", FrameOracle::kType10, {FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}, FALSE, FALSE, 2, 2},
      {"type 10 menu pressed", FrameOracle::kType10, {TRUE, FALSE, TRUE}, FALSE, TRUE, 0, 0},
  };
  for (const Case& c : cases) {
    CDovoVisualManager2007* look = m_oracle.MakeCurrent(c.type);
    ASSERT_NE(look, nullptr);
    CDovoRibbonButton button;
    MakeSplit(button, command, menu);
    button.m_bIsCommandHighlighted = c.commandHot;
    button.m_bIsMenuHighlighted = c.menuHot;
    // SetStates rewrites its seven flags but leaves the highlights of the two parts alone, so the
    // lines above survive it.
    SetStates(button, c.states);
    // As a COLORREF, -1 has its top byte set, which RGB() never does, so it can't be mistaken for
    // a real colour.
    EXPECT_EQ(Fill(*look, button), static_cast<COLORREF>(-1)) << c.name;
    EXPECT_EQ(At(command), Middle("RB_BTN_MENU_H_C", c.commandFrame)) << c.name;
    EXPECT_EQ(At(menu), Middle("RB_BTN_MENU_H_M", c.menuFrame)) << c.name;
  }
}

TEST_F(RibbonButtonFillTest, GroupedButtonsTakeTheSkinOfTheirPlace) {
  CDovoVisualManager2007* look = m_oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  GiveTextsColoursOfTheirOwn(*look);
  const CRect command(4, 4, 27, 26), menu(27, 4, 37, 26);
  // One type serves both tables below; rows for plain buttons leave the menu image null and don't
  // read it.
  struct Case {
    int position;
    const char* commandImage;
    const char* menuImage = nullptr;
  };
  // Position 1 joins the command image of position 2 to the menu image of position 3; the other
  // positions take both images from the same place.
  const Case split[] = {{1, "RB_BTN_GRPMENU_F_C", "RB_BTN_GRPMENU_L_M"},
                        {2, "RB_BTN_GRPMENU_F_C", "RB_BTN_GRPMENU_F_M"},
                        {3, "RB_BTN_GRPMENU_L_C", "RB_BTN_GRPMENU_L_M"},
                        {4, "RB_BTN_GRPMENU_M_C", "RB_BTN_GRPMENU_M_M"}};
  for (const Case& c : split) {
    CDovoRibbonButton button;
    MakeSplit(button, command, menu);
    button.m_nGroupPosition = c.position;
    // The button and its command part are both hot, which gives the command frame 1 and the menu
    // part beside it frame 5.
    button.m_bIsHighlighted = button.m_bIsCommandHighlighted = TRUE;
    Fill(*look, button);
    EXPECT_EQ(At(command), (FrameOracle::Part{c.commandImage, 1, 4})) << c.position;
    EXPECT_EQ(At(menu), (FrameOracle::Part{c.menuImage, 5, 4})) << c.position;
  }
  // Position 7 gets the same kind of image as a middle button, so the look must also cope with
  // numbers above 4.
  const Case plain[] = {{1, "RB_BTN_GRP_S"}, {2, "RB_BTN_GRP_F"}, {3, "RB_BTN_GRP_L"}, {7, "RB_BTN_GRP_M"}};
  CDovoRibbonButtonsGroup group;
  for (const Case& c : plain) {
    CDovoRibbonButton button;
    button.m_rect = kSmall;
    button.m_nGroupPosition = c.position;
    // The group is declared before the loop and outlives each button that points to it.
    button.m_pParentGroup = &group;
    // An idle grouped button still shows its piece of the group's frame.
    EXPECT_EQ(Fill(*look, button), look->m_clrRibbonBarBtnTextHighlighted) << c.position;
    EXPECT_EQ(At(kSmall), (FrameOracle::Part{c.commandImage, 0, 4})) << c.position;
    // The same button is filled again, now checked and hot: its piece moves from frame 0 to frame
    // 4.
    button.m_bIsChecked = button.m_bIsHighlighted = TRUE;
    Fill(*look, button);
    EXPECT_EQ(At(kSmall), (FrameOracle::Part{c.commandImage, 4, 4})) << c.position;
  }
  // A member the look leaves undrawn keeps the group's text colour; a disabled one takes the disabled colour.
  CDovoRibbonButton member;
  // Unlike the buttons in the loop, this one gets a parent group but no position.
  member.m_rect = kSmall;
  member.m_pParentGroup = &group;
  EXPECT_EQ(Fill(*look, member), static_cast<COLORREF>(-1));
  member.m_bIsDisabled = TRUE;
  EXPECT_EQ(Fill(*look, member), look->m_clrRibbonBarBtnTextDisabled);
}

// Frame 0 is the idle piece here, so the command's frames lie one above those of an ungrouped
// split button: 1 hot, 2 pressed, 3 checked, 4 checked and hot. The menu part doesn't follow a
// check: it stays at 0 in the "checked" row. Beside a hot command it takes 5 in type 20 but 1 in
// type 10.
TEST_F(RibbonButtonFillTest, AGroupedSplitButtonsPartsFollowItsStateAndTheStyleType) {
  const CRect command(4, 4, 27, 26), menu(27, 4, 37, 26);
  struct Case {
    const char* name;
    FrameOracle::Type type;
    RibbonButtonStates states;
    BOOL commandHot, menuHot;
    int commandFrame, menuFrame;
  };
  const Case cases[] = {
      {"idle", FrameOracle::kType20, {}, FALSE, FALSE, 0, 0},
      {"checked", FrameOracle::kType20, {FALSE, FALSE, FALSE, TRUE}, FALSE, FALSE, 3, 0},
      {"checked, command hot", FrameOracle::kType20, {TRUE, FALSE, FALSE, TRUE}, TRUE, FALSE, 4, 5},
      {"menu hot", FrameOracle::kType20, {TRUE}, FALSE, TRUE, 6, 1},
      {"command pressed", FrameOracle::kType20, {TRUE, FALSE, TRUE}, TRUE, FALSE, 2, 5},
      {"focused", FrameOracle::kType20, {FALSE, TRUE}, FALSE, FALSE, 6, 5},
      {"dropped down", FrameOracle::kType20, {FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}, FALSE, FALSE, 3, 3},
      {"type 10 command pressed", FrameOracle::kType10, {TRUE, FALSE, TRUE}, TRUE, FALSE, 2, 1},
      {"type 10 checked hot", FrameOracle::kType10, {TRUE, FALSE, FALSE, TRUE}, TRUE, FALSE, 4, 1},
      {"type 10 dropped down", FrameOracle::kType10, {FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}, FALSE, FALSE, 3, 3},
  };
  for (const Case& c : cases) {
    CDovoVisualManager2007* look = m_oracle.MakeCurrent(c.type);
    ASSERT_NE(look, nullptr);
    CDovoRibbonButton button;
    MakeSplit(button, command, menu);
    // Held at 4 so that the two images stay the same and only their frames vary.
    button.m_nGroupPosition = 4;
    button.m_bIsCommandHighlighted = c.commandHot;
    button.m_bIsMenuHighlighted = c.menuHot;
    SetStates(button, c.states);
    EXPECT_EQ(Fill(*look, button), static_cast<COLORREF>(-1)) << c.name;
    EXPECT_EQ(At(command), Middle("RB_BTN_GRPMENU_M_C", c.commandFrame)) << c.name;
    EXPECT_EQ(At(menu), Middle("RB_BTN_GRPMENU_M_M", c.menuFrame)) << c.name;
  }
}

TEST_F(RibbonButtonFillTest, TheDefaultButtonOfACollapsedPanelShowsFocusWithItsFourthFrame) {
  CDovoVisualManager2007* look = m_oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  // Focus is expected in frame 3, which exists only if the skin has four frames; with another
  // count the cases below would mean nothing, so the test stops here.
  ASSERT_EQ(look->m_ctrlRibbonBtnDefault.GetFrameCount(), 4);
  const CRect rect(4, 4, 64, 88);
  struct Case {
    const char* name;
    RibbonButtonStates states;
    int context;
    const char* image;
    int frame;
  };
  // Focus shows only when nothing stronger applies: focused and dropped down gives frame 2, the
  // same as checked or pressed. The context colour changes the image and not the frame.
  const Case cases[] = {
      {"idle", {}, 0, "RB_BTN_DEF", 0},
      {"hot", {TRUE}, 0, "RB_BTN_DEF", 1},
      {"focused", {FALSE, TRUE}, 0, "RB_BTN_DEF", 3},
      {"focused and dropped down", {FALSE, TRUE, FALSE, FALSE, FALSE, TRUE}, 0, "RB_BTN_DEF", 2},
      {"checked", {FALSE, FALSE, FALSE, TRUE}, 0, "RB_BTN_DEF", 2},
      {"pressed hot", {TRUE, FALSE, TRUE}, 0, "RB_BTN_DEF", 2},
      {"yellow context, hot", {TRUE}, 3, "RB_CTX_Y_BTN_DEF", 1},
  };
  for (const Case& c : cases) {
    CDovoRibbonCategory category;
    category.m_nContextColor = c.context;
    CDovoRibbonDefaultPanelButton button;
    button.m_rect = rect;
    button.m_pParentCategory = &category;
    SetStates(button, c.states);
    // One text colour holds for all the rows, the idle one included.
    EXPECT_EQ(Fill(*look, button), look->m_clrToolBarBtnTextHighlighted) << c.name;
    EXPECT_EQ(At(rect), (FrameOracle::Part{c.image, c.frame, 4})) << c.name;
  }
  // On the quick access toolbar it is a plain button.
  CDovoRibbonDefaultPanelButton copy;
  copy.m_rect = kSmall;
  // Hot is frame 0 in the plain skin but 1 in the default button's own, so the check below tells
  // the two apart by frame as well as by image.
  copy.m_bQuickAccessMode = copy.m_bIsHighlighted = TRUE;
  Fill(*look, copy);
  EXPECT_EQ(At(kSmall), (FrameOracle::Part{"RB_BTN_NORMAL_S", 0, 4}));
}

TEST_F(RibbonButtonFillTest, ACheckedApplicationMenuCommandShowsItsFirstItemsCheck) {
  CDovoVisualManager2007* look = m_oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  for (const BOOL firstChecked : {FALSE, TRUE}) {
    CDovoRibbonButton command;
    command.m_rect = kSmall;
    // The command itself is never checked, so frame 2 can only come from its first sub-item.
    command.m_bApplicationMenuCommand = command.m_bIsMenuMode = TRUE;
    auto first = std::make_unique<CDovoRibbonButton>();
    first->m_bIsChecked = firstChecked;
    // The move hands the sub-item over, so its check has to be set before this line and it can't
    // be used through this pointer afterwards.
    command.AddSubItem(std::move(first));
    Fill(*look, command);
    EXPECT_EQ(At(kSmall), Middle("RB_BTN_NORMAL_S", firstChecked ? 2 : -1)) << firstChecked;
  }
}

// Without the style the look hands over to the Office XP fill: a hot checked button is pressed-highlighted.
TEST_F(RibbonButtonFillTest, WithoutTheStyleTheButtonTakesTheOfficeXPFill) {
  CDovoVisualManager2007* look = m_oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  CDovoRibbonButton button;
  button.m_rect = kSmall;
  button.m_bIsChecked = button.m_bIsHighlighted = TRUE;
  // The flag is global and would reach later tests. Fill uses only checks that don't return early,
  // so the reset after it is reached even when one of them fails.
  dovoGlobalData.m_highContrastWhite = TRUE;
  const COLORREF text = Fill(*look, button);
  dovoGlobalData.m_highContrastWhite = FALSE;
  EXPECT_EQ(text, static_cast<COLORREF>(-1));
  LOGBRUSH pressed = {};
  // The expected colour is read from the look's own brush, so the test doesn't depend on the
  // system colours.
  look->m_brHighlightDn.GetLogBrush(&pressed);
  // All 26 x 22 = 572 pixels must have the brush's colour, so the fill leaves no border or gap.
  EXPECT_EQ(m_canvas->countPixels(pressed.lbColor, kSmall), kSmall.Width() * kSmall.Height());
  // The corner lies outside the button and gives the background colour; the other 8000 - 572 =
  // 7428 pixels must still have it, which shows that the fill stayed inside its rectangle.
  const COLORREF outside = m_canvas->pixel(0, 0);
  EXPECT_NE(outside, pressed.lbColor);
  EXPECT_EQ(m_canvas->countPixels(outside, CRect(0, 0, kCanvas.cx, kCanvas.cy)),
            kCanvas.cx * kCanvas.cy - kSmall.Width() * kSmall.Height());
}

}  // namespace
