#pragma once
#include <string>
#include <vector>

#include "ui/controls/DovoDateTimePart.h"

// The editing rules of a date/time picker over plain date fields: stepping a
// part, setting it to its first or last value, and typing digits and letters
// into it. Each operation answers the value the picker is to take, if any;
// the digit typed first of a two-digit entry is kept here between keys.
class DovoDateTimeEditor {
 public:
  struct Fields {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const Fields& other) const;
    bool operator!=(const Fields& other) const { return !(*this == other); }
    bool operator<(const Fields& other) const;
  };

  // The limits a value must keep; an unset one bounds nothing.
  struct Range {
    bool hasMinimum = false;
    Fields minimum;
    bool hasMaximum = false;
    Fields maximum;
  };

  // How typed digits are read.
  struct Typing {
    bool twoDigitYear = true;
    // The last year a two-digit entry can give; it ends a window of 100 years.
    int yearWindowEnd = 2090;
    bool numericMonth = false;
    bool hour24 = false;
  };

  // What an edit asks of the picker: take the value (and tell its parent),
  // then select the next part.
  struct Edit {
    bool apply = false;
    Fields value;
    bool selectNext = false;
  };

  static int DaysInMonth(int month, int year);
  // Whether the fields name a day and a time that exist, in the years 100 to 9999.
  static bool IsValid(const Fields& fields);
  static bool IsInRange(const Fields& fields, const Range& range);

  // Steps the part by +1 or -1, wrapping within its field; a month that is
  // shorter than the day, or a day that was its month's last, ends on the
  // new month's last day.
  static Edit Spin(const Fields& value, DovoDateTimePart part, int delta, const Range& range);
  // Home (end false) or End: the part's first or last value.
  static Edit ToLimit(const Fields& value, DovoDateTimePart part, bool end, const Range& range);
  // The next month after the value's whose name starts with the key's
  // letter ('A' to 'Z'), in either case.
  static Edit TypeMonthLetter(const Fields& value, int key, const std::vector<std::wstring>& monthNames,
                              const Range& range);
  // A key matching the first letter of a designator moves to that half of the day.
  static Edit TypeAmPmLetter(const Fields& value, wchar_t key, const std::wstring& am, const std::wstring& pm,
                             const Range& range);

  Edit TypeDigit(const Fields& value, DovoDateTimePart part, int digit, bool lastPart, const Typing& typing,
                 const Range& range);
  void ClearPendingDigit() { m_pendingDigit = -1; }
  int PendingDigit() const { return m_pendingDigit; }

 private:
  enum class Entry { kRefused, kEntered, kMonthComplete };
  // Puts the entry (the digit after any pending one) into the part; parts
  // without digits refuse it.
  Entry EnterDigits(Fields& fields, DovoDateTimePart part, int digit, int entry, const Typing& typing);
  static int TwoDigitYear(int year, int entry, int windowEnd);
  static int TypeYearDigit(int year, int position, int digit);

  int m_pendingDigit = -1;
  int m_yearDigitsTyped = 0;
  // The year as typed so far: the digits of a four-digit entry build on it,
  // not on the value, which keeps its year while the entry is no valid date
  // ("0" of "0123").
  int m_typedYear = 0;
};
