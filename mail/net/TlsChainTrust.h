#pragma once

#include <vector>

#include "mail/core/DataBuffer.h"

class LogBase;

// Whether a server's certificate chain is one to trust for the host. On Windows the system's chain engine
// decides, for server authentication; elsewhere the library's own check against the roots of a CA file.
class TlsChainTrust {
 public:
  // The chain as the server sent it, its own certificate first; false for an empty chain.
  static bool trusted(const std::vector<DataBuffer>& chain, const char* host, const char* caFile, LogBase& log);
};
