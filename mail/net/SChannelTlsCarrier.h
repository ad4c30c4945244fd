/*
 * Adapts one SChannelZuradid to the TlsCarrier interface, so that a connection object can run TLS
 * through the interface alone. The two time-outs are plain fields kept here, while the fail reason
 * is read from the channel itself. Sends, receives and handshakes over an existing connection are
 * given their idle time by the caller; connect has no such argument.
 */
#pragma once

#include "mail/net/SChannelZuradid.h"
#include "mail/net/TlsCarrier.h"

// The library's own TLS channel as the TLS carrier of a connection object.
class SChannelTlsCarrier : public TlsCarrier {
 public:
  SChannelTlsCarrier() = default;
  ~SChannelTlsCarrier() override = default;

  // The reference stays owned by this object and must not outlive it.
  SChannelZuradid& channel() { return channel_; }

  void setIdleTimeoutMs(int ms) override { idleMs_ = ms; }
  int getIdleTimeoutMs() const override { return idleMs_; }
  void setConnectTimeoutMs(int ms) override { connectTimeoutMs_ = ms; }
  int getConnectTimeoutMs() const override { return connectTimeoutMs_; }
  int getFailReason() const override { return channel_.getFailReason(); }

  bool connect(const char* host, int port, uint32_t heartbeatMs, LogBase& log, bool& connectFlag,
               ProgressMonitor* progress) override;
  bool convertToTls(ZuradidSocket& plain, const char* host, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                    ProgressMonitor* progress) override;
  bool connectInTunnel(std::unique_ptr<Socket2> tunnel, const char* host, uint32_t heartbeatMs, uint32_t idleMs,
                       LogBase& log, ProgressMonitor* progress) override;
  bool sendBytes(const uint8_t* bytes, uint32_t count, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                 ProgressMonitor* progress) override;
  bool receiveBytes(DataBuffer& out, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log, ProgressMonitor* progress,
                    SocketReadParams& outcome, bool& sessionEnded) override;
  void close(bool sendShutdown, uint32_t heartbeatMs, LogBase& log) override;
  bool isConnected(LogBase& log) override;

 private:
  SChannelZuradid channel_;
  // Both values are milliseconds and hold until the setters replace them.
  int idleMs_ = 30000;
  int connectTimeoutMs_ = 30000;
};
