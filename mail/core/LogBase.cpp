/*
 * Supplies the defaults of a log that records nothing, and the helpers that turn bytes, ANSI text,
 * dates, tick counts and system error codes into text. The helpers are not virtual: each formats
 * into a local buffer and hands the result to a virtual operation, so an overriding log receives
 * it like any other entry.
 */
#include "mail/core/LogBase.h"

#include <cstdio>
#include <cstring>

#include "mail/core/ContentCoding.h"
#include "mail/core/DateParser.h"
#include "mail/core/LogTexts.h"
#include "mail/core/OsServices.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/WindowsErrorText.h"
#include "mail/core/XString.h"

void LogBase::getLogXml(StringBuffer&) {}
void LogBase::getLogHtml(StringBuffer&) {}
void LogBase::getLogText(StringBuffer&) {}
bool LogBase::logError(const char*) { return true; }
bool LogBase::logInfo(const char*) { return true; }
bool LogBase::logInfoQuiet(const char*) { return true; }
bool LogBase::clearLog() { return true; }
bool LogBase::enterContext(const char*) { return true; }
bool LogBase::leaveContext() { return true; }
bool LogBase::logData(const char*, const char*) { return true; }
bool LogBase::logDataLong(const char*, int32_t) { return true; }
bool LogBase::logDataInt64(const char*, int64_t) { return true; }
bool LogBase::logHex(const char*, uint32_t) { return true; }
void LogBase::logTickCount(const char*) {}
bool LogBase::saveLogToFile(const char*) { return true; }

bool LogBase::logDataHex(const char* name, const uint8_t* bytes, int count) {
  StringBuffer dump;
  dump.appendHexDump(bytes, count);
  return logData(name, dump.getString());
}

bool LogBase::logBinaryData(const char* name, const uint8_t* bytes, int count) {
  // Nothing to dump becomes an error entry without the name. The result is then that of logError,
  // so true does not mean that bytes were recorded.
  if (bytes == nullptr || count <= 0) return logError(LogTexts::noBinaryData);
  return logDataHex(name, bytes, count);
}

bool LogBase::logDataQP(const char* name, const char* text) {
  // strlen needs a string, so null goes on as null and the log that receives it decides how to
  // show it.
  if (text == nullptr) return logData(name, nullptr);
  return logDataQP(name, reinterpret_cast<const uint8_t*>(text), int(std::strlen(text)));
}

bool LogBase::logDataQP(const char* name, const uint8_t* bytes, int count) {
  StringBuffer encoded;
  // Null or empty bytes skip the encoder and are recorded as an empty value.
  if (bytes != nullptr && count > 0) ContentCoding().encodeQp(bytes, count, encoded);
  return logData(name, encoded.getString());
}

bool LogBase::logDataAnsi(const char* name, const char* text) {
  if (text == nullptr) return logData(name, nullptr);
  XString converted;
  converted.setFromAnsi(text);
  return logData(name, converted.getUtf8());
}

void LogBase::logDateTime(const char* name, const ZuradidSysTime& time) {
  // Writing corrects stray fields in place; the caller's record stays as it was.
  ZuradidSysTime copy = time;
  StringBuffer text;
  DateParser::sysTimeToRfc822(copy, text);
  logData(name, text.getString());
}

void LogBase::logElapsedMs(const char* name, uint32_t startTick) {
  // Longer than this is a start tick from another run of the counter, not a duration.
  constexpr uint32_t implausibleMs = 900000000;
  uint32_t now = mkGetTickCount();
  // A start of 1000 and a now of 4500 log 3500. A counter that wrapped past zero since the start
  // makes now the smaller one, and nothing is logged. The limit also keeps the difference within
  // int for the cast below.
  if (now < startTick || now - startTick >= implausibleMs) return;
  char text[64];
  std::snprintf(text, sizeof text, LogTexts::elapsedFormat, int(now - startTick));
  logData(name, text);
}

void LogBase::logLastWindowsError() {
  // Read before anything else, since the work that follows could change the last error.
  uint32_t code = lastWindowsError();
  StringBuffer text;
  text.appendWindowsErrorText(code);
  logData(LogTexts::windowsError, text.getString());
  logHex(LogTexts::windowsErrorCode, code);
}

void LogBase::logWindowsError(uint32_t errorCode) {
  // Zero is the Windows code for success, so there is no error to record.
  if (errorCode == 0) return;
  StringBuffer text;
  text.appendWindowsErrorText(errorCode);
  logData(LogTexts::windowsError, text.getString());
}

bool LogBase::logSecretSet(const char* name, int length) {
  char text[64];
  std::snprintf(text, sizeof text, LogTexts::secretFormat, length);
  return logData(name, text);
}
