#include "mail/pki/CertChainCheck.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"

namespace {

CryptoApi& api() { return CryptoApi::current(); }

// Closes the store and frees the context it was given, on every way out.
struct ChainInputs {
  CryptoApi::CertContext leaf = nullptr;
  CryptoApi::Store extra = nullptr;
  ~ChainInputs() {
    api().freeCertificate(leaf);
    api().closeStore(extra);
  }
};

}  // namespace

bool CertChainCheck::verifyServerChain(const DataBuffer& leafDer, const DataBuffer* intermediates, uint32_t count,
                                       const char* hostName, ChainUsage usage, LogBase& log) {
  LogContextScope scope(log, "verifyServerChain", true);
  ChainInputs inputs;
  inputs.leaf = api().createCertificate(leafDer.getData(), leafDer.getSize());
  if (inputs.leaf == nullptr) {
    api().logLastError(log);
    log.logError("The server certificate was not accepted by the system.");
    return false;
  }
  if (count != 0) {
    inputs.extra = api().openMemoryStore();
    for (uint32_t i = 0; inputs.extra != nullptr && i < count; ++i) api().addToStore(inputs.extra, intermediates[i]);
  }
  uint32_t errors = 0;
  bool hostMatches = false;
  if (!api().loadChainFunctions(log)) return false;
  if (!api().chainErrorStatus(inputs.leaf, inputs.extra, usage, hostName, errors, hostMatches)) {
    api().logLastError(log);
    log.logError("The certificate chain could not be built.");
    return false;
  }
  if (errors != 0) {
    log.logHex("chainErrorStatus", errors);
    log.logError("The certificate chain is not trusted.");
    return false;
  }
  if (!hostMatches) {
    log.logData("hostName", hostName);
    log.logError("The server certificate was not issued for this host.");
    return false;
  }
  return true;
}
