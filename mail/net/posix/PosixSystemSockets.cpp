/*
 * Implements the SystemSockets interface on POSIX sockets, poll and getaddrinfo. Families, flags,
 * the stream type and error codes are translated at this border, so callers work with the
 * library's own constants. A failing system call goes through failed(), which stores the
 * translated errno for lastError() and yields -1; lookups store a translated getaddrinfo code
 * instead. The one object behind platform() has no fields, and the last error is kept per thread.
 */
#include "mail/net/SystemSockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "mail/net/SockaddrConversion.h"
#include "mail/net/SocketErrors.h"

namespace {

// One value per thread, so a failure elsewhere cannot overwrite the one a caller is about to read.
// Success does not reset it, so it means something only right after a call that reported failure.
thread_local int lastSocketError = 0;

// Several errno values may share one result: EMFILE and ENFILE both become tooManySockets. A value
// without a case is returned unchanged, so callers can also see a raw errno.
int errnoToSocketError(int code) {
  switch (code) {
    case EACCES:
    case EPERM:
      return SocketErrors::accessDenied;
    case EINVAL:
      return SocketErrors::invalidArgument;
    case EMFILE:
    case ENFILE:
      return SocketErrors::tooManySockets;
    // A non-blocking connect reports EINPROGRESS, which joins wouldBlock here so that callers test
    // a single code for "not finished yet". EAGAIN has the same value as EWOULDBLOCK on Linux,
    // where a second label for it would not compile.
    case EWOULDBLOCK:
    case EINPROGRESS:
    case EALREADY:
      return SocketErrors::wouldBlock;
    case EPROTOTYPE:
      return SocketErrors::wrongProtocolType;
    case EPROTONOSUPPORT:
      return SocketErrors::protocolNotSupported;
    case ESOCKTNOSUPPORT:
      return SocketErrors::socketTypeNotSupported;
    case EAFNOSUPPORT:
      return SocketErrors::familyNotSupported;
    case EADDRINUSE:
      return SocketErrors::addressInUse;
    case EADDRNOTAVAIL:
      return SocketErrors::addressNotAvailable;
    case ENETDOWN:
      return SocketErrors::networkDown;
    case ENETUNREACH:
      return SocketErrors::networkUnreachable;
    case ECONNABORTED:
      return SocketErrors::connectionAborted;
    case ECONNRESET:
    case EPIPE:
      return SocketErrors::connectionReset;
    case ENOBUFS:
    case ENOMEM:
      return SocketErrors::noBuffers;
    case ENOTCONN:
      return SocketErrors::notConnected;
    case ETIMEDOUT:
      return SocketErrors::timedOut;
    case ECONNREFUSED:
      return SocketErrors::connectionRefused;
    case EHOSTUNREACH:
      return SocketErrors::hostUnreachable;
    case EFAULT:
      return SocketErrors::fault;
    default:
      return code;
  }
}

// getaddrinfo returns codes from a number range of its own, not errno values, so they need this
// separate table.
int lookupErrorToSocketError(int code) {
  switch (code) {
    case EAI_NONAME:
      return SocketErrors::hostNotFound;
    case EAI_AGAIN:
      return SocketErrors::tryAgain;
    case EAI_FAIL:
      return SocketErrors::noRecovery;
    case EAI_FAMILY:
      return SocketErrors::familyNotSupported;
    case EAI_MEMORY:
      return SocketErrors::noBuffers;
    // Here the real reason is in errno, so this must run before another call can change it.
    case EAI_SYSTEM:
      return errnoToSocketError(errno);
#ifdef EAI_NODATA
    // This code is not defined on every platform, hence the preprocessor guard.
    case EAI_NODATA:
      return SocketErrors::noData;
#endif
    default:
      return SocketErrors::noRecovery;
  }
}

// Call it directly after the failing system call, since anything in between may change errno. The
// fixed -1 lets callers write "return failed();".
int failed() {
  lastSocketError = errnoToSocketError(errno);
  return -1;
}

// Passes counts and zero through, and turns a negative value into a stored error and -1.
int result(int value) { return value < 0 ? failed() : value; }

// An unknown family becomes AF_UNSPEC, which a lookup takes as "either family". The reverse
// mapping below differs: it hands an unknown platform family on as it is.
int toPlatformFamily(int family) {
  switch (family) {
    case addressFamilyIpv4:
      return AF_INET;
    case addressFamilyIpv6:
      return AF_INET6;
    default:
      return AF_UNSPEC;
  }
}

int toLibraryFamily(int family) {
  switch (family) {
    case AF_INET:
      return addressFamilyIpv4;
    case AF_INET6:
      return addressFamilyIpv6;
    default:
      return family;
  }
}

// Flags other than these two are dropped, so a new lookup flag has no effect until it is mapped
// here.
int toPlatformFlags(int flags) {
  return ((flags & lookupNumericHost) != 0 ? AI_NUMERICHOST : 0) |
         ((flags & lookupNumericService) != 0 ? AI_NUMERICSERV : 0);
}

// Waits on one socket and returns 1 when it has an event, 0 on timeout and -1 on failure. The
// events that occurred go to revents, which can include POLLERR and POLLHUP although nobody asked
// for them.
int pollOne(SocketHandle handle, short events, uint32_t timeoutMs, short& revents) {
  pollfd entry{int(handle), events, 0};
  int ready;
  do {
    // poll takes a signed int, so a timeout above 0x7fffffff, such as 0xffffffff, becomes -1 and
    // waits without limit.
    ready = poll(&entry, 1, timeoutMs > 0x7fffffffu ? -1 : int(timeoutMs));
  } while (ready < 0 && errno == EINTR);
  revents = entry.revents;
  return result(ready);
}

class PosixSystemSockets final : public SystemSockets {
 public:
  // Sockets need no start-up call or library loading on POSIX, so these three simply report
  // success.
  int startup(uint16_t) override { return 0; }
  bool loadLibrary() override { return true; }
  bool hasFunction(const char*) override { return true; }
  int lastError() override { return lastSocketError; }

