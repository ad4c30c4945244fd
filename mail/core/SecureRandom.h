#pragma once

#include <cstdint>

class DataBuffer;
class LogBase;

// Random bytes for secrets (keys, IVs, nonces, TLS randoms, random padding), straight from the system's
// secure generator. A failing generator fails the call, with the reason in the log; nothing weaker is put
// in its place.
class SecureRandom {
 public:
  SecureRandom() = delete;

  static bool fill(void* buffer, uint32_t length, LogBase& log);
  // Append count bytes; on failure the buffer is left as it was.
  static bool appendBytes(uint32_t count, DataBuffer& out, LogBase& log);
  static bool appendNonZeroBytes(uint32_t count, DataBuffer& out, LogBase& log);
};
