#pragma once

#include <cstdint>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/StringBuffer.h"

class LogBase;

// One command's response: its tag, its name and its lines, each line still ending in CRLF.
class ImapResultSet {
 public:
  ImapResultSet() { lines_.setOwnsObjects(true); }
  virtual ~ImapResultSet();
  ImapResultSet(const ImapResultSet&) = delete;
  ImapResultSet& operator=(const ImapResultSet&) = delete;

  void setTag(const char* tag) { tag_.setString(tag); }
  void setCommand(const char* command) { command_.setString(command); }
  const StringBuffer& getTag() const { return tag_; }
  const StringBuffer& getCommand() const { return command_; }
  ExtPtrArray& getLines() { return lines_; }
  // Takes the line and counts its bytes into the response's size.
  void addLine(StringBuffer* line);
  uint64_t byteCount() const { return byteCount_; }
  int lineCount() const { return lines_.getSize(); }
  const StringBuffer* lineAt(int index) const;

  // Every line appended to out with nothing between.
  void joinLines(StringBuffer& out) const;
  // The first line from position on that begins with the tag; position moves past it, or to -1 when
  // it was the last line or none was found.
  const StringBuffer* nextTaggedLine(int& position) const;
  // Whether a tagged line says OK.
  bool isOK(LogBase& log) const;

 private:
  StringBuffer command_;
  StringBuffer tag_;
  ExtPtrArray lines_;
  uint64_t byteCount_ = 0;
};
