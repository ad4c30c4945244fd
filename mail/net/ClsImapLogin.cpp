/*
 * Logs in and out of the IMAP server. Login chooses a mechanism from authMethod_ and hands over to
 * one helper for each kind of exchange. The helpers share a pattern: clear loginResponse_ and
 * loggedInUser_, run the exchange through imap_, record the user only on success, and copy the
 * server's text to lastResponse_. IsLoggedIn and checkAuthenticated depend on that recorded user.
 */
#include "mail/core/LogContextScope.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/ClsImap.h"
#include "mail/net/ImapResultSet.h"

bool ClsImap::Login(XString& user, XString& password, ProgressEvent* progress) {
  CritSecExitor guard(*this);
  enterContextBase("Login");
  log_.logData("login", user.getUtf8());
  ProgressMonitor monitor(progress, 0);
  bool ok;
  // Method names match without regard to case. An unknown or empty name falls through to LOGIN at
  // the end.
  if (authMethod_.equalsIgnoreCase("CRAM-MD5")) {
    ok = loginStep("AuthenticateCramMd5", user, password, monitor);
  } else if (authMethod_.equalsIgnoreCase("PLAIN")) {
    ok = loginStep("AuthenticatePlain", user, password, monitor);
  } else if (authMethod_.equalsIgnoreCase("NTLM")) {
    // Only the SSPI branch of authenticateNtlm passes this flag on to the engine, so a failure of
    // the built-in NTLM client does not trigger the LOGIN retry.
    bool packageMissing = false;
    ok = authenticateNtlm(user, password, monitor, packageMissing);
    if (!ok && packageMissing) {
      // LOGIN refuses a clear connection itself, so this never exposes the password.
      log_.logInfo("Re-trying with LOGIN method...");
      ok = authenticateLogin(user, password, monitor);
      if (ok)
        log_.logInfo("LOGIN method successful.");
      else
        log_.logError("LOGIN method failed.");
    }
  } else {
    ok = authenticateLogin(user, password, monitor);
  }
  logSuccessFailure(ok);
  log_.leaveContext();
  return ok;
}

// The context argument only labels the log; the mechanism is chosen again from authMethod_. A new
// method routed here needs its own branch, or it would run as PLAIN.
bool ClsImap::loginStep(const char* context, XString& user, XString& password, ProgressMonitor& monitor) {
  LogContextScope scope(log_, context, true);
  loginResponse_.clear();
  // Cleared before the exchange, so a failed second login leaves the object logged out even if the
  // first had succeeded.
  loggedInUser_.clear();
  bool ok;
  if (authMethod_.equalsIgnoreCase("CRAM-MD5"))
    ok = imap_.authenticateCramMd5(user, password, loginResponse_, log_, &monitor);
  else
    ok = imap_.authenticatePlain(authzId_, user, password, loginResponse_, log_, &monitor);
  if (ok) loggedInUser_.setString(user.getUtf8());
  lastResponse_.setSb(loginResponse_);
  return ok;
}

bool ClsImap::authenticateLogin(XString& user, XString& password, ProgressMonitor& monitor) {
  loginResponse_.clear();
  loggedInUser_.clear();
  bool ok = imap_.login(user.getUtf8(), password.getUtf8(), loginResponse_, log_, &monitor);
  if (ok) loggedInUser_.setString(user.getUtf8());
  lastResponse_.setSb(loginResponse_);
  return ok;
}

bool ClsImap::authenticateNtlm(XString& user, XString& password, ProgressMonitor& monitor, bool& packageMissing) {
  LogContextScope scope(log_, "AuthenticateNTLM", true);
  loginResponse_.clear();
  loggedInUser_.clear();
  bool ok;
  // SSPI is the Windows security interface, which can use the current logon. The other branch
  // builds the NTLM messages from the given user, password and ntlmDomain_.
  if (useLogonCredentials_) {
    log_.logInfo("Using MS SSPI NTLM...");
    ok = imap_.authenticateNtlmSspi(user.getUtf8(), password.getUtf8(), ntlmDomain_.getUtf8(), true, loginResponse_,
                                    log_, packageMissing);
  } else {
    ok = imap_.authenticateNtlm(user, password, ntlmDomain_, loginResponse_, log_, &monitor);
  }
  if (ok) loggedInUser_.setString(user.getUtf8());
  lastResponse_.setSb(loginResponse_);
  return ok;
}

bool ClsImap::Logout(ProgressEvent* progress) {
  CritSecExitor guard(*this);
  enterContextBase("Logout");
  if (!checkAuthenticated()) {
    log_.leaveContext();
    return false;
  }
  ProgressMonitor monitor(progress, 0);
  ImapResultSet result;
  const bool exchanged = imap_.sendSimpleCommand("LOGOUT", result, log_, &monitor);
  // Copied before the result is judged, so the caller can read the server's reply after a refusal
  // as well.
  setLastResponse(result);
  const bool ok = exchanged && result.isOK(log_);
  // Cleared whatever the server answered, so a second Logout stops at checkAuthenticated without
  // sending anything.
  loggedInUser_.clear();
  logSuccessFailure(ok);
  log_.leaveContext();
  return ok;
}
