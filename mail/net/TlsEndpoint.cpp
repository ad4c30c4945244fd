#include "mail/net/TlsEndpoint.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/ZuradidSocket.h"

namespace {

constexpr int defaultIdleMs = 30000;

}  // namespace

TlsEndpoint::TlsEndpoint() = default;

TlsEndpoint::~TlsEndpoint() = default;

void TlsEndpoint::reset() { socket_.reset(); }

ZuradidSocket& TlsEndpoint::getSocket() {
  if (!socket_) socket_.reset(new ZuradidSocket());
  return *socket_;
}

bool TlsEndpoint::isConnected() { return socket_ && socket_->isConnected(); }

void TlsEndpoint::close(LogBase& log) {
  if (socket_) socket_->closeSocket(log);
}

bool TlsEndpoint::readN(uint32_t count, DataBuffer& out, SocketReadParams& params, LogBase& log) {
  return socket_ && socket_->ReadN(count, out, params, log);
}

bool TlsEndpoint::sendBytes(const DataBuffer& bytes, uint32_t chunkSize, uint32_t heartbeatMs, LogBase& log,
                            ProgressMonitor* progress) {
  return socket_ && socket_->sendBuffer(bytes, chunkSize, heartbeatMs, log, progress);
}

void TlsEndpoint::setMaxReadIdleMs(int ms) {
  if (socket_) socket_->setMaxReadIdleMs(ms);
}

int TlsEndpoint::getMaxReadIdleMs() const { return socket_ ? socket_->getMaxReadIdleMs() : defaultIdleMs; }

bool TlsEndpoint::waitForData(uint32_t heartbeatMs, uint32_t idleMs, ProgressMonitor* progress, bool& fatalError,
                              bool& aborted, bool& timedOut, LogBase& log) {
  return socket_ && socket_->waitReadable(heartbeatMs, idleMs, progress, fatalError, aborted, timedOut, log);
}
