/*
 * Parses free-form date and time text into a COleDateTime. ParseDateTime has ReadText cut the text
 * into tokens and collect numbers, month, time and AM/PM designator in a DateText, with DateNames
 * supplying the known words. AssembleDate and AssembleTime then decide which number means what,
 * and SetDateTime does the final range check. A failure at any stage makes the whole text invalid.
 */
#include <cwctype>
#include <string>
#include <vector>

#include "platform/mfc/COleDateTime.h"

namespace {

// Names the text may use: the locale's and, since mailbox dates are written
// in English whatever the reader's locale, the English ones too.
class DateNames {
 public:
  // Names are stored in lower case and compared exactly, so the lookups expect words that have
  // gone through Lower. Names that repeat, such as "may" in full and cut to three letters, do no
  // harm because the first match answers.
  explicit DateNames(LCID lcid) {
    static const wchar_t* const englishMonths[] = {L"january",   L"february", L"march",    L"april",
                                                   L"may",       L"june",     L"july",     L"august",
                                                   L"september", L"october",  L"november", L"december"};
    static const wchar_t* const englishDays[] = {L"monday", L"tuesday",  L"wednesday", L"thursday",
                                                 L"friday", L"saturday", L"sunday"};
    for (int i = 0; i < 12; ++i) {
      AddMonth(englishMonths[i], i + 1);
      AddMonth(std::wstring(englishMonths[i], 3), i + 1);
      AddMonth(LocaleText(lcid, LOCALE_SMONTHNAME1 + i), i + 1);
      AddMonth(LocaleText(lcid, LOCALE_SABBREVMONTHNAME1 + i), i + 1);
    }
    for (int i = 0; i < 7; ++i) {
      AddDay(englishDays[i]);
      AddDay(std::wstring(englishDays[i], 3));
      AddDay(LocaleText(lcid, LOCALE_SDAYNAME1 + i));
      AddDay(LocaleText(lcid, LOCALE_SABBREVDAYNAME1 + i));
    }
    m_am = {L"am", Lower(LocaleText(lcid, LOCALE_S1159))};
    m_pm = {L"pm", Lower(LocaleText(lcid, LOCALE_S2359))};
    const std::wstring order = LocaleText(lcid, LOCALE_IDATE);
    // If the locale gives no answer, month-day-year is assumed.
    m_dateOrder = order.empty() ? 0 : order[0] - L'0';
  }

  int Month(const std::wstring& word) const {
    for (const auto& entry : m_months) {
      if (entry.first == word) return entry.second;
    }
    return 0;
  }
  bool IsDay(const std::wstring& word) const {
    for (const auto& day : m_days) {
      if (day == word) return true;
    }
    return false;
  }
  // 1 for a morning, 2 for an afternoon designator, 0 otherwise.
  int Meridiem(const std::wstring& word) const {
    for (const auto& name : m_am) {
      // A locale may have no designators at all, so empty names are skipped.
      if (!name.empty() && name == word) return 1;
    }
    for (const auto& name : m_pm) {
      if (!name.empty() && name == word) return 2;
    }
    return 0;
  }
  // 0: month-day-year, 1: day-month-year, 2: year-month-day.
  int DateOrder() const { return m_dateOrder; }

  static std::wstring Lower(std::wstring text) {
    for (wchar_t& ch : text) ch = static_cast<wchar_t>(std::towlower(ch));
    return text;
  }

 private:
  static std::wstring LocaleText(LCID lcid, LCTYPE type) {
    wchar_t text[80] = {};
    // A failed query gives an empty string, which AddMonth and AddDay drop.
    return GetLocaleInfoW(lcid, type, text, 80) > 0 ? std::wstring(text) : std::wstring();
  }
  void AddMonth(const std::wstring& name, int month) {
    if (!name.empty()) m_months.emplace_back(Lower(name), month);
  }
  void AddDay(const std::wstring& name) {
    if (!name.empty()) m_days.push_back(Lower(name));
  }