  SocketHandle open(int family, int socketType, int protocol) override {
    int handle = socket(toPlatformFamily(family), socketType == socketTypeStream ? SOCK_STREAM : socketType, protocol);
    if (handle < 0) {
      failed();
      return invalidSocketHandle;
    }
    // Keeps the socket from being inherited by a program this process may exec.
    fcntl(handle, F_SETFD, FD_CLOEXEC);
    return SocketHandle(handle);
  }

  int bind(SocketHandle handle, const SocketAddress& address) override {
    sockaddr_storage storage;
    socklen_t length = toSockaddr(address, storage);
    return result(::bind(int(handle), reinterpret_cast<sockaddr*>(&storage), length));
  }

  // On a non-blocking socket, -1 with wouldBlock as the last error means the connect is under way;
  // waitWritable then tells how it ended.
  int connect(SocketHandle handle, const SocketAddress& address) override {
    sockaddr_storage storage;
    socklen_t length = toSockaddr(address, storage);
    return result(::connect(int(handle), reinterpret_cast<sockaddr*>(&storage), length));
  }

  int shutdownBoth(SocketHandle handle) override { return result(shutdown(int(handle), SHUT_RDWR)); }
  int close(SocketHandle handle) override { return result(::close(int(handle))); }

  int setNonBlocking(SocketHandle handle, bool nonBlocking) override {
    int flags = fcntl(int(handle), F_GETFL, 0);
    if (flags < 0) return failed();
    // Only the one bit is changed, because F_SETFL replaces all the status flags at once.
    flags = nonBlocking ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return result(fcntl(int(handle), F_SETFL, flags));
  }

  int setNoDelay(SocketHandle handle, bool noDelay) override {
    int value = noDelay ? 1 : 0;
    return result(setsockopt(int(handle), IPPROTO_TCP, TCP_NODELAY, &value, sizeof value));
  }

  int setBufferSize(SocketHandle handle, bool sendBuffer, int size) override {
    return result(setsockopt(int(handle), SOL_SOCKET, sendBuffer ? SO_SNDBUF : SO_RCVBUF, &size, sizeof size));
  }

  int localAddress(SocketHandle handle, SocketAddress& address) override {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (getsockname(int(handle), reinterpret_cast<sockaddr*>(&storage), &length) != 0) return failed();
    fromSockaddr(reinterpret_cast<sockaddr*>(&storage), address);
    return 0;
  }

  // Also returns 1 when poll reports only an error or hang-up; the receive that follows then shows
  // what happened.
  int waitReadable(SocketHandle handle, uint32_t timeoutMs) override {
    short revents = 0;
    int ready = pollOne(handle, POLLIN, timeoutMs, revents);
    return ready > 0 ? 1 : ready;
  }

  // Returns 1 when the socket can be written. With watchExceptions set, a failed socket gives 0
  // and exception true, so a caller must look at exception before taking 0 for a timeout.
  int waitWritable(SocketHandle handle, uint32_t timeoutMs, bool watchExceptions, bool& exception) override {
    exception = false;
    short revents = 0;
    int ready = pollOne(handle, POLLOUT, timeoutMs, revents);
    if (ready <= 0) return ready;
    // A refused connect shows as an error on the socket, which select reports in the exception set.
    int pending = 0;
    socklen_t length = sizeof pending;
    getsockopt(int(handle), SOL_SOCKET, SO_ERROR, &pending, &length);
    // POLLOUT alone does not prove success, because a refused connect can make the socket writable
    // as well; the pending error has to be zero too.
    if (pending == 0 && (revents & POLLOUT) != 0) return 1;
    // If poll woke without POLLOUT and no error is pending, as on a bare hang-up, the failure is
    // stored as a connection reset.
    lastSocketError = errnoToSocketError(pending != 0 ? pending : ECONNRESET);
    if (watchExceptions) {
      exception = true;
      return 0;
    }
    // Without the exception set the error surfaces at the next send.
    return (revents & POLLOUT) != 0 ? 1 : -1;
  }

