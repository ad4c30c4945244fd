/*
 * Checks the colour record that the look fills in for a calendar, with and without a calendar
 * window, enabled or disabled, and with the look's own style on or off. Each case states the
 * colours the 2007 look sets itself and marks the rest with kOwn; Over2003 then replaces the marks
 * with what the Office 2003 look gives for the same calendar. ExpectColours compares the finished
 * record entry by entry. The last test switches the style off and expects the whole record to be
 * the Office 2003 one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/looks/office2007/tests/GdiColour.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarColors.h"

namespace {

using CalendarColorsLookTest = RealStyleFixture;

// Marks an entry left to the Office 2003 look. RGB leaves the top byte zero, so no colour made
// with it can equal this value.
constexpr COLORREF kOwn = static_cast<COLORREF>(-1);

// A calendar with a window, enabled or not, in the look's style or not.
struct CalendarWindow : CDovoCalendar {
  // EnableWindow acts on a window handle, so it has to follow CreateEx. The popup has no
  // WS_VISIBLE and stays hidden.
  CalendarWindow(BOOL enabled, BOOL lookStyle) {
    m_bVisualManagerStyle = lookStyle;
    CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 40, 30), nullptr, 0);
    EnableWindow(enabled);
  }
  // Destroying the window here, and not in the CWnd destructor, lets the derived classes still
  // handle its messages.
  ~CalendarWindow() override { DestroyWindow(); }
};

// The cases fill this by position, and since the fields share one type the compiler would not
// notice two that were swapped. Keep the order in step with every initializer.
struct Expected {
  COLORREF caption, captionText, selected, selectedText, todayBorder, background, text, inactiveText, line;
};

void ExpectColours(const CDovoCalendarColors& colors, const Expected& expected) {
  EXPECT_EQ(colors.clrCaption, expected.caption);
  EXPECT_EQ(colors.clrCaptionText, expected.captionText);
  EXPECT_EQ(colors.clrSelected, expected.selected);
  EXPECT_EQ(colors.clrSelectedText, expected.selectedText);
  EXPECT_EQ(colors.clrTodayBorder, expected.todayBorder);
  EXPECT_EQ(colors.clrBackground, expected.background);
  EXPECT_EQ(colors.clrText, expected.text);
  EXPECT_EQ(colors.clrInactiveText, expected.inactiveText);
  EXPECT_EQ(colors.clrLine, expected.line);
}

// The entries the 2007 look leaves to the 2003 look take that look's values.
Expected Over2003(Expected expected, const CDovoCalendarColors& base) {
  // The two arrays are paired by index, so background must stand opposite clrBackground and so on.
  // The other five entries are not looked up here: kOwn in one of them would stay and fail the
  // comparison.
  COLORREF Expected::*const fields[] = {&Expected::background, &Expected::text, &Expected::inactiveText,
                                        &Expected::line};
  const COLORREF CDovoCalendarColors::*const baseFields[] = {
      &CDovoCalendarColors::clrBackground, &CDovoCalendarColors::clrText, &CDovoCalendarColors::clrInactiveText,
      &CDovoCalendarColors::clrLine};
  // In the "disabled" case only background and inactiveText are replaced, because text and line
  // already name colours. In the "enabled" case all four are replaced.
  for (size_t i = 0; i < 4; ++i) {
    if (expected.*fields[i] == kOwn) expected.*fields[i] = base.*baseFields[i];
  }
  return expected;
}

TEST_F(CalendarColorsLookTest, StyleGivesCaptionAndSelectionAndGreysADisabledCalendar) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const CDovoGlobalData& global = dovoGlobalData;
  const COLORREF dialogBack = BrushColour(look->GetDlgBackBrush(nullptr));
  const COLORREF orange = RGB(187, 85, 3);
  const COLORREF caption = look->m_clrCaptionBarGradientDark, captionText = look->m_clrCaptionBarText;
  const COLORREF selected = look->m_clrHighlightGradientDark, selectedText = look->m_clrOutlookPageTextHighlighted;
  const COLORREF grey = global.m_colorGrayText;
  struct Case {
    const char* name;
    bool window;
    BOOL enabled, lookStyle;
    Expected expected;
  };
  // Disabling greys the caption text and the selected text but leaves the colours behind them
  // alone. The look's style adds its own background, inactive text and line; a disabled calendar
  // then takes the bar shadow colour for its text and not the grey one.
  const Case cases[] = {
      {"no calendar",
       false,
       TRUE,
       FALSE,
       {caption, captionText, selected, selectedText, orange, kOwn, kOwn, kOwn, kOwn}},
      {"enabled", true, TRUE, FALSE, {caption, captionText, selected, selectedText, orange, kOwn, kOwn, kOwn, kOwn}},
      {"enabled, look's style",
       true,
       TRUE,
       TRUE,
       {caption, captionText, selected, selectedText, orange, dialogBack, kOwn, look->m_clrToolBarBtnTextDisabled,
        look->m_clrToolBarBottomLine}},
      {"disabled", true, FALSE, FALSE, {caption, grey, selected, grey, orange, kOwn, grey, kOwn, global.m_colorLight}},
      {"disabled, look's style",
       true,
       FALSE,
       TRUE,
       {caption, grey, selected, grey, orange, dialogBack, global.m_colorBarShadow, look->m_clrToolBarBtnTextDisabled,
        look->m_clrToolBarBottomLine}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoCalendarColors colors, base;
    if (test.window) {
      // Both looks are asked about the same calendar, so the borrowed entries come from the same
      // enabled state and style.
      CalendarWindow calendar(test.enabled, test.lookStyle);
      ASSERT_NE(calendar.GetSafeHwnd(), nullptr);
      look->GetCalendarColors(&calendar, colors);
      look->CDovoVisualManager2003::GetCalendarColors(&calendar, base);
    } else {
      look->GetCalendarColors(nullptr, colors);
      look->CDovoVisualManager2003::GetCalendarColors(nullptr, base);
    }
    ExpectColours(colors, Over2003(test.expected, base));
  }
}

TEST_F(CalendarColorsLookTest, WithoutTheStyleTheRecordIsTheOffice2003One) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // The look stays current but acts as if its style were not loaded.
  look->m_bLoaded = FALSE;
  for (BOOL enabled : {TRUE, FALSE}) {
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    // The calendar asks for the look's style, the setting in which a loaded style overrides the
    // most entries, so an override that slipped through would show up best here.
    CalendarWindow calendar(enabled, TRUE);
    CDovoCalendarColors colors, expected;
    look->GetCalendarColors(&calendar, colors);
    look->CDovoVisualManager2003::GetCalendarColors(&calendar, expected);
    ExpectColours(colors, Expected{expected.clrCaption, expected.clrCaptionText, expected.clrSelected,
                                   expected.clrSelectedText, expected.clrTodayBorder, expected.clrBackground,
                                   expected.clrText, expected.clrInactiveText, expected.clrLine});
  }
}

}  // namespace