  std::vector<std::pair<std::wstring, int>> m_months;
  std::vector<std::wstring> m_days;
  std::vector<std::wstring> m_am;
  std::vector<std::wstring> m_pm;
  int m_dateOrder = 0;
};

struct DateNumber {
  int value;
  // Counts leading zeros too, so FullYear can tell "05", a short year, from "0005", a year taken
  // literally.
  int digits;
};

// What the text said, before it is checked and put together.
struct DateText {
  // Kept in the order of the text, since position decides which is day, month or year. Zero in
  // month or meridiem means none was seen.
  std::vector<DateNumber> numbers;
  int month = 0;
  bool hasTime = false;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int meridiem = 0;
};

bool IsDigits(const std::wstring& text) {
  if (text.empty()) return false;
  for (wchar_t ch : text) {
    if (ch < L'0' || ch > L'9') return false;
  }
  return true;
}

bool IsLetters(const std::wstring& text) {
  if (text.empty()) return false;
  for (wchar_t ch : text) {
    if (!std::iswalpha(ch)) return false;
  }
  return true;
}

bool ReadNumber(const std::wstring& text, size_t maxDigits, int& value) {
  // The limit on digits keeps std::stoi from overflowing, and the digit test keeps it from
  // throwing on other text.
  if (!IsDigits(text) || text.size() > maxDigits) return false;
  value = std::stoi(text);
  return true;
}

bool SetMeridiem(DateText& date, int meridiem) {
  // Refuses an unknown word as well as a second designator.
  if (meridiem == 0 || date.meridiem != 0) return false;
  date.meridiem = meridiem;
  return true;
}

// "h:mm", "h:mm:ss", optionally followed by an AM/PM designator.
bool ReadTime(std::wstring token, const DateNames& names, DateText& date) {
  if (date.hasTime) return false;
  // Finds where trailing letters begin: "9:05pm" splits at 4 into "9:05" and "pm". With a space
  // between, "pm" is a token of its own and goes through ReadWord.
  size_t letters = token.size();
  while (letters > 0 && std::iswalpha(token[letters - 1])) --letters;
  if (letters < token.size()) {
    if (!SetMeridiem(date, names.Meridiem(DateNames::Lower(token.substr(letters))))) return false;
    token.resize(letters);
  }
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (size_t colon; (colon = token.find(L':', start)) != std::wstring::npos; start = colon + 1) {
    parts.push_back(token.substr(start, colon - start));
  }
  parts.push_back(token.substr(start));
  if (parts.size() < 2 || parts.size() > 3) return false;
  int* fields[] = {&date.hour, &date.minute, &date.second};
  for (size_t i = 0; i < parts.size(); ++i) {
    // An empty part, as in "9:", fails here. Values are not checked yet: "25:00" passes and is
    // refused by SetDateTime.
    if (!ReadNumber(parts[i], 2, *fields[i])) return false;
  }
  date.hasTime = true;
  return true;
}

bool ReadWord(const std::wstring& word, const DateNames& names, DateText& date) {
  const std::wstring lower = DateNames::Lower(word);
  // Months are tried before days, so a word that is both, such as "mar" where the locale shortens
  // a weekday that way, counts as the month.
  if (const int month = names.Month(lower)) {
    if (date.month != 0) return false;
    date.month = month;
    return true;
  }
  if (names.IsDay(lower)) return true;
  // A word that is no designator either fails the whole text.
  return SetMeridiem(date, names.Meridiem(lower));
}

bool ReadDatePart(const std::wstring& part, const DateNames& names, DateText& date) {
  if (IsDigits(part)) {
    DateNumber number{};
    if (!ReadNumber(part, 4, number.value)) return false;
    number.digits = static_cast<int>(part.size());
    date.numbers.push_back(number);
    return true;
  }
  return IsLetters(part) && ReadWord(part, names, date);
}

bool ReadText(const wchar_t* text, const DateNames& names, DateText& date) {
  std::vector<std::wstring> tokens;
  std::wstring current;
  for (const wchar_t* p = text;; ++p) {
    // The terminating zero is handled like a separator so that the last token is stored before the
    // loop ends.
    if (*p == 0 || std::iswspace(*p) || *p == L',') {
      if (!current.empty()) tokens.push_back(current);
      current.clear();
      if (*p == 0) break;
    } else {
      current += *p;
    }
  }
  for (const std::wstring& token : tokens) {
    if (token.find(L':') != std::wstring::npos) {
      if (!ReadTime(token, names, date)) return false;
      continue;
    }
    size_t start = 0;
    // Runs one step past the last character so that the final part is read too. "15-Mar-99" yields
    // 15, March and 99, while an empty part in the middle, as in "1//2", is refused.
    for (size_t end = 0; end <= token.size(); ++end) {
      if (end < token.size() && token[end] != L'/' && token[end] != L'-' && token[end] != L'.') continue;
      // A separator may end a token, as in the day "1." of day-month-year dates.
      const bool trailingSeparator = end == token.size() && start == end && start > 0;
      if (!trailingSeparator && !ReadDatePart(token.substr(start, end - start), names, date)) return false;
      start = end + 1;
    }
  }
  return true;
}

int FullYear(const DateNumber& year) {
  if (year.digits > 2) return year.value;
  // Short years fall between 1930 and 2029: 29 is 2029 and 30 is 1930.
  return year.value < 30 ? 2000 + year.value : 1900 + year.value;
}

int CurrentYear() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now.wYear;
}

