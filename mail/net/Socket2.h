#pragma once

#include <cstdint>
#include <memory>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/TlsCarrier.h"
#include "mail/net/ZuradidSocket.h"

class ClsHttpProxyClient;
class ClsSocksClient;
class LogBase;
class ProgressMonitor;
class SshChannel;
class SshTransport;

// One client connection as protocol code sees it: plain TCP over its own socket, through a SOCKS or HTTP
// proxy, over a channel of an SSH transport, or TLS through its TLS channel over any of these. Protocol
// code sends and reads lines without knowing which carries the bytes. Bytes that arrive behind a line
// are kept in one buffer that serves the next line read, whichever carrier.
class Socket2 : public ZuradidObject {
 public:
  // The longest line receiveLine takes, delimiter included: a peer that never ends its line may not
  // fill memory. A longer line fails the read and closes the connection.
  static constexpr int maxLineBytes = 1 << 20;

  Socket2();
  ~Socket2() override;

  // Replaces the TLS channel, the library's own by default; without one a TLS connect fails with a log
  // line.
  void setTlsCarrier(std::unique_ptr<TlsCarrier> carrier);

  // SOCKS when its settings name version 4 or 5, else the HTTP proxy when one is configured, else
  // direct (through the SSH transport when one is attached). Either settings object may be null.
  bool socketConnect(const char* hostname, int port, bool useTls, uint32_t heartbeatMs, int connectTimeoutMs,
                     LogBase& log, bool& connectFlag, ProgressMonitor* progress, int& failReason, ClsSocksClient* socks,
                     ClsHttpProxyClient* httpProxy);
  // The handshake over the connected plain socket, after STARTTLS.
  bool convertToTls(uint32_t heartbeatMs, uint32_t idleMs, LogBase& log, ProgressMonitor* progress);

  // Every connect from now on opens a direct-tcpip channel of this transport, which stays connected
  // across connects; the connection owns it.
  void useSshTransport(std::unique_ptr<SshTransport> transport);
  // The inner connection of TLS through SSH: the channel is its own, the transport stays the outer one's.
  void takeSshTunnel(SshTransport* transport, std::unique_ptr<SshChannel> channel);
  bool openTunnelChannel(const char* hostname, int port, uint32_t heartbeatMs, uint32_t maxPacketSize, LogBase& log,
                         ProgressMonitor* progress);
  bool waitForData(uint32_t heartbeatMs, uint32_t timeoutMs, ProgressMonitor* progress, bool& fatalError, bool& aborted,
                   bool& timedOut, LogBase& log);

  bool SendBytes2(const uint8_t* bytes, uint32_t count, uint32_t chunkSize, uint32_t heartbeatMs, uint32_t idleMs,
                  LogBase& log, ProgressMonitor* progress);
  bool ReceiveBytes(DataBuffer& out, uint32_t chunkSize, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                    ProgressMonitor* progress, bool& timedOut, bool& aborted, bool& fatalError, bool& connectionClosed);
  // The text up to and including the next delimiter; NUL bytes come back as spaces.
  bool receiveLine(const char* delimiter, StringBuffer& out, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                   ProgressMonitor* progress, bool& timedOut, bool& aborted, bool& fatalError, bool& connectionClosed);
  // Exactly count bytes appended to out, those left behind the last line first: a literal the peer
  // announced. The caller bounds count.
  bool receiveCount(uint32_t count, DataBuffer& out, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                    ProgressMonitor* progress, bool& timedOut, bool& aborted, bool& fatalError, bool& connectionClosed);

  void closeConnection(bool sendShutdown, uint32_t heartbeatMs, LogBase& log);
  bool isConnected(LogBase& log);
  bool isTlsActive() const { return tlsActive_; }

  void setReadTimeoutMs(int ms);
  int getReadTimeoutMs() const;
  void setConnectTimeoutSec(int seconds);
  int getConnectTimeoutSec() const;
  void setTcpNoDelay(bool on) { tcpNoDelay_ = on; }
  void logConnectionType(LogBase& log) const;
  uint64_t getBytesReceived() const { return bytesReceived_; }

 private:
  bool connectDirect(int port, bool useTls, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log, bool& connectFlag,
                     ProgressMonitor* progress, int& failReason);
  bool connectThroughProxy(int socksVersion, ClsSocksClient* socks, ClsHttpProxyClient* httpProxy, int port,
                           bool useTls, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log, bool& connectFlag,
                           ProgressMonitor* progress, int& failReason);
  bool connectInSsh(int port, bool useTls, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log,
                    ProgressMonitor* progress, int& failReason);
  void closeSshChannel(uint32_t heartbeatMs, LogBase& log);
  void dropConnection();
  bool sendOverSsh(const uint8_t* bytes, uint32_t count, uint32_t chunkSize, uint32_t heartbeatMs, uint32_t idleMs,
                   LogBase& log, ProgressMonitor* progress);
  bool receiveOverSsh(DataBuffer& out, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log, ProgressMonitor* progress,
                      SocketReadParams& outcome);
  bool connectTls(int port, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log, bool& connectFlag,
                  ProgressMonitor* progress, int& failReason);
  bool connectPlain(int port, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log, bool& connectFlag,
                    ProgressMonitor* progress, int& failReason);
  bool cutLineAt(const char* delimiter, int searchFrom, StringBuffer& out);
  bool refuseLongLine(StringBuffer& out, bool& fatalError, LogBase& log);
  bool abortedAfterTransfer(ProgressMonitor* progress, uint32_t heartbeatMs, const char* text, LogBase& log);

  DataBuffer pending_;
  bool tlsActive_ = false;
  // Declared before the TLS channel, which may hold an inner connection that still uses the transport
  // while it goes.
  std::unique_ptr<SshTransport> ownedTransport_;
  SshTransport* transport_ = nullptr;  // ownedTransport_, or the outer connection's for an inner one
  std::unique_ptr<SshChannel> sshChannel_;
  std::unique_ptr<TlsCarrier> tls_;
  ZuradidSocket socket_;
  bool tcpNoDelay_ = false;
  uint64_t bytesReceived_ = 0;
  StringBuffer hostname_;
  bool tlsSessionEnded_ = false;
  int readTimeoutMs_ = 30000;
};
