/*
 * Checks how the classic look fills and frames ribbon buttons, edits, recent-file items, menu
 * check marks and the default image. Each test puts an element into a state, lets the look draw it
 * into a ClassicCanvas and probes pixels inside, on the edges and just outside. Fill and border
 * are separate operations, and where both go to one canvas the fill comes first. Some tests also
 * change global drawing data or the glass switch, which has to happen before the look is called.
 */
#include <gtest/gtest.h>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/office2007/tests/RibbonStateElement.h"
#include "ui/ribbon/CDovoRecentFileButton.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

namespace {

// The answer of a fill or colour query that has no text colour to impose; all bits are set, so it
// can't equal an RGB() value.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
// The pixels inside run from column 4 to 35 and from row 4 to 27, and (20, 16) is the centre.
const CRect kButton(4, 4, 36, 28);

using RibbonButtonsTest = ClassicLookTest;

// A button that keeps its checked look when it is a menu item.
class CheckedLookButton : public CDovoRibbonButton {
 public:
  BOOL IsCheckedLookInMenu() const override { return TRUE; }
};

TEST_F(RibbonButtonsTest, ButtonLooksLikeAClassicToolbarButtonInEachState) {
  enum Frame { kNone, kRaised, kSunken };
  struct Case {
    const char* name;
    RibbonElementState state;
    BOOL menuMode;
    COLORREF inside;  // kPaper when nothing is filled
    Frame frame;
    COLORREF text;
  };
  RibbonElementState hot, pressed, checked, checkedHot, focused, dropped;
  hot.hot = TRUE;
  // A pressed button is hot as well, as it is when the mouse button is held down over it.
  pressed.hot = pressed.pressed = TRUE;
  checked.checked = TRUE;
  checkedHot.checked = checkedHot.hot = TRUE;
  focused.focused = TRUE;
  // Shading is for a checked button that isn't hot; with the mouse over it only the sunken frame
  // remains. In menu mode a checked item draws nothing, and a hot one takes the selection colours.
  const Case cases[] = {
      {"idle", {}, FALSE, ClassicCanvas::kPaper, kNone, kNoColor},
      {"hot", hot, FALSE, ClassicCanvas::kPaper, kRaised, kNoColor},
      {"pressed", pressed, FALSE, ClassicCanvas::kPaper, kSunken, kNoColor},
      {"checked", checked, FALSE, kLightBrush, kSunken, kNoColor},
      {"checked hot", checkedHot, FALSE, ClassicCanvas::kPaper, kSunken, kNoColor},
      {"focused", focused, FALSE, ClassicCanvas::kPaper, kRaised, kNoColor},
      {"menu idle", {}, TRUE, ClassicCanvas::kPaper, kNone, kNoColor},
      {"menu checked", checked, TRUE, ClassicCanvas::kPaper, kNone, kNoColor},
      {"menu hot", hot, TRUE, kSelection, kRaised, kSelectionText},
  };
  for (const Case& c : cases) {
    RibbonStateElement<CDovoRibbonButton> button(kButton, c.state);
    button.m_bIsMenuMode = c.menuMode;
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnFillRibbonButton(canvas.DC(), &button), c.text) << c.name;
    // Drawn after the fill, because the frame has to lie on top of it for the edge probes below.
    m_look->OnDrawRibbonButtonBorder(canvas.DC(), &button);
    EXPECT_EQ(canvas.At(20, 16), c.inside) << c.name;
    // A raised frame has the highlight at the left and top and the shadow at the right and bottom;
    // a sunken one swaps them. Without a frame the edges show the same colour as the inside.
    const COLORREF topLeft = c.frame == kNone ? c.inside : c.frame == kRaised ? kBarHighlight : kBarShadow;
    const COLORREF bottomRight = c.frame == kNone ? c.inside : c.frame == kRaised ? kBarShadow : kBarHighlight;
    EXPECT_EQ(canvas.At(kButton.left, 16), topLeft) << c.name;
    EXPECT_EQ(canvas.At(20, kButton.top), topLeft) << c.name;
    EXPECT_EQ(canvas.At(kButton.right - 1, 16), bottomRight) << c.name;
    EXPECT_EQ(canvas.At(20, kButton.bottom - 1), bottomRight) << c.name;
    // The probes above see five pixels; for a button that should draw nothing the whole canvas is
    // looked at.
    if (c.frame == kNone && c.inside == ClassicCanvas::kPaper) {
      EXPECT_TRUE(canvas.IsBlank()) << c.name;
    }
  }
}

