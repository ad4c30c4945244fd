/*
 * Opens TLS sessions over a new TCP connection, direct or through an HTTP proxy, over a socket
 * that is already connected, or through an SSH tunnel. Each of these entry points clears the last
 * result, resets the endpoint and the protocol, picks the transport and ends in handshakeAndCheck,
 * which runs the handshake and then the certificate check. Sending, receiving and closing work on
 * the same endpoint and protocol state, so a session has to be opened first. beginCall fills the
 * parameters of a call, and a CallScope undoes them on every way out.
 */
#include "mail/net/SChannelZuradid.h"

#include <cctype>
#include <string>
#include <vector>

#include "mail/core/LogBase.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/HttpProxyReply.h"
#include "mail/net/Socket2.h"
#include "mail/net/TlsChainTrust.h"
#include "mail/net/ZuradidSocket.h"

namespace {

// Sets the socket's idle time-out for one call and puts the old one back when the call ends, and clears
// the call's read parameters.
class CallScope {
 public:
  // The old time-out is read in the initializer list, before the body overwrites it; set first,
  // the new value would be saved and the old one lost.
  CallScope(TlsEndpoint& endpoint, int idleMs, SocketReadParams& params)
      : endpoint_(endpoint), savedMs_(endpoint.getMaxReadIdleMs()), params_(params) {
    endpoint_.setMaxReadIdleMs(idleMs);
  }
  // Runs on early returns too. The progress pointer belongs to the caller and may be gone after
  // the call, so it is not kept; the outcome flags are left alone.
  ~CallScope() {
    endpoint_.setMaxReadIdleMs(savedMs_);
    params_.heartbeatMs = 0;
    params_.progress = nullptr;
  }
  // A copy would put the old time-out back a second time, perhaps in the middle of a later call.
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  TlsEndpoint& endpoint_;
  int savedMs_;
  SocketReadParams& params_;
};

constexpr uint32_t proxyRequestChunk = 8192;

// A name that carries spaces or control characters would add lines of its own to the request.
bool isPlainHost(const StringBuffer& host) {
  for (int i = 0; i < host.getSize(); ++i) {
    // Without the cast a byte such as 0xC3 would be negative where char is signed, and so count as
    // a control character; as 195 it passes.
    unsigned char c = static_cast<unsigned char>(host.getString()[i]);
    if (c <= ' ' || c == 0x7f) return false;
  }
  return host.getSize() != 0;
}

}  // namespace

SChannelZuradid::SChannelZuradid() = default;

