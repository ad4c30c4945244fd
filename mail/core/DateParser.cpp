/*
 * Reads mail and ISO dates into UTC records and writes records as mail dates. parseRfc822Date
 * hands ISO-shaped text to parseIsoDate and otherwise walks a lower-cased copy with a Cursor:
 * optional weekday, day, month, year, clock, zone. Both parsers turn the zone into minutes with
 * readOffset, let shiftToUtc carry them into the date, and assign the caller's record last.
 * Writing uses the opposite sign convention, a bias that is positive west of UTC.
 */
#include "mail/core/DateParser.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/DateCalendar.h"
#include "mail/core/RuntimeTime.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/SystemTime.h"
#include "mail/core/TimeFormat.h"
#include "mail/core/ZuradidTimeZone.h"

namespace {

constexpr size_t longestDateText = 199;
// Lets "march" and "april" through, while "january" is refused although its first three letters
// match.
constexpr size_t longestMonthWord = 5;
constexpr int mostDayDigits = 3;
constexpr int mostYearDigits = 6;
// The record holds 16-bit years; anything later is no date.
constexpr int largestYear = 9999;

const char* const dayPrefixes[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
// English, then the Romance and Germanic abbreviations some clients write.
const char* const monthPrefixes[2][12] = {
    {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"},
    {"ian", "fev", "mar", "apr", "mai", "jun", "jul", "aug", "set", "okt", "nov", "dez"},
};

// The offset is in the form readOffset takes, with the plus sign left out.
struct ZoneName {
  const char* name;
  const char* offset;
};
const ZoneName zoneNames[] = {
    {"ut", "0000"},   {"gmt", "0000"},  {"est", "-0500"}, {"edt", "-0400"}, {"cst", "-0600"},
    {"cdt", "-0500"}, {"mst", "-0700"}, {"mdt", "-0600"}, {"pst", "-0800"}, {"pdt", "-0700"},
    {"a", "-0100"},   {"z", "0000"},    {"m", "-1200"},   {"n", "0100"},    {"y", "1200"},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A read position in a lower-cased copy of the text.
class Cursor {
 public:
  explicit Cursor(std::string text) : text_(std::move(text)) {}

  bool atEnd() const { return at_ >= text_.size(); }
  // The 0 given at the end is no digit and no separator, so callers may peek without testing for
  // the end.
  char peek() const { return atEnd() ? 0 : text_[at_]; }
  const char* rest() const { return text_.c_str() + at_; }
  void advance() { ++at_; }

  // The end test must come first: strchr also finds the terminating zero of the set, so the end
  // would otherwise count as a member.
  void skipWhile(const char* set) {
    while (!atEnd() && std::strchr(set, text_[at_]) != nullptr) ++at_;
  }
  void skipUntil(const char* set) {
    while (!atEnd() && std::strchr(set, text_[at_]) == nullptr) ++at_;
  }
  // Leaves the position on the separator; the word is empty when the position is already on one.
  std::string wordUntil(const char* set) {
    size_t start = at_;
    skipUntil(set);
    return text_.substr(start, at_ - start);
  }
  // Up to most digits as a number (0 without digits); false when one more digit follows.
  bool number(int most, int& value) {
    value = 0;
    for (int count = 0; isDigit(peek()); ++count) {
      // With most at 3, "2013" fails rather than being split into 201 and 3. The limit also keeps
      // value far from overflow.
      if (count == most) return false;
      value = value * 10 + (peek() - '0');
      ++at_;
    }
    return true;
  }

 private:
  std::string text_;
  size_t at_ = 0;
};

int indexOfPrefix(const std::string& word, const char* const* prefixes, int count) {
  for (int i = 0; i < count; ++i) {
    // Just the first three characters count, so "tuesday" matches "tue"; a shorter word matches
    // nothing.
    if (word.compare(0, 3, prefixes[i]) == 0) return i;
  }
  return -1;
}

int monthOfWord(const std::string& word) {
  if (word.size() < 3) return 0;
  for (const auto& list : monthPrefixes) {
    int index = indexOfPrefix(word, list, 12);
    // Position in either list is the month less one: "mai" is found at 4 and gives 5.
    if (index >= 0) return index + 1;
  }
  return 0;
}

// The minutes to add to local time to reach UTC, from a numeric zone such as "-0400", "0530" or "05:30".
bool readOffset(std::string zone, bool allowColon, int64_t& minutes) {
  // The text says how far local time is ahead of UTC, so the sign is turned round: "-0400" gives
  // 240 and "0530" gives -330.
  int sign = -1;
  if (!zone.empty() && zone[0] == '-') {
    sign = 1;
    zone.erase(0, 1);
  }
  int hours = 0;
  int mins = 0;
  if (std::sscanf(zone.c_str(), "%02d%02d", &hours, &mins) != 2 &&
      !(allowColon && std::sscanf(zone.c_str(), "%02d:%02d", &hours, &mins) == 2)) {
    // What is left is a bare hour count: "5" means five hours. The minutes are cleared because an
    // earlier attempt may have set them.
    mins = 0;
    if (std::sscanf(zone.c_str(), "%d", &hours) != 1) return false;
  }
  minutes = sign * (int64_t(hours) * 60 + mins);
  return true;
}

// Null means the token is numeric and should be read as it stands. A missing zone and an unknown
// name both count as UTC.
const char* offsetOfZoneName(const std::string& token) {
  if (token.empty()) return "0000";
  if (token[0] == '-' || isDigit(token[0])) return nullptr;
  for (const ZoneName& zone : zoneNames) {
    if (token == zone.name) return zone.offset;
  }
  return "0000";
}

// Moves hour and minute of a record by an offset in minutes, carrying whole days into the date.
void shiftToUtc(ZuradidSysTime& time, int64_t hour, int64_t minute, int64_t offsetMinutes) {
  int64_t minutes = hour * 60 + minute + offsetMinutes;
  // 23:30 at "-0400" is 1410 + 240 = 1650 minutes: one day and 03:30. 01:00 at "0530" is -270,
  // which floorDiv makes one day back and 19:30. The date must already be in the record, since
  // addDays works on it.
  int64_t days = floorDiv(minutes, 1440);
  if (days != 0) time.addDays(int32_t(days));
  minutes -= days * 1440;
  time.hour = uint16_t(minutes / 60);
  time.minute = uint16_t(minutes % 60);
}

bool isIsoForm(const char* text) {
  // Looks at no more than 11 characters, and the length is tested before any index, so short text
  // is not read past its end.
  size_t length = strnlen(text, 11);
  return length > 10 && text[4] == '-' && text[7] == '-' && text[10] == 'T';
}

std::string zoneText(int32_t bias) {
  // A bias of 300 gives "-0500" and -330 gives "+0530".
  char text[16];
  int32_t minutes = bias < 0 ? -bias : bias;
  // A positive bias lies west of UTC.
  std::snprintf(text, sizeof text, "%c%02d%02d", bias > 0 ? '-' : '+', int(minutes / 60), int(minutes % 60));
  return text;
}

int32_t biasOnLocalDate(const ZuradidSysTime& time) {
  std::tm local{};
  local.tm_year = time.year - 1900;
  local.tm_mon = time.month - 1;
  local.tm_mday = time.day;
  local.tm_hour = time.hour;
  local.tm_min = time.minute;
  local.tm_sec = time.second;
  // The bias is asked for the record's own moment, not for now, so dates on either side of a clock
  // change can get different offsets.
  return SystemTime::current().biasAt(mkMkTime64(local));
}

}  // namespace

bool DateParser::parseRfc822Date(const char* text, ZuradidSysTime& out) {
  if (text == nullptr) return false;
  // Must run on the original text, because the form is recognised by a capital T and the copy
  // below is lower-cased.
  if (isIsoForm(text)) return parseIsoDate(StringBuffer(text), out);

  std::string copy(text, strnlen(text, longestDateText));
  for (char& c : copy) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  Cursor cursor(copy);
  cursor.skipWhile(" \t");
  if (cursor.atEnd()) return false;

  // The weekday is optional and its value is dropped; the record's weekday is worked out from the
  // date. The comma may be missing or stand after blanks.
  if (indexOfPrefix(cursor.rest(), dayPrefixes, 7) >= 0) {
    cursor.skipUntil(" \t,");
    cursor.skipWhile(" \t");
    if (cursor.atEnd()) return false;
    if (cursor.peek() == ',') cursor.advance();
    cursor.skipWhile(" \t");
    if (cursor.atEnd()) return false;
  }

  int day = 0;
  if (!cursor.number(mostDayDigits, day)) return false;
  cursor.skipWhile(" \t-");
  // A hyphen separates as a blank does, so "05-mar-13" reads like "05 mar 13".
  std::string monthWord = cursor.wordUntil(" \t\n-");
  if (monthWord.size() > longestMonthWord) return false;
  cursor.skipWhile(" \t-");
  int year = 0;
  // Up to six digits are taken. Years below 1900 then get a century added, so 13 and the
  // three-digit 113 both become 2013.
  if (!cursor.number(mostYearDigits, year)) return false;
  cursor.skipWhile(" \t");
  int month = monthOfWord(monthWord);
  if (month == 0) return false;
  // Two-digit years: 00..49 are this century, 50..99 the last.
  if (year < 1900) year += year < 50 ? 2000 : 1900;
  if (year > largestYear) return false;

  int hour = 0;
  int minute = 0;
  int second = 0;
  if (std::sscanf(cursor.rest(), "%d:%d:%d", &hour, &minute, &second) != 3) {
    // The clock may lack seconds: "7:08" fails the first form and is read again with second at 0.
    second = 0;
    if (std::sscanf(cursor.rest(), "%d:%d", &hour, &minute) != 2) return false;
  }
  cursor.skipUntil(" \t");
  cursor.skipWhile(" \t");
  // Left in place, the plus would make offsetOfZoneName take "+0530" for an unknown name and so
  // for UTC.
  if (cursor.peek() == '+') cursor.advance();

  std::string zone = cursor.wordUntil(" \t\r\n");
  if (const char* named = offsetOfZoneName(zone)) zone = named;
  int64_t offsetMinutes = 0;
  if (!readOffset(zone, true, offsetMinutes)) return false;

  ZuradidSysTime time;
  time.year = uint16_t(year);
  time.month = uint16_t(month);
  time.day = uint16_t(day);
  time.dayOfWeek = uint16_t(dayOfWeek(year, month, day));
  time.second = uint16_t(second);
  // Zones are whole minutes, so the second is stored directly and only hour and minute are
  // shifted.
  shiftToUtc(time, hour, minute, offsetMinutes);
  time.local = false;
  out = time;
  return true;
}

bool DateParser::parseIsoDate(const StringBuffer& text, ZuradidSysTime& out) {
  std::string whole(text.getString());
  size_t timeStart = whole.find('T');
  std::string date = whole.substr(0, timeStart);
  // With hyphens left in, "%d" would read "-03" as a negative month.
  for (char& c : date) {
    if (c == '-') c = ' ';
  }
  int year = 0;
  int month = 0;
  int day = 0;
  // Without a 'T' the date part is the whole text and the clock part stays empty, so the clock
  // scan below refuses it.
  if (std::sscanf(date.c_str(), "%d%d%d", &year, &month, &day) != 3) return false;

  std::string timeText = timeStart == std::string::npos ? std::string() : whole.substr(timeStart + 1);
  size_t zoneStart = timeText.find('+');
  // The date was cut off before, so a hyphen found here can only start the zone.
  if (zoneStart == std::string::npos) zoneStart = timeText.find('-');
  std::string zone = zoneStart == std::string::npos ? std::string() : timeText.substr(zoneStart);
  std::string clock = timeText.substr(0, timeText.find_first_of("-+"));
  if (!clock.empty() && clock.back() == 'Z') clock.pop_back();
  for (char& c : clock) {
    if (c == ':') c = ' ';
  }
  int hour = 0;
  int minute = 0;
  int second = 0;
  // The scan stops at a decimal point, so in "07:08:09.5" the fraction is dropped and the second
  // is 9.
  if (std::sscanf(clock.c_str(), "%d%d%d", &hour, &minute, &second) != 3) return false;

  int64_t offsetMinutes = 0;
  if (!zone.empty()) {
    std::string digits;
    for (char c : zone) {
      // The minus stays for readOffset to interpret: "-04:00" becomes "-0400" and "+05:30" becomes
      // "0530".
      if (c != ':' && c != '+') digits.push_back(c);
    }
    if (!readOffset(digits, false, offsetMinutes)) return false;
  }

  ZuradidSysTime time;
  time.year = uint16_t(year);
  time.month = uint16_t(month);
  time.day = uint16_t(day);
  time.dayOfWeek = uint16_t(dayOfWeek(year, month, day));
  time.second = uint16_t(second);
  shiftToUtc(time, hour, minute, offsetMinutes);
  time.local = false;
  out = time;
  return true;
}

void DateParser::sysTimeToRfc822(ZuradidSysTime& time, StringBuffer& out) {
  if (time.dayOfWeek > 6) time.dayOfWeek = 0;
  // Both fields index the name tables below and the month also goes into the bias lookup, so they
  // are put in range first.
  if (time.month == 0 || time.month > 12) time.month = 1;
  std::string zone = time.local ? zoneText(biasOnLocalDate(time)) : std::string("GMT");
  char text[96];
  std::snprintf(text, sizeof text, "%s, %02d %s %d %02d:%02d:%02d %s",
                EnglishDateNames::abbreviatedDays[time.dayOfWeek], int(time.day),
                EnglishDateNames::abbreviatedMonths[time.month - 1], int(time.year), int(time.hour), int(time.minute),
                int(time.second), zone.c_str());
  out.setString(text);
}

void DateParser::getCurrentRfc822Date(StringBuffer& out) {
  ZuradidTimeZone zone;
  std::tm local{};
  char text[200] = "";
  // The format ends in a blank so that the zone can follow directly. If the local time cannot be
  // had, out receives the zone alone.
  if (mkLocalTime64(mkTime64(), local)) formatTime(text, sizeof text, "%a, %d %b %Y %H:%M:%S ", local);
  out.setString(text);
  out.append(zoneText(zone.getCurrentBias()).c_str());
}

ZuradidSysTime& DateParser::normalizeSysTime(ZuradidSysTime& time) {
  ZuradidSysTime now;
  now.getCurrentGmt();
  if (time.year < 1960 || time.year > 2100) time.year = now.year;
  if (time.month == 0 || time.month > 12) time.month = now.month;
  if (time.dayOfWeek > 6) time.dayOfWeek = now.dayOfWeek;
  if (time.hour > 23) time.hour = now.hour;
  if (time.minute > 59) time.minute = now.minute;
  if (time.second > 59) time.second = now.second;
  if (time.milliseconds > 9999) time.milliseconds = now.milliseconds;
  // Comes after year and month are settled, because the length of the month depends on both: 30
  // February becomes 1 February.
  if (time.day == 0 || time.day > daysInMonth(time.year, time.month)) time.day = 1;
  return time;
}

void DateParser::getCurrentFileTime(DataBuffer& out) {
  out.clear();
  ZuradidSysTime now;
  now.getCurrentGmt();
  ZuradidFileTime fileTime;
  now.toFileTime(fileTime);
  uint8_t bytes[8];
  for (int i = 0; i < 4; ++i) {
    // Shifting the bytes out, low half first, gives the same layout whatever the byte order of the
    // machine.
    bytes[i] = uint8_t(fileTime.low >> (8 * i));
    bytes[4 + i] = uint8_t(fileTime.high >> (8 * i));
  }
  out.appendBytes(bytes, 8);
}