// Puts numbers and month name together as year, month and day.
bool AssembleDate(const DateText& date, int dateOrder, int& year, int& month, int& day) {
  const std::vector<DateNumber>& n = date.numbers;
  if (date.month != 0) {
    month = date.month;
    if (n.size() == 1) {
      // With a month name, a lone number is a day if it can be one, otherwise a year: "Mar 15" is
      // this year's 15 March, "March 2020" is 1 March 2020 and "Mar 45" is 1 March 1945.
      if (n[0].digits <= 2 && n[0].value <= 31) {
        day = n[0].value;
        year = CurrentYear();
      } else {
        day = 1;
        year = FullYear(n[0]);
      }
      return true;
    }
    if (n.size() != 2) return false;
    // The first number is the year only if it cannot be a day: "2020 Mar 5" against "5 Mar 2020".
    const bool yearFirst = n[0].digits > 2 || n[0].value > 31;
    day = (yearFirst ? n[1] : n[0]).value;
    year = FullYear(yearFirst ? n[0] : n[1]);
    return true;
  }
  if (n.size() == 3) {
    // A first number that cannot be a day or month overrides the locale, so 2024-03-15 reads the
    // same everywhere. Otherwise 3/4/24 is 4 March in order 0 and 3 April in order 1.
    if (dateOrder == 2 || n[0].digits > 2 || n[0].value > 31) {
      year = FullYear(n[0]);
      month = n[1].value;
      day = n[2].value;
    } else {
      month = (dateOrder == 1 ? n[1] : n[0]).value;
      day = (dateOrder == 1 ? n[0] : n[1]).value;
      year = FullYear(n[2]);
    }
    return true;
  }
  if (n.size() == 2) {
    // Without a year, order 2 reads as month before day, like order 0.
    month = (dateOrder == 1 ? n[1] : n[0]).value;
    day = (dateOrder == 1 ? n[0] : n[1]).value;
    year = CurrentYear();
    return true;
  }
  return false;
}

bool AssembleTime(const DateText& date, int& hour) {
  hour = date.hour;
  if (date.meridiem == 0) return true;
  // A designator needs a time beside it and an hour on the twelve-hour clock.
  if (!date.hasTime || hour < 1 || hour > 12) return false;
  // The remainder turns 12 into 0 first, so 12 AM is 0, 12 PM is 12 and 9 PM is 21.
  hour = hour % 12 + (date.meridiem == 2 ? 12 : 0);
  return true;
}

}  // namespace

bool COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID lcid) {
  DateText date;
  const DateNames names(lcid);
  // Day 0 of the DATE count, so that text holding only a time yields just the fraction of a day.
  int year = 1899, month = 12, day = 30, hour = 0;
  const bool read = lpszDate != nullptr && ReadText(lpszDate, names, date);
  const bool hasDate = !date.numbers.empty() || date.month != 0;
  if (!read || (!hasDate && !date.hasTime) || (hasDate && !AssembleDate(date, names.DateOrder(), year, month, day)) ||
      !AssembleTime(date, hour)) {
    SetInvalid();
    return false;
  }
  // The flags apply after the whole text has been read, so text that cannot be read fails even if
  // the flag would have dropped that part.
  if (dwFlags & VAR_TIMEVALUEONLY) {
    year = 1899;
    month = 12;
    day = 30;
  }
  const bool withTime = !(dwFlags & VAR_DATEVALUEONLY);
  // Dates such as 31 February are caught here; SetDateTime then sets the status invalid itself.
  return SetDateTime(year, month, day, withTime ? hour : 0, withTime ? date.minute : 0, withTime ? date.second : 0) ==
         0;
}
