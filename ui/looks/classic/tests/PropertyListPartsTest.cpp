/*
 * Draws single parts of a property list into a ClassicCanvas and compares chosen pixels and the
 * returned colours with tables of cases. Where a theme could take over, the test supplies its
 * answer: RecordingLook replies for the combo button and notes what it is asked to draw, while
 * ScriptedThemeLook works with the shared ScriptedTheme, which is reset before each use. Probes at
 * the first and last pixel inside a rectangle show how far a fill reaches.
 */
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/controls/CDovoProperty.h"
#include "ui/controls/CDovoPropertyList.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/classic/tests/StyledPropertyList.h"
#include "ui/looks/core/tests/ScriptedTheme.h"

namespace {

using PropertyListPartsTest = ClassicLookTest;

// All bits are set, which no RGB() value can have. It stands for "no colour" in an answer and also
// serves as a start value that betrays an output nobody wrote.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// Records how the property list's buttons ask for their parts; the theme
// answer of the combo button is the test's.
class RecordingLook : public PlainClassicLook {
 public:
  BOOL themedCombo = FALSE;
  COLORREF disabledText = kNone;
  int comboCalls = 0;
  BOOL comboDisabled = FALSE, comboDropped = FALSE, comboHot = FALSE, comboHasButton = FALSE;
  int borderCalls = 0;
  // Starts at a state that no push button case expects, so it can't be mistaken for a recorded
  // pressed or regular border.
  CDovoButtonState borderState = ButtonsIsHighlighted;

  // Paints nothing and just answers. TRUE means the theme has drawn the button, and the caller
  // must then neither fill the face nor go on to OnDrawComboDropButton.
  BOOL DrawComboDropButtonWinXP(CDC*, CRect, BOOL, BOOL, BOOL) override { return themedCombo; }
  void OnDrawComboDropButton(CDC*, CRect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                             CDovoToolbarComboBoxButton* pButton) override {
    ++comboCalls;
    comboDisabled = bDisabled;
    comboDropped = bIsDropped;
    comboHot = bIsHighlighted;
    comboHasButton = pButton != nullptr;
  }
  // Paints nothing, so the button's fill stays visible up to its edge pixels.
  void OnDrawButtonBorder(CDC*, CDovoToolbarButton*, CRect, CDovoButtonState state) override {
    ++borderCalls;
    borderState = state;
  }
  // When this answers kNone, the info icon's letter falls back to kGrayText.
  COLORREF GetPropertyDisabledTextColor(CWnd*) override { return disabledText; }
};

TEST_F(PropertyListPartsTest, FillsFollowTheListsColoursAndAnswerTheirTextOrLineColour) {
  StyledList plain(FALSE, FALSE), lookStyle(TRUE, FALSE), ownBarColors(FALSE, TRUE);
  struct Case {
    const char* name;
    CDovoPropertyList* list;
    COLORREF itemFill;
    COLORREF panelFill;
    COLORREF panelLine;
  };
  const Case cases[] = {
      {"no list", nullptr, kBarFace, kFace, kShadow},
      {"plain list", &plain, kFace, kFace, kShadow},
      {"list in the look's style", &lookStyle, kBarFace, kBarFace, kBarShadow},
      {"list with bar colours", &ownBarColors, kBarFace, kBarFace, kBarShadow},
  };
  const CRect area(2, 2, 30, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each list; comparing it with area afterwards proves that none of the three
    // fills moved or shrank it.
    CRect rect = area;
    ClassicCanvas item, group, description;
    m_look->OnFillPropListItem(item.DC(), c.list, rect);
    EXPECT_EQ(m_look->OnFillPropListGroupBackground(group.DC(), c.list, rect), c.panelLine);
    EXPECT_EQ(m_look->OnFillPropListDescriptionArea(description.DC(), c.list, rect), c.panelLine);
    EXPECT_EQ(rect, area);
    for (ClassicCanvas* canvas : {&item, &group, &description}) {
      // Without a list the fills part ways: the item takes kBarFace, while the group and the
      // description area take kFace.
      const COLORREF fill = canvas == &item ? c.itemFill : c.panelFill;
      EXPECT_EQ(canvas->At(area.left, area.top), fill);
      EXPECT_EQ(canvas->At(area.right - 1, area.bottom - 1), fill);
      // Right and bottom are exclusive: column 29 is the last one filled and column 30 is still
      // paper.
      EXPECT_EQ(canvas->At(area.right, area.bottom - 1), ClassicCanvas::kPaper);
    }
  }

  ClassicCanvas canvas;
  CRect rect = area;
  // The background fill returns the text colour and hands the back colour out through this
  // variable, so it starts at a value that can't pass the check.
  COLORREF back = kNone;
  EXPECT_EQ(m_look->OnFillPropListBackground(canvas.DC(), &plain, rect, back), kWindowText);
  EXPECT_EQ(back, kWindow);
  EXPECT_EQ(canvas.At(area.left, area.top), kWindow);
}

TEST_F(PropertyListPartsTest, SelectedItemIsHighlightedOnlyWithFocusAndGreysADisabledProperty) {
  struct Case {
    BOOL focused;
    BOOL enabled;
    COLORREF fill;
    COLORREF text;
  };
  // Focus picks the fill and the enabled flag picks the text. Without focus the selected row gets
  // the bar face even though the list has neither flag set, and a disabled property is grey on
  // both fills.
  const Case cases[] = {
      {TRUE, TRUE, kSelection, kSelectionText},
      {TRUE, FALSE, kSelection, kGrayText},
      {FALSE, TRUE, kBarFace, kBarText},
      {FALSE, FALSE, kBarFace, kGrayText},
  };
  StyledList list(FALSE, FALSE);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "focused " << c.focused << " enabled " << c.enabled);
    CDovoProperty property;
    property.Enable(c.enabled);
    ClassicCanvas canvas;
    CRect rect(2, 2, 30, 12);
    EXPECT_EQ(m_look->OnFillPropListSelectedItem(canvas.DC(), &property, &list, rect, c.focused), c.text);
    EXPECT_EQ(canvas.At(2, 2), c.fill);
    EXPECT_EQ(canvas.At(29, 11), c.fill);
  }
}

