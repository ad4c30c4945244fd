/*
 * Checks how ThemedLook draws spin buttons, date-time drop buttons, calculator and browse buttons,
 * expanding boxes and check boxes, and which caption colours it gives a calendar. Most tests open
 * one theme class, make one look, and run a table of states through it, comparing the recorded
 * theme calls after each drawing. The fallback tests open no class, or use a size or control that
 * the theme does not serve, and compare the canvas with that of a classic or Office XP look. The
 * calendar test puts the caption colours into the look itself and sets the colour depth after
 * making it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoSpinButtonCtrl.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarColors.h"
#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/looks/wintheme/tests/WinThemeControlsFixture.h"

namespace {

using WinThemeSmallControlsTest = WinThemeControlsTest;

constexpr COLORREF kFill = ScriptedTheme::kFill;

// Reports itself as a ribbon control, the condition under which a spin must not be drawn by the
// theme whatever its size.
struct RibbonSpin : CDovoSpinButtonCtrl {
  BOOL IsRibbonControl() const override { return TRUE; }
};

// An edit marked as lying on glass, used to check that its browse button is requested and filled
// like that of a plain edit.
struct GlassEdit : CDovoEdit {
  GlassEdit() { m_bOnGlass = TRUE; }
};

// The up half is the top or the right one; each half shows its own state,
// and a disabled control shows both disabled.
TEST_F(WinThemeSmallControlsTest, SpinHalvesAreTheThemesArrows) {
  // The state is a set of bits: 0x01 and 0x02 press the up and down half, 0x04 and 0x08 make them
  // hot, and 0x10 disables both. The theme's states are 1 normal, 2 hot, 3 pressed and 4 disabled.
  // For example, 0x01 | 0x08 gives 3 for the up half and 2 for the down half, and 0x10 | 0x04
  // gives 4 for both because disabled outranks hot.
  const struct {
    const char* name;
    BOOL horz;
    int state;
    ScriptedThemeCall up, down;
  } cases[] = {
      {"vertical", FALSE, 0, {L"SPIN", SPNP_UP, 1, CRect(0, 0, 15, 10)}, {L"SPIN", SPNP_DOWN, 1, CRect(0, 10, 15, 20)}},
      {"up pressed", FALSE, 0x01, {L"SPIN", 1, 3, CRect(0, 0, 15, 10)}, {L"SPIN", 2, 1, CRect(0, 10, 15, 20)}},
      {"down pressed", FALSE, 0x02, {L"SPIN", 1, 1, CRect(0, 0, 15, 10)}, {L"SPIN", 2, 3, CRect(0, 10, 15, 20)}},
      {"up hot", FALSE, 0x04, {L"SPIN", 1, 2, CRect(0, 0, 15, 10)}, {L"SPIN", 2, 1, CRect(0, 10, 15, 20)}},
      {"down hot", FALSE, 0x08, {L"SPIN", 1, 1, CRect(0, 0, 15, 10)}, {L"SPIN", 2, 2, CRect(0, 10, 15, 20)}},
      {"disabled", FALSE, 0x10 | 0x04, {L"SPIN", 1, 4, CRect(0, 0, 15, 10)}, {L"SPIN", 2, 4, CRect(0, 10, 15, 20)}},
      {"horizontal",
       TRUE,
       0x01 | 0x08,
       {L"SPIN", SPNP_UPHORZ, 3, CRect(10, 0, 20, 15)},
       {L"SPIN", SPNP_DOWNHORZ, 2, CRect(0, 0, 10, 15)}},
  };
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"SPIN"});
  ThemedLook look;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    script.calls.clear();
    ClassicCanvas canvas(30, 30);
    // The length along the split is 20 either way, so the halves meet at 10 and the spin is long
    // enough to be drawn by the theme.
    const CRect rect = test.horz ? CRect(0, 0, 20, 15) : CRect(0, 0, 15, 20);
    look.OnDrawSpinButtons(canvas.DC(), rect, test.state, test.horz, nullptr);
    ExpectThemeCalls({test.up, test.down});
  }
}

// A spin too short along its split for the theme's arrows, or the ribbon's, is the Office XP spin.
TEST_F(WinThemeSmallControlsTest, SmallOrRibbonSpinIsTheOfficeXPSpin) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"SPIN"});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  RibbonSpin ribbon;
  CDovoSpinButtonCtrl plain;
  // The limit lies between 16 and 17 pixels along the split: 18 - 2 = 16 is refused and 19 - 2 =
  // 17 accepted. The other side does not count, since the horizontal spin 28 high is refused while
  // the one only 10 high is themed. The ribbon spin is 28 long and is refused for its kind.
  const struct {
    const char* name;
    CRect rect;
    BOOL horz;
    CDovoSpinButtonCtrl* spin;
    bool themed;
  } cases[] = {
      {"vertical 16", CRect(2, 2, 17, 18), FALSE, &plain, false},
      {"vertical 17", CRect(2, 2, 17, 19), FALSE, &plain, true},
      {"horizontal 16", CRect(2, 2, 18, 30), TRUE, nullptr, false},
      {"horizontal 17", CRect(2, 2, 19, 12), TRUE, nullptr, true},
      {"ribbon", CRect(2, 2, 17, 30), FALSE, &ribbon, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    script.calls.clear();
    ClassicCanvas ours(40, 40), theirs(40, 40);
    look.OnDrawSpinButtons(ours.DC(), test.rect, 0x04, test.horz, test.spin);
    // A themed spin makes two calls, one for each half; the Office XP drawing must make none.
    EXPECT_EQ(script.calls.size(), test.themed ? 2u : 0u);
    // A themed spin is settled by its number of calls and has no Office XP drawing to match.
    if (test.themed) continue;
    xp.OnDrawSpinButtons(theirs.DC(), test.rect, 0x04, test.horz, test.spin);
    EXPECT_TRUE(SameCanvas(ours, theirs, 40, 40));
  }
}

TEST_F(WinThemeSmallControlsTest, DateTimeDropButtonIsTheComboBoxButton) {
  CDovoDateTimeCtrl tall;
  tall.m_bTallDropButton = TRUE;
  CDovoDateTimeCtrl normal;
  // Both are derived from the button's rectangle (10, 10, 30, 20). The usual drawing is one pixel
  // smaller at the left, top and bottom but reaches the right edge; the tall one keeps the full
  // width and grows one pixel up and down.
  const CRect inside(11, 11, 30, 19), taller(10, 9, 30, 21);
  // Disabled outranks pressed, and pressed outranks highlighted. The pressed row passes no
  // control, which must be accepted and drawn at the usual size.
  const struct {
    const char* name;
    BOOL disabled, pressed, highlighted;
    CDovoDateTimeCtrl* ctrl;
    int state;
    CRect drawn;
  } cases[] = {
      {"normal", FALSE, FALSE, FALSE, &normal, CBXS_NORMAL, inside},
      {"hot", FALSE, FALSE, TRUE, &normal, CBXS_HOT, inside},
      {"pressed", FALSE, TRUE, TRUE, nullptr, CBXS_PRESSED, inside},
      {"disabled", TRUE, TRUE, TRUE, &normal, CBXS_DISABLED, inside},
      {"tall", FALSE, FALSE, FALSE, &tall, CBXS_NORMAL, taller},
  };
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"COMBOBOX"});
  ThemedLook look;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    script.calls.clear();
    ClassicCanvas canvas(40, 30);
    look.OnDrawDateTimeDropButton(canvas.DC(), CRect(10, 10, 30, 20), test.disabled, test.pressed, test.highlighted,
                                  test.ctrl);
    ExpectThemeCalls({{L"COMBOBOX", CP_DROPDOWNBUTTON, test.state, test.drawn}});
  }
}

// Calculator keys and browse buttons are push buttons: 1 pressed, 2 hot.
TEST_F(WinThemeSmallControlsTest, CalculatorAndBrowseButtonsArePushButtons) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"BUTTON"});
  ThemedLook look;
  GlassEdit glass;
  CDovoEdit plain;
  for (int state : {0, 1, 2}) {
    SCOPED_TRACE(state);
    // Any state other than 1 or 2 is expected to be the normal button; here that is 0.
    const int expected = state == 1 ? PBS_PRESSED : state == 2 ? PBS_HOT : PBS_NORMAL;
    script.calls.clear();
    ClassicCanvas keys(40, 40);
    EXPECT_TRUE(look.OnDrawCalculatorButton(keys.DC(), CRect(5, 5, 30, 25), nullptr, state, 0, nullptr));
    ExpectThemeCalls({{L"BUTTON", BP_PUSHBUTTON, expected, CRect(5, 5, 30, 25)}});

    // The casts give both pointers one type; without them the braced list would mix CDovoEdit and
    // GlassEdit pointers and the loop would not compile.
    for (CDovoEdit* edit : {static_cast<CDovoEdit*>(&plain), static_cast<CDovoEdit*>(&glass)}) {
      script.calls.clear();
      ClassicCanvas browse(40, 40);
      COLORREF text = RGB(1, 1, 1);
      EXPECT_TRUE(look.OnDrawBrowseButton(browse.DC(), CRect(5, 5, 30, 25), edit, state, text));
      // Unlike the calculator key, which keeps its rectangle, the browse button grows one pixel up
      // and down: top 5 becomes 4 and bottom 25 becomes 26.
      ExpectThemeCalls({{L"BUTTON", BP_PUSHBUTTON, expected, CRect(5, 4, 30, 26)}});
      // Row 4 is filled and row 3 is still paper, so the drawn pixels agree with the enlarged
      // rectangle for the glass edit as well.
      EXPECT_EQ(browse.At(5, 4), kFill);
      EXPECT_EQ(browse.At(5, 3), ClassicCanvas::kPaper);
    }
  }
}

TEST_F(WinThemeSmallControlsTest, ExpandingBoxIsTheTreeGlyph) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"TREEVIEW"});
  ThemedLook look;
  for (BOOL opened : {TRUE, FALSE}) {
    // Each pass must show a single glyph call, so the one from the pass before is removed.
    script.calls.clear();
    ClassicCanvas canvas(20, 20);
    look.OnDrawExpandingBox(canvas.DC(), CRect(2, 2, 11, 11), opened, RGB(0, 0, 0));
    ExpectThemeCalls({{L"TREEVIEW", TVP_GLYPH, opened ? GLPS_OPENED : GLPS_CLOSED, CRect(2, 2, 11, 11)}});
  }
}

TEST_F(WinThemeSmallControlsTest, CheckBoxIsTheThemesCheckBox) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"BUTTON"});
  ThemedLook look;
  // State 0 is unchecked, 1 checked and 2 mixed. Pressed outranks highlighted, so state 2 with
  // both flags is CBS_MIXEDPRESSED, and a box that is not enabled takes the disabled form of its
  // state.
  const struct {
    int state;
    BOOL highlighted, pressed, enabled;
    int themeState;
  } cases[] = {{0, FALSE, FALSE, TRUE, CBS_UNCHECKEDNORMAL},
               {1, TRUE, FALSE, TRUE, CBS_CHECKEDHOT},
               {2, TRUE, TRUE, TRUE, CBS_MIXEDPRESSED},
               {1, FALSE, FALSE, FALSE, CBS_CHECKEDDISABLED}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.themeState);
    script.calls.clear();
    ClassicCanvas canvas(20, 20);
    look.OnDrawCheckBox(canvas.DC(), CRect(2, 2, 15, 15), test.state, test.highlighted, test.pressed, test.enabled);
    ExpectThemeCalls({{L"BUTTON", BP_CHECKBOX, test.themeState, CRect(2, 2, 15, 15)}});
  }
}

// Without their theme class, the expanding box and check box are classic,
// the spin, date-time button, calculator key and browse button Office XP's.
TEST_F(WinThemeSmallControlsTest, WithoutThemeTheControlsAreOfficeXPOrClassic) {
  ScriptedTheme::Current().Reset({});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  ScriptedThemeLook<CDovoVisualManager> classic;
  // Runs the two drawings on canvases of their own and compares them. The canvas must also not be
  // blank, since a pair of calls that draw nothing would match as well.
  auto same = [](auto draw, auto reference) {
    ClassicCanvas ours(40, 40), theirs(40, 40);
    draw(ours.DC());
    reference(theirs.DC());
    return SameCanvas(ours, theirs, 40, 40) && !ours.IsBlank();
  };
  EXPECT_TRUE(same([&](CDC* dc) { look.OnDrawExpandingBox(dc, CRect(2, 2, 11, 11), FALSE, RGB(9, 9, 9)); },
                   [&](CDC* dc) { classic.OnDrawExpandingBox(dc, CRect(2, 2, 11, 11), FALSE, RGB(9, 9, 9)); }));
  EXPECT_TRUE(same([&](CDC* dc) { look.OnDrawCheckBox(dc, CRect(2, 2, 15, 15), 1, TRUE, FALSE, TRUE); },
                   [&](CDC* dc) { classic.OnDrawCheckBox(dc, CRect(2, 2, 15, 15), 1, TRUE, FALSE, TRUE); }));
  // The spin is 30 high, well above the 16 pixels at which even an open theme is passed over, so
  // the result here comes from the missing class.
  EXPECT_TRUE(same([&](CDC* dc) { look.OnDrawSpinButtons(dc, CRect(0, 0, 17, 30), 0x01, FALSE, nullptr); },
                   [&](CDC* dc) { xp.OnDrawSpinButtons(dc, CRect(0, 0, 17, 30), 0x01, FALSE, nullptr); }));
  EXPECT_TRUE(
      same([&](CDC* dc) { look.OnDrawDateTimeDropButton(dc, CRect(5, 5, 25, 25), FALSE, FALSE, TRUE, nullptr); },
           [&](CDC* dc) { xp.OnDrawDateTimeDropButton(dc, CRect(5, 5, 25, 25), FALSE, FALSE, TRUE, nullptr); }));
  EXPECT_TRUE(same([&](CDC* dc) { look.OnDrawCalculatorButton(dc, CRect(5, 5, 30, 25), nullptr, 2, 0, nullptr); },
                   [&](CDC* dc) { xp.OnDrawCalculatorButton(dc, CRect(5, 5, 30, 25), nullptr, 2, 0, nullptr); }));
  // Filled in by the two browse button drawings below, which return their text colours through
  // these variables.
  COLORREF ourText = 0, theirText = 0;
  CDovoEdit edit;
  EXPECT_TRUE(same([&](CDC* dc) { look.OnDrawBrowseButton(dc, CRect(5, 5, 30, 25), &edit, 2, ourText); },
                   [&](CDC* dc) { xp.OnDrawBrowseButton(dc, CRect(5, 5, 30, 25), &edit, 2, theirText); }));
  EXPECT_EQ(ourText, theirText);
}

// The look whose colour update has read the explorer bar's caption colours.
class CalendarLook : public ThemedLook {
 public:
  // Writes the two colours after the base look has been made, so a test can choose them, including
  // the value for an unknown colour, without scripting the theme.
  CalendarLook(COLORREF caption, COLORREF text) {
    m_clrCalendarCaption = caption;
    m_clrCalendarCaptionText = text;
  }
};

TEST_F(WinThemeSmallControlsTest, CalendarCaptionTakesTheExplorerBarColours) {
  // The value -1 marks a caption colour that is not known.
  constexpr COLORREF kCaption = RGB(40, 80, 160), kText = RGB(250, 240, 230), kNone = static_cast<COLORREF>(-1);
  ScriptedTheme::Current().Reset({L"EXPLORERBAR"});
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  // The captions are replaced only when both colours are known and the depth is above 8 bits. If
  // either colour is missing, neither is used, so the caption and its text stay a matching Office
  // XP pair.
  const struct {
    const char* name;
    COLORREF caption, text;
    int bits;
    bool replaced;
  } cases[] = {
      {"both known", kCaption, kText, 32, true},
      {"8 bits", kCaption, kText, 8, false},
      {"no caption colour", kNone, kText, 32, false},
      {"no text colour", kCaption, kNone, 32, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CalendarLook look(test.caption, test.text);
    // Making a look reads the screen's depth again.
    dovoGlobalData.m_bitsPerPixel = test.bits;
    CDovoCalendarColors colors, officeXP;
    look.GetCalendarColors(nullptr, colors);
    xp.GetCalendarColors(nullptr, officeXP);
    EXPECT_EQ(colors.clrCaption, test.replaced ? kCaption : officeXP.clrCaption);
    EXPECT_EQ(colors.clrCaptionText, test.replaced ? kText : officeXP.clrCaptionText);
    // Only the caption pair is replaced; the selection colour must stay the Office XP one in every
    // case.
    EXPECT_EQ(colors.clrSelected, officeXP.clrSelected);
  }

  CWnd host;
  // The disabled state belongs to a real window, so the calendar is created as a child and needs
  // this popup as its parent.
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
  CDovoCalendar calendar;
  ASSERT_TRUE(calendar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_DISABLED, CRect(0, 0, 20, 20), &host, 1));
  CalendarLook look(kCaption, kText);
  dovoGlobalData.m_bitsPerPixel = 32;
  CDovoCalendarColors colors;
  look.GetCalendarColors(&calendar, colors);
  // Both caption colours are known and the depth is 32 bits, yet the text is grey: the disabled
  // calendar outranks the explorer bar's text colour.
  EXPECT_EQ(colors.clrCaptionText, dovoGlobalData.m_colorGrayText);
  // The child's window is destroyed before its parent's, while both objects still exist on the
  // stack.
  calendar.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
