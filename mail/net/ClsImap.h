#pragma once

#include <cstdint>

#include "mail/core/ClsBase.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidCritSec.h"
#include "mail/net/ClsHttpProxyClient.h"
#include "mail/net/ClsSocksClient.h"
#include "mail/net/Imap.h"
#include "mail/pki/SslClientCerts.h"

class ImapResultSet;
class ProgressEvent;
class ProgressMonitor;
struct ZuradidSysTime;

// The IMAP client as a program sees it: settings, connection and login state, port and TLS fix-ups and
// mailbox name encoding, over the protocol engine. Each public call is serialised and leaves its record
// in the component's log, the last-error text. The SOCKS, HTTP proxy and client-certificate settings it
// mixes in go to every connect.
class ClsImap : public ClsBase,
                public ClsSocksClient,
                public ClsHttpProxyClient,
                public SslClientCerts,
                public ZuradidCritSec {
 public:
  // The webmail service whose server refuses clear connections and separates folders with "/".
  static constexpr const char* webmailImapHost = "imap.webmail.example";
  static constexpr const char* webmailDomain = "webmail.example";

  ClsImap();
  ~ClsImap() override;

  bool Connect(XString& host, ProgressEvent* progress);
  bool Login(XString& user, XString& password, ProgressEvent* progress);
  bool IsLoggedIn();
  bool IsConnected();
  bool CreateMailbox(XString& mailbox, ProgressEvent* progress);
  // The MIME text goes to the server byte for byte.
  bool AppendMimeWithDate(XString& mailbox, const char* mime, uint32_t mimeLength, const ZuradidSysTime& date,
                          ProgressEvent* progress);
  // Ends the session with LOGOUT; the connection stays until Disconnect.
  bool Logout(ProgressEvent* progress);
  bool Disconnect(ProgressEvent* progress);
  void LastErrorText(XString& out);

  void put_Port(int port) { port_ = port; }
  int get_Port() const { return port_; }
  void put_Ssl(bool on) { imap_.setSsl(on); }
  bool get_Ssl() const { return imap_.getSsl(); }
  void put_StartTls(bool on) { imap_.setStartTls(on); }
  void put_AutoFix(bool on) { autoFix_ = on; }
  void put_ConnectTimeout(int seconds) { imap_.setConnectTimeoutSec(seconds); }
  void put_SeparatorChar(char c);
  const StringBuffer& get_SeparatorChar() const { return separatorChar_; }
  void put_AuthMethod(const char* method) { authMethod_.setString(method); }
  void put_AuthzId(XString& id) { authzId_.copyFromX(id); }
  void put_Domain(XString& domain) { ntlmDomain_.copyFromX(domain); }
  // NTLM with the logged-on Windows user's credentials instead of the given ones.
  void put_UseLogonCredentials(bool on) { useLogonCredentials_ = on; }
  void put_AppendSeen(bool on) { appendSeen_ = on; }
  uint32_t get_UidValidity() const { return uidValidity_; }
  uint32_t get_LastAppendedUid() const { return lastAppendedUid_; }
  const StringBuffer& lastResponse() const { return lastResponse_; }
  Imap& engine() { return imap_; }

  // "Tue, 05 Jan 2015 10:20:30 +0100" to "05-Jan-2015 10:20:30 +0100"; empty when it is no such date.
  static void formatImapDate(const char* rfc822, StringBuffer& out);
  // The wire form of a mailbox name: modified UTF-7 where needed, with the separator kept as it is.
  void encodeMailboxName(StringBuffer& name, LogBase& log);

 private:
  void autoFixConnectSettings(XString& host);
  bool checkAuthenticated();
  bool loginStep(const char* context, XString& user, XString& password, ProgressMonitor& monitor);
  bool authenticateLogin(XString& user, XString& password, ProgressMonitor& monitor);
  bool authenticateNtlm(XString& user, XString& password, ProgressMonitor& monitor, bool& packageMissing);
  bool appendMime(const char* mailbox, const char* mime, uint32_t mimeLength, const char* date,
                  ProgressMonitor& monitor);
  void setLastResponse(const ImapResultSet& result);
  void readAppendUid();

  bool connectedBefore_ = false;
  bool autoFix_ = true;
  XString ntlmDomain_;
  int port_ = 143;
  uint32_t uidValidity_ = 0;
  bool appendSeen_ = true;
  uint32_t lastAppendedUid_ = 0;
  StringBuffer greeting_;
  StringBuffer connectedHost_;
  StringBuffer loginResponse_;
  StringBuffer loggedInUser_;
  StringBuffer lastResponse_;
  StringBuffer authMethod_{"LOGIN"};
  XString authzId_;
  bool useLogonCredentials_ = false;
  Imap imap_;
  StringBuffer separatorChar_{"."};
};
