/*
 * Implements the carrier interface by forwarding to one plain socket. That socket gets its
 * connection either from connect, which opens a new one, or from convertToTls, which takes over
 * one already open; sending, receiving and closing then work on it alike.
 */
#pragma once

#include <memory>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/net/Socket2.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/TlsCarrier.h"
#include "mail/net/ZuradidSocket.h"

// A TLS channel for tests that protects nothing: it carries the bytes over its own socket unchanged and
// counts its handshakes, so the engine's TLS paths can be driven by a scripted plain-text peer.
class PassThroughTls : public TlsCarrier {
 public:
  void setIdleTimeoutMs(int ms) override { socket_.setMaxReadIdleMs(ms); }
  int getIdleTimeoutMs() const override { return socket_.getMaxReadIdleMs(); }
  void setConnectTimeoutMs(int ms) override { socket_.setConnectTimeoutMs(ms); }
  int getConnectTimeoutMs() const override { return socket_.getConnectTimeoutMs(); }
  int getFailReason() const override { return socket_.getFailReason(); }

  bool connect(const char* host, int port, uint32_t heartbeatMs, LogBase& log, bool& connectFlag,
               ProgressMonitor* progress) override {
    // Counted before the attempt, so a connect that fails is counted too.
    ++handshakes;
    return socket_.connect(host, port, 0, heartbeatMs, log, connectFlag, progress);
  }
  // Nothing is exchanged with the peer here, so a script goes straight from its STARTTLS answer to
  // the next command. The connection moves into this channel's socket, which carries all later
  // traffic.
  bool convertToTls(ZuradidSocket& plain, const char*, uint32_t, uint32_t, LogBase&, ProgressMonitor*) override {
    ++handshakes;
    socket_.takeConnection(plain);
    return true;
  }
  bool connectInTunnel(std::unique_ptr<Socket2>, const char*, uint32_t, uint32_t, LogBase& log,
                       ProgressMonitor*) override {
    // Refusing with a log line makes a test that reaches this path by mistake fail visibly.
    log.logError("The pass-through channel carries no tunnel.");
    return false;
  }
  bool sendBytes(const uint8_t* bytes, uint32_t count, uint32_t heartbeatMs, uint32_t, LogBase& log,
                 ProgressMonitor* progress) override {
    return socket_.sendBytes(bytes, count, 32767, heartbeatMs, log, progress);
  }
  bool receiveBytes(DataBuffer& out, uint32_t heartbeatMs, uint32_t, LogBase& log, ProgressMonitor* progress,
                    SocketReadParams& outcome, bool&) override {
    return socket_.receiveIntoBuffer(out, 4096, heartbeatMs, log, progress, outcome);
  }
  void close(bool, uint32_t, LogBase& log) override { socket_.closeSocket(log); }
  bool isConnected(LogBase&) override { return socket_.isConnected(); }

  int handshakes = 0;

 private:
  ZuradidSocket socket_;
};
