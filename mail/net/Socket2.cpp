/*
 * Gives protocol code one connection object over several carriers: its own socket, a proxy, an SSH
 * channel, or TLS over these. socketConnect picks the route and leaves the result in tlsActive_,
 * transport_ and sshChannel_, which SendBytes2, ReceiveBytes and isConnected test to find the
 * carrier. For TLS through SSH the channel moves into an inner Socket2 handed to the TLS carrier;
 * the outer object then keeps transport_ but no channel, so these methods must test tlsActive_
 * before transport_. A connection made in the clear can be switched later with convertToTls.
 */
#include "mail/net/Socket2.h"

#include <atomic>

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/ClsHttpProxyClient.h"
#include "mail/net/ClsSocksClient.h"
#include "mail/net/HttpProxyConnect.h"
#include "mail/net/SChannelTlsCarrier.h"
#include "mail/net/SocksConnect.h"
#include "mail/net/SshChannel.h"
#include "mail/net/SshReadStatus.h"
#include "mail/net/SshTransport.h"

namespace {

// The client numbers of the channels that connections open, unique in the process.
std::atomic<uint32_t> nextSshChannelNumber{100};

// The client bind address; connections bind to none.
const char* const anyLocalAddress = "";

}  // namespace

// Done in the body because setTlsCarrier reads readTimeoutMs_ and socket_, which are declared
// after tls_ and would not be initialized yet in its initializer.
Socket2::Socket2() { setTlsCarrier(std::unique_ptr<TlsCarrier>(new SChannelTlsCarrier)); }

Socket2::~Socket2() {
  LogNull quiet;
  closeConnection(true, 0, quiet);
}

// A new carrier takes over the time-outs the connection already has. Null is allowed and leaves
// the connection without TLS.
void Socket2::setTlsCarrier(std::unique_ptr<TlsCarrier> carrier) {
  tls_ = std::move(carrier);
  if (!tls_) return;
  tls_->setIdleTimeoutMs(readTimeoutMs_);
  tls_->setConnectTimeoutMs(socket_.getConnectTimeoutMs());
}

bool Socket2::socketConnect(const char* hostname, int port, bool useTls, uint32_t heartbeatMs, int connectTimeoutMs,
                            LogBase& log, bool& connectFlag, ProgressMonitor* progress, int& failReason,
                            ClsSocksClient* socks, ClsHttpProxyClient* httpProxy) {
  hostname_.setString(hostname);
  hostname_.trim2();
  failReason = 0;
  // Bytes left from an earlier connection must not be read as the first lines of this one.
  pending_.clear();
  // 0 stands for no SOCKS. Versions other than 4 and 5 are passed over too, so the HTTP proxy or
  // the direct route gets its turn.
  int socksVersion = socks != nullptr ? socks->getSocksVersion() : 0;
  bool viaHttpProxy = httpProxy != nullptr && httpProxy->isHttpProxyConfigured();
  if (socksVersion == 4 || socksVersion == 5 || viaHttpProxy)
    return connectThroughProxy(socksVersion, socks, httpProxy, port, useTls, heartbeatMs, connectTimeoutMs, log,
                               connectFlag, progress, failReason);
  return connectDirect(port, useTls, heartbeatMs, connectTimeoutMs, log, connectFlag, progress, failReason);
}

bool Socket2::connectDirect(int port, bool useTls, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log,
                            bool& connectFlag, ProgressMonitor* progress, int& failReason) {
  // An attached transport decides before useTls does: TLS then runs inside the SSH channel and not
  // over a TCP connection of its own.
  if (transport_ != nullptr)
    return connectInSsh(port, useTls, heartbeatMs, connectTimeoutMs, log, progress, failReason);
  if (useTls) return connectTls(port, heartbeatMs, connectTimeoutMs, log, connectFlag, progress, failReason);
  return connectPlain(port, heartbeatMs, connectTimeoutMs, log, connectFlag, progress, failReason);
}

