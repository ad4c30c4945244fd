/*
 * Repairs the line structure of a finished header field in two passes. The first turns each line
 * break that is not a fold into a space, so the second can split at CR LF and take each piece as
 * one physical line to measure and fold. Encoded words are recognised so that a forced cut can
 * fall before one instead of inside it.
 */
#include "mail/mime/HeaderLines.h"

#include <cstring>
#include <string>

namespace {

constexpr size_t longestLine = 998;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string withLoneBreaksAsSpaces(const char* text, size_t count) {
  std::string out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    bool crlf = text[i] == '\r' && i + 1 < count && text[i + 1] == '\n';
    if (crlf && i + 2 < count && isBlank(text[i + 2])) {
      out += "\r\n";
      ++i;
    } else if (crlf) {
      // Skipping the LF as well makes the pair one space: "a\r\nb" becomes "a b". A CR LF that
      // ends the text is treated the same way.
      out += ' ';
      ++i;
    } else if (text[i] == '\r' || text[i] == '\n') {
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

// The end of the encoded word that starts at start; npos when none starts there.
size_t encodedWordEnd(const std::string& line, size_t start) {
  size_t charsetEnd = line.find('?', start + 2);
  if (charsetEnd == std::string::npos || charsetEnd + 2 >= line.size() || line[charsetEnd + 2] != '?')
    return std::string::npos;
  // The search starts after the '?' that follows the encoding letter; in "=?utf-8?Q?=E4?=" that
  // '?' and the "=" of "=E4" would otherwise pass for the end.
  size_t end = line.find("?=", charsetEnd + 3);
  return end == std::string::npos ? end : end + 2;
}

// A cut at position would split the encoded word around it: cut before that word instead.
size_t outsideEncodedWord(const std::string& line, size_t position) {
  size_t start = 0;
  while ((start = line.find("=?", start)) != std::string::npos && start < position) {
    size_t end = encodedWordEnd(line, start);
    if (end == std::string::npos) {
      start += 2;
      continue;
    }
    // A word at the very start has nothing before it to cut off, so the position stays.
    if (end > position) return start > 0 ? start : position;
    start = end;
  }
  return position;
}

void appendFoldedLine(std::string line, std::string& out) {
  while (line.size() > longestLine) {
    size_t firstText = 0;
    while (firstText < line.size() && isBlank(line[firstText])) ++firstText;
    size_t cut = longestLine - 1;
    while (cut > firstText && !isBlank(line[cut])) --cut;
    // The blank at the cut stays with the remainder and makes it a continuation line. Leading
    // blanks do not count as a cut, since they would leave a line of blanks alone.
    if (cut > firstText) {
      out.append(line, 0, cut);
      out += "\r\n";
      line.erase(0, cut);
      continue;
    }
    cut = outsideEncodedWord(line, longestLine - 1);
    // A word longer than a line that starts it is split all the same: the line must get shorter.
    if (cut <= firstText) cut = longestLine - 1;
    out.append(line, 0, cut);
    out += "\r\n";
    // The added space marks the continuation. Without any blank, 2000 octets are written as 997,
    // then 997 with that space, then 8.
    line.replace(0, cut, " ");
  }
  out += line;
}

}  // namespace

void keepHeaderLinesValid(StringBuffer& field) {
  std::string text = withLoneBreaksAsSpaces(field.getString(), static_cast<size_t>(field.getSize()));
  std::string out;
  size_t start = 0;
  for (;;) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      appendFoldedLine(text.substr(start), out);
      break;
    }
    appendFoldedLine(text.substr(start, end - start), out);
    out += "\r\n";
    start = end + 2;
  }
  field.clear();
  field.appendN(out.data(), static_cast<int>(out.size()));
}

// "a\r\n bcd" gives 4, the blank included; text without an LF counts whole.
int currentLineLength(const StringBuffer& text) {
  const char* lineFeed = std::strrchr(text.getString(), '\n');
  return lineFeed == nullptr ? text.getSize() : static_cast<int>(text.getString() + text.getSize() - lineFeed - 1);
}
