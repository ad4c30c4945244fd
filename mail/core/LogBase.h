#pragma once

#include <cstdint>

namespace zuradid {
class StringBuffer;
}
struct ZuradidSysTime;

// The context log every internal operation writes into. The defaults record nothing and succeed, so a
// log that wants no record keeps them (LogNull); the component log overrides them all.
class LogBase {
 public:
  virtual ~LogBase() = default;

  // Renderings of the record; the defaults leave the buffer as it was.
  virtual void getLogXml(zuradid::StringBuffer& out);
  virtual void getLogHtml(zuradid::StringBuffer& out);
  virtual void getLogText(zuradid::StringBuffer& out);

  virtual bool logError(const char* text);
  virtual bool logInfo(const char* text);
  virtual bool logInfoQuiet(const char* text);
  virtual bool clearLog();
  virtual bool enterContext(const char* name);
  virtual bool leaveContext();
  virtual bool logData(const char* name, const char* value);
  virtual bool logDataLong(const char* name, int32_t value);
  virtual bool logDataInt64(const char* name, int64_t value);
  virtual bool logHex(const char* name, uint32_t value);
  virtual void logTickCount(const char* name);
  virtual bool saveLogToFile(const char* path);

  // Formatting helpers; each ends in one of the operations above, so a log that records nothing pays
  // only for the formatting.
  bool logDataHex(const char* name, const uint8_t* bytes, int count);
  bool logBinaryData(const char* name, const uint8_t* bytes, int count);
  // The text's bytes quoted-printable encoded, in lines of 76; the second form takes bytes that may
  // hold zeros.
  bool logDataQP(const char* name, const char* text);
  bool logDataQP(const char* name, const uint8_t* bytes, int count);
  // Text in the system's ANSI code page, recorded as UTF-8 like every other entry.
  bool logDataAnsi(const char* name, const char* text);
  // The date as RFC 822 text.
  void logDateTime(const char* name, const ZuradidSysTime& time);
  void logElapsedMs(const char* name, uint32_t startTick);
  void logLastWindowsError();
  void logWindowsError(uint32_t errorCode);
  // Records that a secret was given and how long it is, never its text.
  bool logSecretSet(const char* name, int length);
};
