#include "mail/net/TlsChainTrust.h"

#include <windows.h>
#include <wincrypt.h>

#include "mail/core/LogBase.h"
#include "mail/net/AddressText.h"
#include "mail/net/SystemSockets.h"
#include "mail/net/TlsCertificateFields.h"
#include "mail/net/TlsHostnameMatch.h"
#include "mail/net/TlsServerCertVerifier.h"
#include "mail/pki/CertChainCheck.h"

namespace {

bool isAddress(const char* host) {
  uint8_t bytes[16];
  return textToAddress(addressFamilyIpv4, host, bytes) || textToAddress(addressFamilyIpv6, host, bytes);
}

int alertForChainErrors(uint32_t errors) {
  if ((errors & (CERT_TRUST_IS_UNTRUSTED_ROOT | CERT_TRUST_IS_PARTIAL_CHAIN)) != 0) return TlsChainTrust::unknownCa;
  if ((errors & CERT_TRUST_IS_NOT_TIME_VALID) != 0) return TlsChainTrust::certificateExpired;
  if ((errors & CERT_TRUST_IS_NOT_VALID_FOR_USAGE) != 0) return TlsChainTrust::unsupportedCertificate;
  return TlsChainTrust::badCertificate;
}

// A certificate of the built chain that the library cannot read refuses the chain: the rules would
// otherwise pass it unseen.
TlsServerCertVerifier::Result checkBuiltChain(const std::vector<DataBuffer>& built, bool ephemeral, LogBase& log) {
  std::vector<TlsCertificateFields> fields(built.size());
  TlsServerCertVerifier::Path path;
  for (size_t i = 0; i < built.size(); ++i) {
    if (!fields[i].parse(built[i], log)) return TlsServerCertVerifier::malformed;
    path.push_back(&fields[i]);
  }
  if (path.empty()) return TlsServerCertVerifier::malformed;
  TlsServerCertVerifier::Result result = TlsServerCertVerifier::checkStrength(path);
  return result == TlsServerCertVerifier::verified ? TlsServerCertVerifier::checkUsage(*path.front(), ephemeral)
                                                   : result;
}

}  // namespace

// The system's roots decide here; a CA file has no say. The host name must pass both the system's
// check and the library's own, so that a name is judged by the same rules on every platform. An address
// is left to the library's check alone, since not every system's policy reads IP entries; the policy
// still runs without a name. The chain the system built is then held to the library's own rules of
// strength and usage, which not every system's engine applies.
bool TlsChainTrust::trusted(const std::vector<DataBuffer>& chain, const char* host, const char*, bool ephemeral,
                            int& alert, LogBase& log) {
  alert = badCertificate;
  if (chain.empty()) {
    log.logError("No server certificate is available.");
    return false;
  }
  const DataBuffer* intermediates = chain.size() > 1 ? &chain[1] : nullptr;
  uint32_t errors = 0;
  std::vector<DataBuffer> built;
  const char* systemName = isAddress(host) ? "" : host;
  if (!CertChainCheck::verifyServerChain(chain.front(), intermediates, uint32_t(chain.size() - 1), systemName,
                                         ChainUsage::serverAuthentication, log, errors, built)) {
    if (errors != 0) alert = alertForChainErrors(errors);
    return false;
  }
  TlsCertificateFields leaf;
  if (!leaf.parse(chain.front(), log) || !tlsCertificateNamesHost(leaf, host, log)) {
    log.logError("Server certificate does not name the host.");
    return false;
  }
  TlsServerCertVerifier::Result result = checkBuiltChain(built, ephemeral, log);
  if (result != TlsServerCertVerifier::verified) {
    log.logError(TlsServerCertVerifier::resultText(result));
    alert = TlsServerCertVerifier::alertFor(result);
    return false;
  }
  return true;
}
