/*
 * Implements the SystemSockets interface on WinSock 2. Addresses are turned into sockaddr form on
 * the way in and back on the way out, and when the WinSock call behind an operation on an open
 * socket fails, the operation returns -1 and leaves the reason for lastError(). The name lookup
 * functions are found at run time: loadLibrary() stores their entry points in the object, and the
 * lookups and hasFunction() depend on them. startup() has to succeed before sockets can be used.
 * platform() hands out one shared instance, so every caller sees the same loaded entry points.
 */
#include "mail/net/SystemSockets.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>

#include "mail/net/SockaddrConversion.h"

namespace {

using GetAddrInfoFunction = int(WSAAPI*)(const char*, const char*, const addrinfo*, addrinfo**);
using FreeAddrInfoFunction = void(WSAAPI*)(addrinfo*);
using GetHostByNameFunction = hostent*(WSAAPI*)(const char*);

// Values other than SOCKET_ERROR pass through, which lets send() and receive() return their byte
// counts by the same path.
int result(int value) { return value == SOCKET_ERROR ? -1 : value; }

// Splits milliseconds into whole seconds and the remaining microseconds: 2500 gives 2 s and 500000
// us. Zero gives a zero limit, with which select() polls and returns at once.
timeval toTimeval(uint32_t timeoutMs) {
  timeval limit;
  limit.tv_sec = long(timeoutMs / 1000);
  limit.tv_usec = long(timeoutMs % 1000) * 1000;
  return limit;
}

// The library's families, types and flags are the WinSock values, so they pass through unchanged.
class WindowsSystemSockets final : public SystemSockets {
 public:
  int startup(uint16_t version) override {
    WSADATA data;
    // The error code is the return value itself, because WSAGetLastError() cannot be relied on
    // when startup has failed.
    return WSAStartup(version, &data);
  }

  bool loadLibrary() override {
    library_ = LoadLibraryA("ws2_32.dll");
    if (library_ == nullptr) return false;
    // A missing entry point is stored as null and does not make the load fail; callers find out
    // through hasFunction().
    getAddrInfo_ = entryPoint<GetAddrInfoFunction>("getaddrinfo");
    freeAddrInfo_ = entryPoint<FreeAddrInfoFunction>("freeaddrinfo");
    getHostByName_ = entryPoint<GetHostByNameFunction>("gethostbyname");
    return true;
  }

  bool hasFunction(const char* name) override {
    if (std::strcmp(name, "getaddrinfo") == 0) return getAddrInfo_ != nullptr;
    if (std::strcmp(name, "freeaddrinfo") == 0) return freeAddrInfo_ != nullptr;
    return std::strcmp(name, "gethostbyname") == 0 && getHostByName_ != nullptr;
  }

  int lastError() override { return WSAGetLastError(); }

  SocketHandle open(int family, int socketType, int protocol) override {
    SOCKET handle = socket(family, socketType, protocol);
    return handle == INVALID_SOCKET ? invalidSocketHandle : SocketHandle(handle);
  }

  int bind(SocketHandle handle, const SocketAddress& address) override {
    sockaddr_storage storage;
    int length = toSockaddr(address, storage);
    // The leading :: is needed here, and in connect() and send(), because the member of the same
    // name hides the WinSock function.
    return result(::bind(SOCKET(handle), reinterpret_cast<sockaddr*>(&storage), length));
  }

  int connect(SocketHandle handle, const SocketAddress& address) override {
    sockaddr_storage storage;
    int length = toSockaddr(address, storage);
    return result(::connect(SOCKET(handle), reinterpret_cast<sockaddr*>(&storage), length));
  }

  int shutdownBoth(SocketHandle handle) override { return result(shutdown(SOCKET(handle), SD_BOTH)); }
  int close(SocketHandle handle) override { return result(closesocket(SOCKET(handle))); }

  int setNonBlocking(SocketHandle handle, bool nonBlocking) override {
    u_long mode = nonBlocking ? 1 : 0;
    return result(ioctlsocket(SOCKET(handle), FIONBIO, &mode));
  }

  int setNoDelay(SocketHandle handle, bool noDelay) override {
    // The option is read as a BOOL, which has the size of an int, so the one-byte bool cannot be
    // passed directly.
    BOOL value = noDelay ? TRUE : FALSE;
    return result(
        setsockopt(SOCKET(handle), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&value), sizeof value));
  }

  int setBufferSize(SocketHandle handle, bool sendBuffer, int size) override {
    return result(setsockopt(SOCKET(handle), SOL_SOCKET, sendBuffer ? SO_SNDBUF : SO_RCVBUF,
                             reinterpret_cast<const char*>(&size), sizeof size));
  }

  int localAddress(SocketHandle handle, SocketAddress& address) override {
    sockaddr_storage storage{};
    // In and out: the room available before the call, the size of the address after it.
    int length = sizeof storage;
    if (getsockname(SOCKET(handle), reinterpret_cast<sockaddr*>(&storage), &length) == SOCKET_ERROR) return -1;
    fromSockaddr(reinterpret_cast<sockaddr*>(&storage), address);
    return 0;
  }

