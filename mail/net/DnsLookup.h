#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

class LogBase;
class ProgressMonitor;
class XString;

// An IPv4 lookup of the name exactly as given (scheme, port and path aside); no other name is ever tried,
// so nothing goes to a host the caller did not name.
bool dnsLookup(const char* hostname, uint32_t timeoutMs, uint32_t heartbeatMs, LogBase& log, ProgressMonitor* progress,
               StringBuffer& text, uint32_t& address, bool& aborted, bool& timedOut);

// Dotted-decimal text for a name; "localhost" needs no lookup and a numeric address is refused.
bool resolveToIpv4Text(const char* hostname, uint32_t heartbeatMs, uint32_t timeoutMs, LogBase& log,
                       ProgressMonitor* progress, XString& out, bool& aborted, bool& timedOut);

// The local host's name, found once per process.
bool getLocalHostName(StringBuffer& out, LogBase& log);
