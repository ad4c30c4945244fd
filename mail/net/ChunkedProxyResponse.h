#pragma once

#include <cstdint>

class DataBuffer;
class LogBase;
class ProgressMonitor;
class ZuradidSocket;

// Reads a chunked reply body (RFC 9112 section 7.1) into out; the socket is closed when the read fails.
bool readChunkedProxyResponse(ZuradidSocket& socket, uint32_t heartbeatMs, ProgressMonitor* progress, LogBase& log,
                              DataBuffer& out);
