/*
 * Runs a login through a system security package as a loop of tokens. authenticate acquires
 * credentials, builds the first token from an empty input, then alternates between sending a token
 * through the exchange object and feeding the reply back to the package until it reports done.
 * setExchange has to be called first.
 */
#include "mail/net/MsSspi.h"

#include "mail/core/LogBase.h"
#include "mail/net/PackageExchange.h"

bool MsSspi::authenticate(int packageIndex, const char* domain, const char* username, const char* password,
                          bool useLogonCredentials, LogBase& log) {
  if (exchange_ == nullptr) {
    log.logError("ZuradidSSPI.authenticate: no package exchange object");
    return false;
  }
  if (!acquireCredentials(packageIndex, domain, username, password, useLogonCredentials, log)) {
    log.logError("ZuradidSSPI.authenticate: cannot acquire alternate credentials");
    return false;
  }
  DataBuffer outToken, inToken;
  bool done = false, authenticated = false;
  if (!prepareOutboundPackage(packageIndex, outToken, inToken, done, authenticated, log)) {
    log.logError("ZuradidSSPI.authenticate: failed to prepare 1st outbound package");
    return false;
  }
  for (;;) {
    // Emptied in each round so that nothing of the previous reply can remain beside the new one.
    inToken.clear();
    if (!exchange_->exchangePackage(inToken, outToken, log)) {
      log.logError("ZuradidSSPI.authenticate: exchange failed");
      return false;
    }
    if (!prepareOutboundPackage(packageIndex, outToken, inToken, done, authenticated, log)) {
      log.logError("ZuradidSSPI.authenticate: failed to prepare next package");
      return false;
    }
    // The last token still has to go out. Success needs both the server's acceptance and the
    // package's own authenticated flag.
    if (done) return exchange_->sendFinal(outToken, log) && authenticated;
  }
}
