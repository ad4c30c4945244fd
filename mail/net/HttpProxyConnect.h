#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

class ClsHttpProxyClient;
class LogBase;
class ProgressMonitor;
class ZuradidSocket;

// Opens a CONNECT tunnel (RFC 9110 section 9.3.6) to the target through the HTTP proxy, with Basic proxy
// authentication when configured or asked for; on success the socket carries the target's bytes.
bool HttpProxyConnect(ZuradidSocket& socket, const StringBuffer& targetHost, int targetPort, const char* clientBindIp,
                      uint32_t heartbeatMs, uint32_t connectTimeoutMs, LogBase& log, bool& connectFlag,
                      ProgressMonitor* progress, int& failReason, ClsHttpProxyClient& settings);
