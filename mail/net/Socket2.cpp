#include "mail/net/Socket2.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/SChannelTlsCarrier.h"
#include "mail/net/SocketReadParams.h"

Socket2::Socket2() { setTlsCarrier(std::unique_ptr<TlsCarrier>(new SChannelTlsCarrier)); }

Socket2::~Socket2() {
  LogNull quiet;
  closeConnection(true, 0, quiet);
}

void Socket2::setTlsCarrier(std::unique_ptr<TlsCarrier> carrier) {
  tls_ = std::move(carrier);
  if (!tls_) return;
  tls_->setIdleTimeoutMs(readTimeoutMs_);
  tls_->setConnectTimeoutMs(socket_.getConnectTimeoutMs());
}

bool Socket2::socketConnect(const char* hostname, int port, bool useTls, uint32_t heartbeatMs, int connectTimeoutMs,
                            LogBase& log, bool& connectFlag, ProgressMonitor* progress, int& failReason) {
  hostname_.setString(hostname);
  hostname_.trim2();
  failReason = 0;
  pending_.clear();
  if (useTls) return connectTls(port, heartbeatMs, connectTimeoutMs, log, connectFlag, progress, failReason);
  return connectPlain(port, heartbeatMs, connectTimeoutMs, log, connectFlag, progress, failReason);
}

bool Socket2::connectTls(int port, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log, bool& connectFlag,
                         ProgressMonitor* progress, int& failReason) {
  tlsActive_ = true;
  if (!tls_) {
    log.logError("No TLS channel is available for this connection.");
    failReason = ZuradidSocket::connectFailed;
    return false;
  }
  tls_->setConnectTimeoutMs(connectTimeoutMs);
  bool connected = tls_->connect(hostname_.getString(), port, heartbeatMs, log, connectFlag, progress);
  if (connected) tlsSessionEnded_ = false;
  failReason = tls_->getFailReason();
  return connected;
}

bool Socket2::connectPlain(int port, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log, bool& connectFlag,
                           ProgressMonitor* progress, int& failReason) {
  tlsActive_ = false;
  socket_.setConnectTimeoutMs(connectTimeoutMs);
  bool connected = socket_.connect(hostname_.getString(), port, 0, heartbeatMs, log, connectFlag, progress);
  if (connected && tcpNoDelay_) socket_.setTcpNoDelay(true);
  failReason = socket_.getFailReason();
  return connected;
}

bool Socket2::convertToTls(uint32_t heartbeatMs, uint32_t idleMs, LogBase& log, ProgressMonitor* progress) {
  // Bytes that arrived in the clear before the handshake were never protected: a peer could have
  // injected them, so none of them may be read as if they came over TLS.
  pending_.clear();
  if (!tls_) {
    log.logError("No TLS channel is available for this connection.");
    tlsActive_ = false;
    return false;
  }
  tlsActive_ = tls_->convertToTls(socket_, hostname_.getString(), heartbeatMs, idleMs, log, progress);
  if (tlsActive_) tlsSessionEnded_ = false;
  return tlsActive_;
}

bool Socket2::abortedAfterTransfer(ProgressMonitor* progress, uint32_t heartbeatMs, const char* text, LogBase& log) {
  if (progress == nullptr || !progress->abortCheck(heartbeatMs)) return false;
  log.logError(text);
  return true;
}

bool Socket2::SendBytes2(const uint8_t* bytes, uint32_t count, uint32_t chunkSize, uint32_t heartbeatMs,
                         uint32_t idleMs, LogBase& log, ProgressMonitor* progress) {
  bool sent;
  if (tlsActive_) {
    sent = tls_ && tls_->sendBytes(bytes, count, heartbeatMs, idleMs, log, progress);
  } else {
    socket_.setMaxReadIdleMs(int(idleMs));
    sent = socket_.sendBytes(bytes, count, chunkSize, heartbeatMs, log, progress);
  }
  if (sent && abortedAfterTransfer(progress, heartbeatMs, "Socket SendBytes2 aborted by application.", log))
    return false;
  return sent;
}

bool Socket2::ReceiveBytes(DataBuffer& out, uint32_t chunkSize, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                           ProgressMonitor* progress, bool& timedOut, bool& aborted, bool& fatalError,
                           bool& connectionClosed) {
  SocketReadParams outcome;
  uint32_t before = out.getSize();
  bool received;
  if (tlsActive_) {
    received = tls_ && tls_->receiveBytes(out, heartbeatMs, idleMs, log, progress, outcome, tlsSessionEnded_);
  } else {
    socket_.setMaxReadIdleMs(int(idleMs));
    received = socket_.receiveIntoBuffer(out, chunkSize, heartbeatMs, log, progress, outcome);
  }
  timedOut = outcome.timedOut;
  aborted = outcome.aborted;
  fatalError = outcome.fatalError;
  connectionClosed = outcome.connectionClosed;
  bytesReceived_ += out.getSize() - before;
  if (received && abortedAfterTransfer(progress, heartbeatMs, "Socket ReceiveBytes aborted by application.", log))
    return false;
  return received;
}

void Socket2::closeConnection(bool sendShutdown, uint32_t heartbeatMs, LogBase& log) {
  if (tlsActive_ && tls_) tls_->close(sendShutdown, heartbeatMs, log);
  socket_.closeSocket(log);
  pending_.clear();
}

bool Socket2::isConnected(LogBase& log) {
  if (tlsActive_) return tls_ && tls_->isConnected(log);
  return socket_.isConnected();
}

void Socket2::setReadTimeoutMs(int ms) {
  if (tls_) tls_->setIdleTimeoutMs(ms);
  socket_.setMaxReadIdleMs(ms);
  readTimeoutMs_ = ms;
}

int Socket2::getReadTimeoutMs() const {
  if (tlsActive_ && tls_) return tls_->getIdleTimeoutMs();
  return socket_.getMaxReadIdleMs();
}

void Socket2::setConnectTimeoutSec(int seconds) {
  if (tls_) tls_->setConnectTimeoutMs(seconds * 1000);
  socket_.setConnectTimeoutSec(seconds);
}

int Socket2::getConnectTimeoutSec() const {
  if (tlsActive_ && tls_) return tls_->getConnectTimeoutMs() / 1000;
  return socket_.getConnectTimeoutSec();
}

void Socket2::logConnectionType(LogBase& log) const {
  log.logData("ConnectionType", tlsActive_ ? "SSL/TLS" : "Unencrypted TCP/IP");
}
