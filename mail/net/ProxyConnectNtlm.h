#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

class LogBase;
class ProgressMonitor;
class XString;
class ZuradidSocket;

// Opens a CONNECT tunnel through an HTTP proxy that asks for NTLM: on a new connection, the negotiate
// message, the proxy's challenge and the authenticate message, and then a 2xx reply. failReason is the
// socket's connect code.
bool ProxyConnectNtlm(const StringBuffer& proxyHost, int proxyPort, const StringBuffer& targetHost, int targetPort,
                      const char* clientBindIp, XString& username, XString& password, XString& domain,
                      ZuradidSocket& socket, uint32_t heartbeatMs, uint32_t connectTimeoutMs, bool& connectFlag,
                      int& failReason, ProgressMonitor* progress, LogBase& log);
