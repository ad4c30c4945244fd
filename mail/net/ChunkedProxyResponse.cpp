#include "mail/net/ChunkedProxyResponse.h"

#include <cstdio>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/core/StringBuffer.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/ZuradidSocket.h"

namespace {

// The reply's bytes are the proxy's, not the caller's transfer, so they do not count toward its progress.
class UncountedReads {
 public:
  explicit UncountedReads(ProgressMonitor* progress) : progress_(progress) {
    if (progress_ != nullptr) {
      wasSuspended_ = progress_->isSuspended();
      progress_->setSuspended(true);
    }
  }
  ~UncountedReads() {
    if (progress_ != nullptr) progress_->setSuspended(wasSuspended_);
  }
  UncountedReads(const UncountedReads&) = delete;
  UncountedReads& operator=(const UncountedReads&) = delete;

 private:
  ProgressMonitor* progress_;
  bool wasSuspended_ = false;
};

bool failChunked(ZuradidSocket& socket, LogBase& log, const char* text) {
  socket.closeSocket(log);
  log.logError(text);
  return false;
}

// False when the line is empty or not a hexadecimal size, which ends the body.
bool scanChunkSize(const DataBuffer& line, uint32_t& size) {
  StringBuffer text;
  text.appendN(reinterpret_cast<const char*>(line.getData()), int(line.getSize()));
  text.trim2();
  unsigned int value = 0;
  if (text.getSize() == 0 || sscanf(text.getString(), "%x", &value) != 1) return false;
  size = value;
  return true;
}

}  // namespace

bool readChunkedProxyResponse(ZuradidSocket& socket, uint32_t heartbeatMs, ProgressMonitor* progress, LogBase& log,
                              DataBuffer& out) {
  UncountedReads uncounted(progress);
  SocketReadParams params;
  params.heartbeatMs = heartbeatMs;
  params.progress = progress;
  for (;;) {
    DataBuffer line;
    if (!socket.readLine(line, heartbeatMs, log, progress))
      return failChunked(socket, log, "Failed to get chunked HTTP proxy response (1)");
    uint32_t size = 0;
    if (!scanChunkSize(line, size)) return true;
    if (size == 0) {
      DataBuffer trailerEnd;
      return socket.readLine(trailerEnd, heartbeatMs, log, progress);
    }
    // A proxy's status page is small; a size past the bound is a broken or hostile reply.
    if (size > ZuradidSocket::maxIdleReadBytes - out.getSize())
      return failChunked(socket, log, "Chunked HTTP proxy response is too large.");
    if (!socket.ReadN(size, out, params, log))
      return failChunked(socket, log, "Failed to get chunked HTTP proxy response (2)");
    DataBuffer crlf;
    if (!socket.ReadN(2, crlf, params, log))
      return failChunked(socket, log, "Failed to get chunked HTTP proxy response (3)");
  }
}
