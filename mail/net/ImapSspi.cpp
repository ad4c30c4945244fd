/*
 * Runs an NTLM login through the Windows SSPI package. This object acts as the package's
 * transport: authenticate gets its exchangePackage and sendFinal, which carry the tokens over the
 * IMAP connection.
 */
#include "mail/core/LogBase.h"
#include "mail/net/Imap.h"
#include "mail/net/ImapResultSet.h"
#include "mail/net/ZuradidSSPI.h"

bool Imap::authenticateNtlmSspi(const char* user, const char* password, const char* domain, bool useLogonCredentials,
                                StringBuffer& response, LogBase& log, bool& packageMissing) {
  lastAuthReply_.clear();
  packageMissing = false;
  ZuradidSSPI sspi;
  int package = sspi.findPackage("NTLM");
  if (package < 0) {
    log.logError("NTLM package not found.");
    packageMissing = true;
    return false;
  }
  ImapResultSet result;
  StringBuffer ignored;
  if (!startAuthenticate("NTLM", result, ignored, log, nullptr)) return false;
  // Points to a local, so it must be set before authenticate runs and reset before this method
  // returns.
  authResult_ = &result;
  sspi.setExchange(this);
  bool ok = sspi.authenticate(package, domain, user, password, useLogonCredentials, log);
  authResult_ = nullptr;
  if (ok)
    log.logInfo("NTLM authentication successful.");
  else
    log.logError("NTLM authentication failed");
  response.setSb(lastAuthReply_);
  return ok;
}
