/*
 * Takes a date line apart from its right end, where the year and time stand whatever comes before
 * them. DateWords hands out the pieces and shortens its rest as it goes, so the order of the Take
 * calls is the layout being read. The parsers differ in what they cut off first or try next; the
 * pieces are then joined as "month/day/year time", and IsDateTimeText decides whether they make a
 * real date.
 */
#include "app/sources/SeparatorDate.h"

#include <cwctype>

#include "app/sources/MonthNameToNumber.h"

namespace {

bool IsWhiteSpace(wchar_t ch) { return std::iswspace(ch) != 0; }

// The part of a text not yet taken apart, consumed from its end.
class DateWords {
 public:
  explicit DateWords(const CString& text) : m_rest(text) {}

  // Cuts at the last space only, so a trailing space gives an empty word, and a text without
  // spaces is taken whole.
  CString TakeLastWord() {
    const int space = m_rest.ReverseFind(L' ');
    CString word = m_rest.Mid(space + 1);
    m_rest = space < 0 ? CString() : m_rest.Left(space);
    return word;
  }

  // The colon stays on the piece, so hour, minutes and seconds join without separators: "01:05:34"
  // gives ":34", then ":05".
  CString TakeTimePiece() {
    const int colon = m_rest.ReverseFind(L':');
    CString piece = m_rest.Mid(colon < 0 ? 0 : colon);
    m_rest = colon < 0 ? CString() : m_rest.Left(colon);
    piece.Remove(L' ');
    return piece;
  }

  CString TakeHour() {
    m_rest.TrimRight();
    CString hour = TakeLastWord();
    hour.Remove(L' ');
    return hour;
  }

  // hours:minutes:seconds for a well-formed line
  CString TakeTimeText() {
    const CString seconds = TakeTimePiece();
    const CString minutes = TakeTimePiece();
    return TakeHour() + minutes + seconds;
  }

  // A one-digit day may stand after two spaces.
  CString TakeDay() {
    CString day = TakeLastWord();
    // For "Jan  3" the rest is "Jan " here; untrimmed, the next word would come out empty.
    if (day.GetLength() == 1) m_rest.TrimRight();
    return day;
  }

