#pragma once

#include <vector>

#include "mail/core/DataBuffer.h"

class LogBase;

// Whether a server's certificate chain is one to trust for the host. On Windows the system's chain engine
// decides, for server authentication, and the chain it built must keep the library's own rules of
// strength and usage too; elsewhere the library's own check against the roots of a CA file decides.
class TlsChainTrust {
 public:
  static constexpr int badCertificate = 42;
  static constexpr int unsupportedCertificate = 43;
  static constexpr int certificateExpired = 45;
  static constexpr int unknownCa = 48;

  // The chain as the server sent it, its own certificate first; false for an empty chain. ephemeral
  // tells an ECDHE key exchange from an RSA one. A refusal sets alert to the TLS alert that tells the
  // server why.
  static bool trusted(const std::vector<DataBuffer>& chain, const char* host, const char* caFile, bool ephemeral,
                      int& alert, LogBase& log);
};