TEST_F(RibbonButtonsTest, MenuItemThatKeepsItsCheckedLookIsShaded) {
  CheckedLookButton button;
  button.SetRect(kButton);
  // The same state as the "menu checked" row above, which stays blank; IsCheckedLookInMenu
  // answering TRUE is what brings the shading.
  button.m_bIsMenuMode = button.m_bIsChecked = TRUE;
  ClassicCanvas canvas;
  m_look->OnFillRibbonButton(canvas.DC(), &button);
  EXPECT_EQ(canvas.At(20, 16), kLightBrush);
}

TEST_F(RibbonButtonsTest, SplitButtonDividesItsPartsWithAShadowLine) {
  // The line is drawn with the global bar-shadow pen; the fixture's teardown makes it again.
  dovoGlobalData.m_penBarShadow.DeleteObject();
  // The old pen had to be deleted first, since a pen object that still holds a handle can't take a
  // new one.
  dovoGlobalData.m_penBarShadow.CreatePen(PS_SOLID, 1, kBarShadow);
  // Bit 0 puts the menu part at the bottom and bit 1 draws on glass, so kind 2 is a menu part at
  // the side, on glass.
  for (const int kind : {0, 1, 2, 3}) {
    const BOOL menuOnBottom = kind & 1;
    const BOOL onGlass = kind >> 1;
    RibbonElementState hot;
    hot.hot = TRUE;
    RibbonStateElement<CDovoRibbonButton> button(kButton, hot);
    button.m_bMenuOnBottom = menuOnBottom;
    // The dividing line is expected on the edge where the menu part begins: row 20 when it is at
    // the bottom, column 26 when it is at the side.
    button.m_rectMenu = menuOnBottom ? CRect(kButton.left, 20, kButton.right, kButton.bottom)
                                     : CRect(26, kButton.top, kButton.right, kButton.bottom);
    ClassicCanvas canvas;
    CDovoToolBarImages::SetDrawingOnGlass(onGlass);
    m_look->OnDrawRibbonButtonBorder(canvas.DC(), &button);
    // The switch is global, so it is turned off straight after the drawing and doesn't reach the
    // next round.
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    // Each layout also probes a spot on the other layout's line, so a line drawn in the wrong
    // direction fails.
    if (menuOnBottom) {
      EXPECT_EQ(canvas.At(12, 20), kBarShadow) << onGlass;
      EXPECT_EQ(canvas.At(26, 16), ClassicCanvas::kPaper) << onGlass;
    } else {
      EXPECT_EQ(canvas.At(26, 16), kBarShadow) << onGlass;
      EXPECT_EQ(canvas.At(12, 20), ClassicCanvas::kPaper) << onGlass;
    }
  }
}

TEST_F(RibbonButtonsTest, EditFillsItsFieldAndFramesFieldAndDropButton) {
  struct Case {
    BOOL hot, dropped, onGlass;
  };
  for (const Case& c :
       {Case{FALSE, FALSE, FALSE}, Case{TRUE, FALSE, FALSE}, Case{FALSE, TRUE, FALSE}, Case{FALSE, FALSE, TRUE}}) {
    RibbonElementState state;
    state.hot = c.hot;
    RibbonStateElement<CDovoRibbonEdit> edit(kButton, state);
    edit.m_bIsDroppedDown = c.dropped;
    // The field covers columns 14 to 29 and rows 6 to 25. The label's room lies left of it and the
    // drop part's right of it.
    edit.m_rectCommand = CRect(14, 6, 30, 26);
    ClassicCanvas canvas;
    CDovoToolBarImages::SetDrawingOnGlass(c.onGlass);
    EXPECT_EQ(m_look->OnFillRibbonButton(canvas.DC(), &edit), kNoColor);
    m_look->OnDrawRibbonButtonBorder(canvas.DC(), &edit);
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    // The label left of the field is the edit's own.
    EXPECT_EQ(canvas.At(8, 16), ClassicCanvas::kPaper);
    // The frame runs from the field to the element's right edge, over the element's height.
    EXPECT_EQ(canvas.At(14, 16), kBarShadow);
    // The frame is taller than the field: it is found on rows 4 and 27, the element's own first
    // and last.
    EXPECT_EQ(canvas.At(20, kButton.top), kBarShadow);
    EXPECT_EQ(canvas.At(kButton.right - 1, 16), kBarShadow);
    EXPECT_EQ(canvas.At(20, kButton.bottom - 1), kBarShadow);
    const COLORREF field = canvas.At(20, 16);
    // One of the three is enough for the plain window colour. Glass goes further than the other
    // two: the window colour then also reaches column 32, to the right of the field.
    if (c.hot || c.dropped || c.onGlass) {
      EXPECT_EQ(field, kWindow);
    } else {
      // Blended towards the highlight, neither the window colour nor what was there.
      EXPECT_NE(field, kWindow);
      EXPECT_NE(field, ClassicCanvas::kPaper);
      EXPECT_GT(GetRValue(field), GetRValue(ClassicCanvas::kPaper));
    }
    // Between the field and the drop part, outside the field, nothing is filled.
    EXPECT_EQ(canvas.At(32, 16), c.onGlass ? kWindow : ClassicCanvas::kPaper);
  }
}

