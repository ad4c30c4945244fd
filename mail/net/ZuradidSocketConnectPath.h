#pragma once

#include <cstdint>

#include "mail/net/ZuradidSocket.h"

// What tells the four connect paths apart once the address is known.
struct ZuradidSocket::ConnectPath {
  int number;      // in "Cannot connect, invalid socket (n)"
  bool abortable;  // waits in heartbeat slices with abort checks
  bool fromEntry;  // the socket takes the family of an address-info entry
  uint32_t heartbeatMs;
  uint32_t preDelayMs;
  const char* hostname;
  // Local address entries logged after a wait and after an immediate connect; null logs none.
  const char* localAfterWait[2];
  const char* localImmediate[2];
};
