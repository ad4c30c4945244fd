#pragma once

#include "mail/core/LogBase.h"

// Opens a named log context for the life of the object, when asked to (the
// verbose paths open theirs only when verbose).
class LogContextScope {
 public:
  LogContextScope(LogBase& log, const char* name, bool open) : log_(log), open_(open) {
    if (open_) log_.enterContext(name);
  }
  ~LogContextScope() {
    if (open_) log_.leaveContext();
  }
  LogContextScope(const LogContextScope&) = delete;
  LogContextScope& operator=(const LogContextScope&) = delete;

 private:
  LogBase& log_;
  bool open_;
};