TEST_F(RibbonButtonsTest, RecentFileHighlightsTheWholeItemOrItsPin) {
  struct Case {
    const char* name;
    BOOL command, focused, menu;
    COLORREF lightText;
    COLORREF result;
    BOOL darkText;
    COLORREF item, pin;
  };
  const COLORREF white = RGB(255, 255, 255);
  // Blue is exactly 192, which is too low for the text to count as light, so the row that uses it
  // expects dark text.
  const COLORREF nearWhite = RGB(255, 255, 192);
  // The text flag doesn't follow the colour alone: with white selection text an idle item still
  // answers dark, while a highlighted pin answers light even though the returned colour is
  // kNoColor.
  const Case cases[] = {
      {"command", TRUE, FALSE, FALSE, kSelectionText, kSelectionText, TRUE, kSelection, kSelection},
      {"focused", FALSE, TRUE, FALSE, kSelectionText, kSelectionText, TRUE, kSelection, kSelection},
      {"command, light text", TRUE, FALSE, FALSE, white, white, FALSE, kSelection, kSelection},
      {"command, one channel at 192", TRUE, FALSE, FALSE, nearWhite, nearWhite, TRUE, kSelection, kSelection},
      {"pin", FALSE, FALSE, TRUE, white, kNoColor, FALSE, ClassicCanvas::kPaper, kSelection},
      {"idle, light text", FALSE, FALSE, FALSE, white, kNoColor, TRUE, ClassicCanvas::kPaper, ClassicCanvas::kPaper},
  };
  for (const Case& c : cases) {
    dovoGlobalData.m_colorSelectionText = c.lightText;
    CDovoRecentFileButton file;
    file.SetRect(kButton);
    // The pin takes columns 28 to 35. The probe at column 16 is therefore in the item proper and
    // the one at column 32 in the pin.
    file.m_rectMenu = CRect(28, kButton.top, kButton.right, kButton.bottom);
    file.m_bIsCommandHighlighted = c.command;
    file.m_bIsFocused = c.focused;
    file.m_bIsMenuHighlighted = c.menu;
    ClassicCanvas canvas;
    // Neither TRUE nor FALSE, so the check below fails if the method leaves its output unwritten.
    BOOL darkText = 7;
    EXPECT_EQ(m_look->OnFillRibbonRecentFileButton(canvas.DC(), &file, darkText), c.result) << c.name;
    EXPECT_EQ(darkText, c.darkText) << c.name;
    EXPECT_EQ(canvas.At(16, 16), c.item) << c.name;
    EXPECT_EQ(canvas.At(32, 16), c.pin) << c.name;

    // A second canvas keeps the fill away from the border probes; paper here means that no line
    // was drawn.
    ClassicCanvas border;
    m_look->OnDrawRibbonRecentFileButtonBorder(border.DC(), &file);
    // Command or focus frames the whole item, with the highlight at column 4. A highlighted pin
    // gets its own frame, starting at column 28. Both end at column 35, which is why either one
    // brings the shadow there.
    const BOOL whole = c.command || c.focused;
    EXPECT_EQ(border.At(kButton.left, 16), whole ? kBarHighlight : ClassicCanvas::kPaper) << c.name;
    EXPECT_EQ(border.At(28, 16), c.menu ? kBarHighlight : ClassicCanvas::kPaper) << c.name;
    EXPECT_EQ(border.At(kButton.right - 1, 16), whole || c.menu ? kBarShadow : ClassicCanvas::kPaper) << c.name;
  }
}

TEST_F(RibbonButtonsTest, MenuCheckFrameIsASunkenButtonFace) {
  ClassicCanvas canvas;
  CDovoRibbonButton item;
  m_look->OnDrawRibbonMenuCheckFrame(canvas.DC(), &item, CRect(4, 4, 20, 20));
  EXPECT_EQ(canvas.At(12, 12), kFace);
  // Sunken, so the shadow is at the left and the highlight at the right, here in the button
  // colours and not the bar colours. Column 19 is the last one inside.
  EXPECT_EQ(canvas.At(4, 12), kShadow);
  EXPECT_EQ(canvas.At(19, 12), kBtnHighlight);
  EXPECT_EQ(canvas.At(20, 12), ClassicCanvas::kPaper);
}