bool Socket2::connectThroughProxy(int socksVersion, ClsSocksClient* socks, ClsHttpProxyClient* httpProxy, int port,
                                  bool useTls, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log,
                                  bool& connectFlag, ProgressMonitor* progress, int& failReason) {
  // The proxy dialogue runs in the clear on socket_; convertToTls sets the flag once a handshake
  // has succeeded.
  tlsActive_ = false;
  uint32_t budgetMs = uint32_t(connectTimeoutMs);
  bool connected;
  if (socksVersion == 4)
    connected = Socks4Connect(socket_, hostname_, port, anyLocalAddress, heartbeatMs, budgetMs, log, connectFlag,
                              progress, failReason, *socks);
  else if (socksVersion == 5)
    connected = Socks5Connect(socket_, hostname_, port, anyLocalAddress, heartbeatMs, budgetMs, log, connectFlag,
                              progress, failReason, *socks);
  else
    connected = HttpProxyConnect(socket_, hostname_, port, anyLocalAddress, heartbeatMs, budgetMs, log, connectFlag,
                                 progress, failReason, *httpProxy);
  if (!connected) return false;
  if (tcpNoDelay_) {
    log.logInfo("Setting TCP_NODELAY");
    socket_.setTcpNoDelay(true);
  }
  // The connect time-out also serves as the idle limit of the handshake.
  if (!useTls || convertToTls(heartbeatMs, budgetMs, log, progress)) return true;
  log.logError(socksVersion == 4   ? "Failed to establish SSL/TLS channel after SOCKS4 connection."
               : socksVersion == 5 ? "Failed to establish SSL/TLS channel after SOCKS5 connection."
                                   : "Failed to establish SSL/TLS channel through the HTTP proxy.");
  dropConnection();
  return false;
}

// The channel's TLS runs end to end with the target: sshd sees only records.
bool Socket2::connectInSsh(int port, bool useTls, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log,
                           ProgressMonitor* progress, int& failReason) {
  tlsActive_ = false;
  if (!openTunnelChannel(hostname_.getString(), port, heartbeatMs, SshChannel::defaultMaxPacket, log, progress))
    return false;
  if (!useTls) return true;
  log.logInfo("Setting up SSL/TLS to run through an SSH tunnel...");
  // Set before the handshake, so that closeConnection also reaches the TLS channel after a failed
  // attempt.
  tlsActive_ = true;
  if (!tls_) {
    log.logError("No TLS channel is available for this connection.");
    return false;
  }
  // The inner connection carries the TLS records as plain channel data: its tlsActive_ is false
  // and its transport_ is set, so its sends and receives take the SSH branch. It borrows the
  // transport, which must outlive it.
  std::unique_ptr<Socket2> inner(new Socket2);
  inner->takeSshTunnel(transport_, std::move(sshChannel_));
  inner->setReadTimeoutMs(readTimeoutMs_);
  tls_->setIdleTimeoutMs(readTimeoutMs_);
  bool connected = tls_->connectInTunnel(std::move(inner), hostname_.getString(), heartbeatMs,
                                         uint32_t(connectTimeoutMs), log, progress);
  if (connected) tlsSessionEnded_ = false;
  failReason = tls_->getFailReason();
  return connected;
}

void Socket2::useSshTransport(std::unique_ptr<SshTransport> transport) {
  LogNull quiet;
  // The channel is closed while transport_ still points to the old transport; the assignment below
  // destroys that one if this object owns it.
  closeSshChannel(0, quiet);
  ownedTransport_ = std::move(transport);
  transport_ = ownedTransport_.get();
}

void Socket2::takeSshTunnel(SshTransport* transport, std::unique_ptr<SshChannel> channel) {
  // Only the pointer is stored, ownedTransport_ stays empty, and so this object does not destroy
  // the transport when it goes.
  transport_ = transport;
  sshChannel_ = std::move(channel);
  tlsActive_ = false;
}