 private:
  CString m_rest;
};

bool IsDateOf(CString month, const CString& day, const CString& year, const CString& time) {
  // The answer can be ignored: a word that is no month keeps its letters, which IsDateWord
  // refuses.
  MonthNameToNumber(month);
  return IsDateTimeText(month + L"/" + day + L"/" + year + L" " + time);
}

// Steps shared by the layouts that end in "month day time year".
bool ReadFromYear(DateWords words, bool (*onTimeRefused)(CString), const CString& whole) {
  const CString year = words.TakeLastWord();
  const CString time = words.TakeTimeText();
  // Only a refused time is retried. With a zone last, "01:05:34 1996 +0100" gives the seconds
  // ":341996", which fail, and the whole text goes to the callback.
  if (!IsDateTimeText(time)) return onTimeRefused != nullptr && onTimeRefused(whole);
  const CString day = words.TakeDay();
  const CString month = words.TakeLastWord();
  return IsDateOf(month, day, year, time);
}

// A run of digits of an allowed length, read as a number.
bool ReadNumber(const wchar_t*& p, const wchar_t* end, int minDigits, int maxDigits, int& value) {
  int digits = 0;
  value = 0;
  while (p < end && *p >= L'0' && *p <= L'9') {
    // Stopping at maxDigits also keeps value from overflowing.
    if (++digits > maxDigits) return false;
    value = value * 10 + (*p++ - L'0');
  }
  return digits >= minDigits;
}

// A separator of 0 means the field must end the word.
bool ReadField(const wchar_t*& p, const wchar_t* end, int maxDigits, wchar_t separator, int& value) {
  if (!ReadNumber(p, end, 1, maxDigits, value)) return false;
  if (separator == 0) return p == end;
  if (p == end || *p != separator) return false;
  ++p;
  return true;
}

bool IsTimeWord(const wchar_t* p, const wchar_t* end) {
  int hour, minute, second;
  return ReadField(p, end, 2, L':', hour) && ReadField(p, end, 2, L':', minute) && ReadField(p, end, 2, 0, second) &&
         hour <= 23 && minute <= 59 && second <= 59;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsDateWord(const wchar_t* p, const wchar_t* end) {
  static const int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int month, day, year;
  if (!ReadField(p, end, 2, L'/', month) || !ReadField(p, end, 2, L'/', day)) return false;
  if (!ReadNumber(p, end, 4, 4, year) || p != end) return false;
  // The month is checked before it indexes the table.
  if (month < 1 || month > 12 || year < 100) return false;
  const int days = kDaysInMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day >= 1 && day <= days;
}

}  // namespace

bool IsDateTimeText(const CString& text) {
  const wchar_t* words[2][2];
  int count = 0;
  const wchar_t* p = text.GetString();
  const wchar_t* const end = p + text.GetLength();
  while (p < end) {
    while (p < end && IsWhiteSpace(*p)) ++p;
    if (p == end) break;
    if (count == 2) return false;
    words[count][0] = p;
    while (p < end && !IsWhiteSpace(*p)) ++p;
    words[count++][1] = p;
  }
  // A lone word must be a time; a date alone, or empty text, is refused.
  if (count == 1) return IsTimeWord(words[0][0], words[0][1]);
  return count == 2 && IsDateWord(words[0][0], words[0][1]) && IsTimeWord(words[1][0], words[1][1]);
}

bool ParseHeaderDate(CString text) { return ReadFromYear(DateWords(text), nullptr, text); }

bool ParseDateTimeLast(CString text) {
  DateWords words(text);
  const CString time = words.TakeTimeText();
  // A line ending in its year fails here, the year having run into the seconds.
  if (!IsDateTimeText(time)) return ParseHeaderDate(text);
  const CString year = words.TakeLastWord();
  const CString month = words.TakeLastWord();
  const CString day = words.TakeDay();
  return IsDateOf(month, day, year, time);
}

bool ParseDateBeforePlus(CString text) {
  const int plus = text.Find(L'+');
  // Without a plus the text becomes empty, which ParseHeaderDate refuses.
  CString before = plus < 0 ? CString() : text.Left(plus);
  before.TrimRight();
  return ParseHeaderDate(before);
}

bool ParseDateBeforeLastWord(CString text) {
  const int space = text.ReverseFind(L' ');
  return ParseHeaderDate(space < 0 ? CString() : text.Left(space));
}

// ParseDateBeforeLastWord passes no callback on, so at most one word is dropped.
bool ParseDateAllowTrailer(CString text) { return ReadFromYear(DateWords(text), ParseDateBeforeLastWord, text); }

bool ParseDateBeforeZone(CString text) {
  text.TrimRight();
  const int space = text.ReverseFind(L' ');
  const CString zone = text.Mid(space + 1);
  if (space < 0 || zone.GetLength() != 5 || (zone[0] != L'+' && zone[0] != L'-')) return false;
  for (int i = 1; i < 5; ++i) {
    if (zone[i] < L'0' || zone[i] > L'9') return false;
  }
  CString before = text.Left(space);
  before.TrimRight();
  return ParseHeaderDate(before);
}

bool ParseMonthDayTimeYear(CString text) {
  text.Trim();
  DateWords words(text);
  const CString year = words.TakeLastWord();
  const CString time = words.TakeLastWord();
  const CString day = words.TakeDay();
  CString month = words.TakeLastWord();
  // After the month nothing may be left: in "Sat Jan 3 01:05:34 1996" the fifth word is "Sat", and
  // the text is refused.
  if (words.TakeLastWord().GetLength() != 0 || !MonthNameToNumber(month)) return false;
  return IsDateTimeText(month + L"/" + day + L"/" + year + L" " + time);
}
