#pragma once

#include <cstdint>

class DataBuffer;
namespace zuradid {
class StringBuffer;
}
using zuradid::StringBuffer;
class LogBase;
class ProgressMonitor;
class ZuradidSocket;

// The socket steps every proxy negotiation shares: the connect to the proxy, and sends and exact reads
// bounded by the connect time-out.
class ProxyExchange {
 public:
  ProxyExchange(ZuradidSocket& socket, uint32_t heartbeatMs, uint32_t connectTimeoutMs, LogBase& log,
                ProgressMonitor* progress);

  // Connects to the proxy from the bind address (empty for none); failReason is the socket's.
  bool connect(const char* host, int port, const char* clientBindIp, bool& connectFlag, int& failReason);
  bool send(const DataBuffer& bytes);
  bool send(const char* text);
  bool readExact(uint8_t* memory, uint32_t count);
  void close();

  // Tells the monitor, when there is one, which proxy now leads to which target port.
  static void reportTarget(ProgressMonitor* progress, const char* name, const StringBuffer& proxyHost, int targetPort);

 private:
  ZuradidSocket& socket_;
  uint32_t heartbeatMs_;
  uint32_t connectTimeoutMs_;
  LogBase& log_;
  ProgressMonitor* progress_;
};
