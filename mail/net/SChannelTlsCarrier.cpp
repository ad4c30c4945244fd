/*
 * Adapts a TLS channel to the carrier's calls by passing each one on to channel_. A connection
 * starts in one of three ways: a direct connect, TLS on an already open socket, or TLS inside a
 * tunnel. After that, sending, receiving and closing are the same for all three.
 */
#include "mail/net/SChannelTlsCarrier.h"

#include "mail/net/Socket2.h"
#include "mail/net/SocketReadParams.h"

bool SChannelTlsCarrier::connect(const char* host, int port, uint32_t heartbeatMs, LogBase& log, bool& connectFlag,
                                 ProgressMonitor* progress) {
  return channel_.connect(host, port, connectTimeoutMs_, heartbeatMs, log, connectFlag, progress, false);
}

bool SChannelTlsCarrier::convertToTls(ZuradidSocket& plain, const char* host, uint32_t heartbeatMs, uint32_t idleMs,
                                      LogBase& log, ProgressMonitor* progress) {
  // Set before the handshake starts, since the conversion call itself is given only the socket and
  // no host name.
  channel_.setHostname(host);
  // The idle limit comes before the heartbeat here and in the tunnel call, but after it in
  // sendBytes and receiveBytes. Both are plain integers, so the compiler would not notice a swap.
  return channel_.convertToTls(plain, int(idleMs), heartbeatMs, log, progress, false);
}

bool SChannelTlsCarrier::connectInTunnel(std::unique_ptr<Socket2> tunnel, const char* host, uint32_t heartbeatMs,
                                         uint32_t idleMs, LogBase& log, ProgressMonitor* progress) {
  channel_.setHostname(host);
  // The tunnel is handed over for good; the caller no longer owns it, even if the handshake fails.
  return channel_.CreateTlsChannelInSshTunnel(std::move(tunnel), int(idleMs), heartbeatMs, log, progress);
}

bool SChannelTlsCarrier::sendBytes(const uint8_t* bytes, uint32_t count, uint32_t heartbeatMs, uint32_t idleMs,
                                   LogBase& log, ProgressMonitor* progress) {
  return channel_.sendBytes(bytes, count, heartbeatMs, int(idleMs), log, progress);
}

bool SChannelTlsCarrier::receiveBytes(DataBuffer& out, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                                      ProgressMonitor* progress, SocketReadParams& outcome, bool& sessionEnded) {
  // Clears what an earlier read left in outcome, so that the flags describe this call alone.
  outcome.clearOutcome();
  return channel_.receiveBytes(out, heartbeatMs, int(idleMs), log, progress, outcome.timedOut, outcome.aborted,
                               outcome.fatalError, sessionEnded, outcome.connectionClosed);
}

void SChannelTlsCarrier::close(bool sendShutdown, uint32_t heartbeatMs, LogBase& log) {
  // The shutdown has to be sent while the channel still exists, so the reset comes second. It uses
  // the stored idle limit and no progress monitor.
  channel_.close(sendShutdown, heartbeatMs, idleMs_, log, nullptr);
  channel_.closeAndReset(log);
}

bool SChannelTlsCarrier::isConnected(LogBase&) { return channel_.isConnected(); }
