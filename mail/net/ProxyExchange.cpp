/*
 * Wraps a socket together with the heartbeat, time-out, log and progress monitor of one proxy
 * negotiation, so that callers need not repeat them at each step. connect comes first, because it
 * also sets the idle limit for the reads that follow. The socket and the log are held by reference
 * and must outlive this object.
 */
#include "mail/net/ProxyExchange.h"

#include <cstring>

#include "mail/core/DataBuffer.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/core/StringBuffer.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/ZuradidSocket.h"

namespace {
constexpr uint32_t sendChunkSize = 2048;
}

ProxyExchange::ProxyExchange(ZuradidSocket& socket, uint32_t heartbeatMs, uint32_t connectTimeoutMs, LogBase& log,
                             ProgressMonitor* progress)
    : socket_(socket), heartbeatMs_(heartbeatMs), connectTimeoutMs_(connectTimeoutMs), log_(log), progress_(progress) {}

bool ProxyExchange::connect(const char* host, int port, const char* clientBindIp, bool& connectFlag, int& failReason) {
  // The bind address and the time-out have to be set before the connect that uses them. A null
  // address becomes the empty string, which means none.
  socket_.setClientBindIp(clientBindIp != nullptr ? clientBindIp : "");
  socket_.setConnectTimeoutMs(int(connectTimeoutMs_));
  bool connected = socket_.connect(host, port, 0, heartbeatMs_, log_, connectFlag, progress_);
  // Read after success as well as failure, so the caller's variable is always overwritten.
  failReason = socket_.getFailReason();
  // The connect time-out now limits how long a read may sit idle. After a failed connect the
  // socket's idle limit is left as it was.
  if (connected) socket_.setMaxReadIdleMs(int(connectTimeoutMs_));
  return connected;
}

bool ProxyExchange::send(const DataBuffer& bytes) {
  return socket_.sendBytes(bytes.getData(), bytes.getSize(), sendChunkSize, heartbeatMs_, log_, progress_);
}

// Sends up to the first NUL and not the NUL itself, so binary messages need the other overload.
bool ProxyExchange::send(const char* text) {
  return socket_.sendBytes(reinterpret_cast<const uint8_t*>(text), uint32_t(strlen(text)), sendChunkSize, heartbeatMs_,
                           log_, progress_);
}

// The partial count and the reason for a failure stay in local variables; the caller learns only
// whether all the bytes arrived.
bool ProxyExchange::readExact(uint8_t* memory, uint32_t count) {
  uint32_t received = 0;
  SocketReadParams outcome;
  return socket_.readExact(memory, count, heartbeatMs_, log_, progress_, received, outcome);
}

void ProxyExchange::close() { socket_.closeSocket(log_); }

// Joins the proxy's host with the target's port: "proxy" and 443 are reported as "proxy:443".
void ProxyExchange::reportTarget(ProgressMonitor* progress, const char* name, const StringBuffer& proxyHost,
                                 int targetPort) {
  if (progress == nullptr) return;
  StringBuffer info;
  info.append(proxyHost.getString());
  info.appendChar(':');
  info.appendInt(targetPort);
  progress->progressInfo(name, info.getString());
}
