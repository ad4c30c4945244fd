#pragma once

#include <cstdint>
#include <memory>

class DataBuffer;
class LogBase;
class ProgressMonitor;
class Socket2;
class SocketReadParams;
class ZuradidSocket;

// The byte transport under TLS: the channel's own socket, made when first asked for, or a connection
// whose SSH channel carries the bytes.
class TlsEndpoint {
 public:
  TlsEndpoint();
  virtual ~TlsEndpoint();
  TlsEndpoint(const TlsEndpoint&) = delete;
  TlsEndpoint& operator=(const TlsEndpoint&) = delete;

  void reset();
  // From now on the bytes go through the tunnel, which the endpoint owns; the own socket goes.
  void useTunnel(std::unique_ptr<Socket2> tunnel);
  // Back to the own socket: a tunnel set before is dropped.
  void useOwnSocket();
  // Whether there is anything to send a close_notify over.
  bool hasTransport() const;
  ZuradidSocket& getSocket();
  bool isConnected();
  void close(LogBase& log);
  bool readN(uint32_t count, DataBuffer& out, SocketReadParams& params, LogBase& log);
  bool sendBytes(const DataBuffer& bytes, uint32_t chunkSize, uint32_t heartbeatMs, LogBase& log,
                 ProgressMonitor* progress);
  void setMaxReadIdleMs(int ms);
  int getMaxReadIdleMs() const;
  bool waitForData(uint32_t heartbeatMs, uint32_t idleMs, ProgressMonitor* progress, bool& fatalError, bool& aborted,
                   bool& timedOut, LogBase& log);

 private:
  std::unique_ptr<ZuradidSocket> socket_;
  std::unique_ptr<Socket2> tunnel_;
};
