/*
 * Decides whether a server's certificate chain is accepted, by loading a CA file into a verifier
 * and checking the chain against the host and the current time. Each outcome is logged, and a
 * refusal also yields the alert to send.
 */
#include "mail/net/TlsChainTrust.h"

#include <ctime>

#include "mail/core/LogBase.h"
#include "mail/net/TlsServerCertVerifier.h"

bool TlsChainTrust::trusted(const std::vector<DataBuffer>& chain, const char* host, const char* caFile, bool ephemeral,
                            int& alert, LogBase& log) {
  TlsServerCertVerifier verifier;
  // Starts as a refusal, so a missing or unreadable CA file ends in the failure branch below
  // without verify ever running.
  TlsServerCertVerifier::Result result = TlsServerCertVerifier::untrustedRoot;
  if (caFile == nullptr || *caFile == '\0') {
    log.logError("No CA file is set for checking server certificates.");
  } else if (verifier.loadCaFile(caFile, log)) {
    // Holds pointers into chain, which must stay unchanged until verify returns.
    std::vector<const DataBuffer*> sent;
    for (const DataBuffer& der : chain) sent.push_back(&der);
    result = verifier.verify(sent, host, int64_t(std::time(nullptr)), ephemeral, log);
  }
  if (result != TlsServerCertVerifier::verified) {
    log.logError(TlsServerCertVerifier::resultText(result));
    // Written only on refusal; on success the caller's alert keeps its value.
    alert = TlsServerCertVerifier::alertFor(result);
    return false;
  }
  log.logInfo(TlsServerCertVerifier::resultText(result));
  return true;
}
