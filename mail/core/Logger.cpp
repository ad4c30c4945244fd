/*
 * Records entries in the tree under the logger's own lock and copies some of them, line by line,
 * to a debug-log file. Names are cleaned into local buffers before the lock is taken; tree, debug
 * line and depth then change under one hold, so the file keeps the order and nesting of the tree.
 * Null text is ignored and reported as success, while a name with nothing left in it gives false
 * and no entry.
 */
#include "mail/core/Logger.h"

#include <cstdio>

#include "mail/core/Int64Helpers.h"
#include "mail/core/LogTexts.h"
#include "mail/core/OsServices.h"

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Kept to ASCII: any other byte could be half of a character or one that XML does not take in a name.
bool isXmlNameByte(char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == '-' || c == '.'; }

}  // namespace

Logger::~Logger() {
  // Passing through the lock waits for its present holder only, so no thread may start a new call
  // once destruction has begun.
  enterCriticalSection();
  leaveCriticalSection();
}

bool Logger::cleanName(const char* name, StringBuffer& tag) {
  tag.clear();
  if (name == nullptr) return false;
  tag.append(name);
  tag.trim2();
  if (tag.getSize() == 0) return false;
  // ':' would read as a namespace prefix; everything else outside a name would break the document.
  for (int i = 0; i < tag.getSize(); ++i) {
    // Works byte by byte, so a character of two UTF-8 bytes becomes two underscores. The name "
    // 1st item:" is trimmed, turns into "1st_item_" here and ends as "_1st_item_".
    if (!isXmlNameByte(*tag.charAt(i))) *tag.charAt(i) = '_';
  }
  char first = *tag.charAt(0);
  if (!isAsciiLetter(first) && first != '_') tag.prepend("_");
  return true;
}

void Logger::setDebugLogFilePath(const char* ansiPath) {
  CritSecExitor lock(*this);
  debugLogPath_.setFromAnsi(ansiPath);
}

void Logger::writeDebugLine(std::initializer_list<const char*> parts) {
  if (debugLogPath_.getSizeAnsi() == 0) return;
  // Opened and closed for every line, so the file is complete whenever the process stops.
  FILE* file = std::fopen(debugLogPath_.getAnsi(), "a");
  // A file that cannot be opened loses only the copy; the entry is already in the tree.
  if (file == nullptr) return;
  for (int32_t level = 0; level < depth_; ++level) std::fputs(LogTexts::debugIndent, file);
  for (const char* part : parts) std::fputs(part, file);
  std::fputs("\n", file);
  std::fclose(file);
}

void Logger::getLogXml(StringBuffer& out) {
  CritSecExitor lock(*this);
  // The rendering replaces what the buffer held, so a reused buffer does not pile up old logs.
  out.clear();
  tree_.toXml(out);
}

void Logger::getLogHtml(StringBuffer& out) {
  CritSecExitor lock(*this);
  out.clear();
  tree_.toHtml(out);
}

void Logger::getLogText(StringBuffer& out) {
  CritSecExitor lock(*this);
  out.clear();
  tree_.toText(out);
}

bool Logger::logError(const char* text) {
  if (text == nullptr) return true;
  CritSecExitor lock(*this);
  tree_.logError(text);
  writeDebugLine({text});
  return true;
}

bool Logger::logInfo(const char* text) {
  if (text == nullptr) return true;
  CritSecExitor lock(*this);
  tree_.logInfo(text);
  writeDebugLine({text});
  return true;
}

bool Logger::logInfoQuiet(const char* text) {
  if (text == nullptr) return true;
  CritSecExitor lock(*this);
  tree_.logInfoQuiet(text);
  return true;
}

bool Logger::clearLog() {
  CritSecExitor lock(*this);
  tree_.clear();
  // The open contexts went with the tree, so indentation starts again at the margin. The debug-log
  // file keeps its lines.
  depth_ = 0;
  return true;
}

bool Logger::enterContext(const char* name) {
  // A context without a usable name would drop out of every rendering together with its entries.
  StringBuffer tag;
  // cleanName leaves the tag empty when it fails, so the fallback becomes the whole name.
  if (!cleanName(name, tag)) tag.append(LogTexts::unnamedContext);
  CritSecExitor lock(*this);
  tree_.enterContext(tag.getString());
  writeDebugLine({tag.getString(), ":"});
  // Raised after the line is written: the name stands at the outer level and its entries one step
  // deeper.
  ++depth_;
  return true;
}

bool Logger::leaveContext() {
  CritSecExitor lock(*this);
  tree_.leaveContext();
  writeDebugLine({LogTexts::debugLeaveContext});
  // A leave without a matching enter keeps the depth at zero.
  if (depth_ > 0) --depth_;
  return true;
}

bool Logger::addTagValue(const StringBuffer& tag, const char* value, bool debugLine) {
  CritSecExitor lock(*this);
  tree_.logData(tag.getString(), value);
  // fputs takes no null, so value must be a string; logData puts "(NULL)" in place of a null one.
  if (debugLine) writeDebugLine({tag.getString(), ": ", value});
  return true;
}

bool Logger::logData(const char* name, const char* value) {
  StringBuffer tag;
  if (!cleanName(name, tag)) return false;
  return addTagValue(tag, value != nullptr ? value : LogTexts::nullValue, true);
}

bool Logger::logDataLong(const char* name, int32_t value) {
  StringBuffer tag;
  if (!cleanName(name, tag)) return false;
  char text[16];
  std::snprintf(text, sizeof text, "%d", int(value));
  return addTagValue(tag, text, true);
}

bool Logger::logDataInt64(const char* name, int64_t value) {
  StringBuffer tag;
  if (!cleanName(name, tag)) return false;
  // int64ToString asks for at least 65 bytes, whatever the base.
  char text[72];
  return addTagValue(tag, int64ToString(value, text, 10), false);
}

bool Logger::logHex(const char* name, uint32_t value) {
  StringBuffer tag;
  if (!cleanName(name, tag)) return false;
  char text[16];
  std::snprintf(text, sizeof text, LogTexts::hexFormat, unsigned(value));
  return addTagValue(tag, text, false);
}

void Logger::logTickCount(const char* name) {
  StringBuffer tag;
  if (!cleanName(name, tag)) return;
  char text[16];
  std::snprintf(text, sizeof text, LogTexts::tickCountFormat, unsigned(mkGetTickCount()));
  addTagValue(tag, text, false);
}

bool Logger::saveLogToFile(const char* path) {
  if (path == nullptr) return false;
  CritSecExitor lock(*this);
  StringBuffer xml;
  tree_.toXml(xml);
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  size_t size = size_t(xml.getSize());
  bool written = std::fwrite(xml.getString(), 1, size, file) == size;
  // fclose writes out what is still buffered and can fail even when fwrite did not. It stands
  // first so that the file is closed in either case.
  return std::fclose(file) == 0 && written;
}
