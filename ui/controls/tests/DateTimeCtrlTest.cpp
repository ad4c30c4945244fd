/*
 * Tests a date and time picker built from separate parts, from the order of the parts in a locale
 * to the drop-down calendar. The fixture creates the picker in a parent window whose messages are
 * recorded, so a test can compare the value after a key, click or wheel turn with the number of
 * change reports sent. Table tests reuse one picker object and give it a new window for each case,
 * so settings made on the object carry over while the window's state does not. Painting is checked
 * on a memory canvas and on captured windows. Tests that depend on a language put a user locale in
 * place before the picker is created.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/UserLocaleSeam.h"
#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/controls/tests/PopupMenuTestSupport.h"
#include "ui/controls/DovoDateTimeLocale.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarColors.h"

namespace {

using Part = DovoDateTimePart;

// A picker whose parts, value and drop-down a test can reach.
class ProbeDateTime : public CDovoDateTimeCtrl {
 public:
  // Gives -1 for a part that the current layout lacks, which tests use to ask whether a part is
  // shown.
  int PartIndex(Part part) const {
    for (int i = 0; i < m_nPartCount; ++i) {
      if (m_partTypes[i] == part) return i;
    }
    return -1;
  }
  // Only for a part that is in the layout, because the index is used as it comes.
  CRect PartRect(Part part) const { return m_partRects[PartIndex(part)]; }
  CPoint PartCentre(Part part) const { return PartRect(part).CenterPoint(); }
  // Clicks the part, as the user would.
  void Select(Part part) {
    // A click on the check box also toggles it, so Select(Part::kCheckBox) changes the checked
    // state as well as the current part.
    const CPoint point = PartCentre(part);
    SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }
  // Copies just the first m_nPartCount entries, the part of the array in use. The copy stays as it
  // was when the picker is laid out again.
  std::vector<Part> Parts() const { return std::vector<Part>(m_partTypes, m_partTypes + m_nPartCount); }
  const COleDateTime& Value() const { return m_value; }
  Part CurrentPart() const { return m_currentPartType; }
  BOOL IsChecked() const { return m_bChecked; }
  CDovoCalendar* Calendar() const { return m_pCalendarPopup; }
  CString Separator(int index) const { return GetSeparatorAfter(index); }
  const CRect& TextRect() const { return m_rectText; }
  const CRect& DropDownRect() const { return m_rectDropDown; }
};

// Makes text fit for gtest's narrow output. Each UTF-16 unit outside ASCII becomes one '?', so
// "août" reads "ao?t"; use it for messages, not to compare month names.
std::string Narrow(const CString& text) {
  std::string narrow;
  for (int i = 0; i < text.GetLength(); ++i) narrow += static_cast<char>(text[i] < 0x80 ? text[i] : '?');
  return narrow;
}

// Comparing this text compares whole seconds, which avoids rounding differences in the
// floating-point day count inside COleDateTime, and a failure prints a readable date.
std::string Text(const COleDateTime& date) { return Narrow(date.Format(L"%Y-%m-%d %H:%M:%S")); }

// Declared early because the fixture names it in RunKeyCases; a reference to a vector of it needs
// no full definition yet.
struct KeyCase;

class DateTimeCtrlTest : public ::testing::Test {
 protected:
  void RunKeyCases(const std::vector<KeyCase>& cases);
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, CRect(40, 40, 440, 240), nullptr, 0));
    // The picker sends its WM_COMMAND reports to the parent, so watching that window is enough to
    // count them.
    m_recorder.watch(m_parent.GetSafeHwnd(), wintest::WindowRole::parent);
  }

  void TearDown() override {
    // A test may have destroyed the picker already, or failed before it did. The visual manager
    // goes last, when no window is left to paint with it.
    if (m_picker.GetSafeHwnd() != nullptr) m_picker.DestroyWindow();
    m_parent.DestroyWindow();
    CDovoVisualManager::DestroyInstance(FALSE);
  }

  // A picker with check box, date, time, drop-down and spin, in 12-hour
  // time unless the flags say otherwise, showing the date.
  void Create(const COleDateTime& date, UINT flags = 0x1F | 0x40 | 0x100, UINT mask = 0x1FF) {
    // Set before the window exists, so the picker is created with these parts.
    m_picker.SetState(flags, mask);
    ASSERT_TRUE(m_picker.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 40), &m_parent, kId));
    m_picker.SetDate(date);
    // Forgets what creation and SetDate sent, so Notifications() counts from the test's own first
    // action.
    m_recorder.clear();
  }

  // Sends the key code alone, with no WM_CHAR after it. Letters and digits work because their
  // virtual key codes equal the upper-case character, as in Key('J').
  void Key(UINT key) { m_picker.SendMessage(WM_KEYDOWN, key, 0); }

  // The date-changed reports the parent got.
  int Notifications() const {
    int count = 0;
    for (const wintest::RecordedMessage& message : m_recorder.messages()) {
      // The high word of wParam must be 0, which leaves out other notification codes from the same
      // control, and lParam must be the picker's own window.
      if (message.message == WM_COMMAND && message.wParam == MAKEWPARAM(kId, 0) &&
          message.lParam == reinterpret_cast<LPARAM>(m_picker.GetSafeHwnd())) {
        ++count;
      }
    }
    return count;
  }

  // Calls DrawItem directly with the structure Windows would pass to an owner-drawn button, so the
  // picture needs no paint message. Passing false leaves the focus where it is; it does not take
  // it away.
  wintest::MemoryCanvas Draw(bool focused) {
    if (focused) m_picker.SetFocus();
    CRect client;
    m_picker.GetClientRect(client);
    // The canvas has the size of the client area, so rectangles such as TextRect() apply to the
    // picture unchanged.
    wintest::MemoryCanvas canvas(SIZE{client.Width(), client.Height()});
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = kId;
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = m_picker.GetSafeHwnd();
    item.hDC = canvas.dc();
    item.rcItem = client;
    m_picker.DrawItem(&item);
    return canvas;
  }

  static const UINT kId = 42;
  CWnd m_parent;
  wintest::MessageRecorder m_recorder;
  ProbeDateTime m_picker;
};

TEST(DateTimeLocaleTest, PartOrderFollowsTheLocale) {
  const struct {
    const char* name;
    LCID locale;
    bool localeTime;
    const std::vector<Part> parts;
  } cases[] = {
      {"en_US",
       MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT),
       true,
       {Part::kMonth, Part::kDay, Part::kYear, Part::kHour, Part::kMinute, Part::kAmPm}},
      {"de_DE",
       MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT),
       true,
       {Part::kDay, Part::kMonth, Part::kYear, Part::kHour, Part::kMinute}},
      {"de_DE in 12-hour time",
       MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT),
       false,
       {Part::kDay, Part::kMonth, Part::kYear, Part::kHour, Part::kMinute, Part::kAmPm}},
      {"ja_JP",
       MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), SORT_DEFAULT),
       true,
       {Part::kYear, Part::kMonth, Part::kDay, Part::kHour, Part::kMinute}},
  };
  // Every case asks for 12-hour time, and localeTime decides whether the locale overrules that.
  // German with true has no AM/PM part; with false it gets one after the minute.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DovoDateTimePartList::Options options;
    options.checkBox = false;
    options.hour24 = false;
    const DovoDateTimePartList list(options, DovoReadDateTimeLocale(c.locale), c.localeTime);
    EXPECT_EQ(list.Parts(), c.parts);
    // The designators must be there even for locales that write 24-hour time, since the 12-hour
    // German case shows them.
    EXPECT_FALSE(list.AmDesignator().empty());
    EXPECT_FALSE(list.PmDesignator().empty());
  }
}

TEST_F(DateTimeCtrlTest, LaysOutThePartsOfTheUserLocale) {
  Create(COleDateTime(2001, 3, 4, 15, 40, 0), 0x1F | 0x40 | 0x80);
  DovoDateTimePartList::Options options;
  // The expected list is read from the same user locale as the picker's, so the test holds
  // whatever language the machine is set to.
  const DovoDateTimePartList expected(options, DovoReadDateTimeLocale(LOCALE_USER_DEFAULT), true);
  EXPECT_EQ(m_picker.Parts(), expected.Parts());
  // Stops one short of the end, because a separator is compared only between two parts.
  for (int i = 0; i + 1 < static_cast<int>(expected.Parts().size()); ++i) {
    EXPECT_EQ(std::wstring(m_picker.Separator(i).GetString()), expected.SeparatorAfter(static_cast<size_t>(i)))
        << "after part " << i;
  }
  // The text shows each part once, the year with four digits.
  const CString text = m_picker.GetDisplayText();
  EXPECT_NE(text.Find(L"2001"), -1) << Narrow(text);
  EXPECT_NE(text.Find(L"40"), -1) << Narrow(text);
}

TEST_F(DateTimeCtrlTest, StateAlwaysShowsSomething) {
  const struct {
    UINT flags, mask;
    bool date, time;
  } cases[] = {{0, 0x06, true, true}, {0x02, 0x06, true, false}, {0x04, 0x06, false, true}};
  // The mask names both bits each time, because the picker object is reused and would otherwise
  // keep a bit from the case before. With both bits clear, the date and the time are both shown.
  // The year stands for the date parts and the minute for the time parts.
  for (const auto& c : cases) {
    m_picker.SetState(c.flags, c.mask);
    ASSERT_TRUE(m_picker.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 40), &m_parent, kId));
    EXPECT_EQ(m_picker.PartIndex(Part::kYear) != -1, c.date) << c.flags;
    EXPECT_EQ(m_picker.PartIndex(Part::kMinute) != -1, c.time) << c.flags;
    m_picker.DestroyWindow();
  }
}

// One row of a key test: the picker starts at a date, the part is clicked, the keys are sent in
// order, and the final value and the number of reports are compared. The count follows changes and
// not the outcome: "95" typed on the year makes two reports, one for each digit.
struct KeyCase {
  const char* name;
  COleDateTime start;
  UINT flags;
  Part part;
  std::vector<UINT> keys;
  COleDateTime expected;
  int notifications;
};

// Each case's keys, typed on its part of a fresh picker.
void DateTimeCtrlTest::RunKeyCases(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Create(c.start, c.flags);
    // The click comes after the recorder was cleared, so it must send no report of its own or the
    // count below would be one too high.
    m_picker.Select(c.part);
    ASSERT_EQ(m_picker.CurrentPart(), c.part);
    for (UINT key : c.keys) Key(key);
    EXPECT_EQ(Text(m_picker.Value()), Text(c.expected));
    EXPECT_EQ(Notifications(), c.notifications);
    m_picker.DestroyWindow();
  }
}

// The same flags as the default of Create(), named here for the tables.
const UINT kTwelveHour = 0x1F | 0x40 | 0x100;
const UINT kTwentyFourHour = 0x1F | 0x40 | 0x100 | 0x20;

// Stepping the month keeps the day first chosen: 31 January goes to 28 February, and a second Up
// gives 31 March. Stepping the day wraps inside its month, so 28 February goes to 1 February. A
// step that the limit on the year blocks changes nothing and sends no report.
TEST_F(DateTimeCtrlTest, EditsThePartUnderTheKeys) {
  // Hours typed in 12-hour time stay in their half of the day: 12 typed at 15:40 gives 12:40, but
  // at 09:40 it gives 00:40, and 5 typed at 15:40 gives 17:40. Two typed year digits choose the
  // century, 95 giving 1995 and 05 giving 2005.
  const std::vector<KeyCase> cases = {
      {"31 January, Up on the month",
       {2001, 1, 31, 8, 0, 0},
       kTwelveHour,
       Part::kMonth,
       {VK_UP},
       {2001, 2, 28, 8, 0, 0},
       1},
      {"then 31 March", {2001, 1, 31, 8, 0, 0}, kTwelveHour, Part::kMonth, {VK_UP, VK_UP}, {2001, 3, 31, 8, 0, 0}, 2},
      {"28 February, Up on the day",
       {2001, 2, 28, 8, 0, 0},
       kTwelveHour,
       Part::kDay,
       {VK_UP},
       {2001, 2, 1, 8, 0, 0},
       1},
      {"year 9998 stays", {9998, 2, 28, 8, 0, 0}, kTwelveHour, Part::kYear, {VK_UP}, {9998, 2, 28, 8, 0, 0}, 0},
      {"\"95\" is 1995", {2026, 2, 28, 8, 0, 0}, kTwelveHour, Part::kYear, {'9', '5'}, {1995, 2, 28, 8, 0, 0}, 2},
      {"\"05\" on the number pad is 2005",
       {2026, 2, 28, 8, 0, 0},
       kTwelveHour,
       Part::kYear,
       {VK_NUMPAD0, VK_NUMPAD5},
       {2005, 2, 28, 8, 0, 0},
       2},
      {"12 at 15:40", {2001, 5, 1, 15, 40, 0}, kTwelveHour, Part::kHour, {'1', '2'}, {2001, 5, 1, 12, 40, 0}, 2},
      {"12 at 09:40", {2001, 5, 1, 9, 40, 0}, kTwelveHour, Part::kHour, {'1', '2'}, {2001, 5, 1, 0, 40, 0}, 2},
      {"5 after noon", {2001, 5, 1, 15, 40, 0}, kTwelveHour, Part::kHour, {'5'}, {2001, 5, 1, 17, 40, 0}, 1},
      {"17 in 24-hour time",
       {2001, 5, 1, 9, 40, 0},
       kTwentyFourHour,
       Part::kHour,
       {'1', '7'},
       {2001, 5, 1, 17, 40, 0},
       2},
      {"J, J, J", {2001, 1, 10, 8, 0, 0}, kTwelveHour, Part::kMonth, {'J'}, {2001, 6, 10, 8, 0, 0}, 1},
      {"End on the day", {2001, 4, 10, 8, 0, 0}, kTwelveHour, Part::kDay, {VK_END}, {2001, 4, 30, 8, 0, 0}, 1},
      {"P on AM/PM", {2001, 4, 10, 8, 0, 0}, kTwelveHour, Part::kAmPm, {'P'}, {2001, 4, 10, 20, 0, 0}, 1},
      {"Space on AM/PM", {2001, 4, 10, 20, 0, 0}, kTwelveHour, Part::kAmPm, {VK_SPACE}, {2001, 4, 10, 8, 0, 0}, 1},
  };
  RunKeyCases(cases);
}

// A 3 is complete at once, since no month number has a second digit after it. A 1 could still
// become 10, 11 or 12, so the entry waits for the next key.
TEST_F(DateTimeCtrlTest, NumericMonthsMoveOnWhenComplete) {
  const struct {
    std::vector<UINT> keys;
    int month;
  } cases[] = {{{'3'}, 3}, {{'1', '1'}, 11}};
  for (const auto& c : cases) {
    // Set before Create(), so the new window is laid out with this month format.
    m_picker.m_nMonthFormat = 2;
    Create(COleDateTime(2001, 5, 10, 8, 0, 0));
    m_picker.Select(Part::kMonth);
    const int month = m_picker.PartIndex(Part::kMonth);
    for (UINT key : c.keys) Key(key);
    EXPECT_EQ(m_picker.Value().GetMonth(), c.month);
    // The entry must have moved to the part right after the month, wherever the locale puts the
    // month.
    EXPECT_EQ(m_picker.CurrentPart(), m_picker.Parts()[month + 1]);
    m_picker.DestroyWindow();
  }
}

TEST_F(DateTimeCtrlTest, TheArrowsMoveBetweenPartsWithWrapping) {
  Create(COleDateTime(2001, 5, 10, 8, 0, 0));
  const std::vector<Part> parts = m_picker.Parts();
  // Starts at the last part, so that one step right has to wrap to the first and one step left has
  // to wrap back.
  m_picker.Select(parts.back());
  Key(VK_RIGHT);
  EXPECT_EQ(m_picker.CurrentPart(), parts.front());
  Key(VK_LEFT);
  EXPECT_EQ(m_picker.CurrentPart(), parts.back());
}

TEST_F(DateTimeCtrlTest, AnUncheckedControlEditsOnlyItsCheckBox) {
  Create(COleDateTime(2001, 5, 10, 8, 0, 0));
  m_picker.Select(Part::kDay);
  // The value set in Create() left the box checked, so this click unchecks it.
  m_picker.Select(Part::kCheckBox);
  ASSERT_FALSE(m_picker.IsChecked());
  EXPECT_EQ(Notifications(), 0) << "unchecking notifies nothing";
  CWnd* spin = m_picker.GetDlgItem(CDovoDateTimeCtrl::kSpinId);
  ASSERT_NE(spin, nullptr);
  EXPECT_FALSE(spin->IsWindowEnabled());
  m_picker.Select(Part::kDay);
  EXPECT_EQ(m_picker.CurrentPart(), Part::kCheckBox) << "clicks reach only the check box";
  // Covers stepping, jumping to the limits, moving between parts and typing a digit; the wheel
  // follows. None may reach the value while the box is unchecked.
  for (UINT key : {UINT(VK_UP), UINT(VK_DOWN), UINT(VK_HOME), UINT(VK_END), UINT(VK_RIGHT), UINT('7')}) Key(key);
  m_picker.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(50, 50));
  // The picker keeps its date while unchecked and only GetDate() answers 0, so checking the box
  // again can bring the old date back.
  EXPECT_EQ(Text(m_picker.Value()), "2001-05-10 08:00:00");
  EXPECT_EQ(m_picker.GetDate(), 0.0);
  EXPECT_EQ(Notifications(), 0);

  // Space still works, because the check box is the current part.
  Key(VK_SPACE);
  EXPECT_TRUE(m_picker.IsChecked());
  EXPECT_TRUE(spin->IsWindowEnabled());
  EXPECT_EQ(Notifications(), 0) << "a toggle alone sends nothing";
}

TEST_F(DateTimeCtrlTest, CheckingAnEmptyValueFillsTheCurrentTime) {
  Create(COleDateTime(2001, 5, 10, 8, 0, 0));
  // A zero date empties the value and unchecks the box. Unlike in the test above, there is no old
  // date to return to.
  m_picker.SetDate(0);
  ASSERT_FALSE(m_picker.IsChecked());
  const COleDateTime before = COleDateTime::GetCurrentTime();
  m_picker.Select(Part::kCheckBox);
  EXPECT_TRUE(m_picker.IsChecked());
  // The value must lie between the times read before and after the click. A second on either side
  // allows for rounding.
  EXPECT_GE(m_picker.Value(), before - COleDateTimeSpan(0, 0, 0, 1));
  EXPECT_LE(m_picker.Value(), COleDateTime::GetCurrentTime() + COleDateTimeSpan(0, 0, 0, 1));
  // Filling in the time changes the value, so this toggle does send a report.
  EXPECT_EQ(Notifications(), 1);
}

// A positive delta means the wheel was turned away from the user. From day 10, one notch away
// gives 9, one notch back gives 11 and two notches away give 8. Half a notch is too little for a
// step and leaves 10.
TEST_F(DateTimeCtrlTest, TheWheelTurnedAwayDecreasesThePart) {
  const struct {
    short delta;
    int day;
  } cases[] = {{WHEEL_DELTA, 9}, {-WHEEL_DELTA, 11}, {2 * WHEEL_DELTA, 8}, {WHEEL_DELTA / 2, 10}};
  for (const auto& c : cases) {
    Create(COleDateTime(2001, 5, 10, 8, 0, 0));
    m_picker.Select(Part::kDay);
    m_picker.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta), MAKELPARAM(50, 50));
    EXPECT_EQ(m_picker.Value().GetDay(), c.day) << c.delta;
    m_picker.DestroyWindow();
  }
}

TEST_F(DateTimeCtrlTest, TheSpinStepsTheCurrentPart) {
  Create(COleDateTime(2001, 5, 10, 8, 0, 0));
  m_picker.Select(Part::kDay);
  CWnd* spin = m_picker.GetDlgItem(CDovoDateTimeCtrl::kSpinId);
  ASSERT_NE(spin, nullptr);
  CRect arrows;
  spin->GetClientRect(arrows);
  // Points just inside the top and bottom edges, so that each falls on its own arrow whatever the
  // height of the spin. They are in the spin's client coordinates, as its mouse messages need.
  const CPoint up(arrows.CenterPoint().x, arrows.top + 2), down(arrows.CenterPoint().x, arrows.bottom - 3);
  spin->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(up.x, up.y));
  spin->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
  EXPECT_EQ(m_picker.Value().GetDay(), 11);
  // Two clicks down from 11 give 9. Each press is followed by its release, so that it counts as
  // one finished click.
  spin->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
  spin->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(down.x, down.y));
  spin->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
  spin->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(down.x, down.y));
  EXPECT_EQ(m_picker.Value().GetDay(), 9);
}

CRect DayRect(const CDovoCalendar& calendar, const COleDateTime& day) {
  CRect rect;
  calendar.GetDayRect(day.GetYear(), day.GetMonth(), day.GetDay(), rect);
  return rect;
}

// The cell that shows the day, also as a grey day of a month around it.
CPoint DayPoint(const CDovoCalendar& calendar, const COleDateTime& day) {
  // Asks the calendar's own hit test at every second pixel, row by row, and takes the first point
  // that answers with the day. The day must carry no time of day, because the whole value is
  // compared.
  CRect client;
  calendar.GetClientRect(client);
  for (int y = client.top; y < client.bottom; y += 2) {
    for (int x = client.left; x < client.right; x += 2) {
      int adjacent = 0;
      if (calendar.HitTestDate(x, y, adjacent) == day) return CPoint(x, y);
    }
  }
  // No cell shows the day; the point lies outside the client area, so a click there picks nothing.
  return CPoint(-1, -1);
}

TEST_F(DateTimeCtrlTest, APickedDateKeepsTheTimeOfDay) {
  const struct {
    const char* name;
    COleDateTime picked;
    // A grey day of the next month first brings its month in.
    int clicks;
    const char* expected;
    int notifications;
  } cases[] = {
      {"another day", {2001, 3, 20, 0, 0, 0}, 1, "2001-03-20 15:40:20", 1},
      {"the same day", {2001, 3, 4, 0, 0, 0}, 1, "2001-03-04 15:40:20", 0},
      {"a day of the next month", {2001, 4, 2, 0, 0, 0}, 2, "2001-04-02 15:40:20", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Create(COleDateTime(2001, 3, 4, 15, 40, 20));
    m_picker.ToggleCalendarPopup();
    CDovoCalendar* calendar = m_picker.Calendar();
    ASSERT_NE(calendar, nullptr);
    ASSERT_NE(calendar->GetSafeHwnd(), nullptr);
    // The cell is looked up again for each click, because the first click on a grey day changes
    // the month shown and moves the cells. For 2 April, click one turns March to April and click
    // two picks the day.
    for (int click = 0; click < c.clicks; ++click) {
      ASSERT_NE(m_picker.Calendar(), nullptr) << "the calendar stays open until its day is picked";
      const CPoint day = DayPoint(*calendar, c.picked);
      calendar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(day.x, day.y));
      calendar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(day.x, day.y));
    }
    EXPECT_NE(m_picker.Calendar(), nullptr) << "closed by a posted message, not inside its click handler";
    EXPECT_TRUE(wintest::pumpMessagesUntil([this] { return m_picker.Calendar() == nullptr; }))
        << "a pick closes the calendar";
    EXPECT_EQ(Text(m_picker.Value()), c.expected);
    // Picking the day already shown closes the calendar like any pick but leaves the value as it
    // was, so it sends no report.
    EXPECT_EQ(Notifications(), c.notifications);
    m_picker.DestroyWindow();
  }
}

TEST_F(DateTimeCtrlTest, ARealClickOnTheDropButtonOfAnOpenCalendarOnlyClosesIt) {
  Create(COleDateTime(2001, 3, 4, 15, 40, 20));
  // The click is made at a screen position, as real input is, so the centre of the button has to
  // be converted first.
  CPoint button = m_picker.DropDownRect().CenterPoint();
  m_picker.ClientToScreen(&button);
  dialogtest::clickAt(button);
  ASSERT_TRUE(wintest::pumpMessagesUntil([this] { return m_picker.Calendar() != nullptr; }));
  // Lets the rest of the opening click run its course before checking that the calendar is still
  // open.
  ASSERT_TRUE(wintest::pumpPendingMessages());
  ASSERT_NE(m_picker.Calendar(), nullptr);

  // The press takes the activation from the calendar, which closes it, and
  // then reaches the button: it must not open the calendar again.
  dialogtest::clickAt(button);
  ASSERT_TRUE(wintest::pumpMessagesUntil([this] { return m_picker.Calendar() == nullptr; }));
  // A calendar opened again by mistake might appear only after later messages, so the queue is
  // emptied before the second check.
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_picker.Calendar(), nullptr);

  dialogtest::clickAt(button);
  EXPECT_TRUE(wintest::pumpMessagesUntil([this] { return m_picker.Calendar() != nullptr; }))
      << "the next click opens it";
}

TEST_F(DateTimeCtrlTest, EscapeInTheCalendarChangesNothing) {
  Create(COleDateTime(2001, 3, 4, 15, 40, 20));
  m_picker.ToggleCalendarPopup();
  CDovoCalendar* calendar = m_picker.Calendar();
  ASSERT_NE(calendar, nullptr);
  // Kept as a handle, since the calendar pointer may no longer be used once the popup has closed.
  const HWND popup = calendar->GetSafeHwnd();
  MSG escape = {};
  escape.hwnd = popup;
  escape.message = WM_KEYDOWN;
  escape.wParam = VK_ESCAPE;
  // Called directly because a sent message would skip the step in which a message loop offers keys
  // to PreTranslateMessage.
  EXPECT_TRUE(calendar->PreTranslateMessage(&escape));
  EXPECT_TRUE(wintest::pumpMessagesUntil([this] { return m_picker.Calendar() == nullptr; }));
  EXPECT_FALSE(::IsWindow(popup));
  EXPECT_EQ(Text(m_picker.Value()), "2001-03-04 15:40:20");
  EXPECT_EQ(Notifications(), 0);
}

TEST_F(DateTimeCtrlTest, TheWheelOverAnOpenCalendarTurnsItsMonths) {
  Create(COleDateTime(2001, 3, 4, 15, 40, 20));
  m_picker.ToggleCalendarPopup();
  CDovoCalendar* calendar = m_picker.Calendar();
  ASSERT_NE(calendar, nullptr);
  // The message goes to the picker, not the calendar. A notch towards the user moves the calendar
  // from March to April, while the picker's own date must stay.
  m_picker.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(50, 50));
  EXPECT_EQ(calendar->GetFirstShownMonth(), 4);
  EXPECT_EQ(Text(m_picker.Value()), "2001-03-04 15:40:20");
  m_picker.ToggleCalendarPopup();
  // Checked without pumping messages: toggling closes the calendar before it returns, unlike a
  // pick or Escape.
  EXPECT_EQ(m_picker.Calendar(), nullptr);
}

// Pixels of the text area in the colour.
int TextPixels(const wintest::MemoryCanvas& canvas, const CRect& text, COLORREF colour) {
  return canvas.countPixels(colour, text);
}

TEST_F(DateTimeCtrlTest, UncheckedEveryPartIsGrey) {
  Create(COleDateTime(2001, 3, 4, 15, 40, 20));
  const COLORREF grey = dovoGlobalData.m_colorGrayText;
  const COLORREF ink = dovoGlobalData.m_colorWindowText;
  const COLORREF highlight = dovoGlobalData.m_colorSelection;
  CRect text = m_picker.TextRect();
  // Cuts the area off at the drop-down button, whose pixels would otherwise be counted as text.
  text.right = m_picker.DropDownRect().left;

  const wintest::MemoryCanvas checked = Draw(true);
  wintest::savePng(checked, TEST_OUTPUT_DIR "/datetime-checked.png");
  EXPECT_GT(TextPixels(checked, text, ink), 20);
  EXPECT_GT(TextPixels(checked, text, highlight), 20) << "the current part is highlighted";

  m_picker.Select(Part::kCheckBox);
  ASSERT_FALSE(m_picker.IsChecked());
  const wintest::MemoryCanvas unchecked = Draw(true);
  wintest::savePng(unchecked, TEST_OUTPUT_DIR "/datetime-unchecked.png");
  // Exactly zero, because a single part still drawn in the normal colour would leave some of its
  // pixels here.
  EXPECT_EQ(TextPixels(unchecked, text, ink), 0);
  EXPECT_EQ(TextPixels(unchecked, text, highlight), 0) << "no part is highlighted";
  EXPECT_GT(TextPixels(unchecked, text, grey), 20);
}

}  // namespace

namespace {

TEST_F(DateTimeCtrlTest, PaintsOnScreenWithItsSpinAndCalendar) {
  Create(COleDateTime(2001, 3, 4, 15, 40, 20));
  m_picker.SetFocus();
  m_picker.Select(Part::kDay);
  wintest::pumpPendingMessages();
  // Captures what the window painted through its normal messages, where Draw() above calls
  // DrawItem by hand.
  const wintest::MemoryCanvas picker = wintest::captureWindow(m_picker.GetSafeHwnd());
  ASSERT_TRUE(picker.valid());
  wintest::savePng(picker, TEST_OUTPUT_DIR "/datetime-window.png");
  const CRect day = m_picker.PartRect(Part::kDay);
  EXPECT_GT(picker.countPixels(dovoGlobalData.m_colorSelection, day), 10) << "the day is highlighted on screen";

  m_picker.ToggleCalendarPopup();
  CDovoCalendar* calendar = m_picker.Calendar();
  ASSERT_NE(calendar, nullptr);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas shown = wintest::captureWindow(calendar->GetSafeHwnd());
  ASSERT_TRUE(shown.valid());
  wintest::savePng(shown, TEST_OUTPUT_DIR "/datetime-calendar.png");
  CDovoCalendarColors colors;
  // Asks the look in use for its colours, so the check follows whatever colour it gives a selected
  // day.
  CDovoVisualManager::GetInstance()->GetCalendarColors(calendar, colors);
  const CRect picked = DayRect(*calendar, COleDateTime(2001, 3, 4, 0, 0, 0));
  // More than half of the cell must have the colour; the day's number and any edge take up the
  // rest.
  EXPECT_GT(shown.countPixels(colors.clrSelected, picked), picked.Width() * picked.Height() / 2)
      << "the value's day is filled";
}

}  // namespace

namespace {

TEST_F(DateTimeCtrlTest, DestroyingThePickerClosesItsCalendar) {
  Create(COleDateTime(2001, 3, 4, 15, 40, 20));
  m_picker.ToggleCalendarPopup();
  ASSERT_NE(m_picker.Calendar(), nullptr);
  // Taken before the picker goes, because afterwards only the handle can show whether the popup
  // still exists.
  const HWND popup = m_picker.Calendar()->GetSafeHwnd();
  m_picker.DestroyWindow();
  EXPECT_FALSE(::IsWindow(popup));
  EXPECT_EQ(Notifications(), 0);
}

TEST_F(DateTimeCtrlTest, ASubclassedButtonGetsABorderAndASpin) {
  // A plain push button made without MFC and without a border, so the style checks below show what
  // subclassing changed. For a child window the menu argument carries the control id.
  const HWND button = ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 10, 250, 30,
                                        m_parent.GetSafeHwnd(), reinterpret_cast<HMENU>(kId), nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(m_picker.SubclassWindow(button));
  const DWORD style = m_picker.GetStyle();
  // Button types are values within the masked bits and not separate flags, so the masked value is
  // compared as a whole.
  EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
  EXPECT_NE(style & WS_BORDER, 0u);
  CWnd* spin = m_picker.GetDlgItem(CDovoDateTimeCtrl::kSpinId);
  ASSERT_NE(spin, nullptr);
  EXPECT_TRUE(spin->IsWindowVisible());
  // SetState was not called here, so the parts come from the picker's own defaults.
  EXPECT_NE(m_picker.PartIndex(Part::kYear), -1);
}

// Under a French user locale: key codes that only read as letters (F1 is
// 'p', F4 's', the number pad's operators 'j' to 'o') change nothing, and J
// finds the locale's month names, which start in lower case.
TEST_F(DateTimeCtrlTest, OnlyLetterKeysPickMonthsAndHalvesOfTheDay) {
  // The locale stays in place until this object goes out of scope, and RunKeyCases creates and
  // destroys each picker within that time.
  const wintest::UserLocaleSeam french(L"fr-FR");
  ASSERT_TRUE(french.installed());
  // J looks for the next matching month after the current one and wraps: from January it gives
  // June, then July, then January again. Three presses therefore end on the starting date and
  // still send three reports.
  const std::vector<KeyCase> cases = {
      {"F1 on AM/PM", {2001, 4, 10, 9, 40, 0}, kTwelveHour, Part::kAmPm, {VK_F1}, {2001, 4, 10, 9, 40, 0}, 0},
      {"F4 on the month", {2001, 1, 10, 9, 40, 0}, kTwelveHour, Part::kMonth, {VK_F4}, {2001, 1, 10, 9, 40, 0}, 0},
      {"the number pad's operators on the month",
       {2001, 1, 10, 9, 40, 0},
       kTwelveHour,
       Part::kMonth,
       {VK_MULTIPLY, VK_ADD, VK_SUBTRACT, VK_DECIMAL, VK_DIVIDE},
       {2001, 1, 10, 9, 40, 0},
       0},
      {"J from janv.", {2001, 1, 10, 9, 40, 0}, kTwelveHour, Part::kMonth, {'J'}, {2001, 6, 10, 9, 40, 0}, 1},
      {"J, J from janv.", {2001, 1, 10, 9, 40, 0}, kTwelveHour, Part::kMonth, {'J', 'J'}, {2001, 7, 10, 9, 40, 0}, 2},
      {"J, J, J from janv.",
       {2001, 1, 10, 9, 40, 0},
       kTwelveHour,
       Part::kMonth,
       {'J', 'J', 'J'},
       {2001, 1, 10, 9, 40, 0},
       3},
      {"S is sept.", {2001, 1, 10, 9, 40, 0}, kTwelveHour, Part::kMonth, {'S'}, {2001, 9, 10, 9, 40, 0}, 1},
  };
  RunKeyCases(cases);
}

TEST_F(DateTimeCtrlTest, MonthNamesAreTheUserLocales) {
  const wintest::UserLocaleSeam french(L"fr-FR");
  ASSERT_TRUE(french.installed());
  Create(COleDateTime(2001, 7, 14, 9, 40, 0), kTwentyFourHour);
  // Position 3 follows from the two digits of "14" and one separator character before the month.
  EXPECT_EQ(m_picker.GetDisplayText().Find(L"juil."), 3) << Narrow(m_picker.GetDisplayText());
  // The window is made anew, so that the setting below is in place before the names are used.
  m_picker.DestroyWindow();
  // An owner that keeps the C runtime's locale gets its names.
  m_picker.m_bKeepCLocale = TRUE;
  Create(COleDateTime(2001, 7, 14, 9, 40, 0), kTwentyFourHour);
  EXPECT_EQ(m_picker.GetDisplayText().Find(L"Jul"), 3) << Narrow(m_picker.GetDisplayText());
}

TEST_F(DateTimeCtrlTest, JCyclesTheFrenchMonthsThatStartWithIt) {
  const wintest::UserLocaleSeam french(L"fr-FR");
  ASSERT_TRUE(french.installed());
  Create(COleDateTime(2001, 1, 14, 9, 40, 0), kTwentyFourHour);
  m_picker.Select(Part::kMonth);
  // The search starts after the month shown, so January itself comes last.
  for (const wchar_t* shown : {L"juin", L"juil.", L"janv."}) {
    Key('J');
    EXPECT_NE(m_picker.GetDisplayText().Find(shown), -1) << Narrow(m_picker.GetDisplayText());
  }
  EXPECT_EQ(Notifications(), 3);
}

// Locales whose names no single-byte code page holds: the names are still
// the locale's own, not English and not question marks.
TEST_F(DateTimeCtrlTest, MonthNamesOfLocalesBeyondTheCodePages) {
  // The names are written as escapes, so they do not depend on the encoding of the source.
  const struct {
    const wchar_t* locale;
    const wchar_t* july;
  } cases[] = {
      {L"ka-GE", L"\u10D8\u10D5\u10DA"},
      {L"hi-IN", L"\u091C\u0941\u0932\u0970"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.locale));
    // Made inside the loop, so one locale is taken away before the next is put in place. The
    // picker is destroyed first, while its locale still holds.
    const wintest::UserLocaleSeam seam(c.locale);
    ASSERT_TRUE(seam.installed());
    Create(COleDateTime(2001, 7, 14, 9, 40, 0), kTwentyFourHour);
    // The comparison uses the wide text. Only the failure message goes through Narrow(), which
    // shows these letters as question marks.
    EXPECT_NE(m_picker.GetDisplayText().Find(c.july), -1) << Narrow(m_picker.GetDisplayText());
    m_picker.DestroyWindow();
  }
}

// Designators may start in lower case ("am" and "pm" under hi-IN); the
// letter keys still find them, and F1, which reads as 'p', does not.
TEST_F(DateTimeCtrlTest, LetterKeysFindDesignatorsInEitherCase) {
  const wintest::UserLocaleSeam hindi(L"hi-IN");
  ASSERT_TRUE(hindi.installed());
  // The two halves differ by 12 hours and the minutes stay: P turns 09:40 into 21:40, and A turns
  // it back.
  const std::vector<KeyCase> cases = {
      {"P at 09:40", {2001, 4, 10, 9, 40, 0}, kTwelveHour, Part::kAmPm, {'P'}, {2001, 4, 10, 21, 40, 0}, 1},
      {"A at 21:40", {2001, 4, 10, 21, 40, 0}, kTwelveHour, Part::kAmPm, {'A'}, {2001, 4, 10, 9, 40, 0}, 1},
      {"F1 at 09:40", {2001, 4, 10, 9, 40, 0}, kTwelveHour, Part::kAmPm, {VK_F1}, {2001, 4, 10, 9, 40, 0}, 0},
  };
  RunKeyCases(cases);
}

// A look that, whenever a picker or its calendar asks it for something in
// the middle of painting, has another thread format 1.5 with the C
// runtime's own formatting, which follows the runtime's locale.
class FormattingLook : public wintest::RecordingLook {
 public:
  void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                CDovoDateTimeCtrl* pCtrl) override {
    // Runs in the middle of the picker's painting, when a locale switched for the whole process
    // would still be in force.
    FormatOnAnotherThread();
    RecordingLook::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pCtrl);
  }
  void GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) override {
    FormatOnAnotherThread();
    RecordingLook::GetCalendarColors(pCalendar, colors);
  }

  // Filled by the painting thread after each worker has ended, so it needs no lock.
  std::vector<std::string> m_read;

 private:
  void FormatOnAnotherThread() {
    // The buffer starts as zeros and the call may use all but its last byte, so the text always
    // ends in a zero.
    char text[16] = {};
    std::thread worker([&text] { _snprintf(text, sizeof text - 1, "%.1f", 1.5); });
    // Waiting here keeps the buffer alive while the worker writes to it, and holds up the painting
    // until the worker has formatted its number. A process-wide German locale would show as "1,5".
    worker.join();
    m_read.emplace_back(text);
  }
};

// Pickers that paint under a German user locale switch nothing for the
// whole process: a thread formatting 1.5 meanwhile always reads "1.5".
TEST_F(DateTimeCtrlTest, PaintingLeavesOtherThreadsTheirDecimalPoint) {
  const wintest::UserLocaleSeam german(L"de-DE");
  ASSERT_TRUE(german.installed());
  // In place before the picker exists, so the picker and its calendar paint with it.
  FormattingLook look;
  Create(COleDateTime(2001, 1, 10, 9, 40, 0));
  m_picker.Select(Part::kMonth);
  m_picker.ToggleCalendarPopup();
  CDovoCalendar* calendar = m_picker.Calendar();
  ASSERT_NE(calendar, nullptr);
  for (int round = 0; round < 3; ++round) {
    // RDW_UPDATENOW makes both windows paint before the calls return, so every round passes
    // through the look for each of them.
    m_picker.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    calendar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Key('J');
  }
  // The look is a local object and goes before TearDown runs, so the window that paints with it
  // must be gone first.
  m_picker.DestroyWindow();
  // Three rounds with two windows give at least 6 readings. Without this check, the loop below
  // would pass on an empty list.
  ASSERT_GE(look.m_read.size(), 6u) << "the worker formats while the picker and the calendar paint";
  for (const std::string& read : look.m_read) EXPECT_EQ(read, "1.5");
}

// A four-digit year entry keeps what was typed, a leading zero too.
TEST_F(DateTimeCtrlTest, AFourDigitYearIsTheYearTyped) {
  // Set on the object before RunKeyCases makes its windows, and kept from one case to the next.
  m_picker.m_bTwoDigitYear = FALSE;
  // With four digits wanted, "0123" is the year 123 and is not moved into a century, as two typed
  // digits would be. It makes three reports for its four keys, while "1987" makes four.
  const std::vector<KeyCase> cases = {
      {"\"0123\"", {2026, 3, 1, 8, 0, 0}, kTwentyFourHour, Part::kYear, {'0', '1', '2', '3'}, {123, 3, 1, 8, 0, 0}, 3},
      {"\"1987\"", {2026, 3, 1, 8, 0, 0}, kTwentyFourHour, Part::kYear, {'1', '9', '8', '7'}, {1987, 3, 1, 8, 0, 0}, 4},
  };
  RunKeyCases(cases);
}

}  // namespace