// Records the calls that the application-menu and gallery buttons pass on.
class ButtonRecordingLook : public PlainClassicLook {
 public:
  COLORREF OnFillRibbonButton(CDC*, CDovoRibbonButton* pButton) override {
    filled = pButton;
    // A marker colour: getting it back from OnFillRibbonMainPanelButton shows that this answer is
    // passed on unchanged.
    return RGB(9, 9, 9);
  }
  void OnDrawRibbonButtonBorder(CDC*, CDovoRibbonButton* pButton) override { framed = pButton; }

  CDovoRibbonButton* filled = nullptr;
  CDovoRibbonButton* framed = nullptr;
};

TEST_F(RibbonButtonsTest, MainPanelAndGalleryButtonsDrawThroughTheLooksButtonOperations) {
  ButtonRecordingLook look;
  ClassicCanvas canvas;
  CDovoRibbonButton command;
  EXPECT_EQ(look.OnFillRibbonMainPanelButton(canvas.DC(), &command), RGB(9, 9, 9));
  look.OnDrawRibbonMainPanelButtonBorder(canvas.DC(), &command);
  EXPECT_EQ(look.filled, &command);
  EXPECT_EQ(look.framed, &command);

  CDovoRibbonPaletteIcon icon;
  look.OnDrawRibbonPaletteButton(canvas.DC(), &icon);
  // Both pointers still held the command button from above, so finding the icon in them proves
  // that the palette button made both calls itself.
  EXPECT_EQ(look.filled, &icon);
  EXPECT_EQ(look.framed, &icon);
}

TEST_F(RibbonButtonsTest, DefaultImageIsAnElevenPixelDisc) {
  struct Case {
    int bitsPerPixel;
    BOOL disabled;
    COLORREF fill;
    COLORREF edge;  // left end of the middle row
  };
  const Case cases[] = {{32, FALSE, RGB(160, 208, 128), RGB(71, 117, 44)},
                        {32, TRUE, kGrayText, kShadow},
                        {8, FALSE, RGB(0, 127, 0), RGB(0, 127, 0)},
                        {8, TRUE, kGrayText, kGrayText}};
  for (const Case& c : cases) {
    // The colour depth picks the colours: at 32 bits the rim differs from the inside, while at 8
    // bits the two are the same.
    dovoGlobalData.m_bitsPerPixel = c.bitsPerPixel;
    ClassicCanvas canvas;
    // Centre (20, 16): the disc's square runs from 15 to 25 and 11 to 21.
    m_look->OnDrawDefaultRibbonImage(canvas.DC(), CRect(10, 6, 31, 27), c.disabled, FALSE, FALSE);
    EXPECT_EQ(canvas.At(20, 16), c.fill) << c.bitsPerPixel << " " << c.disabled;
    EXPECT_EQ(canvas.At(15, 16), c.edge) << c.bitsPerPixel << " " << c.disabled;
    // One pixel left of the disc's square, one pixel above it, and then the square's corner, which
    // a round shape leaves empty.
    EXPECT_EQ(canvas.At(14, 16), ClassicCanvas::kPaper) << c.bitsPerPixel << " " << c.disabled;
    EXPECT_EQ(canvas.At(20, 10), ClassicCanvas::kPaper) << c.bitsPerPixel << " " << c.disabled;
    EXPECT_EQ(canvas.At(15, 11), ClassicCanvas::kPaper) << c.bitsPerPixel << " " << c.disabled;
  }
}

TEST_F(RibbonButtonsTest, EditColoursFollowTheState) {
  struct Case {
    BOOL hot, disabled;
    COLORREF background, text;
  };
  // Disabled outweighs hot: the third row has both and gets the bar face and grey text. Hot alone
  // changes the background and leaves the text colour open.
  const Case cases[] = {{FALSE, FALSE, kBarFace, kNoColor},
                        {TRUE, FALSE, kWindow, kNoColor},
                        {TRUE, TRUE, kBarFace, kGrayText},
                        {FALSE, TRUE, kBarFace, kGrayText}};
  CDovoRibbonEdit edit;
  for (const Case& c : cases) {
    EXPECT_EQ(m_look->GetRibbonEditBackgroundColor(&edit, c.hot, FALSE, c.disabled), c.background);
    EXPECT_EQ(m_look->GetRibbonEditTextColor(&edit, c.hot, c.disabled), c.text);
  }
  ClassicCanvas canvas;
  // This look draws nothing for a group of buttons and has no text colour to impose.
  EXPECT_EQ(m_look->OnDrawRibbonButtonsGroup(canvas.DC(), nullptr, CRect(0, 0, 30, 30)), kNoColor);
  EXPECT_TRUE(canvas.IsBlank());
}

}  // namespace
