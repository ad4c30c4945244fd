#pragma once

#include <cstdint>
#include <memory>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/LogEntry2.h"

// The tree a context log records: a root context that owns every entry, and the stack of open contexts
// (root first, innermost last) into which new entries go.
class ErrorLog {
 public:
  ErrorLog();
  virtual ~ErrorLog() = default;
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  // Drops the whole tree and starts again from a fresh root.
  void clear();

  void enterContext(const char* name);
  // Closes the innermost context (never the root); a nested context left empty leaves the tree.
  void leaveContext();
  void logError(const char* text);
  void logInfo(const char* text);
  void logInfoQuiet(const char* text);
  void logData(const char* name, const char* text);
  void logDataLong(const char* name, int32_t value);

  void toText(StringBuffer& out) const;
  void toXml(StringBuffer& out) const;
  void toHtml(StringBuffer& out) const;

 private:
  LogEntry2* innermost() const;
  // Appends the entry to the innermost context; without one (no root for lack of memory) it is dropped.
  LogEntry2* appendNew();

  std::unique_ptr<LogEntry2> root_;
  ExtPtrArray openContexts_;
  // Contexts entered but not on the stack, for lack of memory.
  int unopenedDepth_ = 0;
};
