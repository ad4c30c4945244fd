/*
 * Turns an RFC 822 date into the IMAP date-time form by editing the text in place, and leaves out
 * empty when the result has no recognisable month.
 */
#include <cstring>
#include <string>

#include "mail/core/TimeFormat.h"
#include "mail/net/ClsImap.h"

void ClsImap::formatImapDate(const char* rfc822, StringBuffer& out) {
  out.clear();
  const char* comma = std::strchr(rfc822, ',');
  if (comma == nullptr) return;
  const char* date = comma + 1;
  while (*date == ' ') ++date;
  out.setString(date);
  // Tested before the spaces become hyphens: "5 Jan 2015" ends as " 5-Jan-2015", keeping the day
  // two characters wide.
  bool oneDigitDay = out.getSize() > 1 && out.getString()[1] == ' ';
  out.replaceFirstOccurance(" ", "-");
  out.replaceFirstOccurance(" ", "-");
  if (oneDigitDay) out.prepend(" ");
  // May is skipped because its full and short names are the same.
  for (int month = 0; month < 12; ++month)
    if (month != 4)
      out.replaceFirstOccurance(EnglishDateNames::fullMonths[month], EnglishDateNames::abbreviatedMonths[month]);
  // Requires a month between hyphens, such as "-Jan-", as proof that both replacements hit the
  // date.
  for (const char* month : EnglishDateNames::abbreviatedMonths) {
    std::string marked = std::string("-") + month + "-";
    if (out.containsSubstring(marked.c_str())) return;
  }
  out.clear();
}