bool Socket2::openTunnelChannel(const char* hostname, int port, uint32_t heartbeatMs, uint32_t maxPacketSize,
                                LogBase& log, ProgressMonitor* progress) {
  if (transport_ == nullptr) {
    log.logError("No SSH connection established!");
    return false;
  }
  // One channel per connection: the one of an earlier connect is closed before a new one is
  // opened.
  closeSshChannel(heartbeatMs, log);
  std::unique_ptr<SshChannel> channel(new SshChannel);
  // The atomic increment gives each channel its own number, 100 first and then 101, even when
  // connections open channels on several threads.
  channel->clientChannelNum = nextSshChannelNumber++;
  channel->channelType.setString("direct-tcpip");
  channel->maxPacket = maxPacketSize;
  channel->targetHost.setString(hostname);
  channel->targetPort = port;
  transport_->setHeartbeatMs(heartbeatMs);
  log.logInfo("Opening new SSH channel within SSH tunnel.");
  uint32_t failCode = 0;
  StringBuffer failText;
  SshReadStatus status;
  if (!transport_->openChannel(*channel, failCode, failText, status, progress, log)) {
    log.logError("Failed to open direct-tcpip channel");
    log.logDataLong("failCode", int32_t(failCode));
    log.logData("failReason", failText.getString());
    // A refusal of this one channel leaves the transport usable for another attempt. Only a lost
    // SSH connection drops it, and both pointers go together so that transport_ is not left
    // dangling.
    if (status.disconnected) {
      log.logError("SSH server disconnected.");
      transport_ = nullptr;
      ownedTransport_.reset();
    }
    return false;
  }
  log.logInfo("[SSH] Direct TCP/IP channel successfully opened.");
  log.logDataLong("SshChannelNum", int32_t(channel->clientChannelNum));
  // Stored only after the server has accepted it, so a failed open leaves sshChannel_ empty.
  sshChannel_ = std::move(channel);
  return true;
}

void Socket2::closeSshChannel(uint32_t heartbeatMs, LogBase& log) {
  if (!sshChannel_) return;
  // Once both sides have sent their close, the channel is finished and only the object is left to
  // free. Otherwise the close is sent first, and the transport stays up for further channels.
  if (transport_ != nullptr && !(sshChannel_->closeSent && sshChannel_->closeReceived)) {
    log.logInfo("Closing SSH Channel. (SSH tunnel remains open.)");
    transport_->setHeartbeatMs(heartbeatMs);
    bool disconnected = false;
    transport_->closeChannel(*sshChannel_, disconnected, nullptr, log);
  }
  sshChannel_.reset();
}

// Used when the handshake after a proxy connect fails. By then the connection may still be in
// socket_ or already in the TLS channel, so both are told to close.
void Socket2::dropConnection() {
  LogNull quiet;
  if (tls_) tls_->close(false, 0, quiet);
  socket_.closeSocket(quiet);
  tlsActive_ = false;
  pending_.clear();
}

bool Socket2::connectTls(int port, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log, bool& connectFlag,
                         ProgressMonitor* progress, int& failReason) {
  // Stays true even if the connect fails, so that later calls still go to the TLS channel and not
  // to socket_.
  tlsActive_ = true;
  if (!tls_) {
    log.logError("No TLS channel is available for this connection.");
    failReason = ZuradidSocket::connectFailed;
    return false;
  }
  tls_->setConnectTimeoutMs(connectTimeoutMs);
  bool connected = tls_->connect(hostname_.getString(), port, heartbeatMs, log, connectFlag, progress);
  // A new session starts with the mark of the previous one's end removed; after a failure the mark
  // is left as it was.
  if (connected) tlsSessionEnded_ = false;
  failReason = tls_->getFailReason();
  return connected;
}

bool Socket2::connectPlain(int port, uint32_t heartbeatMs, int connectTimeoutMs, LogBase& log, bool& connectFlag,
                           ProgressMonitor* progress, int& failReason) {
  tlsActive_ = false;
  socket_.setConnectTimeoutMs(connectTimeoutMs);
  bool connected = socket_.connect(hostname_.getString(), port, 0, heartbeatMs, log, connectFlag, progress);
  if (connected && tcpNoDelay_) socket_.setTcpNoDelay(true);
  // Copied on success too, so the caller's value always comes from this attempt.
  failReason = socket_.getFailReason();
  return connected;
}

