#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

class LogBase;
class ProgressMonitor;
class ZuradidSocket;

// Reads a proxy's reply to CONNECT: the header block, and a chunked body behind it, into reply. When the
// header cannot be read, failureText is the error logged.
bool readHttpProxyReply(ZuradidSocket& socket, uint32_t heartbeatMs, ProgressMonitor* progress, const char* failureText,
                        LogBase& log, StringBuffer& reply);
// The status code of the reply's first line, or 0 when it has none.
int httpProxyStatus(const StringBuffer& reply, LogBase& log);
