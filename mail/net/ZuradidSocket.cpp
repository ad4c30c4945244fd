/*
 * Opens, binds, configures and closes the handle of one TCP socket, and moves a live connection
 * between objects. Both create methods start the socket library, release any earlier handle, open
 * a new one, apply the buffer sizes and bind if asked. The state they share is handle_: when it is
 * invalidSocketHandle, the option setters do nothing and the queries report no connection.
 */
#include "mail/net/ZuradidSocket.h"

#include <atomic>
#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/net/AddressText.h"
#include "mail/net/SocketErrorText.h"
#include "mail/net/SocketErrors.h"
#include "mail/net/SocketStartup.h"

namespace {

// Shared by all socket objects, and atomic so that sockets constructed on different threads still
// get different ids.
std::atomic<int> socketCounter{0};

}  // namespace

// fetch_add returns the value before the addition, so the first socket gets id 1. A failed startup
// goes unreported here, but both create methods call it again with the caller's log.
ZuradidSocket::ZuradidSocket() : socketId_(socketCounter.fetch_add(1) + 1) {
  LogNull quiet;
  SocketStartup::current().startupWSA(quiet);
}

ZuradidSocket::~ZuradidSocket() { shutdownAndClose(); }

// May be called repeatedly: without a handle it only clears connected_. Buffered bytes belong to
// the connection being closed, so they are dropped with it.
void ZuradidSocket::shutdownAndClose() {
  if (handle_ != invalidSocketHandle) {
    SystemSockets& sockets = SystemSockets::current();
    sockets.shutdownBoth(handle_);
    sockets.close(handle_);
    handle_ = invalidSocketHandle;
    parseBuffer_.clear();
  }
  connected_ = false;
}

void ZuradidSocket::closeSocket(LogBase&) { shutdownAndClose(); }

bool ZuradidSocket::createSocket(LogBase& log, bool bind) {
  SocketStartup& startup = SocketStartup::current();
  if (!startup.startupWSA(log)) {
    log.logError("startupWSA failed.");
    return false;
  }
  // Must come before the open, which overwrites handle_ and would otherwise leak the earlier one.
  shutdownAndClose();
  if (!openIpv4Handle(log)) return false;
  addressFamily_ = addressFamilyIpv4;
  applyBufferSizes();
  // An address or a port alone is enough to ask for a bind; with neither, the system chooses both
  // when the socket connects.
  if (!bind || (clientBindIp_.getSize() == 0 && clientBindPort_ == 0)) return true;
  log.logData("BindIpAddr", clientBindIp_.getString());
  if (clientBindPort_ != 0) log.logDataLong("BindPort", clientBindPort_);
  if (bindLocal(clientBindIp_.getString(), log)) return true;
  log.logError("Failed to bind to local IP address");
  shutdownAndClose();
  return false;
}

bool ZuradidSocket::openIpv4Handle(LogBase& log) {
  SystemSockets& sockets = SystemSockets::current();
  handle_ = sockets.open(addressFamilyIpv4, socketTypeStream, 0);
  if (handle_ != invalidSocketHandle) return true;
  // Only an uninitialised socket library earns a second try, after starting it again. Other errors
  // would not be cured by that, so they are logged and end the attempt.
  if (sockets.lastError() != SocketErrors::notInitialised) {
    logLastSocketError(log);
    log.logError("Failed to create TCP socket (AF_INET / SOCK_STREAM)");
    return false;
  }
  if (!SocketStartup::current().startupWSA(log)) {
    log.logError("startupWSA failed (3)");
    return false;
  }
  handle_ = sockets.open(addressFamilyIpv4, socketTypeStream, 0);
  if (handle_ != invalidSocketHandle) return true;
  logLastSocketError(log);
  log.logError("Failed to create TCP socket (AF_INET/SOCK_STREAM)");
  return false;
}

bool ZuradidSocket::createSocket_ipv6(const AddressInfoEntry* entry, LogBase& log, bool bind) {
  if (entry == nullptr) {
    log.logError("NULL pointer passed to createSocket_ipv6");
    return false;
  }
  SocketStartup& startup = SocketStartup::current();
  if (!startup.startupWSA(log)) {
    log.logError("startupWSA failed.");
    return false;
  }
  shutdownAndClose();
  // Family, type and protocol come from the resolved entry, where createSocket fixes them to an
  // IPv4 stream.
  handle_ = SystemSockets::current().open(entry->family, entry->socketType, entry->protocol);
  if (handle_ == invalidSocketHandle) {
    log.logDataLong("ai_family", entry->family);
    log.logDataLong("ai_socktype", entry->socketType);
    log.logDataLong("ai_protocol", entry->protocol);
    logLastSocketError(log);
    return false;
  }
  addressFamily_ = entry->family;
  applyBufferSizes();
  if (!bind || (clientBindIp_.getSize() == 0 && clientBindPort_ == 0)) return true;
  log.logData("BindIpAddr", clientBindIp_.getString());
  if (bindLocal(clientBindIp_.getString(), log)) return true;
  log.logError("Failed to bind to local IP address");
  // The handle is open but not bound as asked, so it is released and the caller cannot connect
  // from the wrong local address.
  shutdownAndClose();
  return false;
}

