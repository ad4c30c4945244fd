/*
 * Runs the connection side of the IMAP component: it adjusts port and TLS settings, opens and
 * closes the connection through imap_, and answers state queries. Connect fixes the settings
 * first, drops any earlier connection, then connects and keeps the greeting as the last response.
 * Being logged in means nothing more than loggedInUser_ holding a name, so Disconnect ends the
 * login by clearing it.
 */
#include "mail/net/ClsImap.h"

#include "mail/core/LogContextScope.h"
#include "mail/core/ProgressMonitor.h"

ClsImap::ClsImap() = default;

ClsImap::~ClsImap() {
  CritSecExitor guard(*this);
  imap_.closeQuietly();
}

void ClsImap::put_SeparatorChar(char c) {
  separatorChar_.clear();
  separatorChar_.appendChar(c);
}

void ClsImap::autoFixConnectSettings(XString& host) {
  if (!autoFix_) return;
  // 995 and 110 are the POP3 ports. They move to their IMAP counterparts before the tests below,
  // so 995 becomes 993 and then also gets TLS.
  if (port_ == 995)
    port_ = 993;
  else if (port_ == 110)
    port_ = 143;
  if (port_ == 993) {
    imap_.setSsl(true);
    imap_.setStartTls(false);
  } else if (port_ == 143) {
    imap_.setSsl(false);
  }
  // Tested after the port mapping, so for this host 110 becomes 143 above and ends here as 993
  // with TLS.
  if (host.equalsIgnoreCaseUtf8(webmailImapHost) && port_ == 143) {
    log_.logError("This webmail service does not allow unencrypted connections, auto-fixing to use TLS/SSL...");
    port_ = 993;
    imap_.setSsl(true);
    imap_.setStartTls(false);
  }
}

bool ClsImap::Connect(XString& host, ProgressEvent* progress) {
  CritSecExitor guard(*this);
  enterContextBase("Connect");
  autoFixConnectSettings(host);
  ProgressMonitor monitor(progress, 0);
  if (connectedBefore_) imap_.closeIfConnected(&monitor);
  connectedBefore_ = true;
  bool webmail = host.containsSubstringNoCaseUtf8(webmailDomain);
  // Reached with TLS off only when auto-fix is disabled, since the fix-ups turn it on for 993.
  if (port_ == 993 && !imap_.getSsl()) {
    if (webmail)
      imap_.setSsl(true);
    else
      log_.logInfo("Warning: Port 993 is normally SSL. Set the imap.Ssl property = True");
  }
  if (webmail) separatorChar_.setString("/");
  greeting_.clear();
  bool connected = imap_.connect(host.getUtf8(), port_, greeting_, this, this, log_, &monitor);
  if (connected)
    connectedHost_.setString(host.getUtf8());
  else
    log_.logError("connect failed.");
  // Stored on failure too, so the last response never shows text from an earlier connection.
  lastResponse_.setSb(greeting_);
  log_.logData("greeting", greeting_.getString());
  log_.leaveContext();
  return connected;
}

bool ClsImap::IsConnected() {
  CritSecExitor guard(*this);
  return imap_.isConnected(log_);
}

bool ClsImap::IsLoggedIn() {
  CritSecExitor guard(*this);
  return loggedInUser_.getSize() != 0;
}

bool ClsImap::Disconnect(ProgressEvent* progress) {
  CritSecExitor guard(*this);
  enterContextBase("Disconnect");
  ProgressMonitor monitor(progress, 0);
  connectedHost_.clear();
  imap_.disconnect(&monitor);
  loggedInUser_.clear();
  log_.leaveContext();
  return true;
}

void ClsImap::LastErrorText(XString& out) {
  CritSecExitor guard(*this);
  copyLastLogText(out, false);
}
