#include "mail/net/TlsChainTrust.h"

#include "mail/core/LogBase.h"
#include "mail/pki/CertChainCheck.h"

// The system's roots decide here; a CA file has no say.
bool TlsChainTrust::trusted(const std::vector<DataBuffer>& chain, const char* host, const char*, LogBase& log) {
  if (chain.empty()) {
    log.logError("No server certificate is available.");
    return false;
  }
  const DataBuffer* intermediates = chain.size() > 1 ? &chain[1] : nullptr;
  return CertChainCheck::verifyServerChain(chain.front(), intermediates, uint32_t(chain.size() - 1), host,
                                           ChainUsage::serverAuthentication, log);
}
