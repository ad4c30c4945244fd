#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/TlsEndpoint.h"
#include "mail/net/TlsProtocol.h"

class LogBase;
class ProgressMonitor;
class Socket2;
class ZuradidSocket;

// The secure side of a connection: the channel's own socket, the TLS client over it, and the check of
// the server's certificate after every handshake. The check is on unless a caller turns it off.
class SChannelZuradid {
 public:
  // Why the last connect failed beyond the socket's own connect codes.
  static constexpr int certificateRefused = 105;
  static constexpr int httpProxyRefused = 102;

  SChannelZuradid();
  virtual ~SChannelZuradid();
  SChannelZuradid(const SChannelZuradid&) = delete;
  SChannelZuradid& operator=(const SChannelZuradid&) = delete;

  void setHostname(const char* host) { hostname_.setString(host); }
  void setPort(int port) { port_ = port; }
  // A connect goes through this HTTP proxy with CONNECT; an empty host connects directly.
  void setHttpProxy(const char* host, int port);
  // The PEM file of the roots a server certificate must chain to.
  void setCaFile(const char* path) { caFile_.setString(path); }
  // TLS 1.2 unless the text names an older version for a server that speaks nothing newer: "TLS 1.0"
  // or "TLS 1.1" (case, spaces and dots aside). Any other text keeps TLS 1.2.
  void setSslProtocol(const char* text);
  // The certificate chain (DER, the client's own first) and the PKCS #1 DER of its RSA key, for a server
  // that asks the client to prove who it is.
  void setClientCertificate(const std::vector<DataBuffer>& chain, const DataBuffer& privateKeyDer) {
    protocol_.setClientCertificate(chain, privateKeyDer);
  }
  // Off only for a caller that has its own reason to talk to any server.
  void setRequireServerCertVerification(bool on) { requireServerCertVerification_ = on; }
  int getFailReason() const { return failReason_; }
  bool getServerCertDer(DataBuffer& out) const { return out.append(serverCertDer_); }
  ZuradidSocket& getSocket() { return endpoint_.getSocket(); }
  bool isConnected() { return endpoint_.isConnected(); }

  bool connect(const char* hostname, int port, int connectTimeoutMs, uint32_t heartbeatMs, LogBase& log,
               bool& connectFlag, ProgressMonitor* progress, bool verbose);
  // The handshake over a socket already connected in clear; the channel takes its connection.
  bool convertToTls(ZuradidSocket& plainSocket, int idleMs, uint32_t heartbeatMs, LogBase& log,
                    ProgressMonitor* progress, bool verbose);
  // The handshake through a connection whose SSH channel carries the bytes; the channel owns it from now on.
  bool CreateTlsChannelInSshTunnel(std::unique_ptr<Socket2> tunnel, int idleMs, uint32_t heartbeatMs, LogBase& log,
                                   ProgressMonitor* progress);
  bool sendBytes(const uint8_t* bytes, uint32_t count, uint32_t heartbeatMs, int idleMs, LogBase& log,
                 ProgressMonitor* progress);
  bool receiveBytes(DataBuffer& out, uint32_t heartbeatMs, int idleMs, LogBase& log, ProgressMonitor* progress,
                    bool& timedOut, bool& aborted, bool& fatalError, bool& endOfSession, bool& connectionClosed);
  bool close(bool sendShutdown, uint32_t heartbeatMs, int idleMs, LogBase& log, ProgressMonitor* progress);
  // Closes the socket and drops every key and buffered byte.
  void closeAndReset(LogBase& log);

 private:
  bool handshakeAndCheck(const char* establishedText, LogBase& log);
  bool sendHttpConnect(LogBase& log);
  bool checkServerCertificate(LogBase& log);
  void beginCall(SocketReadParams& params, uint32_t heartbeatMs, ProgressMonitor* progress);

  TlsEndpoint endpoint_;
  TlsProtocol protocol_;
  DataBuffer serverCertDer_;
  bool verbose_ = false;
  StringBuffer hostname_;
  int port_ = 443;
  bool useHttpProxy_ = false;
  StringBuffer httpProxyHost_;
  int httpProxyPort_ = 80;
  SocketReadParams readParams_;
  SocketReadParams ioParams_;
  int failReason_ = 0;
  bool requireServerCertVerification_ = true;
  StringBuffer caFile_;
};
