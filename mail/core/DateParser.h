#pragma once

#include "mail/core/ZuradidSysTime.h"

class DataBuffer;
namespace zuradid {
class StringBuffer;
}

// Dates as mail writes them: RFC 822 dates (with their loose variants) and ISO 8601 times read into UTC
// records, and RFC 822 dates written. Nothing here keeps state; the zone is read at each call.
class DateParser {
 public:
  virtual ~DateParser() = default;

  // False for a null text and for text that is no date; the record is written only on success.
  static bool parseRfc822Date(const char* text, ZuradidSysTime& out);
  // yyyy-mm-ddThh:mm:ss with an optional fraction, Z or zone offset; the record is written only on
  // success.
  static bool parseIsoDate(const zuradid::StringBuffer& text, ZuradidSysTime& out);

  // Replaces out with the date, as "Tue, 05 Mar 2013 07:08:09 GMT" for a UTC record and with the zone's
  // offset on that date for a local one. A day of week above 6 becomes 0 and a month outside 1..12
  // becomes 1 in the record itself.
  static void sysTimeToRfc822(ZuradidSysTime& time, zuradid::StringBuffer& out);
  // Replaces out with the local time now and the zone's offset now.
  static void getCurrentRfc822Date(zuradid::StringBuffer& out);
  // Replaces each field out of range by the current UTC time's, and a day beyond the month by the 1st.
  static ZuradidSysTime& normalizeSysTime(ZuradidSysTime& time);
  // Replaces out with the current UTC time as the 8 bytes of a little-endian FILETIME.
  static void getCurrentFileTime(DataBuffer& out);
};
