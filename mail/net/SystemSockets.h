#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mail/core/InstallableService.h"

using SocketHandle = uint64_t;
constexpr SocketHandle invalidSocketHandle = ~SocketHandle(0);

// Address families, socket types and lookup flags by their WinSock values on every platform.
constexpr int addressFamilyUnspecified = 0;
constexpr int addressFamilyIpv4 = 2;
constexpr int addressFamilyIpv6 = 23;
constexpr int socketTypeStream = 1;
constexpr int lookupNumericHost = 0x4;
constexpr int lookupNumericService = 0x8;

// One endpoint: the address bytes in network order (4 for IPv4, 16 for IPv6) and the port.
struct SocketAddress {
  int family = addressFamilyUnspecified;
  uint8_t bytes[16] = {};
  uint16_t port = 0;

  int byteCount() const { return family == addressFamilyIpv6 ? 16 : 4; }
};

struct AddressInfoRequest {
  int flags = 0;
  int family = addressFamilyUnspecified;
  int socketType = 0;
};

// One entry of a name lookup's answer.
struct AddressInfoEntry {
  int flags = 0;
  int family = 0;
  int socketType = 0;
  int protocol = 0;
  int addressLength = 0;
  bool hasCanonicalName = false;
  std::string canonicalName;
  SocketAddress address;
};

struct HostEntry {
  std::string officialName;
  std::vector<uint32_t> ipv4Addresses;  // network byte order
};

// The system's TCP sockets and resolvers. Failing calls return -1 (or an invalid handle) and leave the
// WinSock code of the failure in lastError().
class SystemSockets : public InstallableService<SystemSockets> {
 public:
  virtual ~SystemSockets() = default;

  // Starts the socket library asking for a version (major in the low byte); 0 or the failure code.
  virtual int startup(uint16_t version) = 0;
  // Loads the resolver entry points; false when the socket library itself cannot be loaded.
  virtual bool loadLibrary() = 0;
  virtual bool hasFunction(const char* name) = 0;
  virtual int lastError() = 0;

  virtual SocketHandle open(int family, int socketType, int protocol) = 0;
  virtual int bind(SocketHandle handle, const SocketAddress& address) = 0;
  virtual int connect(SocketHandle handle, const SocketAddress& address) = 0;
  virtual int shutdownBoth(SocketHandle handle) = 0;
  virtual int close(SocketHandle handle) = 0;
  virtual int setNonBlocking(SocketHandle handle, bool nonBlocking) = 0;
  virtual int setNoDelay(SocketHandle handle, bool noDelay) = 0;
  virtual int setBufferSize(SocketHandle handle, bool sendBuffer, int size) = 0;
  virtual int localAddress(SocketHandle handle, SocketAddress& address) = 0;

  // One wait: 1 ready, 0 timed out, -1 failed. The writable wait also watches the exception set when
  // asked and then sets exception for a failed connect.
  virtual int waitReadable(SocketHandle handle, uint32_t timeoutMs) = 0;
  virtual int waitWritable(SocketHandle handle, uint32_t timeoutMs, bool watchExceptions, bool& exception) = 0;

  virtual int send(SocketHandle handle, const uint8_t* bytes, int count) = 0;
  virtual int receive(SocketHandle handle, uint8_t* bytes, int count) = 0;

  // getaddrinfo: 0 or the failure code.
  virtual int getAddressInfo(const char* host, const char* port, const AddressInfoRequest& request,
                             std::vector<AddressInfoEntry>& entries) = 0;
  // gethostbyname: false when the name did not resolve.
  virtual bool getHostByName(const char* name, HostEntry& entry) = 0;
  virtual bool getHostName(char* buffer, int size) = 0;
  // inet_addr: false for text it does not take and for the text of INADDR_NONE.
  virtual bool parseIpv4(const char* text, uint32_t& address) = 0;

  static SystemSockets& platform();
};