// The text is reduced to lower case without spaces and dots before it is compared: "TLS 1.0"
// becomes "tls10" and sets minor version 1, "TLS 1.1" sets 2. Null is read as empty text and takes
// the last branch.
void SChannelZuradid::setSslProtocol(const char* text) {
  std::string name;
  for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
    // tolower is undefined for negative values other than EOF, hence the cast.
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

// Clearing the outcome keeps a time-out or abort of an earlier call from being reported for this
// one.
void SChannelZuradid::beginCall(SocketReadParams& params, uint32_t heartbeatMs, ProgressMonitor* progress) {
  params.heartbeatMs = heartbeatMs;
  params.progress = progress;
  params.clearOutcome();
}

void SChannelZuradid::setHttpProxy(const char* host, int port) {
  httpProxyHost_.setString(host);
  httpProxyHost_.trim2();
  httpProxyPort_ = port;
  // Decided on the trimmed text, so the flag and the stored name cannot disagree.
  useHttpProxy_ = httpProxyHost_.getSize() != 0;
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
  // Cleared before anything can fail, so getServerCertDer cannot hand out the certificate of an
  // earlier server.
  serverCertDer_.secureClear();
  failReason_ = 0;
  closeAndReset(log);
  // An earlier session may have run through a tunnel; this connect needs the channel's own socket
  // again.
  endpoint_.useOwnSocket();
  ZuradidSocket& socket = endpoint_.getSocket();
  socket.setConnectTimeoutMs(connectTimeoutMs);
  beginCall(ioParams_, heartbeatMs, progress);
  CallScope scope(endpoint_, connectTimeoutMs, ioParams_);
  // Only the TCP connection goes to the proxy. hostname_ and port_ keep the real target, which the
  // CONNECT request and the certificate check use.
  const char* connectHost = useHttpProxy_ ? httpProxyHost_.getString() : hostname;
  int connectPort = useHttpProxy_ ? httpProxyPort_ : port;
  if (useHttpProxy_ && progress != nullptr) {
    StringBuffer proxy(httpProxyHost_);
    proxy.appendChar(':');
    proxy.appendInt(httpProxyPort_);
    progress->progressInfo("HttpProxyConnect", proxy.getString());
  }
  if (!socket.connect(connectHost, connectPort, 0, heartbeatMs, log, connectFlag, progress)) {
    failReason_ = socket.getFailReason();
    return false;
  }
  // Returns true at once when no proxy is set. With one, every failure in it, a bad target name or
  // a failed send included, is reported as httpProxyRefused.
  if (!sendHttpConnect(log)) {
    failReason_ = httpProxyRefused;
    return false;
  }
  return handshakeAndCheck("Secure Channel Established.", log);
}

// Only the reply's header block is read, so no byte of the server's handshake is taken with it, and only
// a 2xx status opens the tunnel: a refusal's error page is not the server's hello.
bool SChannelZuradid::sendHttpConnect(LogBase& log) {
  if (!useHttpProxy_) return true;
  if (!isPlainHost(hostname_)) {
    log.logError("Invalid target hostname for HTTP proxy.");
    return false;
  }
  // For hostname_ "mail" and port_ 993 the first line reads "CONNECT mail:993 HTTP/1.0"; the empty
  // line at the end closes the request.
  StringBuffer request("CONNECT ");
  request.append(hostname_.getString());
  request.appendChar(':');
  request.appendInt(port_);
  request.append(" HTTP/1.0\r\nUser-Agent: Zuradid\r\n\r\n");
  ZuradidSocket& socket = endpoint_.getSocket();
  if (!socket.sendString(request, proxyRequestChunk, ioParams_.heartbeatMs, log, ioParams_.progress)) {
    log.logError("Failed to send CONNECT request to the proxy.");
    return false;
  }
  StringBuffer reply;
  if (!readHttpProxyReply(socket, ioParams_.heartbeatMs, ioParams_.progress,
                          "Error receiving message from proxy server", log, reply))
    return false;
  int status = httpProxyStatus(reply, log);
  // A 200 goes on to the handshake; a 407, which asks for proxy credentials, ends here with its
  // code in the log.
  if (status >= 200 && status <= 299) return true;
  log.logError("HTTP proxy refused the CONNECT request.");
  log.logDataLong("statusCode", status);
  return false;
}

// Takes no host name: hostname_ must already be set, since the handshake and the certificate check
// use it.
bool SChannelZuradid::convertToTls(ZuradidSocket& plainSocket, int idleMs, uint32_t heartbeatMs, LogBase& log,
                                   ProgressMonitor* progress, bool verbose) {
  verbose_ = verbose;
  serverCertDer_.secureClear();
  failReason_ = 0;
  closeAndReset(log);
  endpoint_.useOwnSocket();
  // Has to follow closeAndReset, which would otherwise close the connection just taken over.
  endpoint_.getSocket().takeConnection(plainSocket);
  beginCall(ioParams_, heartbeatMs, progress);
  CallScope scope(endpoint_, idleMs, ioParams_);
  return handshakeAndCheck("Secure Channel Established.", log);
}

// Needs hostname_ set beforehand as well. There is no verbose argument, so verbose_ keeps the
// value of the last call that set it.
bool SChannelZuradid::CreateTlsChannelInSshTunnel(std::unique_ptr<Socket2> tunnel, int idleMs, uint32_t heartbeatMs,
                                                  LogBase& log, ProgressMonitor* progress) {
  serverCertDer_.secureClear();
  failReason_ = 0;
  closeAndReset(log);
  endpoint_.useTunnel(std::move(tunnel));
  beginCall(ioParams_, heartbeatMs, progress);
  CallScope scope(endpoint_, idleMs, ioParams_);
  return handshakeAndCheck("Secure Channel through SSH Established.", log);
}

bool SChannelZuradid::handshakeAndCheck(const char* establishedText, LogBase& log) {
  protocol_.setServerName(hostname_.getString());
  if (ioParams_.progress != nullptr) ioParams_.progress->progressInfo("SslHandshake", "Starting");
  if (!protocol_.handshake(endpoint_, ioParams_, log, verbose_)) {
    log.logError("Client handshake failed.");
    return false;
  }
  if (ioParams_.progress != nullptr) ioParams_.progress->progressInfo("SslHandshake", "Finished");
  // Certificate 0 is the server's own. It is stored before the check, so a caller can still look
  // at a certificate that was refused.
  protocol_.getServerCertDer(0, serverCertDer_);
  if (!checkServerCertificate(log)) {
    log.logError("Server certificate verification failed.");
    return false;
  }
  log.logInfo(establishedText);
  return true;
}

bool SChannelZuradid::checkServerCertificate(LogBase& log) {
  if (!requireServerCertVerification_) {
    log.logInfo("Server certificate verification is turned off.");
    return true;
  }
  log.logInfo("Verifying server certificate...");
  // The whole chain is handed over in the order the server sent it, so the intermediates are there
  // for building a path to a root.
  std::vector<DataBuffer> chain(size_t(protocol_.getServerCertCount()));
  for (size_t i = 0; i < chain.size(); ++i) protocol_.getServerCertDer(int(i), chain[i]);
  // Starting value for a refusal; whatever alert holds after the trust check is what the server is
  // sent.
  int alert = TlsChainTrust::badCertificate;
  if (TlsChainTrust::trusted(chain, hostname_.getString(), caFile_.getString(), protocol_.usedEphemeralKeyExchange(),
                             alert, log))
    return true;
  failReason_ = certificateRefused;
  // The server learns why before the connection goes.
  protocol_.SendAlert(TlsProtocol::fatalLevel, alert, endpoint_, ioParams_, log);
  // Only the endpoint is closed; the protocol state stays until the next closeAndReset.
  endpoint_.close(log);
  return false;
}

bool SChannelZuradid::sendBytes(const uint8_t* bytes, uint32_t count, uint32_t heartbeatMs, int idleMs, LogBase& log,
                                ProgressMonitor* progress) {
  // Nothing to send counts as success, and neither the endpoint nor ioParams_ is touched.
  if (bytes == nullptr || count == 0) return true;
  beginCall(ioParams_, heartbeatMs, progress);
  CallScope scope(endpoint_, idleMs, ioParams_);
  return protocol_.sendApplicationData(bytes, count, endpoint_, ioParams_, log);
}

bool SChannelZuradid::receiveBytes(DataBuffer& out, uint32_t heartbeatMs, int idleMs, LogBase& log,
                                   ProgressMonitor* progress, bool& timedOut, bool& aborted, bool& fatalError,
                                   bool& endOfSession, bool& connectionClosed) {
  // Reads have their own parameter set, so their outcome flags do not mix with those of a send or
  // a handshake.
  beginCall(readParams_, heartbeatMs, progress);
  CallScope scope(endpoint_, idleMs, readParams_);
  connectionClosed = false;
  endOfSession = false;
  out.clear();
  bool ok = protocol_.readApplicationData(endpoint_, readParams_, out, log, verbose_);
  // The two ends are told apart: the peer can finish the TLS session with a close_notify while the
  // TCP connection still stands. Both are filled in even when the read failed.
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
  // With no transport there is nobody to tell, and closing again is a success.
  if (!endpoint_.hasTransport()) return true;
  beginCall(ioParams_, heartbeatMs, progress);
  bool sent = false;
  {
    CallScope scope(endpoint_, idleMs, ioParams_);
    sent = protocol_.sendCloseNotifyAlert(endpoint_, ioParams_, log);
  }
  // Without sendShutdown only the alert goes out; socket and keys stay. The result tells whether
  // the alert was sent, not whether the socket was closed.
  if (sendShutdown) {
    log.logInfo("socket shutdown..");
    closeAndReset(log);
  }
  return sent;
}
