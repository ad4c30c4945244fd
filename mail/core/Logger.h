#pragma once

#include <cstdint>
#include <initializer_list>

#include "mail/core/ErrorLog.h"
#include "mail/core/LogBase.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidCritSec.h"

// The log every component owns: a tree of contexts and entries that renders as text (the component's
// last-error text), XML and HTML. Safe to use from several threads; its own lock guards the tree, the
// depth and the debug-log file.
class Logger : public LogBase, public ZuradidCritSec {
 public:
  Logger() = default;
  // Waits for a thread still inside before the tree goes.
  ~Logger() override;
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  void getLogXml(StringBuffer& out) override;
  void getLogHtml(StringBuffer& out) override;
  void getLogText(StringBuffer& out) override;

  bool logError(const char* text) override;
  bool logInfo(const char* text) override;
  bool logInfoQuiet(const char* text) override;
  bool clearLog() override;
  bool enterContext(const char* name) override;
  bool leaveContext() override;
  bool logData(const char* name, const char* value) override;
  bool logDataLong(const char* name, int32_t value) override;
  bool logDataInt64(const char* name, int64_t value) override;
  bool logHex(const char* name, uint32_t value) override;
  void logTickCount(const char* name) override;
  bool saveLogToFile(const char* path) override;

  // A copy of every later entry also goes, one line each, to the file at this path (ANSI); an empty
  // path or null writes no file.
  void setDebugLogFilePath(const char* ansiPath);

  // The tag a name is recorded under: outer white space dropped, inner spaces and every character an
  // XML name may not hold turned into '_', and '_' put before a leading digit, '-' or '.'. False when
  // nothing is left.
  static bool cleanName(const char* name, StringBuffer& tag);

 private:
  // Adds a name/value entry under the lock, with its debug-log line when the operation writes one.
  bool addTagValue(const StringBuffer& tag, const char* value, bool debugLine);
  // Appends the parts as one line, indented by the depth, to the debug-log file, when there is one.
  // The caller holds the lock.
  void writeDebugLine(std::initializer_list<const char*> parts);

  ErrorLog tree_;
  int32_t depth_ = 0;
  XString debugLogPath_;
};