  int waitReadable(SocketHandle handle, uint32_t timeoutMs) override {
    // select() overwrites the set and may change the limit, so both are built anew on each call.
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(SOCKET(handle), &readable);
    timeval limit = toTimeval(timeoutMs);
    // WinSock ignores the first argument. A connection closed by the peer also counts as readable;
    // receive() then returns 0.
    int ready = select(0, &readable, nullptr, nullptr, &limit);
    return ready == SOCKET_ERROR ? -1 : (ready > 0 ? 1 : 0);
  }

  // Returns 1 when writable, 0 on timeout and -1 when select() fails. A failed connect also
  // returns 0, but with exception set, so callers that watch exceptions must test the flag to tell
  // it from a timeout.
  int waitWritable(SocketHandle handle, uint32_t timeoutMs, bool watchExceptions, bool& exception) override {
    exception = false;
    fd_set writable;
    fd_set failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(SOCKET(handle), &writable);
    FD_SET(SOCKET(handle), &failed);
    timeval limit = toTimeval(timeoutMs);
    // WinSock reports a failed non-blocking connect in the exception set and not in the writable
    // one, so without watchExceptions such a failure looks like a timeout.
    int ready = select(0, nullptr, &writable, watchExceptions ? &failed : nullptr, &limit);
    if (ready == SOCKET_ERROR) return -1;
    if (ready == 0) return 0;
    if (FD_ISSET(SOCKET(handle), &writable)) return 1;
    if (watchExceptions && FD_ISSET(SOCKET(handle), &failed)) {
      // The reason of a failed connect is kept on the socket.
      int pending = 0;
      int length = sizeof pending;
      getsockopt(SOCKET(handle), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&pending), &length);
      // Makes lastError() give the reason of the failed connect, since select() itself succeeded
      // and set no error. When the socket has no pending error, the connect counts as refused.
      WSASetLastError(pending != 0 ? pending : WSAECONNREFUSED);
      exception = true;
    }
    return 0;
  }

  int send(SocketHandle handle, const uint8_t* bytes, int count) override {
    return result(::send(SOCKET(handle), reinterpret_cast<const char*>(bytes), count, 0));
  }

  int receive(SocketHandle handle, uint8_t* bytes, int count) override {
    return result(recv(SOCKET(handle), reinterpret_cast<char*>(bytes), count, 0));
  }

  int getAddressInfo(const char* host, const char* port, const AddressInfoRequest& request,
                     std::vector<AddressInfoEntry>& entries) override {
    // Both entry points are required up front: a list obtained without freeaddrinfo could not be
    // released. The result is an error code, 0 for success, and not the -1 of the socket calls.
    if (getAddrInfo_ == nullptr || freeAddrInfo_ == nullptr) return WSAEINVAL;
    addrinfo hints{};
    hints.ai_flags = request.flags;
    hints.ai_family = request.family;
    hints.ai_socktype = request.socketType;
    addrinfo* list = nullptr;
    int code = getAddrInfo_(host, port, &hints, &list);
    if (code != 0) return code;
    // Entries are added behind those already in the vector, and are copied because the list is
    // freed right after.
    for (addrinfo* item = list; item != nullptr; item = item->ai_next) entries.push_back(toEntry(*item));
    freeAddrInfo_(list);
    return 0;
  }

  bool getHostByName(const char* name, HostEntry& entry) override {
    // The hostent belongs to WinSock and is reused by the thread's next lookup, so the needed
    // parts are copied out before returning.
    hostent* found = getHostByName_ != nullptr ? getHostByName_(name) : nullptr;
    if (found == nullptr) return false;
    entry = HostEntry();
    if (found->h_name != nullptr) entry.officialName = found->h_name;
    if (found->h_addrtype == AF_INET) {
      for (char** address = found->h_addr_list; *address != nullptr; ++address) {
        uint32_t value;
        std::memcpy(&value, *address, 4);
        entry.ipv4Addresses.push_back(value);
      }
    }
    return true;
  }

  bool getHostName(char* buffer, int size) override { return gethostname(buffer, size) == 0; }

  bool parseIpv4(const char* text, uint32_t& address) override {
    address = inet_addr(text);
    return address != INADDR_NONE;
  }

 private:
  // Through a generic function pointer, as the loader hands every entry point back untyped.
  template <class Function>
  Function entryPoint(const char* name) {
    // GetProcAddress() gives null for an unknown name, and the casts keep it null, which is what
    // hasFunction() and the lookups test.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library_, name)));
  }

  static AddressInfoEntry toEntry(const addrinfo& item) {
    AddressInfoEntry entry;
    entry.flags = item.ai_flags;
    entry.family = item.ai_family;
    entry.socketType = item.ai_socktype;
    entry.protocol = item.ai_protocol;
    entry.addressLength = int(item.ai_addrlen);
    entry.hasCanonicalName = item.ai_canonname != nullptr;
    if (entry.hasCanonicalName) entry.canonicalName = item.ai_canonname;
    fromSockaddr(item.ai_addr, entry.address);
    return entry;
  }

  HMODULE library_ = nullptr;
  GetAddrInfoFunction getAddrInfo_ = nullptr;
  FreeAddrInfoFunction freeAddrInfo_ = nullptr;
  GetHostByNameFunction getHostByName_ = nullptr;
};

}  // namespace

SystemSockets& SystemSockets::platform() {
  // Built on the first call, once even when several threads arrive together.
  static WindowsSystemSockets sockets;
  return sockets;
}
