#pragma once

#include <cstdint>
#include <memory>

class DataBuffer;
class LogBase;
class ProgressMonitor;
class SocketReadParams;
class ZuradidSocket;

// The byte transport under TLS: the channel's own socket, made when first asked for.
class TlsEndpoint {
 public:
  TlsEndpoint();
  virtual ~TlsEndpoint();
  TlsEndpoint(const TlsEndpoint&) = delete;
  TlsEndpoint& operator=(const TlsEndpoint&) = delete;

  void reset();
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
};
