/*
 * Works out what a date/time picker's value becomes when a part is stepped, sent to a limit or
 * typed into. Each operation changes a copy of the value and hands it back in an Edit, whose apply
 * flag is set only for an existing date and time within the range. Only digit typing keeps state:
 * a pending digit of -1 means that the next digit starts a new entry. That digit is not tied to a
 * part, so it has to be cleared when the selection moves other than through selectNext.
 */
#include "ui/controls/DovoDateTimeEditor.h"

#include <tuple>

namespace {

using Fields = DovoDateTimeEditor::Fields;
using Part = DovoDateTimePart;

const int kFirstYear = 100;
// Stepping stops a year short of the 9999 that IsValid still accepts.
const int kLastSteppedYear = 9998;

// Any overshoot lands on the opposite end, however far it goes: in 0 to 59, both 60 and 65 give 0.
int Wrap(int value, int first, int last) {
  if (value < first) return last;
  if (value > last) return first;
  return value;
}

// Letter keys are 'A' to 'Z'; names may start in either case ("janv.", "ene").
bool SameLetter(wchar_t first, int key) {
  const auto upper = [](int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  return upper(first) == upper(key);
}

bool IsLastDay(const Fields& fields) {
  return fields.day == DovoDateTimeEditor::DaysInMonth(fields.month, fields.year);
}

// A month change keeps the day, unless the new month is shorter or the day
// was the last of its month.
void MoveToMonth(Fields& fields, int month, bool lastDay) {
  fields.month = month;
  const int days = DovoDateTimeEditor::DaysInMonth(month, fields.year);
  // From 30 April, a last day, May gives 31; from 30 January, February gives 28, or 29 in a leap
  // year.
  if (lastDay || fields.day > days) fields.day = days;
}

// For steps, limits and designator letters: a result equal to the value is not applied, so the
// picker is not asked to take what it already has.
DovoDateTimeEditor::Edit ApplyWhenChanged(const Fields& value, const Fields& fields,
                                          const DovoDateTimeEditor::Range& range) {
  DovoDateTimeEditor::Edit edit;
  edit.value = fields;
  edit.apply = fields != value && DovoDateTimeEditor::IsInRange(fields, range);
  return edit;
}

// Typing applies even an unchanged value, because TypeDigit moves on to the next part only after
// an entry that applies; retyping the same day must still advance.
DovoDateTimeEditor::Edit ApplyWhenInRange(const Fields& fields, const DovoDateTimeEditor::Range& range) {
  DovoDateTimeEditor::Edit edit;
  edit.value = fields;
  edit.apply = DovoDateTimeEditor::IsInRange(fields, range);
  return edit;
}

}  // namespace

bool DovoDateTimeEditor::Fields::operator==(const Fields& other) const {
  return std::tie(year, month, day, hour, minute, second) ==
         std::tie(other.year, other.month, other.day, other.hour, other.minute, other.second);
}

// Comparing from the year down to the second makes this the order in time, which the range checks
// rely on.
bool DovoDateTimeEditor::Fields::operator<(const Fields& other) const {
  return std::tie(year, month, day, hour, minute, second) <
         std::tie(other.year, other.month, other.day, other.hour, other.minute, other.second);
}

int DovoDateTimeEditor::DaysInMonth(int month, int year) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps the table index within bounds for a month not yet validated.
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool DovoDateTimeEditor::IsValid(const Fields& f) {
  return f.year >= kFirstYear && f.year <= 9999 && f.month >= 1 && f.month <= 12 && f.day >= 1 &&
         f.day <= DaysInMonth(f.month, f.year) && f.hour >= 0 && f.hour <= 23 && f.minute >= 0 && f.minute <= 59 &&
         f.second >= 0 && f.second <= 59;
}

bool DovoDateTimeEditor::IsInRange(const Fields& fields, const Range& range) {
  if (!IsValid(fields)) return false;
  if (range.hasMinimum && fields < range.minimum) return false;
  // Both limits are inclusive, since only a value strictly beyond one is refused.
  return !(range.hasMaximum && range.maximum < fields);
}

DovoDateTimeEditor::Edit DovoDateTimeEditor::Spin(const Fields& value, Part part, int delta, const Range& range) {
  Fields f = value;
  // Read before the switch, because the month case overwrites the month this depends on.
  const bool lastDay = IsLastDay(value);
  switch (part) {
    case Part::kDay:
      f.day = Wrap(f.day + delta, 1, DaysInMonth(f.month, f.year));
      break;
    case Part::kMonth:
      MoveToMonth(f, Wrap(f.month + delta, 1, 12), lastDay);
      break;
    case Part::kYear:
      // The year does not wrap but stops at 100 and 9998.
      f.year = f.year + delta < kFirstYear ? kFirstYear : f.year + delta;
      if (f.year > kLastSteppedYear) f.year = kLastSteppedYear;
      // A step from 29 February 2024 to 2025 gives the 28th. Unlike a month step, this does not
      // hold on to the last day: 28 February 2023 stays the 28th in 2024.
      if (f.day > DaysInMonth(f.month, f.year)) f.day = DaysInMonth(f.month, f.year);
      break;
    case Part::kHour:
      f.hour = Wrap(f.hour + delta, 0, 23);
      break;
    case Part::kMinute:
      f.minute = Wrap(f.minute + delta, 0, 59);
      break;
    case Part::kSecond:
      f.second = Wrap(f.second + delta, 0, 59);
      break;
    case Part::kAmPm:
      // Either direction flips the half of the day, so 15 becomes 3 and 3 becomes 15.
      f.hour = f.hour < 12 ? f.hour + 12 : f.hour - 12;
      break;
    default:
      return Edit();
  }
  // A step past a limit stops on it, but only in the step's own direction. With a minimum of 10
  // June, stepping the day up from 30 June wraps to 1 June, which is not pulled to the minimum and
  // so is not applied.
  if (delta > 0 && range.hasMaximum && range.maximum < f) f = range.maximum;
  if (delta < 0 && range.hasMinimum && f < range.minimum) f = range.minimum;
  return ApplyWhenChanged(value, f, range);
}

DovoDateTimeEditor::Edit DovoDateTimeEditor::ToLimit(const Fields& value, Part part, bool end, const Range& range) {
  Fields f = value;
  switch (part) {
    case Part::kDay:
      f.day = end ? DaysInMonth(f.month, f.year) : 1;
      break;
    case Part::kMonth:
      f.month = end ? 12 : 1;
      // The day can stay as it is, since January and December both have 31 days.
      break;
    case Part::kHour:
      f.hour = end ? 23 : 0;
      break;
    case Part::kMinute:
      f.minute = end ? 59 : 0;
      break;
    case Part::kSecond:
      f.second = end ? 59 : 0;
      break;
    // The year and the half of the day have no first or last value here; nothing is applied.
    default:
      return Edit();
  }
  return ApplyWhenChanged(value, f, range);
}

DovoDateTimeEditor::Edit DovoDateTimeEditor::TypeMonthLetter(const Fields& value, int key,
                                                             const std::vector<std::wstring>& monthNames,
                                                             const Range& range) {
  if (monthNames.size() != 12 || value.month < 1 || value.month > 12) return Edit();
  // Starts after the current month, wraps past December and ends before coming back to it. With
  // English names, J typed in March (3) reaches June at step 3: (3 - 1 + 3) % 12 + 1 = 6.
  for (int step = 1; step < 12; ++step) {
    const int month = (value.month - 1 + step) % 12 + 1;
    const std::wstring& name = monthNames[month - 1];
    if (name.size() > 1 && SameLetter(name[0], key)) {
      Fields f = value;
      MoveToMonth(f, month, IsLastDay(value));
      // The first match decides: if it is out of range, no later month with that letter is tried.
      return ApplyWhenInRange(f, range);
    }
  }
  return Edit();
}

DovoDateTimeEditor::Edit DovoDateTimeEditor::TypeAmPmLetter(const Fields& value, wchar_t key, const std::wstring& am,
                                                            const std::wstring& pm, const Range& range) {
  Fields f = value;
  // The afternoon is tested first, so it wins where both designators start with the same letter.
  if (!pm.empty() && SameLetter(pm[0], key)) {
    if (f.hour < 12) f.hour += 12;
  } else if (!am.empty() && SameLetter(am[0], key)) {
    if (f.hour > 11) f.hour -= 12;
  }
  return ApplyWhenChanged(value, f, range);
}

DovoDateTimeEditor::Edit DovoDateTimeEditor::TypeDigit(const Fields& value, Part part, int digit, bool lastPart,
                                                       const Typing& typing, const Range& range) {
  const int yearWidth = typing.twoDigitYear ? 2 : 4;
  const bool wasPending = m_pendingDigit != -1;
  // The first digit of an entry restarts the year count and takes the value's year as the base to
  // type over.
  if (!wasPending) {
    m_yearDigitsTyped = 0;
    m_typedYear = value.year;
  }
  // A pending 1 followed by 2 reads as 12.
  const int entry = wasPending ? m_pendingDigit * 10 + digit : digit;

  Fields f = value;
  const Entry entered = EnterDigits(f, part, digit, entry, typing);
  if (entered == Entry::kRefused) return Edit();
  // A month from 2 to 9 needs no second digit: the entry counts as complete.
  if (entered == Entry::kMonthComplete && !wasPending) m_pendingDigit = 0;

  // An entry that does not apply keeps its pending digit, so it can still be completed: day 0 is
  // refused, but a 5 after it gives day 5.
  Edit edit = ApplyWhenInRange(f, range);
  if (m_pendingDigit == -1) {
    // In 12-hour time only a 1 can start a two-digit hour.
    const bool hourComplete = part == Part::kHour && !typing.hour24 && digit != 1;
    // With 12-hour time a 5 stands alone, and the next digit starts a new hour.
    m_pendingDigit = hourComplete ? -1 : digit;
  } else if (edit.apply && !lastPart && (part != Part::kYear || m_yearDigitsTyped == yearWidth)) {
    // Two digits end an entry, or the full width for a year. In the last part the pending digit
    // stays, as there is nothing to move on to.
    m_pendingDigit = -1;
    edit.selectNext = true;
  }
  return edit;
}

DovoDateTimeEditor::Entry DovoDateTimeEditor::EnterDigits(Fields& f, Part part, int digit, int entry,
                                                          const Typing& typing) {
  switch (part) {
    case Part::kDay:
      f.day = entry;
      return Entry::kEntered;
    case Part::kMonth:
      // A leading 0 leaves the month alone but still counts as entered, so TypeDigit keeps it
      // pending and a following 7 gives July.
      if (!typing.numericMonth || entry < 1 || entry > 12) return Entry::kEntered;
      f.month = entry;
      return digit > 1 ? Entry::kMonthComplete : Entry::kEntered;
    case Part::kYear:
      if (typing.twoDigitYear) {
        f.year = TwoDigitYear(f.year, entry, typing.yearWindowEnd);
      } else {
        m_typedYear = TypeYearDigit(m_typedYear, m_yearDigitsTyped, digit);
        f.year = m_typedYear;
      }
      ++m_yearDigitsTyped;
      return Entry::kEntered;
    case Part::kHour:
      if (typing.hour24) {
        f.hour = entry;
      } else {
        // Twelve is the first hour of its half of the day.
        const int hour12 = entry > 12 ? digit : entry;
        // The value's half of the day is kept: at 15:00 a typed 5 gives 17 and 12 gives 12. An
        // entry above 12 falls back to its last digit, so 1 then 5 also ends at 17.
        f.hour = hour12 % 12 + (f.hour > 11 ? 12 : 0);
      }
      return Entry::kEntered;
    case Part::kMinute:
      f.minute = entry;
      return Entry::kEntered;
    case Part::kSecond:
      f.second = entry;
      return Entry::kEntered;
    default:
      return Entry::kRefused;
  }
}

// Tries the entry in the year's own century, then moves it into the 100 years up to windowEnd.
// With 2090 the window is 1991 to 2090: from 2024, 95 gives 2095 and becomes 1995; from 1985, 24
// gives 1924 and becomes 2024.
int DovoDateTimeEditor::TwoDigitYear(int year, int entry, int windowEnd) {
  const int typed = year / 100 * 100 + entry;
  if (typed < windowEnd - 99) return windowEnd / 100 * 100 + entry;
  if (typed > windowEnd) return (windowEnd - 100) / 100 * 100 + entry;
  return typed;
}

int DovoDateTimeEditor::TypeYearDigit(int year, int position, int digit) {
  static const int kPlaces[4] = {1000, 100, 10, 1};
  if (position < 0 || position > 3 || year < 0 || year > 9999) return year;
  const int place = kPlaces[position];
  // Swaps one decimal place and keeps the rest: 2024 with a 1 at position 0 becomes 1024, then a 9
  // at position 1 makes it 1924.
  return year - (year / place % 10) * place + digit * place;
}
