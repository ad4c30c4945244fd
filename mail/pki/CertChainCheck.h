#pragma once

#include <cstdint>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/pki/CryptoApi.h"

class LogBase;

// The system chain engine's verdict on a peer's certificate chain.
class CertChainCheck {
 public:
  // True only when the leaf chains through the given intermediates to a trusted root with no error of
  // any kind (time, signature, revocation, constraints, the requested use) and, when a host is given,
  // the leaf was issued for that host. The reason for a false answer is logged.
  static bool verifyServerChain(const DataBuffer& leafDer, const DataBuffer* intermediates, uint32_t count,
                                const char* hostName, ChainUsage usage, LogBase& log);
  // The same, answering the chain engine's error bits too (0 when the chain itself was trusted), for a
  // caller that tells the peer why it refused, and the DER of the chain the engine built (leaf first,
  // root last), for a caller that holds it to rules of its own.
  static bool verifyServerChain(const DataBuffer& leafDer, const DataBuffer* intermediates, uint32_t count,
                                const char* hostName, ChainUsage usage, LogBase& log, uint32_t& errors,
                                std::vector<DataBuffer>& builtChain);
};
