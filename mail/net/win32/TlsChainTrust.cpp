#include "mail/net/TlsChainTrust.h"

#include <windows.h>
#include <wincrypt.h>

#include <ctime>

#include "mail/core/LogBase.h"
#include "mail/net/AddressText.h"
#include "mail/net/SystemSockets.h"
#include "mail/net/TlsCertificateFields.h"
#include "mail/net/TlsServerCertVerifier.h"
#include "mail/pki/CertChainCheck.h"

namespace {

bool isAddress(const char* host) {
  uint8_t bytes[16];
  return textToAddress(addressFamilyIpv4, host, bytes) || textToAddress(addressFamilyIpv6, host, bytes);
}

// Reads every certificate, leaf first, into fields of the chain's length; false when one cannot be read,
// which refuses the chain: the rules would otherwise pass it unseen.
bool readChain(const std::vector<DataBuffer>& ders, std::vector<TlsCertificateFields>& fields,
               TlsServerCertVerifier::Path& path, LogBase& log) {
  for (size_t i = 0; i < ders.size(); ++i) {
    if (!fields[i].parse(ders[i], log)) return false;
  }
  for (const TlsCertificateFields& certificate : fields) path.push_back(&certificate);
  return !path.empty();
}

// Why the system's chain engine refused, in the words of the library's own check; a time error is told
// apart by the certificates' dates, those the engine built first.
TlsServerCertVerifier::Result reasonForChainErrors(uint32_t errors, const std::vector<DataBuffer>& built,
                                                   const std::vector<DataBuffer>& sent, int64_t unixTime,
                                                   LogBase& log) {
  if ((errors & (CERT_TRUST_IS_UNTRUSTED_ROOT | CERT_TRUST_IS_PARTIAL_CHAIN)) != 0)
    return TlsServerCertVerifier::untrustedRoot;
  if ((errors & CERT_TRUST_IS_NOT_TIME_VALID) != 0) {
    for (const std::vector<DataBuffer>* ders : {&built, &sent}) {
      std::vector<TlsCertificateFields> fields(ders->size());
      TlsServerCertVerifier::Path path;
      if (!readChain(*ders, fields, path, log)) continue;
      TlsServerCertVerifier::Result result = TlsServerCertVerifier::checkValidity(path, unixTime);
      if (result != TlsServerCertVerifier::verified) return result;
    }
    return TlsServerCertVerifier::expired;
  }
  if ((errors & CERT_TRUST_IS_NOT_VALID_FOR_USAGE) != 0) return TlsServerCertVerifier::wrongUsage;
  if ((errors & CERT_TRUST_IS_NOT_SIGNATURE_VALID) != 0) return TlsServerCertVerifier::badSignature;
  return TlsServerCertVerifier::verified;
}

}  // namespace

// The system's roots decide here; a CA file has no say. An address is left to the library's check
// alone, since not every system's policy reads IP entries; the policy still runs without a name. The
// chain the system built is then held to the whole of the library's own policy, which not every
// system's engine applies in full, so that a chain is judged by the same rules on every platform.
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
  const int64_t now = int64_t(std::time(nullptr));
  TlsServerCertVerifier::Result result = TlsServerCertVerifier::verified;
  if (!CertChainCheck::verifyServerChain(chain.front(), intermediates, uint32_t(chain.size() - 1), systemName,
                                         ChainUsage::serverAuthentication, log, errors, built)) {
    if (errors == 0) return false;
    result = reasonForChainErrors(errors, built, chain, now, log);
    if (result == TlsServerCertVerifier::verified) return false;
  } else {
    std::vector<TlsCertificateFields> fields(built.size());
    TlsServerCertVerifier::Path path;
    result = readChain(built, fields, path, log) ? TlsServerCertVerifier::checkPolicy(path, host, now, ephemeral, log)
                                                 : TlsServerCertVerifier::malformed;
  }
  if (result != TlsServerCertVerifier::verified) {
    log.logError(TlsServerCertVerifier::resultText(result));
    alert = TlsServerCertVerifier::alertFor(result);
    return false;
  }
  return true;
}