TEST_F(PropertyListPartsTest, InfoIconIsACircledLetterWhoseStemNeedsMoreThanTenPixels) {
  struct Case {
    int size;
    BOOL barColors;
    COLORREF disabledText;
    COLORREF letter;
  };
  // The first row has a disabled text colour of its own; the other two answer kNone and expect the
  // grey fallback.
  const Case cases[] = {
      {20, FALSE, RGB(0, 0, 200), RGB(0, 0, 200)},
      {20, TRUE, kNone, kGrayText},
      {14, FALSE, kNone, kGrayText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " bar colours " << c.barColors);
    RecordingLook look;
    look.disabledText = c.disabledText;
    StyledList list(FALSE, c.barColors);
    ClassicCanvas canvas;
    CRect rect(0, 0, c.size, c.size);
    look.OnDrawPropListInfoIcon(canvas.DC(), &list, rect);
    EXPECT_EQ(canvas.At(0, 0), c.barColors ? kBarFace : kFace) << "the group's fill first";
    const COLORREF circleFill = c.barColors ? kBarHighlight : kWindow;
    // The circle is the rectangle less two pixels; the letter runs down its middle from its top + 3.
    const int x = c.size / 2;
    EXPECT_TRUE(NearColour(canvas.At(x, 2), kSelection)) << "outline";
    EXPECT_EQ(canvas.At(x, 4), circleFill);
    // Rows 5 and 6 are the letter's dot, and row 7 is the gap before the stem.
    EXPECT_EQ(canvas.At(x, 5), c.letter);
    EXPECT_EQ(canvas.At(x, 6), c.letter);
    EXPECT_EQ(canvas.At(x, 7), circleFill);
    const int bottom = c.size - 2;
    // The circle's height decides. Size 20 gives 18 - 2 = 16, so the stem is drawn from row 8 and
    // row 14 is its last pixel. Size 14 gives 12 - 2 = 10, which is not more than 10, so row 8
    // keeps the circle's fill.
    const BOOL stem = bottom - 2 > 10;
    EXPECT_EQ(canvas.At(x, 8), stem ? c.letter : circleFill);
    if (stem) {
      EXPECT_EQ(canvas.At(x, bottom - 4), c.letter);
      EXPECT_EQ(canvas.At(x, bottom - 3), circleFill);
    }
  }
}

TEST_F(PropertyListPartsTest, ComboButtonDrawsOverTheFaceUnlessTheThemeDrewIt) {
  for (BOOL themed : {FALSE, TRUE}) {
    SCOPED_TRACE(themed ? "themed" : "classic");
    RecordingLook look;
    look.themedCombo = themed;
    ClassicCanvas canvas;
    // The last three arguments say not enabled, pressed and hot. The drawing hook takes a disabled
    // flag instead, so the first one has to arrive inverted.
    look.OnDrawPropListComboButton(canvas.DC(), CRect(2, 2, 18, 16), nullptr, FALSE, FALSE, FALSE, TRUE, TRUE);
    EXPECT_EQ(look.comboCalls, themed ? 0 : 1);
    // The themed answer paints nothing here, so a blank canvas proves that the face isn't filled
    // before the theme has been asked.
    EXPECT_EQ(canvas.IsBlank(), themed);
    if (themed) continue;
    EXPECT_EQ(canvas.At(2, 2), kFace);
    EXPECT_EQ(canvas.At(17, 15), kFace);
    EXPECT_TRUE(look.comboDisabled);
    EXPECT_TRUE(look.comboDropped);
    EXPECT_TRUE(look.comboHot);
    EXPECT_TRUE(look.comboHasButton);
  }
}

