#pragma once

#include <cstdint>
#include <memory>

class DataBuffer;
class LogBase;
class ProgressMonitor;
class Socket2;
class SocketReadParams;
class ZuradidSocket;

// The TLS channel as a connection object calls it: the one seam between Socket2 and whatever runs the
// handshake and the records, so that the connection logic does not depend on how TLS is built.
class TlsCarrier {
 public:
  virtual ~TlsCarrier() = default;

  virtual void setIdleTimeoutMs(int ms) = 0;
  virtual int getIdleTimeoutMs() const = 0;
  virtual void setConnectTimeoutMs(int ms) = 0;
  virtual int getConnectTimeoutMs() const = 0;
  // Why the last connect failed, in ZuradidSocket's numbering.
  virtual int getFailReason() const = 0;

  // A TCP connect of its own followed by the handshake.
  virtual bool connect(const char* host, int port, uint32_t heartbeatMs, LogBase& log, bool& connectFlag,
                       ProgressMonitor* progress) = 0;
  // The handshake over an already connected plain socket, which the carrier takes over.
  virtual bool convertToTls(ZuradidSocket& plain, const char* host, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                            ProgressMonitor* progress) = 0;
  // The handshake through a connection whose SSH channel carries the bytes; the carrier owns it from now on.
  virtual bool connectInTunnel(std::unique_ptr<Socket2> tunnel, const char* host, uint32_t heartbeatMs, uint32_t idleMs,
                               LogBase& log, ProgressMonitor* progress) = 0;
  virtual bool sendBytes(const uint8_t* bytes, uint32_t count, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                         ProgressMonitor* progress) = 0;
  // Appends what arrived to out; sessionEnded is set when the server closed the TLS session.
  virtual bool receiveBytes(DataBuffer& out, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                            ProgressMonitor* progress, SocketReadParams& outcome, bool& sessionEnded) = 0;
  // Sends close_notify when asked, then drops the session and its socket.
  virtual void close(bool sendShutdown, uint32_t heartbeatMs, LogBase& log) = 0;
  virtual bool isConnected(LogBase& log) = 0;
};
