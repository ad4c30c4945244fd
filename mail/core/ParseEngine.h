#pragma once

#include <cstdint>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

// A text cursor over its own copy of a text. Scans stop at the text's terminating NUL (so a zero byte inside
// the text ends parsing early) and leave the position on the byte that ended them; captures append the
// bytes passed over to an output that is not emptied first.
class ParseEngine {
 public:
  ParseEngine() = default;
  explicit ParseEngine(const DataBuffer& bytes);
  virtual ~ParseEngine() = default;
  ParseEngine(const ParseEngine&) = delete;
  ParseEngine& operator=(const ParseEngine&) = delete;

  bool setString(const char* text);
  bool appendText(const char* text);
  void removeCharFromHere(char c);
  bool atEnd() const { return position_ >= text_.getSize() || current() == '\0'; }
  int getPosition() const { return position_; }
  int getLength() const { return text_.getSize(); }
  char currentChar() const { return current(); }
  // The bytes at the position begin with text.
  bool lookingAt(const char* text) const;
  bool lookingAtNoCase(const char* text) const;
  // Moves count bytes forward, not past the end, or back, not before the start.
  void advance(int count);
  void moveBack(int count);

  void skipChars(const char* set);
  void skipAnyOf4(char a, char b, char c, char d);
  void seekChar(char c);
  // False when it stopped at the stop byte; true at c or at the end.
  bool seekCharUnlessStop(char c, char stop);
  // Each moves to the next occurrence; false, without moving, when there is none.
  bool seekNoCase(const char* text);
  bool seekAndSkip(const char* text);

  // Returns the number of bytes captured.
  int captureRunOf(const char* set, StringBuffer& out);
  int captureToAnyOf(const char* set, StringBuffer& out);
  bool captureToNextChar(char c, StringBuffer& out);
  // Quoted stretches ('...' or "...") hide the delimiter; without an unquoted one the quotes are ignored.
  bool captureToNextUnquotedChar(char c, StringBuffer& out);
  // A delimiter right after a backslash does not count; the backslashes stay in the capture.
  bool captureToNextUnescaped(const char* set, StringBuffer& out);
  // The delimiters are the first 7, 5, 4 or 2 bytes of set.
  bool captureToAnyOf7(const char* set, StringBuffer& out) { return captureToFirstOf(set, 7, out); }
  bool captureToAnyOf5(const char* set, StringBuffer& out) { return captureToFirstOf(set, 5, out); }
  bool captureToAnyOf4(const char* set, StringBuffer& out) { return captureToFirstOf(set, 4, out); }
  bool captureToAnyOf2(const char* set, StringBuffer& out) { return captureToFirstOf(set, 2, out); }
  // Captures through the close byte that brings depth to 0 and moves past it; false when the text ends
  // first. The close byte is tested before the open byte.
  bool captureToMatching(char open, char close, int depth, StringBuffer& out);
  // Captures from the position through the end of the next occurrence (ASCII case ignored) and moves past
  // it; false, capturing nothing and not moving, when there is none.
  bool seekAndCopyNoCase(const char* text, StringBuffer& out);

 private:
  const char* data() const { return text_.getString(); }
  char current() const { return data()[position_]; }
  // Appends the bytes from the position up to end and moves there.
  bool captureTo(int end, StringBuffer& out);
  bool captureToFirstOf(const char* set, int setLength, StringBuffer& out);

  StringBuffer text_;
  int position_ = 0;
};