bool ZuradidSocket::bindLocal(const char* ip, LogBase& log) {
  log.logInfo("ClientBindIP");
  log.logData("ipAddr", ip);
  log.logDataLong("port", clientBindPort_);
  SocketAddress address;
  address.family = addressFamilyIpv4;
  // Port 0 lets the system pick a free port.
  address.port = uint16_t(clientBindPort_);
  uint32_t value = 0;
  if (ip != nullptr && *ip != 0) {
    SystemSockets::current().parseIpv4(ip, value);
    std::memcpy(address.bytes, &value, 4);
  }
  return bindSysCall(&address, log);
}

bool ZuradidSocket::bindSysCall(const SocketAddress* address, LogBase& log) {
  // Refuses an address without a family before it reaches the system call.
  if (address == nullptr || address->family == addressFamilyUnspecified) {
    log.logError("Invalid name passed to bindSysCall.");
    return false;
  }
  log.logDataHex("bindSockAddr", address->bytes, address->byteCount());
  if (SystemSockets::current().bind(handle_, *address) == 0) {
    log.logInfo("Socket bind successful.");
    return true;
  }
  logLastSocketError(log);
  log.logError("Socket bind failed.");
  return false;
}

void ZuradidSocket::setTcpNoDelay(bool noDelay) {
  if (handle_ != invalidSocketHandle) SystemSockets::current().setNoDelay(handle_, noDelay);
}

void ZuradidSocket::applyBufferSizes() {
  if (handle_ == invalidSocketHandle) return;
  SystemSockets& sockets = SystemSockets::current();
  // Sizes from 1000 to 1999999 are applied. Others are ignored, not clamped: 0 or 2000000 leaves
  // the system's own size in place. The flag is true for the send buffer and false for the receive
  // buffer.
  if (sendBufferSize_ >= 1000 && sendBufferSize_ < 2000000) sockets.setBufferSize(handle_, true, sendBufferSize_);
  if (receiveBufferSize_ >= 1000 && receiveBufferSize_ < 2000000)
    sockets.setBufferSize(handle_, false, receiveBufferSize_);
}

void ZuradidSocket::setNonBlocking() {
  if (handle_ != invalidSocketHandle) SystemSockets::current().setNonBlocking(handle_, true);
}

void ZuradidSocket::setBlocking() {
  if (handle_ != invalidSocketHandle) SystemSockets::current().setNonBlocking(handle_, false);
}

bool ZuradidSocket::isConnected() {
  // This reports a stored flag and does not probe the network, so a peer that has gone away is not
  // noticed here.
  if (handle_ == invalidSocketHandle) connected_ = false;
  return connected_;
}

bool ZuradidSocket::getSockName(StringBuffer& ip, int& port, LogBase& log) {
  // Both results are reset first, so a failure to get the address leaves an empty text and port 0
  // rather than old values.
  ip.clear();
  port = 0;
  if (handle_ == invalidSocketHandle) {
    log.logError("Cannot get socket name: INVALID_SOCKET.");
    return false;
  }
  SocketAddress address;
  if (SystemSockets::current().localAddress(handle_, address) != 0) {
    log.logError(addressFamily_ == addressFamilyIpv6 ? "Failed to getsockname ipv6" : "Failed to getsockname");
    logLastSocketError(log);
    return false;
  }
  port = address.port;
  return addressToText(address.family, address.bytes, ip);
}

// The other object must be a different one, because the first step closes this socket's own
// handle. Time-outs, remote address and error state move along, while the id, throttles, buffer
// sizes and bind settings stay with each object.
void ZuradidSocket::takeConnection(ZuradidSocket& other) {
  shutdownAndClose();
  connected_ = other.connected_;
  handle_ = other.handle_;
  lastSendError_ = other.lastSendError_;
  maxReadIdleMs_ = other.maxReadIdleMs_;
  connectTimeoutMs_ = other.connectTimeoutMs_;
  remoteAddress_.setSb(other.remoteAddress_);
  failReason_ = other.failReason_;
  // Without this, the other object's destructor would close the connection now held here.
  other.handle_ = invalidSocketHandle;
  other.connected_ = false;
  // The handle may have been set up with the other object's sizes, so this object's own are
  // applied to it.
  applyBufferSizes();
}
