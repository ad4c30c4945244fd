/*
 * Draws ribbon buttons with the 2010 look on a memory canvas and reads pixels back to learn which
 * skin image, and which frame of it, was used. Tables pair a button's states with the expected
 * frame and text colour: SetStates puts the states on the button, Fill lets the look draw it, and
 * At and Middle give the drawn and the expected part in a form that can be compared. The base
 * fixture supplies the current look, whose text colours are then overwritten with recognisable
 * values. Grouped, split, plain and backstage buttons each have tests of their own, because the
 * look picks different skins for them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/RibbonButtonStates.h"
#include "ui/looks/office2007/tests/StackedSkin.h"
#include "ui/looks/office2010/tests/SchemeDrawingTest.h"
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"
#include "ui/ribbon/CDovoRibbonEdit.h"

namespace {

constexpr SIZE kCanvas = {80, 60};
// A pixel that still has this colour after a drawing was left alone by the look.
constexpr COLORREF kBack = RGB(200, 200, 200);
const CRect kSmall(4, 4, 30, 26);
// The parts meet at x 27 without overlapping, since a rectangle's right edge is exclusive: the
// command covers 4 to 26 and the menu 27 to 36.
const CRect kCommand(4, 4, 27, 26), kMenu(27, 4, 37, 26);
// Three different values, so that a returned colour tells which member of the look it was taken
// from.
constexpr COLORREF kNormalText = RGB(1, 2, 3), kHotText = RGB(4, 5, 6), kDisabledText = RGB(7, 8, 9);

// A command of the backstage view's list; with a page, the page is its first sub-item.
std::unique_ptr<CDovoRibbonButton> BackstageCommand(bool withPage) {
  // The caller owns the button, and the button takes over the sub-item moved into it.
  auto button = std::make_unique<CDovoRibbonButton>();
  button->m_rect = CRect(4, 4, 64, 30);
  button->SetCommandButtonMode();
  if (withPage) button->AddSubItem(std::make_unique<CDovoBaseRibbonElement>());
  return button;
}

// A split button's states with the frame each part shows; -1: not drawn.
struct SplitCase {
  const char* name;
  // As the case names show, the flags go in the order hot, focused, pressed, checked, disabled,
  // dropped down, in a menu; trailing flags left out are not set.
  RibbonButtonStates states;
  BOOL commandHot, menuHot;
  int command, menu;
};

class RibbonButtonsLookTest : public SchemeDrawingTest {
 protected:
  RibbonButtonsLookTest() : SchemeDrawingTest(kCanvas, kBack) {}

  void SetUp() override {
    SchemeDrawingTest::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function alone, so without this
    // check the lines below could use a look that was never set.
    if (HasFatalFailure()) return;
    m_look->m_clrRibbonBarBtnText = kNormalText;
    m_look->m_clrRibbonBarBtnTextHighlighted = kHotText;
    m_look->m_clrRibbonBarBtnTextDisabled = kDisabledText;
  }

  // The look paints and answers in one call: the pixels land on the fixture's canvas, and the
  // returned value is the text colour, or -1 when the look gives none.
  COLORREF Fill(CDovoRibbonButton& button, const char* png = nullptr) {
    const COLORREF text = m_look->OnFillRibbonButton(&Canvas(), &button);
    Save(png);
    return text;
  }

  // Fills a split button in the case's states: it answers no text colour,
  // and its parts show the case's frames of the two skins.
  void ExpectSplitFrames(CDovoRibbonButton& button, const SplitCase& c, const char* commandSkin, const char* menuSkin) {
    // Which part is under the mouse is kept on the button apart from the common states, and both
    // must be in place before the button is drawn.
    button.m_bIsCommandHighlighted = c.commandHot;
    button.m_bIsMenuHighlighted = c.menuHot;
    SetStates(button, c.states);
    EXPECT_EQ(Fill(button), static_cast<COLORREF>(-1));
    EXPECT_EQ(At(kCommand), Middle(commandSkin, c.command));
    EXPECT_EQ(At(kMenu), Middle(menuSkin, c.menu));
  }
};

TEST_F(RibbonButtonsLookTest, AGroupedButtonDrawsTheSingleSkinInEveryStateAndPlace) {
  struct Case {
    const char* name;
    RibbonButtonStates states;
    int frame;
    COLORREF text;
  };
  // Frame 1 serves hot and focused, 2 pressed while hot, 3 checked and 4 checked while hot. A
  // press without the mouse over the button falls back to 0. Dropping down gives 3 even when
  // pressed, but inside a menu it does not count and the hot frame 1 is left. Disabled beats hot
  // and checked, yet with focus it still shows frame 1 and the highlighted text colour.
  const Case cases[] = {
      {"normal", {}, 0, kHotText},
      {"hot", {TRUE}, 1, kHotText},
      {"focused", {FALSE, TRUE}, 1, kHotText},
      {"pressed hot", {TRUE, FALSE, TRUE}, 2, kHotText},
      {"pressed, mouse gone", {FALSE, FALSE, TRUE}, 0, kHotText},
      {"checked", {FALSE, FALSE, FALSE, TRUE}, 3, kHotText},
      {"checked hot", {TRUE, FALSE, FALSE, TRUE}, 4, kHotText},
      {"dropped down", {TRUE, FALSE, TRUE, FALSE, FALSE, TRUE}, 3, kHotText},
      {"dropped down in a menu", {TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE}, 1, kHotText},
      {"disabled", {TRUE, FALSE, FALSE, TRUE, TRUE}, 0, kDisabledText},
      {"disabled with focus", {FALSE, TRUE, FALSE, FALSE, TRUE}, 1, kHotText},
  };
  // The place in the group must make no difference: the same image is expected for all four.
  for (const int position : {1, 2, 3, 4}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << ", place " << position);
      CDovoRibbonButton button;
      button.m_rect = kSmall;
      button.m_nGroupPosition = position;
      SetStates(button, c.states);
      EXPECT_EQ(Fill(button, position == 2 && c.frame == 0 ? "ribbon-grouped-normal.png" : nullptr), c.text);
      EXPECT_EQ(At(kSmall), Middle("RB_BTN_GRP_S", c.frame));
    }
  }
}

TEST_F(RibbonButtonsLookTest, AGroupedSplitButtonDrawsTheFirstCommandAndTheLastMenuPartInEveryPlace) {
  // Frame 6 is for a part whose neighbour has the mouse, and for both parts under focus alone.
  // With the command hot the parts show 1 and 6; if the button is also checked they show 4 and 3.
  // A press shows on the command as frame 2, while a pressed menu part stays at 1. Dropped down,
  // the command shows 2 and the menu 3.
  const SplitCase cases[] = {
      {"normal", {}, FALSE, FALSE, 0, 0},
      {"checked", {FALSE, FALSE, FALSE, TRUE}, FALSE, FALSE, 3, 3},
      {"focused", {FALSE, TRUE}, FALSE, FALSE, 6, 6},
      {"command hot", {TRUE}, TRUE, FALSE, 1, 6},
      {"menu hot", {TRUE}, FALSE, TRUE, 6, 1},
      {"checked, command hot", {TRUE, FALSE, FALSE, TRUE}, TRUE, FALSE, 4, 3},
      {"checked, menu hot", {TRUE, FALSE, FALSE, TRUE}, FALSE, TRUE, 3, 4},
      {"command pressed", {TRUE, FALSE, TRUE}, TRUE, FALSE, 2, 6},
      {"menu pressed", {TRUE, FALSE, TRUE}, FALSE, TRUE, 6, 1},
      {"dropped down", {TRUE, FALSE, FALSE, FALSE, FALSE, TRUE}, FALSE, TRUE, 2, 3},
      {"dropped down in a menu", {FALSE, FALSE, FALSE, TRUE, FALSE, TRUE, TRUE}, FALSE, FALSE, 3, 3},
      {"disabled with its menu", {FALSE, FALSE, FALSE, TRUE, TRUE}, FALSE, FALSE, 3, 3},
  };
  for (const int position : {1, 2, 3, 4}) {
    for (const SplitCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << ", place " << position);
      CDovoRibbonButton button;
      MakeSplit(button, kCommand, kMenu);
      button.m_nGroupPosition = position;
      ExpectSplitFrames(button, c, "RB_BTN_GRPMENU_F_C", "RB_BTN_GRPMENU_L_M");
    }
  }
}

TEST_F(RibbonButtonsLookTest, ASplitButtonOutsideAGroupShowsEachPartsOwnFrame) {
  // These skins have no frame for the normal state, so most numbers are one less than in a group:
  // command hot is 0 and 5 here against 1 and 6 there. The pressed menu part breaks that pattern,
  // with 5 on both parts. A hot button with neither part under the mouse draws nothing.
  const SplitCase cases[] = {
      {"checked", {FALSE, FALSE, FALSE, TRUE}, FALSE, FALSE, 2, 2},
      {"focused", {FALSE, TRUE}, FALSE, FALSE, 5, 5},
      {"hot, neither part", {TRUE}, FALSE, FALSE, -1, -1},
      {"command hot", {TRUE}, TRUE, FALSE, 0, 5},
      {"menu hot", {TRUE}, FALSE, TRUE, 5, 0},
      {"checked, command hot", {TRUE, FALSE, FALSE, TRUE}, TRUE, FALSE, 3, 2},
      {"checked, menu hot", {TRUE, FALSE, FALSE, TRUE}, FALSE, TRUE, 2, 3},
      {"command pressed", {TRUE, FALSE, TRUE}, TRUE, FALSE, 1, 5},
      {"menu pressed", {TRUE, FALSE, TRUE}, FALSE, TRUE, 5, 5},
      {"checked, menu pressed", {TRUE, FALSE, TRUE, TRUE}, FALSE, TRUE, 2, 2},
      {"dropped down", {TRUE, FALSE, FALSE, FALSE, FALSE, TRUE}, FALSE, TRUE, 1, 2},
  };
  // The parts keep their places side by side in both rounds, so the flag alone decides between the
  // V and the H skins.
  for (const BOOL onBottom : {FALSE, TRUE}) {
    for (const SplitCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << (onBottom ? ", menu below" : ", menu beside"));
      CDovoRibbonButton button;
      MakeSplit(button, kCommand, kMenu);
      button.m_bMenuOnBottom = onBottom;
      ExpectSplitFrames(button, c, onBottom ? "RB_BTN_MENU_V_C" : "RB_BTN_MENU_H_C",
                        onBottom ? "RB_BTN_MENU_V_M" : "RB_BTN_MENU_H_M");
    }
  }
}

// Plain buttons, the default button of a collapsed panel, an idle split button and edits are the 2007 look's.
TEST_F(RibbonButtonsLookTest, OtherButtonsAreDrawnAsThe2007LookDrawsThem) {
  // A checked plain button is frame 2 of its skin, where a grouped one is frame 3 of another.
  CDovoRibbonButton plain;
  plain.m_rect = kSmall;
  plain.m_bIsChecked = TRUE;
  EXPECT_EQ(Fill(plain), kHotText);
  EXPECT_EQ(At(kSmall), Middle("RB_BTN_NORMAL_S", 2));

  CDovoRibbonButton idleSplit;
  MakeSplit(idleSplit, kCommand, kMenu);
  // An idle split button paints nothing but still answers the normal text colour, unlike the
  // active ones, which answer -1.
  EXPECT_EQ(Fill(idleSplit), kNormalText);
  EXPECT_EQ(m_canvas->pixel(kCommand.CenterPoint().x, kCommand.CenterPoint().y), kBack);

  CDovoRibbonEdit edit;
  edit.m_rect = kSmall;
  edit.m_rectCommand = kSmall;
  edit.m_bIsHighlighted = TRUE;
  EXPECT_EQ(Fill(edit), static_cast<COLORREF>(-1));
  // An edit is filled with a plain colour and not from a skin, so the pixel is compared with the
  // colour the look itself gives for a highlighted edit.
  EXPECT_EQ(m_canvas->pixel(kSmall.CenterPoint().x, kSmall.CenterPoint().y),
            m_look->GetRibbonEditBackgroundColor(&edit, TRUE, FALSE, FALSE));
}

TEST_F(RibbonButtonsLookTest, ABackstageCommandShowsItsStateAndTheBackstageTextColours) {
  // These differ from the ribbon's own button text colours, so taking a colour from the wrong set
  // would show.
  m_look->m_clrRibbonBsTextNormal = RGB(11, 0, 0);
  m_look->m_clrRibbonBsTextHighlighted = RGB(12, 0, 0);
  m_look->m_clrRibbonBsTextActive = RGB(13, 0, 0);
  m_look->m_clrRibbonBsTextDisabled = RGB(14, 0, 0);
  struct Case {
    const char* name;
    bool withPage;
    RibbonButtonStates states;
    const char* image;
    int frame;
    COLORREF text;
  };
  // Frame -1 stands for no skin drawn. Being checked counts just for a command with a page:
  // without one it looks normal, with one it takes frame 1 and the active text colour, even when
  // hot. Disabled wins over hot and leaves the background bare.
  const Case cases[] = {
      {"normal", false, {}, "", -1, RGB(11, 0, 0)},
      {"hot", false, {TRUE}, "RB_BS_BTN_NORMAL", 0, RGB(12, 0, 0)},
      {"focused", false, {FALSE, TRUE}, "RB_BS_BTN_NORMAL", 0, RGB(12, 0, 0)},
      {"pressed", false, {TRUE, FALSE, TRUE}, "RB_BS_BTN_NORMAL", 1, RGB(13, 0, 0)},
      {"disabled", false, {TRUE, FALSE, FALSE, FALSE, TRUE}, "", -1, RGB(14, 0, 0)},
      {"checked, no page", false, {FALSE, FALSE, FALSE, TRUE}, "", -1, RGB(11, 0, 0)},
      {"with a page, hot", true, {TRUE}, "RB_BS_BTN_VIEW", 0, RGB(12, 0, 0)},
      {"with a page, checked", true, {FALSE, FALSE, FALSE, TRUE}, "RB_BS_BTN_VIEW", 1, RGB(13, 0, 0)},
      {"with a page, checked and hot", true, {TRUE, FALSE, FALSE, TRUE}, "RB_BS_BTN_VIEW", 1, RGB(13, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto button = BackstageCommand(c.withPage);
    // A command with a page has sub-items; as a command of the application menu it opens no menu.
    button->m_bApplicationMenuCommand = TRUE;
    SetStates(*button, c.states);
    EXPECT_EQ(Fill(*button), c.text);
    EXPECT_EQ(At(button->m_rect), Middle(c.image, c.frame));
  }
}

TEST_F(RibbonButtonsLookTest, TheCommandWhosePageShowsPointsAtItFromItsRightEdge) {
  auto button = BackstageCommand(true);
  button->m_bIsChecked = TRUE;
  Fill(*button, "ribbon-backstage-command-page.png");
  const CRect& rect = button->m_rect;
  const CSize icon = m_look->m_RibbonBsBtnViewIcon.GetImageSize();
  // With a width of 0 the column at rect.right - icon.cx would lie outside the button and the
  // checks below would mean nothing.
  ASSERT_GT(icon.cx, 0);
  // The button runs from y 4 to 30, so the middle row is 4 + 26 / 2 = 17.
  const int middleY = rect.top + rect.Height() / 2;
  EXPECT_EQ(At(rect.right - 1, middleY).image, "RB_BS_BTN_VIEW_ICON");
  EXPECT_EQ(At(rect.right - icon.cx, middleY).image, "RB_BS_BTN_VIEW_ICON");
  EXPECT_EQ(At(rect.right - icon.cx - 1, middleY).image, "RB_BS_BTN_VIEW");
  // The icon is centred in the height: one 10 pixels high would begin at 4 + (26 - 10) / 2 = 12.
  // The row above its top must show the button's skin again.
  const int iconTop = rect.top + (rect.Height() - icon.cy) / 2;
  EXPECT_EQ(At(rect.right - 1, iconTop).image, "RB_BS_BTN_VIEW_ICON");
  EXPECT_EQ(At(rect.right - 1, iconTop - 1).image, "RB_BS_BTN_VIEW");
}

// The skins are drawn in a blue base tone, which the application button's colour replaces.
TEST_F(RibbonButtonsLookTest, TheApplicationButtonsColourRecoloursTheBackstageCommands) {
  constexpr COLORREF kBaseTone = RGB(0, 0, 192);
  // Frame 0, the one a hot command draws, is given the base tone itself, so the pixel before
  // recolouring is known exactly.
  MakeStackedSkin(m_look->m_ctrlRibbonBsBtnNormal, {kBaseTone, RGB(0, 0, 160), RGB(0, 0, 128)});
  auto button = BackstageCommand(false);
  button->m_bIsHighlighted = TRUE;
  const CPoint middle = button->m_rect.CenterPoint();
  Fill(*button);
  EXPECT_EQ(m_canvas->pixel(middle.x, middle.y), kBaseTone);
  m_look->SetMainButtonColor(RGB(200, 40, 40));
  Fill(*button, "ribbon-backstage-command-coloured.png");
  const COLORREF recoloured = m_canvas->pixel(middle.x, middle.y);
  // Recolouring towards RGB(200, 40, 40) has to swap the strong channel from blue to red; the
  // bounds leave the exact shade open.
  EXPECT_GT(GetRValue(recoloured), 100);
  EXPECT_LT(GetBValue(recoloured), 100);
  // Recoloured copies are made one by one: drawing the command filled slot 1, and slot 2 stays
  // empty because its skin has not been drawn.
  EXPECT_NE(m_look->m_ctrlRibbonBtnMainColored[1].GetImages().GetImageWell(), nullptr);
  EXPECT_EQ(m_look->m_ctrlRibbonBtnMainColored[2].GetImages().GetImageWell(), nullptr) << "made when first drawn";
  // The value -1 means no chosen colour and brings the scheme's own one back.
  m_look->SetMainButtonColor(static_cast<COLORREF>(-1));
}

TEST_F(RibbonButtonsLookTest, ABackstageCommandOnTheQuickAccessToolbarIsAPlainButton) {
  auto button = BackstageCommand(false);
  button->m_rect = kSmall;
  // In the backstage view a checked command without a page draws no skin at all, so finding the
  // plain checked frame shows that this flag sends the button down the ordinary path.
  button->m_bQuickAccessMode = TRUE;
  button->m_bIsChecked = TRUE;
  Fill(*button);
  EXPECT_EQ(At(kSmall), Middle("RB_BTN_NORMAL_S", 2));
}

}  // namespace