  int send(SocketHandle handle, const uint8_t* bytes, int count) override {
    ssize_t sent;
    do {
      // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE and
      // by default end the process. With it the call fails with EPIPE, which maps to
      // connectionReset. Fewer bytes than count may be sent, so callers must go by the result.
      sent = ::send(int(handle), bytes, size_t(count), MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return result(int(sent));
  }

  // For a count above zero, a result of 0 means the peer has ended its side of the stream, not
  // that data is still to come.
  int receive(SocketHandle handle, uint8_t* bytes, int count) override {
    ssize_t received;
    do {
      received = recv(int(handle), bytes, size_t(count), 0);
    } while (received < 0 && errno == EINTR);
    return result(int(received));
  }

  // Unlike the socket calls, this returns the translated error code itself, not -1, and 0 on
  // success. Results are appended, so entries already in the vector stay.
  int getAddressInfo(const char* host, const char* port, const AddressInfoRequest& request,
                     std::vector<AddressInfoEntry>& entries) override {
    addrinfo hints{};
    hints.ai_flags = toPlatformFlags(request.flags);
    hints.ai_family = toPlatformFamily(request.family);
    hints.ai_socktype = request.socketType == socketTypeStream ? SOCK_STREAM : request.socketType;
    addrinfo* list = nullptr;
    int code = getaddrinfo(host, port, &hints, &list);
    if (code != 0) {
      lastSocketError = lookupErrorToSocketError(code);
      return lastSocketError;
    }
    for (addrinfo* item = list; item != nullptr; item = item->ai_next) entries.push_back(toEntry(*item));
    freeaddrinfo(list);
    return 0;
  }

  bool getHostByName(const char* name, HostEntry& entry) override {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Without a socket type, getaddrinfo may list the same address once for each type, which would
    // put duplicates into ipv4Addresses.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* list = nullptr;
    int code = getaddrinfo(name, nullptr, &hints, &list);
    if (code != 0) {
      lastSocketError = lookupErrorToSocketError(code);
      return false;
    }
    // Reset only after the lookup has succeeded, so a failed one leaves the caller's entry as it
    // was.
    entry = HostEntry();
    if (list->ai_canonname != nullptr) entry.officialName = list->ai_canonname;
    for (addrinfo* item = list; item != nullptr; item = item->ai_next) {
      // The cast holds because the hints ask for AF_INET only. The address stays in network byte
      // order.
      uint32_t address = reinterpret_cast<sockaddr_in*>(item->ai_addr)->sin_addr.s_addr;
      entry.ipv4Addresses.push_back(address);
    }
    freeaddrinfo(list);
    return true;
  }

  bool getHostName(char* buffer, int size) override {
    if (gethostname(buffer, size_t(size)) != 0) {
      failed();
      return false;
    }
    // A name that was cut to fit may come back without a terminator, so the last byte is forced to
    // zero. This needs size to be at least 1.
    buffer[size - 1] = 0;
    return true;
  }

  // The address is in network byte order. inet_addr also takes short forms, so "127.1" gives
  // 127.0.0.1. On failure, address is overwritten with INADDR_NONE.
  bool parseIpv4(const char* text, uint32_t& address) override {
    address = inet_addr(text);
    return address != INADDR_NONE;
  }

 private:
  static AddressInfoEntry toEntry(const addrinfo& item) {
    AddressInfoEntry entry;
    entry.flags = item.ai_flags;
    entry.family = toLibraryFamily(item.ai_family);
    entry.socketType = item.ai_socktype == SOCK_STREAM ? socketTypeStream : item.ai_socktype;
    entry.protocol = item.ai_protocol;
    entry.addressLength = int(item.ai_addrlen);
    // getaddrinfo sets the canonical name on the first item only, and only when it was requested,
    // so a null is normal here.
    entry.hasCanonicalName = item.ai_canonname != nullptr;
    if (entry.hasCanonicalName) entry.canonicalName = item.ai_canonname;
    fromSockaddr(item.ai_addr, entry.address);
    return entry;
  }
};

}  // namespace

// The object is created on the first call, which C++ makes safe against concurrent first calls,
// and every caller shares it.
SystemSockets& SystemSockets::platform() {
  static PosixSystemSockets sockets;
  return sockets;
}
