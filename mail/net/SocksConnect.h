#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

class ClsSocksClient;
class LogBase;
class ProgressMonitor;
class ZuradidSocket;

// Connects the socket to the target through a SOCKS server (RFC 1928 and RFC 1929 for version 5);
// on success the socket carries the target's bytes end to end.
bool Socks4Connect(ZuradidSocket& socket, const StringBuffer& targetHost, int targetPort, const char* clientBindIp,
                   uint32_t heartbeatMs, uint32_t connectTimeoutMs, LogBase& log, bool& connectFlag,
                   ProgressMonitor* progress, int& failReason, ClsSocksClient& settings);
bool Socks5Connect(ZuradidSocket& socket, const StringBuffer& targetHost, int targetPort, const char* clientBindIp,
                   uint32_t heartbeatMs, uint32_t connectTimeoutMs, LogBase& log, bool& connectFlag,
                   ProgressMonitor* progress, int& failReason, ClsSocksClient& settings);

// Reads "a.b.c.d" into four bytes; false unless it is exactly four numbers of 0 to 255.
bool scanIpv4Bytes(const char* text, uint8_t bytes[4]);
