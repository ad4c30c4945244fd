/*
 * Cuts a name in text form into attribute and value pairs, first at commas, then at the first
 * equals sign of each part, with one splitter that heeds quotes and backslashes for both cuts.
 */
#include "mail/pki/X500NameParts.h"

#include <string>
#include <vector>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringPair.h"

namespace {

std::vector<std::string> splitOutsideQuotes(const std::string& text, char separator) {
  std::vector<std::string> pieces(1);
  bool quoted = false;
  bool escaped = false;
  for (char c : text) {
    if (!escaped && !quoted && c == separator) {
      pieces.emplace_back();
      continue;
    }
    if (!escaped && c == '"') quoted = !quoted;
    // A backslash escapes one character only: after two in a row the flag is off again, so a comma
    // behind them splits.
    escaped = !escaped && c == '\\';
    pieces.back() += c;
  }
  return pieces;
}

std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string upperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

void splitX500Name(const char* text, bool subject, ExtPtrArray& out) {
  if (text == nullptr) return;
  for (const std::string& part : splitOutsideQuotes(text, ',')) {
    std::vector<std::string> sides = splitOutsideQuotes(part, '=');
    // A part without an equals sign is dropped, so "O=a,,CN=b" gives two pairs.
    if (sides.size() < 2 || (sides.size() > 2 && !subject)) continue;
    // The first side keeps its blanks, so its size leads to the equals sign: for "CN=a" the value
    // starts at 2 + 1 = 3.
    std::string value = part.substr(sides[0].size() + 1);
    if (sides.size() > 2) {
      size_t further = value.find(" + OID");
      if (further != std::string::npos) value.erase(further);
    }
    std::string name = upperCase(trimmed(sides[0]));
    value = trimmed(value);
    out.appendPtr(new StringPair(name.c_str(), value.c_str()));
  }
}
