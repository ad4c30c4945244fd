/*
 * Expands strftime-style patterns with fixed English names. formatTime sets the bounds and the
 * final terminator, formatTimeInto walks the pattern, and convert writes one conversion, calling
 * formatTimeInto again for composite ones such as %c. They hand along a write position that never
 * passes end; a position equal to end means that the text filled the buffer or was cut off.
 */
#include "mail/core/TimeFormat.h"

#include <cstdint>
#include <cstdio>

#include "mail/core/RuntimeTime.h"

namespace {

// Copies text with its terminating zero while there is room and returns the position of that zero, so
// the next append overwrites it.
char* appendText(const char* text, char* position, const char* end) {
  // When room runs out the result is end, with no terminating zero written, and later appends do
  // nothing.
  while (position < end) {
    *position = *text;
    if (*text == 0) return position;
    ++position;
    ++text;
  }
  return position;
}

char* appendNumber(const char* pattern, long value, char* position, const char* end) {
  char scratch[68];
  std::snprintf(scratch, sizeof scratch, pattern, value);
  return appendText(scratch, position, end);
}

const char* nameOrUnknown(const char* const* names, int count, int index) {
  return index >= 0 && index < count ? names[index] : "?";
}

bool isLeap(long year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int yearLength(long year) { return isLeap(year) ? 366 : 365; }

// The year can differ from the calendar year around 1 January.
struct IsoWeek {
  long year;
  int week;
};

// Week 1 is the week (Monday first) that holds the year's first Thursday.
IsoWeek isoWeek(const std::tm& time) {
  long year = time.tm_year + 1900L;
  int dayOfYear = time.tm_yday;
  for (;;) {
    int length = yearLength(year);
    // bottom is the zero-based day of the year on which week 1 begins, from -3 to 3; top is the
    // same for the following year, counted in this year's days. For Friday 1 January 2021, bottom
    // is (0 + 11 - 5) % 7 - 3 = 3, so the day precedes week 1.
    int bottom = ((dayOfYear + 11 - time.tm_wday) % 7) - 3;
    int top = bottom - (length % 7);
    if (top < -3) top += 7;
    top += length;
    if (dayOfYear >= top) return {year + 1, 1};
    if (dayOfYear >= bottom) return {year, 1 + (dayOfYear - bottom) / 7};
    // A day before week 1 belongs to the previous year's last week, so it is recounted from there:
    // 1 January 2021 becomes day 366 of 2020, where bottom is -2 and the week is 1 + 368 / 7 = 53.
    --year;
    dayOfYear += yearLength(year);
  }
}

int hour12(int hour) {
  int h = hour % 12;
  return h == 0 ? 12 : h;
}

char* appendStandardOffset(char* position, const char* end) {
  // The time being formatted plays no part here, so %z gives the same offset for summer and winter
  // dates.
  int32_t bias = mkStandardBias();
  // East of UTC (a negative bias) and UTC itself are written with '+'.
  position = appendText(bias <= 0 ? "+" : "-", position, end);
  int32_t minutes = bias < 0 ? -bias : bias;
  position = appendNumber("%02d", minutes / 60, position, end);
  return appendNumber("%02d", minutes % 60, position, end);
}

char* appendSecondsSinceEpoch(const std::tm& time, char* position, const char* end) {
  char scratch[68];
  // Only the low 32 bits are printed, so a result of -1 reads as 4294967295.
  std::snprintf(scratch, sizeof scratch, "%lu", static_cast<unsigned long>(uint32_t(mkMkTime64(time))));
  return appendText(scratch, position, end);
}

char* convert(char letter, const std::tm& t, char* position, const char* end) {
  using namespace EnglishDateNames;
  long year = t.tm_year + 1900L;
  switch (letter) {
    case 'a':
      return appendText(nameOrUnknown(abbreviatedDays, 7, t.tm_wday), position, end);
    case 'A':
      return appendText(nameOrUnknown(fullDays, 7, t.tm_wday), position, end);
    case 'b':
    case 'h':
      return appendText(nameOrUnknown(abbreviatedMonths, 12, t.tm_mon), position, end);
    case 'B':
      return appendText(nameOrUnknown(fullMonths, 12, t.tm_mon), position, end);
    case 'c':
      return formatTimeInto("%a %b %e %H:%M:%S %Y", t, position, end);
    case 'C':
      return appendNumber("%02ld", year / 100, position, end);
    case 'd':
      return appendNumber("%02ld", t.tm_mday, position, end);
    case 'D':
    case 'x':
      return formatTimeInto("%m/%d/%y", t, position, end);
    case 'e':
      return appendNumber("%2ld", t.tm_mday, position, end);
    case 'F':
      return formatTimeInto("%Y-%m-%d", t, position, end);
    case 'G':
      return appendNumber("%04ld", isoWeek(t).year, position, end);
    case 'g':
      return appendNumber("%02ld", isoWeek(t).year % 100, position, end);
    case 'H':
      return appendNumber("%02ld", t.tm_hour, position, end);
    case 'I':
      return appendNumber("%02ld", hour12(t.tm_hour), position, end);
    case 'j':
      return appendNumber("%03ld", t.tm_yday + 1L, position, end);
    case 'k':
      return appendNumber("%2ld", t.tm_hour, position, end);
    case 'l':
      return appendNumber("%2ld", hour12(t.tm_hour), position, end);
    case 'M':
      return appendNumber("%02ld", t.tm_min, position, end);
    case 'm':
      return appendNumber("%02ld", t.tm_mon + 1L, position, end);
    case 'n':
      return appendText("\n", position, end);
    case 'p':
      return appendText(t.tm_hour < 12 ? "am" : "pm", position, end);
    case 'R':
      return formatTimeInto("%H:%M", t, position, end);
    case 'r':
      return formatTimeInto("%I:%M:%S %p", t, position, end);
    case 'S':
      return appendNumber("%02ld", t.tm_sec, position, end);
    case 's':
      return appendSecondsSinceEpoch(t, position, end);
    case 'T':
    case 'X':
      return formatTimeInto("%H:%M:%S", t, position, end);
    case 't':
      return appendText("\t", position, end);
    case 'U':
      // Days before the year's first Sunday fall in week 0: a Friday 1 January gives (0 - 5 + 7) /
      // 7 = 0, and Sunday the 3rd gives (2 - 0 + 7) / 7 = 1.
      return appendNumber("%02ld", (t.tm_yday - t.tm_wday + 7L) / 7, position, end);
    case 'u':
      return appendNumber("%ld", t.tm_wday == 0 ? 7L : t.tm_wday, position, end);
    case 'V':
      return appendNumber("%02ld", isoWeek(t).week, position, end);
    case 'v':
      return formatTimeInto("%e-%b-%Y", t, position, end);
    case 'W':
      // Works as %U does, but with Monday counted as day 0 and Sunday as day 6.
      return appendNumber("%02ld", (t.tm_yday - (t.tm_wday == 0 ? 6 : t.tm_wday - 1) + 7L) / 7, position, end);
    case 'w':
      return appendNumber("%ld", t.tm_wday, position, end);
    case 'Y':
      return appendNumber("%04ld", year, position, end);
    case 'y':
      return appendNumber("%02ld", year % 100, position, end);
    case 'Z':
      return appendText("?", position, end);
    case 'z':
      return appendStandardOffset(position, end);
    case '+':
      return formatTimeInto("%a, %d %b %Y %H:%M:%S %z", t, position, end);
    default: {
      // An unknown letter is written without its percent sign, which is also how "%%" yields "%".
      const char text[2] = {letter, 0};
      return appendText(text, position, end);
    }
  }
}

}  // namespace

char* formatTimeInto(const char* format, const std::tm& time, char* position, const char* end) {
  for (const char* f = format; *f != 0; ++f) {
    if (position >= end) break;
    if (*f != '%') {
      *position++ = *f;
      continue;
    }
    ++f;
    if (*f == 'E' || *f == 'O') ++f;
    // A pattern that ends inside a conversion must return here, since the loop's increment would
    // step past the terminator.
    if (*f == 0) return appendText("%", position, end);
    position = convert(*f, time, position, end);
  }
  return position;
}

size_t formatTime(char* buffer, size_t size, const char* format, const std::tm& time) {
  const char* end = buffer + size;
  char* last = formatTimeInto(format != nullptr ? format : "%c", time, buffer, end);
  // The terminator needs a byte of its own: "%H:%M" with a size of 5 fills the buffer and returns
  // 0, while a size of 6 returns 5.
  if (last >= end) return 0;
  *last = 0;
  return size_t(last - buffer);
}
