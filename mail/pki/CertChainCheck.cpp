/*
 * Asks the system's chain engine whether a peer's leaf certificate leads to a trusted root and
 * fits the host, and turns its answer into one yes or no with a logged reason. The short
 * verifyServerChain runs the long one and drops the error bits and the built chain. The long one
 * makes a system context from the leaf, puts the intermediates in a temporary memory store, loads
 * the chain functions and then has the chain built; the error bits and the host match are judged
 * last.
 */
#include "mail/pki/CertChainCheck.h"

#include <memory>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/pki/CertificateStore.h"

namespace {

CryptoApi& api() { return CryptoApi::current(); }

// The chain engine's error bits, as the system numbers them.
constexpr uint32_t notTimeValid = 0x1;
constexpr uint32_t revoked = 0x4;
constexpr uint32_t notSignatureValid = 0x8;
constexpr uint32_t notValidForUsage = 0x10;
constexpr uint32_t untrustedRoot = 0x20;
constexpr uint32_t partialChain = 0x10000;

// Why the engine refused, the likeliest cause first.
const char* refusalText(uint32_t errors) {
  // Several bits may be set at once and the first match wins, so the order ranks the reasons:
  // errors 0x21 (untrusted root and time) reports the root, not the expiry.
  if ((errors & (untrustedRoot | partialChain)) != 0) return "The certificate chain does not end at a trusted root.";
  if ((errors & notTimeValid) != 0) return "A certificate of the chain is expired or not yet valid.";
  if ((errors & revoked) != 0) return "A certificate of the chain is revoked.";
  if ((errors & notSignatureValid) != 0) return "A signature of the certificate chain does not verify.";
  if ((errors & notValidForUsage) != 0) return "The certificate may not be used for this purpose.";
  return "The certificate chain is not trusted.";
}

// Frees the leaf's context on every way out.
struct LeafContext {
  CryptoApi::CertContext context = nullptr;
  ~LeafContext() { api().freeCertificate(context); }
};

}  // namespace

bool CertChainCheck::verifyServerChain(const DataBuffer& leafDer, const DataBuffer* intermediates, uint32_t count,
                                       const char* hostName, ChainUsage usage, LogBase& log) {
  uint32_t errors = 0;
  std::vector<DataBuffer> builtChain;
  return verifyServerChain(leafDer, intermediates, count, hostName, usage, log, errors, builtChain);
}

bool CertChainCheck::verifyServerChain(const DataBuffer& leafDer, const DataBuffer* intermediates, uint32_t count,
                                       const char* hostName, ChainUsage usage, LogBase& log, uint32_t& errors,
                                       std::vector<DataBuffer>& builtChain) {
  LogContextScope scope(log, "verifyServerChain", true);
  // Cleared before the first way out, so a caller may see false with errors still 0: the leaf was
  // refused, the chain functions did not load, or the host did not match.
  errors = 0;
  LeafContext leaf;
  leaf.context = api().createCertificate(leafDer.getData(), leafDer.getSize());
  if (leaf.context == nullptr) {
    api().logLastError(log);
    log.logError("The server certificate was not accepted by the system.");
    return false;
  }
  // An intermediate the system refuses is left out; the chain then shows whether it was needed.
  std::unique_ptr<CertificateStore> extra(count != 0 ? CertificateStore::openMemoryStore(&log) : nullptr);
  // Without intermediates, or when the memory store could not be opened, extra is null and the
  // engine gets no additional store.
  for (uint32_t i = 0; extra && i < count; ++i) extra->addCertificate(intermediates[i], log);
  bool hostMatches = false;
  if (!api().loadChainFunctions(log)) return false;
  if (!api().chainErrorStatus(leaf.context, extra ? extra->getStoreHandle() : nullptr, usage, hostName, errors,
                              hostMatches, &builtChain)) {
    api().logLastError(log);
    log.logError("The certificate chain could not be built.");
    return false;
  }
  if (errors != 0) {
    log.logHex("chainErrorStatus", errors);
    log.logError(refusalText(errors));
    return false;
  }
  if (!hostMatches) {
    log.logData("hostName", hostName);
    log.logError("The server certificate was not issued for this host.");
    return false;
  }
  return true;
}
