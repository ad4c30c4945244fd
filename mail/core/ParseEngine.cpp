/*
 * Moves a cursor, position_, over an owned text and copies stretches of it out. The scans rely on
 * the terminating NUL to stop. Most captures first find an end offset without moving, then hand it
 * to captureTo, which appends the bytes and only then moves the cursor.
 */
#include "mail/core/ParseEngine.h"

#include <cstring>

#include "mail/core/AsciiCase.h"
#include "mail/core/TextMatch.h"

ParseEngine::ParseEngine(const DataBuffer& bytes) {
  // Positions are ints, so a larger buffer is not taken and the text stays empty.
  if (bytes.getSize() <= uint32_t(INT32_MAX))
    text_.appendN(reinterpret_cast<const char*>(bytes.getData()), int(bytes.getSize()));
}

bool ParseEngine::setString(const char* text) {
  position_ = 0;
  return text_.setString(text);
}

bool ParseEngine::appendText(const char* text) { return text == nullptr || text_.append(text); }

// Text before the cursor is left alone, so the position keeps its meaning.
void ParseEngine::removeCharFromHere(char c) { text_.removeCharFrom(c, position_); }

bool ParseEngine::lookingAt(const char* text) const {
  // The comparison ends at the NUL, so a remainder shorter than text is a plain mismatch; an empty
  // text matches anywhere.
  return text != nullptr && std::strncmp(data() + position_, text, std::strlen(text)) == 0;
}

bool ParseEngine::lookingAtNoCase(const char* text) const {
  return text != nullptr && compareIgnoreCaseAsciiN(data() + position_, text, std::strlen(text)) == 0;
}

void ParseEngine::advance(int count) {
  for (; count > 0 && !atEnd(); --count) ++position_;
}

void ParseEngine::moveBack(int count) { position_ = count < position_ ? position_ - count : 0; }

void ParseEngine::skipChars(const char* set) {
  if (set == nullptr || *set == '\0') return;
  position_ += int(std::strspn(data() + position_, set));
}

void ParseEngine::skipAnyOf4(char a, char b, char c, char d) {
  // The NUL test keeps the loop inside the text even when one of the four arguments is itself
  // '\0'.
  for (char x = current(); x != '\0' && (x == a || x == b || x == c || x == d); x = current()) ++position_;
}

void ParseEngine::seekChar(char c) {
  while (current() != '\0' && current() != c) ++position_;
}

bool ParseEngine::seekCharUnlessStop(char c, char stop) {
  for (char x = current(); x != '\0'; x = current()) {
    // Tested before c, so when both are the same byte the result is false.
    if (x == stop) return false;
    if (x == c) return true;
    ++position_;
  }
  return true;
}

bool ParseEngine::seekNoCase(const char* text) {
  const char* found = stristr(data() + position_, text);
  if (found == nullptr) return false;
  position_ = int(found - data());
  return true;
}

bool ParseEngine::seekAndSkip(const char* text) {
  if (text == nullptr) return false;
  const char* found = std::strstr(data() + position_, text);
  if (found == nullptr) return false;
  position_ = int(found - data()) + int(std::strlen(text));
  return true;
}

bool ParseEngine::captureTo(int end, StringBuffer& out) {
  // If the append fails the cursor stays put, so the caller can tell that nothing was passed over.
  if (end > position_ && !out.appendN(data() + position_, end - position_)) return false;
  position_ = end;
  return true;
}

int ParseEngine::captureRunOf(const char* set, StringBuffer& out) {
  if (set == nullptr || *set == '\0') return 0;
  int count = int(std::strspn(data() + position_, set));
  // A result of 0 means either that no byte matched or that the append failed.
  return captureTo(position_ + count, out) ? count : 0;
}

int ParseEngine::captureToAnyOf(const char* set, StringBuffer& out) {
  if (set == nullptr || *set == '\0') return 0;
  int count = int(std::strcspn(data() + position_, set));
  return captureTo(position_ + count, out) ? count : 0;
}

bool ParseEngine::captureToNextChar(char c, StringBuffer& out) {
  int end = position_;
  while (data()[end] != '\0' && data()[end] != c) ++end;
  return captureTo(end, out);
}

// For ';' the text a"b;c";d yields a"b;c" because the first ';' is inside quotes. In it's;x the
// apostrophe opens a quote that never closes, so the fallback takes it's.
bool ParseEngine::captureToNextUnquotedChar(char c, StringBuffer& out) {
  char quote = '\0';
  for (int end = position_; data()[end] != '\0'; ++end) {
    char x = data()[end];
    if (quote != '\0') {
      if (x == quote) quote = '\0';
    } else if (x == c) {
      return captureTo(end, out);
    } else if (x == '"' || x == '\'') {
      quote = x;
    }
  }
  // No delimiter outside quotes, perhaps a quote left open: take the first one, quoted or not.
  return captureToNextChar(c, out);
}

bool ParseEngine::captureToNextUnescaped(const char* set, StringBuffer& out) {
  if (set == nullptr || *set == '\0') return true;
  int end = position_;
  for (; data()[end] != '\0'; ++end) {
    // A backslash before the starting position is not looked at, so a delimiter right at the
    // cursor ends the capture empty. With ';' as the set, a\;b;c yields a\;b.
    bool escaped = end > position_ && data()[end - 1] == '\\';
    if (!escaped && std::strchr(set, data()[end]) != nullptr) break;
  }
  return captureTo(end, out);
}

bool ParseEngine::captureToFirstOf(const char* set, int setLength, StringBuffer& out) {
  if (set == nullptr) return false;
  // A set shorter than its form is taken as it stands.
  size_t delimiters = 0;
  while (int(delimiters) < setLength && set[delimiters] != '\0') ++delimiters;
  int end = position_;
  for (; data()[end] != '\0'; ++end) {
    // Only the counted bytes delimit: with a length of 2, the set ",;:" stops at ',' or ';' but
    // not at ':'.
    if (std::memchr(set, data()[end], delimiters) != nullptr) break;
  }
  return captureTo(end, out);
}

bool ParseEngine::captureToMatching(char open, char close, int depth, StringBuffer& out) {
  int end = position_;
  // From depth 1, a(b)c)d goes to 2 at '(', back to 1 and then 0 at the second ')', giving a(b)c).
  // If the text ends first, the rest is still captured and the cursor moves to the end, though the
  // result is false.
  for (; depth != 0 && data()[end] != '\0'; ++end) {
    char x = data()[end];
    if (x == close)
      --depth;
    else if (x == open)
      ++depth;
  }
  return captureTo(end, out) && depth == 0;
}

bool ParseEngine::seekAndCopyNoCase(const char* text, StringBuffer& out) {
  const char* found = stristr(data() + position_, text);
  if (found == nullptr) return false;
  // The copy comes from the held text, so the match keeps its own letter case and not that of the
  // argument.
  return captureTo(int(found - data()) + int(std::strlen(text)), out);
}
