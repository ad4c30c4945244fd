/*
 * Drives the IMAP component against scripted in-memory sockets and a TLS channel that records what
 * it is offered. A test sets the server's answers as one string before the call that reads them,
 * then checks ports, handshakes, sent data and the last error text. Since the answers are fixed
 * beforehand, their command tags must match those the client will generate. The later tests need
 * no server: they cover mailbox name encoding, date conversion and the lifetime of returned error
 * texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/core/ExtPtrArray.h"
#include "mail/core/XString.h"
#include "mail/core/tests/FakeServices.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/ClsImap.h"
#include "mail/net/MkImap.h"
#include "mail/net/tests/NetFakes.h"
#include "mail/net/tests/PassThroughTls.h"
#include "mail/pki/XCert.h"

namespace {

// A component over in-memory sockets that greet at once; its TLS channel counts handshakes.
struct FakeServer {
  FakeServer() {
    sockets.incoming = "* OK ready\r\n";
    sockets.ipv4Names[ClsImap::webmailImapHost] = ipv4(127, 0, 0, 1);
    // The connection takes ownership here, while the raw pointer stays behind so that tests can
    // read the counters. It must not be deleted by the fixture.
    imap.engine().connection().setTlsCarrier(std::unique_ptr<TlsCarrier>(tls));
  }
  bool connect(const char* host) {
    XString text;
    text.setFromUtf8(host);
    return imap.Connect(text, nullptr);
  }
  // Returns a copy, because the text belongs to the local XString and would be gone after the
  // return.
  std::string lastError() {
    XString text;
    imap.LastErrorText(text);
    return text.getUtf8();
  }

  // The order of these members matters. The fake sockets are installed before imap is constructed,
  // and since destruction runs in reverse, imap can still close its connection through them.
  FakeSockets sockets;
  ScopedService<SystemSockets> installed{sockets};
  PassThroughTls* tls = new PassThroughTls;  // owned by the component's connection
  ClsImap imap;
};

// Auto-fix is on unless switched off, and the port overrides the Ssl setting. A POP3 port is
// replaced by its IMAP counterpart: 995 without Ssl connects to 993 with TLS, and 110 with Ssl
// connects to 143 in the clear.
TEST(ClsImapTest, AutoFixChoosesPortAndTls) {
  struct Case {
    int port;
    bool sslBefore;
    int connectedPort;
    bool tls;
  } cases[] = {
      {995, false, 993, true},
      {110, true, 143, false},
      {993, false, 993, true},
      {143, true, 143, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port);
    FakeServer server;
    server.imap.put_Port(c.port);
    server.imap.put_Ssl(c.sslBefore);
    ASSERT_TRUE(server.connect("127.0.0.1"));
    EXPECT_EQ(server.sockets.connectedTo.port, c.connectedPort);
    EXPECT_EQ(server.imap.get_Ssl(), c.tls);
    EXPECT_EQ(server.tls->handshakes, c.tls ? 1 : 0);
  }
}

TEST(ClsImapTest, WithoutAutoFixPort993InTheClearIsOnlyWarnedAbout) {
  FakeServer server;
  server.imap.put_AutoFix(false);
  server.imap.put_Port(993);
  ASSERT_TRUE(server.connect("127.0.0.1"));
  EXPECT_EQ(server.tls->handshakes, 0);
  // The warning is found in the last error text although the connect succeeded, as that text is
  // also a log of successful calls.
  EXPECT_NE(server.lastError().find("Warning: Port 993 is normally SSL."), std::string::npos);
}

// Neither port nor Ssl is set here, so the host name alone must bring about port 993, TLS and the
// separator.
TEST(ClsImapTest, WebmailHostGetsTlsAndSlashSeparator) {
  FakeServer server;
  ASSERT_TRUE(server.connect(ClsImap::webmailImapHost));
  EXPECT_STREQ(server.imap.get_SeparatorChar().getString(), "/");
  EXPECT_EQ(server.sockets.connectedTo.port, 993);
  EXPECT_EQ(server.tls->handshakes, 1);
}

TEST(ClsImapTest, CreateMailboxBeforeLoginIsRefused) {
  FakeServer server;
  ASSERT_TRUE(server.connect("127.0.0.1"));
  size_t sendsBefore = server.sockets.sends.size();
  XString mailbox;
  mailbox.setFromUtf8("Archive");
  EXPECT_FALSE(server.imap.CreateMailbox(mailbox, nullptr));
  std::string text = server.lastError();
  size_t first = text.find("Connected to an IMAP server, but not logged in.");
  ASSERT_NE(first, std::string::npos) << text;
  // The search starts at the first message, so this also checks that the two appear in that order.
  EXPECT_NE(text.find("Not in the authenticated state", first), std::string::npos) << text;
  // The refusal must happen locally: no command may have gone out to the server.
  EXPECT_EQ(server.sockets.sends.size(), sendsBefore);
}

TEST(ClsImapTest, SecondConnectClosesTheFirst) {
  FakeServer server;
  ASSERT_TRUE(server.connect("127.0.0.1"));
  SocketHandle first = server.sockets.connects.back();
  // The first connect has used up its greeting, so the second needs a new one to read.
  server.sockets.incoming = "* OK again\r\n";
  ASSERT_TRUE(server.connect("127.0.0.1"));
  EXPECT_NE(std::find(server.sockets.closed.begin(), server.sockets.closed.end(), first), server.sockets.closed.end());
  EXPECT_NE(server.sockets.connects.back(), first);
}

// Plain strings stand in for DER, so a test can recognise them when they arrive at the TLS
// channel. The caller owns the returned certificate.
XCert* certificateWithKey(const std::string& der, const std::string& key) {
  auto* cert = new XCert;
  cert->setCertDer(reinterpret_cast<const uint8_t*>(der.data()), uint32_t(der.size()));
  DataBuffer keyDer;
  keyDer.appendBytes(key.data(), uint32_t(key.size()));
  cert->setPrivateKeyDer(keyDer);
  return cert;
}

// The chain goes to the TLS channel in order with the key of its first entry, whichever way TLS starts;
// a later connect with an empty list offers nothing of the earlier one.
TEST(ClsImapTest, ClientCertificatesReachTheTlsChannelOfEachConnect) {
  // Two scripts are needed because command tags keep counting on the same component: STARTTLS is
  // aaab in the first connect and aaac in the second. With implicit TLS only the greeting is read.
  struct Case {
    const char* name;
    int port;
    bool startTls;
    const char* firstScript;
    const char* secondScript;
  } cases[] = {
      {"implicit TLS", 993, false, "* OK ready\r\n", "* OK ready\r\n"},
      {"STARTTLS", 143, true, "* OK ready\r\naaab OK begin TLS\r\n", "* OK ready\r\naaac OK begin TLS\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeServer server;
    server.imap.put_Port(c.port);
    server.imap.put_StartTls(c.startTls);
    server.imap.clientCerts = new ExtPtrArray;
    server.imap.clientCerts->appendPtr(certificateWithKey("client DER", "client key"));
    server.imap.clientCerts->appendPtr(certificateWithKey("issuer DER", "issuer key"));
    server.sockets.incoming = c.firstScript;
    ASSERT_TRUE(server.connect("127.0.0.1")) << server.lastError();
    EXPECT_EQ(server.tls->handshakes, 1);
    EXPECT_EQ(server.tls->offeredChain, (std::vector<std::string>{"client DER", "issuer DER"}));
    EXPECT_EQ(server.tls->offeredKey, "client key");
    // The private key must not leak into the log text.
    EXPECT_EQ(server.lastError().find("client key"), std::string::npos);

    // The list is emptied but stays attached, and the same component connects again. That shows
    // the chain and key are replaced on each connect, while the handshake count runs on to 2.
    server.imap.clientCerts->removeAllObjects();
    server.sockets.incoming = c.secondScript;
    ASSERT_TRUE(server.connect("127.0.0.1")) << server.lastError();
    EXPECT_EQ(server.tls->handshakes, 2);
    EXPECT_TRUE(server.tls->offeredChain.empty());
    EXPECT_TRUE(server.tls->offeredKey.empty());
  }
}

// A logged-in session ends with LOGOUT; without one there is none to end.
TEST(ClsImapTest, LogoutEndsTheLoggedInSession) {
  FakeServer server;
  server.imap.put_Port(993);
  server.imap.put_Ssl(true);
  EXPECT_FALSE(server.imap.Logout(nullptr));
  // Holds every answer of the session in advance: the greeting, the reply to LOGIN tagged aaab,
  // then the untagged BYE and the reply to LOGOUT tagged aaac.
  server.sockets.incoming =
      "* OK ready\r\naaab OK LOGIN completed\r\n* BYE logging out\r\naaac OK LOGOUT completed\r\n";
  ASSERT_TRUE(server.connect("127.0.0.1")) << server.lastError();
  XString user;
  XString password;
  user.setFromUtf8("tester");
  password.setFromUtf8("Secret-Word-1");
  ASSERT_TRUE(server.imap.Login(user, password, nullptr)) << server.lastError();
  ASSERT_TRUE(server.imap.IsLoggedIn());
  EXPECT_TRUE(server.imap.Logout(nullptr)) << server.lastError();
  EXPECT_FALSE(server.imap.IsLoggedIn());
  // Leftover bytes would mean that Logout returned before reading its tagged reply.
  EXPECT_TRUE(server.sockets.incoming.empty()) << "the LOGOUT answer was not read";
}

// Disconnecting is allowed at any time and still leaves its entry in the last error text.
TEST(ClsImapTest, DisconnectWithoutConnectSucceeds) {
  ClsImap imap;
  EXPECT_TRUE(imap.Disconnect(nullptr));
  XString text;
  imap.LastErrorText(text);
  EXPECT_NE(std::string(text.getUtf8()).find("Disconnect"), std::string::npos);
  EXPECT_FALSE(imap.IsLoggedIn());
}

// Text outside ASCII is written as UTF-16 in base64 between & and -. For ü, U+00FC, the 16 bits 00
// FC are padded to 18 and split into 0, 15 and 48, which gives "APw". A literal & becomes "&-",
// and quotes and separators stay as they are.
TEST(ClsImapTest, MailboxNamesInModifiedUtf7) {
  // Some literals are split after an escape because a hex escape takes every hex digit that
  // follows: \x9f directly before "e" would be read as \x9fe.
  struct Case {
    const char* separator;
    const char* name;
    const char* wire;
  } cases[] = {
      {".", "Inbox.Archive", "Inbox.Archive"},
      {"/", "Inbox/Archive", "Inbox/Archive"},
      {".", "Say \"hi\"", "Say \"hi\""},
      {".",
       "Entw\xc3\xbc"
       "rfe",
       "Entw&APw-rfe"},
      {".", "Tom & Jerry", "Tom &- Jerry"},
      {".", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "&ZeVnLIqe-"},
      {"/",
       "Archiv/Gr\xc3\xb6\xc3\x9f"
       "e",
       "Archiv/Gr&APYA3w-e"},
      {".",
       "Archiv.Gr\xc3\xb6\xc3\x9f"
       "e",
       "Archiv.Gr&APYA3w-e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClsImap imap;
    imap.put_SeparatorChar(c.separator[0]);
    StringBuffer name(c.name);
    RecordingLog log;
    // Encodes in place, so name holds the wire form afterwards.
    imap.encodeMailboxName(name, log);
    EXPECT_STREQ(name.getString(), c.wire);
  }
}

// The day always fills two characters, so "5" becomes " 5" with a leading space. Repeated spaces
// are skipped and a long month is cut to three letters. Without a weekday, or with an unknown
// month, the result is empty.
TEST(ClsImapTest, InternalDateFromRfc822Text) {
  struct Case {
    const char* rfc822;
    const char* internal;
  } cases[] = {
      {"Mon, 05 Jan 2015 10:20:30 +0100", "05-Jan-2015 10:20:30 +0100"},
      {"Mon, 5 Jan 2015 10:20:30 +0100", " 5-Jan-2015 10:20:30 +0100"},
      {"Thu,   07 May 2015 01:02:03 -0700", "07-May-2015 01:02:03 -0700"},
      {"Sunday, 01 February 2015 00:00:00 +0000", "01-Feb-2015 00:00:00 +0000"},
      {"05 Jan 2015 10:20:30 +0100", ""},
      {"Mon, 05 Foo 2015 10:20:30 +0100", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rfc822);
    StringBuffer out;
    ClsImap::formatImapDate(c.rfc822, out);
    EXPECT_STREQ(out.getString(), c.internal);
  }
}

// lastErrorText returns a bare pointer into storage the component keeps, so a caller can hold
// several results at once. Ten calls are covered; nothing is checked about an eleventh.
TEST(MkImapTest, LastErrorTextsStayValidForTenCalls) {
  MkImap imap;
  const char* texts[10];
  for (int i = 0; i < 10; ++i) {
    imap.put_SeparatorChar(char('a' + i));
    imap.Disconnect();
    texts[i] = imap.lastErrorText();
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_NE(std::string(texts[i]).find("Disconnect"), std::string::npos);
    // This compares addresses, not contents: each call must have used a buffer of its own.
    for (int j = 0; j < i; ++j) EXPECT_NE(texts[i], texts[j]);
  }
}

}  // namespace
