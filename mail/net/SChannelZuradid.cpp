#include "mail/net/SChannelZuradid.h"

#include <cctype>
#include <string>
#include <vector>

#include "mail/core/LogBase.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/TlsChainTrust.h"
#include "mail/net/ZuradidSocket.h"

namespace {

// Sets the socket's idle time-out for one call and puts the old one back when the call ends, and clears
// the call's read parameters.
class CallScope {
 public:
  CallScope(TlsEndpoint& endpoint, int idleMs, SocketReadParams& params)
      : endpoint_(endpoint), savedMs_(endpoint.getMaxReadIdleMs()), params_(params) {
    endpoint_.setMaxReadIdleMs(idleMs);
  }
  ~CallScope() {
    endpoint_.setMaxReadIdleMs(savedMs_);
    params_.heartbeatMs = 0;
    params_.progress = nullptr;
  }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  TlsEndpoint& endpoint_;
  int savedMs_;
  SocketReadParams& params_;
};

}  // namespace

SChannelZuradid::SChannelZuradid() = default;

void SChannelZuradid::setSslProtocol(const char* text) {
  std::string name;
  for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
    if (*c != ' ' && *c != '.') name += char(std::tolower(static_cast<unsigned char>(*c)));
  }
  if (name == "tls10")
    protocol_.setLowestMinorVersion(1);
  else if (name == "tls11")
    protocol_.setLowestMinorVersion(2);
  else
    protocol_.setLowestMinorVersion(TlsProtocol::highestMinorVersion);
}

SChannelZuradid::~SChannelZuradid() { protocol_.reset(); }

void SChannelZuradid::beginCall(SocketReadParams& params, uint32_t heartbeatMs, ProgressMonitor* progress) {
  params.heartbeatMs = heartbeatMs;
  params.progress = progress;
  params.clearOutcome();
}

void SChannelZuradid::closeAndReset(LogBase& log) {
  endpoint_.close(log);
  protocol_.reset();
}

bool SChannelZuradid::connect(const char* hostname, int port, int connectTimeoutMs, uint32_t heartbeatMs, LogBase& log,
                              bool& connectFlag, ProgressMonitor* progress, bool verbose) {
  verbose_ = verbose;
  hostname_.setString(hostname);
  port_ = port;
  connectFlag = false;
  serverCertDer_.secureClear();
  failReason_ = 0;
  closeAndReset(log);
  ZuradidSocket& socket = endpoint_.getSocket();
  socket.setConnectTimeoutMs(connectTimeoutMs);
  beginCall(ioParams_, heartbeatMs, progress);
  CallScope scope(endpoint_, connectTimeoutMs, ioParams_);
  if (!socket.connect(hostname, port, 0, heartbeatMs, log, connectFlag, progress)) {
    failReason_ = socket.getFailReason();
    return false;
  }
  return handshakeAndCheck(log);
}

bool SChannelZuradid::convertToTls(ZuradidSocket& plainSocket, int idleMs, uint32_t heartbeatMs, LogBase& log,
                                   ProgressMonitor* progress, bool verbose) {
  verbose_ = verbose;
  serverCertDer_.secureClear();
  failReason_ = 0;
  closeAndReset(log);
  endpoint_.getSocket().takeConnection(plainSocket);
  beginCall(ioParams_, heartbeatMs, progress);
  CallScope scope(endpoint_, idleMs, ioParams_);
  return handshakeAndCheck(log);
}

bool SChannelZuradid::handshakeAndCheck(LogBase& log) {
  protocol_.setServerName(hostname_.getString());
  if (ioParams_.progress != nullptr) ioParams_.progress->progressInfo("SslHandshake", "Starting");
  if (!protocol_.handshake(endpoint_, ioParams_, log, verbose_)) {
    log.logError("Client handshake failed.");
    return false;
  }
  if (ioParams_.progress != nullptr) ioParams_.progress->progressInfo("SslHandshake", "Finished");
  protocol_.getServerCertDer(0, serverCertDer_);
  if (!checkServerCertificate(log)) {
    log.logError("Server certificate verification failed.");
    return false;
  }
  log.logInfo("Secure Channel Established.");
  return true;
}

bool SChannelZuradid::checkServerCertificate(LogBase& log) {
  if (!requireServerCertVerification_) {
    log.logInfo("Server certificate verification is turned off.");
    return true;
  }
  log.logInfo("Verifying server certificate...");
  std::vector<DataBuffer> chain(size_t(protocol_.getServerCertCount()));
  for (size_t i = 0; i < chain.size(); ++i) protocol_.getServerCertDer(int(i), chain[i]);
  int alert = TlsChainTrust::badCertificate;
  if (TlsChainTrust::trusted(chain, hostname_.getString(), caFile_.getString(), protocol_.usedEphemeralKeyExchange(),
                             alert, log))
    return true;
  failReason_ = certificateRefused;
  // The server learns why before the connection goes.
  protocol_.SendAlert(TlsProtocol::fatalLevel, alert, endpoint_, ioParams_, log);
  endpoint_.close(log);
  return false;
}

bool SChannelZuradid::sendBytes(const uint8_t* bytes, uint32_t count, uint32_t heartbeatMs, int idleMs, LogBase& log,
                                ProgressMonitor* progress) {
  if (bytes == nullptr || count == 0) return true;
  beginCall(ioParams_, heartbeatMs, progress);
  CallScope scope(endpoint_, idleMs, ioParams_);
  return protocol_.sendApplicationData(bytes, count, endpoint_, ioParams_, log);
}

bool SChannelZuradid::receiveBytes(DataBuffer& out, uint32_t heartbeatMs, int idleMs, LogBase& log,
                                   ProgressMonitor* progress, bool& timedOut, bool& aborted, bool& fatalError,
                                   bool& endOfSession, bool& connectionClosed) {
  beginCall(readParams_, heartbeatMs, progress);
  CallScope scope(endpoint_, idleMs, readParams_);
  connectionClosed = false;
  endOfSession = false;
  out.clear();
  bool ok = protocol_.readApplicationData(endpoint_, readParams_, out, log, verbose_);
  connectionClosed = !endpoint_.isConnected();
  endOfSession = protocol_.isCloseNotifyReceived();
  timedOut = readParams_.timedOut;
  aborted = readParams_.aborted;
  fatalError = readParams_.fatalError;
  if (verbose_) log.logDataLong("receivedNumBytes", int32_t(out.getSize()));
  return ok;
}

bool SChannelZuradid::close(bool sendShutdown, uint32_t heartbeatMs, int idleMs, LogBase& log,
                            ProgressMonitor* progress) {
  if (getSocket().hasNoSocket()) return true;
  beginCall(ioParams_, heartbeatMs, progress);
  bool sent = false;
  {
    CallScope scope(endpoint_, idleMs, ioParams_);
    sent = protocol_.sendCloseNotifyAlert(endpoint_, ioParams_, log);
  }
  if (sendShutdown) {
    log.logInfo("socket shutdown..");
    closeAndReset(log);
  }
  return sent;
}
