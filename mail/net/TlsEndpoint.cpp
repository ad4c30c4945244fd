/*
 * Sends transport calls to the tunnel when one is set and to the channel's own socket otherwise.
 * The socket is made on the first getSocket call, which works even while a tunnel is set; the
 * tunnel then still carries the reads and writes. With neither present, reads, writes and waits
 * fail instead of creating a socket.
 */
#include "mail/net/TlsEndpoint.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/net/Socket2.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/ZuradidSocket.h"

namespace {

constexpr int defaultIdleMs = 30000;

}  // namespace

TlsEndpoint::TlsEndpoint() = default;

TlsEndpoint::~TlsEndpoint() = default;

void TlsEndpoint::reset() {
  socket_.reset();
  tunnel_.reset();
}

void TlsEndpoint::useTunnel(std::unique_ptr<Socket2> tunnel) {
  // This drops an earlier tunnel too; the new one is still held by the parameter and is not
  // touched.
  reset();
  tunnel_ = std::move(tunnel);
}

void TlsEndpoint::useOwnSocket() { tunnel_.reset(); }

// A tunnel counts without being asked whether it is connected, while the own socket object must
// also hold a real socket.
bool TlsEndpoint::hasTransport() const { return tunnel_ || (socket_ && !socket_->hasNoSocket()); }

// The reference holds until reset or useTunnel destroys the socket.
ZuradidSocket& TlsEndpoint::getSocket() {
  if (!socket_) socket_.reset(new ZuradidSocket());
  return *socket_;
}

bool TlsEndpoint::isConnected() {
  // The tunnel's check needs a log and this query is given none.
  LogNull quiet;
  if (tunnel_) return tunnel_->isConnected(quiet);
  return socket_ && socket_->isConnected();
}

// A tunnel's close ends its SSH channel and leaves the SSH connection open for the next one.
void TlsEndpoint::close(LogBase& log) {
  if (tunnel_) tunnel_->closeConnection(true, 0, log);
  if (socket_) socket_->closeSocket(log);
}

bool TlsEndpoint::readN(uint32_t count, DataBuffer& out, SocketReadParams& params, LogBase& log) {
  if (!tunnel_) return socket_ && socket_->ReadN(count, out, params, log);
  // Cleared first, so that a flag left by an earlier read is not taken for the outcome of this
  // one.
  params.clearOutcome();
  return tunnel_->receiveCount(count, out, params.heartbeatMs, uint32_t(tunnel_->getReadTimeoutMs()), log,
                               params.progress, params.timedOut, params.aborted, params.fatalError,
                               params.connectionClosed);
}

bool TlsEndpoint::sendBytes(const DataBuffer& bytes, uint32_t chunkSize, uint32_t heartbeatMs, LogBase& log,
                            ProgressMonitor* progress) {
  // The tunnel's read timeout is passed for sending as well, so setMaxReadIdleMs also governs
  // sends through a tunnel.
  if (tunnel_)
    return tunnel_->SendBytes2(bytes.getData(), bytes.getSize(), chunkSize, heartbeatMs,
                               uint32_t(tunnel_->getReadTimeoutMs()), log, progress);
  return socket_ && socket_->sendBuffer(bytes, chunkSize, heartbeatMs, log, progress);
}

// The value lives in the transports, not in the endpoint. Set it once a transport exists: with
// neither, nothing is stored and the getter answers 30000.
void TlsEndpoint::setMaxReadIdleMs(int ms) {
  if (tunnel_) tunnel_->setReadTimeoutMs(ms);
  if (socket_) socket_->setMaxReadIdleMs(ms);
}

int TlsEndpoint::getMaxReadIdleMs() const {
  if (tunnel_) return tunnel_->getReadTimeoutMs();
  return socket_ ? socket_->getMaxReadIdleMs() : defaultIdleMs;
}

bool TlsEndpoint::waitForData(uint32_t heartbeatMs, uint32_t idleMs, ProgressMonitor* progress, bool& fatalError,
                              bool& aborted, bool& timedOut, LogBase& log) {
  if (tunnel_) return tunnel_->waitForData(heartbeatMs, idleMs, progress, fatalError, aborted, timedOut, log);
  return socket_ && socket_->waitReadable(heartbeatMs, idleMs, progress, fatalError, aborted, timedOut, log);
}