bool Socket2::convertToTls(uint32_t heartbeatMs, uint32_t idleMs, LogBase& log, ProgressMonitor* progress) {
  // Bytes that arrived in the clear before the handshake were never protected: a peer could have
  // injected them, so none of them may be read as if they came over TLS.
  pending_.clear();
  if (!tls_) {
    log.logError("No TLS channel is available for this connection.");
    tlsActive_ = false;
    return false;
  }
  // The host name is the one stored by socketConnect, which therefore has to come first. If the
  // handshake fails, tlsActive_ is false and the connection is not treated as TLS.
  tlsActive_ = tls_->convertToTls(socket_, hostname_.getString(), heartbeatMs, idleMs, log, progress);
  if (tlsActive_) tlsSessionEnded_ = false;
  return tlsActive_;
}

bool Socket2::abortedAfterTransfer(ProgressMonitor* progress, uint32_t heartbeatMs, const char* text, LogBase& log) {
  // Without a progress monitor there is nobody to ask, and the transfer's own result stands.
  if (progress == nullptr || !progress->abortCheck(heartbeatMs)) return false;
  log.logError(text);
  return true;
}

bool Socket2::SendBytes2(const uint8_t* bytes, uint32_t count, uint32_t chunkSize, uint32_t heartbeatMs,
                         uint32_t idleMs, LogBase& log, ProgressMonitor* progress) {
  bool sent;
  if (tlsActive_) {
    sent = tls_ && tls_->sendBytes(bytes, count, heartbeatMs, idleMs, log, progress);
  } else if (transport_ != nullptr) {
    sent = sendOverSsh(bytes, count, chunkSize, heartbeatMs, idleMs, log, progress);
  } else {
    // The limit stays on the socket after the call, so getReadTimeoutMs gives this value back
    // while TLS is off.
    socket_.setMaxReadIdleMs(int(idleMs));
    sent = socket_.sendBytes(bytes, count, chunkSize, heartbeatMs, log, progress);
  }
  // An abort turns a finished send into a failure: false does not mean that the peer received
  // nothing.
  if (sent && abortedAfterTransfer(progress, heartbeatMs, "Socket SendBytes2 aborted by application.", log))
    return false;
  return sent;
}

bool Socket2::ReceiveBytes(DataBuffer& out, uint32_t chunkSize, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                           ProgressMonitor* progress, bool& timedOut, bool& aborted, bool& fatalError,
                           bool& connectionClosed) {
  SocketReadParams outcome;
  uint32_t before = out.getSize();
  bool received;
  if (tlsActive_) {
    received = tls_ && tls_->receiveBytes(out, heartbeatMs, idleMs, log, progress, outcome, tlsSessionEnded_);
  } else if (transport_ != nullptr) {
    received = receiveOverSsh(out, heartbeatMs, idleMs, log, progress, outcome);
  } else {
    socket_.setMaxReadIdleMs(int(idleMs));
    received = socket_.receiveIntoBuffer(out, chunkSize, heartbeatMs, log, progress, outcome);
  }
  // Copied whether or not the read succeeded, so that after a failure the caller can tell a
  // time-out from an abort or a closed connection.
  timedOut = outcome.timedOut;
  aborted = outcome.aborted;
  fatalError = outcome.fatalError;
  connectionClosed = outcome.connectionClosed;
  bytesReceived_ += out.getSize() - before;
  if (received && abortedAfterTransfer(progress, heartbeatMs, "Socket ReceiveBytes aborted by application.", log))
    return false;
  return received;
}

bool Socket2::sendOverSsh(const uint8_t* bytes, uint32_t count, uint32_t chunkSize, uint32_t heartbeatMs,
                          uint32_t idleMs, LogBase& log, ProgressMonitor* progress) {
  // transport_ can be set without a channel, for instance before the first connect or after
  // closeConnection.
  if (!sshChannel_) {
    log.logError("No SSH channel.");
    return false;
  }
  transport_->setHeartbeatMs(heartbeatMs);
  transport_->setIdleTimeout(idleMs);
  return transport_->channelSendData(*sshChannel_, bytes, count, chunkSize, progress, log);
}

