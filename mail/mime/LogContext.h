#pragma once

#include "mail/core/LogBase.h"

// Opens a named context of the log for the life of the object, when active (the verbose calls).
class LogContext {
public:
    LogContext(LogBase &log, const char *name, bool active) : log_(log), active_(active)
    {
        if (active_)
            log_.enterContext(name);
    }
    ~LogContext()
    {
        if (active_)
            log_.leaveContext();
    }
    LogContext(const LogContext &) = delete;
    LogContext &operator=(const LogContext &) = delete;

private:
    LogBase &log_;
    bool active_;
};
