#pragma once

#include <cstdint>
#include <memory>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidObject.h"
#include "mail/net/TlsCarrier.h"
#include "mail/net/ZuradidSocket.h"

class LogBase;
class ProgressMonitor;

// One client connection as protocol code sees it: plain TCP over its own socket, or TLS through its
// TLS channel. Protocol code sends and reads lines without knowing which carries the bytes. Bytes that
// arrive behind a line are kept in one buffer that serves the next line read, whichever carrier.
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

  bool socketConnect(const char* hostname, int port, bool useTls, uint32_t heartbeatMs, int connectTimeoutMs,
                     LogBase& log, bool& connectFlag, ProgressMonitor* progress, int& failReason);
  // The handshake over the connected plain socket, after STARTTLS.
  bool convertToTls(uint32_t heartbeatMs, uint32_t idleMs, LogBase& log, ProgressMonitor* progress);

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
  bool connectTls(int port, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log, bool& connectFlag,
                  ProgressMonitor* progress, int& failReason);
  bool connectPlain(int port, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log, bool& connectFlag,
                    ProgressMonitor* progress, int& failReason);
  bool cutLineAt(const char* delimiter, int searchFrom, StringBuffer& out);
  bool refuseLongLine(StringBuffer& out, bool& fatalError, LogBase& log);
  bool abortedAfterTransfer(ProgressMonitor* progress, uint32_t heartbeatMs, const char* text, LogBase& log);

  DataBuffer pending_;
  bool tlsActive_ = false;
  std::unique_ptr<TlsCarrier> tls_;
  ZuradidSocket socket_;
  bool tcpNoDelay_ = false;
  uint64_t bytesReceived_ = 0;
  StringBuffer hostname_;
  bool tlsSessionEnded_ = false;
  int readTimeoutMs_ = 30000;
};
