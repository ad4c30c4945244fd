/*
 * Finds the first Date field in a message's header, joins its folded lines and passes the value to
 * the date parser. The search ends at the first blank line, so a "Date:" in the body is not taken.
 */
#include "app/export/MessageDateField.h"

#include <cstring>

#include "mail/core/DateParser.h"

namespace {

size_t HeaderEnd(const std::string& message) {
  const size_t crlf = message.find("\r\n\r\n");
  const size_t lf = message.find("\n\n");
  // A search that finds nothing gives npos, the largest value, so the smaller result is the
  // earlier blank line. With neither present, the whole message counts as header.
  const size_t end = crlf < lf ? crlf : lf;
  return end < message.size() ? end : message.size();
}

bool IsDateField(const std::string& message, size_t lineStart) {
  return message.size() - lineStart > 5 && ::_strnicmp(message.c_str() + lineStart, "Date:", 5) == 0;
}

// The field's value from after the colon to the end of its last folded line.
std::string FieldValue(const std::string& message, size_t start, size_t headerEnd) {
  std::string value;
  size_t pos = start;
  while (pos < headerEnd) {
    size_t eol = message.find('\n', pos);
    if (eol > headerEnd) eol = headerEnd;
    value.append(message, pos, eol - pos);
    pos = eol + 1;
    // A line that starts with a space or tab continues the field: "Mon,\r\n 1 Jan" becomes "Mon,",
    // two spaces, "1 Jan".
    if (pos >= headerEnd || (message[pos] != ' ' && message[pos] != '\t')) break;
  }
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  return value;
}

}  // namespace

bool ReadMessageDate(const std::string& message, ZuradidSysTime& date) {
  const size_t headerEnd = HeaderEnd(message);
  for (size_t line = 0; line < headerEnd;) {
    if (IsDateField(message, line))
      return DateParser::parseRfc822Date(FieldValue(message, line + 5, headerEnd).c_str(), date);
    const size_t eol = message.find('\n', line);
    if (eol == std::string::npos) break;
    line = eol + 1;
  }
  return false;
}
