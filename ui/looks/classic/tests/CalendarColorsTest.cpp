/*
 * Checks the colour set that the classic look hands to a calendar. Each case passes a calendar, or
 * none, and a high contrast setting to GetCalendarColors and compares the filled
 * CDovoCalendarColors field by field, so a failure names the colour that is wrong.
 */
#include <gtest/gtest.h>

#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarColors.h"

namespace {

using CalendarColorsTest = ClassicLookTest;

// All bits set, a value RGB cannot produce, so it cannot be mistaken for a real colour.
constexpr COLORREF kOwn = static_cast<COLORREF>(-1);

// A calendar with a window of its own, enabled or not.
struct CalendarWindow : CDovoCalendar {
  explicit CalendarWindow(BOOL enabled) {
    CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 40, 30), nullptr, 0);
    EnableWindow(enabled);
  }
  ~CalendarWindow() override { DestroyWindow(); }
};

// Disabling greys the caption, selected and plain text and lightens the line. High contrast swaps
// face and text colour for the selection, but a disabled calendar takes only the swapped
// background: its selected text stays grey.
TEST_F(CalendarColorsTest, ACalendarWithoutAWindowCountsAsEnabledAndHighContrastSwapsTheSelection) {
  CDovoCalendar windowless;
  CalendarWindow disabled(FALSE);
  struct Case {
    const char* name;
    CDovoCalendar* calendar;
    BOOL highContrast;
    CDovoCalendarColors expected;
  };
  const COLORREF orange = RGB(187, 85, 3);
  const Case cases[] = {
      {"no calendar", nullptr, FALSE, {kFace, kBtnText, kFace, kBtnText, orange, kOwn, kOwn, kOwn, kOwn}},
      {"no window", &windowless, FALSE, {kFace, kBtnText, kFace, kBtnText, orange, kOwn, kOwn, kOwn, kOwn}},
      {"high contrast", nullptr, TRUE, {kFace, kBtnText, kBtnText, kFace, orange, kOwn, kOwn, kOwn, kOwn}},
      {"disabled", &disabled, FALSE, {kFace, kGrayText, kFace, kGrayText, orange, kOwn, kGrayText, kOwn, kLight}},
      {"disabled high contrast",
       &disabled,
       TRUE,
       {kFace, kGrayText, kBtnText, kGrayText, orange, kOwn, kGrayText, kOwn, kLight}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written for every case, before the call that reads it.
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    CDovoCalendarColors colors;
    m_look->GetCalendarColors(c.calendar, colors);
    const CDovoCalendarColors& e = c.expected;
    EXPECT_EQ(colors.clrCaption, e.clrCaption);
    EXPECT_EQ(colors.clrCaptionText, e.clrCaptionText);
    EXPECT_EQ(colors.clrSelected, e.clrSelected);
    EXPECT_EQ(colors.clrSelectedText, e.clrSelectedText);
    EXPECT_EQ(colors.clrTodayBorder, e.clrTodayBorder);
    EXPECT_EQ(colors.clrBackground, e.clrBackground);
    EXPECT_EQ(colors.clrText, e.clrText);
    EXPECT_EQ(colors.clrInactiveText, e.clrInactiveText);
    EXPECT_EQ(colors.clrLine, e.clrLine);
  }
}

}  // namespace