bool Socket2::receiveOverSsh(DataBuffer& out, uint32_t heartbeatMs, uint32_t idleMs, LogBase& log,
                             ProgressMonitor* progress, SocketReadParams& outcome) {
  if (!sshChannel_) {
    log.logError("No SSH channel for reading.");
    return false;
  }
  transport_->setHeartbeatMs(heartbeatMs);
  bool eofSeen = false;
  bool closeSeen = false;
  SshReadStatus status;
  bool received = transport_->readChannelData(*sshChannel_, 0, idleMs, out, eofSeen, closeSeen, status, progress, log);
  if (eofSeen) log.logInfo("Received EOF on SSH channel.");
  if (closeSeen) log.logInfo("Received Close on SSH channel.");
  if (status.disconnected) log.logInfo("Disconnected on SSH channel.");
  outcome.timedOut = status.timedOut;
  outcome.aborted = status.aborted;
  outcome.fatalError = status.fatal;
  // Each of the three ends the stream for the reader. It can come together with data, so received
  // may be true while connectionClosed is set as well.
  outcome.connectionClosed = eofSeen || closeSeen || status.disconnected;
  return received;
}

bool Socket2::waitForData(uint32_t heartbeatMs, uint32_t timeoutMs, ProgressMonitor* progress, bool& fatalError,
                          bool& aborted, bool& timedOut, LogBase& log) {
  fatalError = aborted = timedOut = false;
  // Bytes already taken off the carrier would not make it readable again, so waiting for them
  // could run into the time-out.
  if (pending_.getSize() != 0) return true;
  if (transport_ != nullptr)
    return sshChannel_ &&
           (transport_->hasQueuedFor(*sshChannel_) ||
            transport_->waitForData(heartbeatMs, timeoutMs, progress, fatalError, aborted, timedOut, log));
  return socket_.waitReadable(heartbeatMs, timeoutMs, progress, fatalError, aborted, timedOut, log);
}

void Socket2::closeConnection(bool sendShutdown, uint32_t heartbeatMs, LogBase& log) {
  // TLS goes first because its closing alert still has to travel over the connection beneath it,
  // which in the SSH case needs the transport.
  if (tlsActive_ && tls_) tls_->close(sendShutdown, heartbeatMs, log);
  closeSshChannel(heartbeatMs, log);
  socket_.closeSocket(log);
  pending_.clear();
}

// A tunnel counts as connected while its channel is open and the transport under it stands.
bool Socket2::isConnected(LogBase& log) {
  if (tlsActive_) return tls_ && tls_->isConnected(log);
  if (transport_ != nullptr)
    return sshChannel_ && !sshChannel_->closeReceived && !transport_->getSocket().hasNoSocket();
  return socket_.isConnected();
}

void Socket2::setReadTimeoutMs(int ms) {
  // Every carrier present gets the value, and readTimeoutMs_ keeps it for a TLS carrier or an
  // inner tunnel connection created later.
  if (transport_ != nullptr) transport_->setIdleTimeout(uint32_t(ms));
  if (tls_) tls_->setIdleTimeoutMs(ms);
  socket_.setMaxReadIdleMs(ms);
  readTimeoutMs_ = ms;
}

int Socket2::getReadTimeoutMs() const {
  if (tlsActive_ && tls_) return tls_->getIdleTimeoutMs();
  return socket_.getMaxReadIdleMs();
}

void Socket2::setConnectTimeoutSec(int seconds) {
  if (transport_ != nullptr) transport_->setConnectTimeoutMs(seconds * 1000);
  if (tls_) tls_->setConnectTimeoutMs(seconds * 1000);
  socket_.setConnectTimeoutSec(seconds);
}

int Socket2::getConnectTimeoutSec() const {
  // Whole seconds only: connectTls can store a limit such as 2500 ms, which reads back here as 2.
  if (tlsActive_ && tls_) return tls_->getConnectTimeoutMs() / 1000;
  return socket_.getConnectTimeoutSec();
}

void Socket2::logConnectionType(LogBase& log) const {
  // The transport is tested first, so TLS running through SSH is logged as "SSH Tunnel".
  const char* type = transport_ != nullptr ? "SSH Tunnel" : tlsActive_ ? "SSL/TLS" : "Unencrypted TCP/IP";
  log.logData("ConnectionType", type);
}