TEST_F(PropertyListPartsTest, PushButtonWithoutAThemeTakesTheListsColours) {
  struct Case {
    BOOL barColors;
    BOOL enabled;
    BOOL pressed;
    COLORREF fill;
    COLORREF text;
  };
  const Case cases[] = {
      {TRUE, TRUE, FALSE, kBarFace, kBarText},
      {FALSE, TRUE, TRUE, kFace, kBtnText},
      {TRUE, FALSE, TRUE, kBarFace, kGrayText},
      {FALSE, FALSE, FALSE, kFace, kGrayText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bar " << c.barColors << " enabled " << c.enabled << " pressed " << c.pressed);
    RecordingLook look;
    ClassicCanvas canvas;
    // No list is passed, so the bar colour flag alone decides the fill. Being disabled changes the
    // text to grey but not the border: the third row is disabled and still expects a pressed one.
    EXPECT_EQ(look.OnDrawPropListPushButton(canvas.DC(), CRect(2, 2, 30, 16), nullptr, c.barColors, FALSE, c.enabled,
                                            c.pressed, TRUE),
              c.text);
    EXPECT_EQ(canvas.At(2, 2), c.fill);
    EXPECT_EQ(canvas.At(29, 15), c.fill);
    EXPECT_EQ(look.borderCalls, 1);
    EXPECT_EQ(look.borderState,
              c.pressed ? CDovoVisualManager::ButtonsIsPressed : CDovoVisualManager::ButtonsIsRegular);
  }
}

TEST_F(PropertyListPartsTest, ThemedPushButtonDrawsThePartOfItsStateAndAnswersTheThemesTextColour) {
  struct Case {
    BOOL enabled;
    BOOL pressed;
    BOOL hot;
    int state;
  };
  // The rows go by precedence: disabled beats pressed and hot, and pressed beats hot.
  const Case cases[] = {
      {FALSE, TRUE, TRUE, PBS_DISABLED},
      {TRUE, TRUE, TRUE, PBS_PRESSED},
      {TRUE, FALSE, TRUE, PBS_HOT},
      {TRUE, FALSE, FALSE, PBS_NORMAL},
  };
  const CRect button(2, 2, 30, 16);
  for (const Case& c : cases) {
    for (BOOL themeHasColour : {TRUE, FALSE}) {
      SCOPED_TRACE(testing::Message() << "state " << c.state << " theme colour " << themeHasColour);
      ScriptedTheme& theme = ScriptedTheme::Current();
      // The theme object is shared, so each round starts it afresh; otherwise the size checks
      // below would count the calls of earlier rounds as well.
      theme.Reset({L"BUTTON"});
      if (themeHasColour) theme.colors[TMT_TEXTCOLOR] = RGB(0, 0, 210);
      ScriptedThemeLook<PlainClassicLook> look;
      ClassicCanvas canvas;
      // The bar colour flag is TRUE, yet the answer is the theme's text colour, or kNone when the
      // theme has none, and not kBarText.
      EXPECT_EQ(look.OnDrawPropListPushButton(canvas.DC(), button, nullptr, TRUE, FALSE, c.enabled, c.pressed, c.hot),
                themeHasColour ? RGB(0, 0, 210) : kNone);
      ASSERT_EQ(theme.calls.size(), 1u);
      EXPECT_EQ(theme.calls[0].themeClass, CString(L"BUTTON"));
      EXPECT_EQ(theme.calls[0].part, BP_PUSHBUTTON);
      EXPECT_EQ(theme.calls[0].state, c.state);
      EXPECT_EQ(theme.calls[0].rect, button);
      EXPECT_EQ(canvas.At(2, 2), ScriptedTheme::kFill);
      ASSERT_EQ(theme.colorQueries.size(), 1u);
      EXPECT_EQ(theme.colorQueries[0].part, BP_PUSHBUTTON);
      EXPECT_EQ(theme.colorQueries[0].state, c.state);
    }
  }
  // Takes the BUTTON class away again, so that tests running later don't inherit it from the
  // shared theme.
  ScriptedTheme::Current().Reset({});
}

}  // namespace
