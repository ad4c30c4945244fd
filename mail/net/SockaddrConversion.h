#pragma once

// Conversions between the library's socket address and the system's, shared
// by the WinSock and POSIX services; each includes its own socket headers
// before this one.

#include <cstring>

#include "mail/net/SystemSockets.h"

// The length of the system address written to storage.
inline int toSockaddr(const SocketAddress& address, sockaddr_storage& storage) {
  std::memset(&storage, 0, sizeof storage);
  if (address.family == addressFamilyIpv6) {
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(address.port);
    std::memcpy(&v6->sin6_addr, address.bytes, 16);
    return sizeof *v6;
  }
  auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
  v4->sin_family = AF_INET;
  v4->sin_port = htons(address.port);
  std::memcpy(&v4->sin_addr, address.bytes, 4);
  return sizeof *v4;
}

// A family other than IPv4 and IPv6 leaves an empty address.
inline void fromSockaddr(const sockaddr* system, SocketAddress& address) {
  address = SocketAddress();
  if (system->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(system);
    address.family = addressFamilyIpv6;
    address.port = ntohs(v6->sin6_port);
    std::memcpy(address.bytes, &v6->sin6_addr, 16);
  } else if (system->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(system);
    address.family = addressFamilyIpv4;
    address.port = ntohs(v4->sin_port);
    std::memcpy(address.bytes, &v4->sin_addr, 4);
  }
}
