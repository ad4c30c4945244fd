#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mail/core/ContentCoding.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/ChunkedProxyResponse.h"
#include "mail/net/ClsHttpProxyClient.h"
#include "mail/net/ClsNtlm.h"
#include "mail/net/HttpProxyConnect.h"
#include "mail/net/NtlmResponses.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/ZuradidSocket.h"
#include "mail/net/tests/NtlmTestMessages.h"
#include "mail/net/tests/ScriptedProxyPeer.h"

namespace {

using Step = ScriptedProxyPeer::Step;

const std::string plainRequest =
    "CONNECT imap.example:993 HTTP/1.1\r\nConnection: Keep-Alive\r\nProxy-Connection: Keep-Alive\r\n"
    "Host: imap.example\r\n\r\n";
// "proxyuser:s3cret" in Base64.
const std::string basicRequest =
    "CONNECT imap.example:993 HTTP/1.1\r\nConnection: Keep-Alive\r\nProxy-Connection: Keep-Alive\r\n"
    "Proxy-Authorization: Basic cHJveHl1c2VyOnMzY3JldA==\r\nHost: imap.example\r\n\r\n";
const std::string basicChallenge =
    "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"p\"\r\n"
    "Content-Length: 0\r\n\r\n";

class HttpProxyScriptedPeerTest : public ::testing::Test {
 protected:
  ClsHttpProxyClient settings;
  ZuradidSocket socket;
  RecordingLog log;
  bool connectFlag = false;
  int failReason = 0;

  bool connectThrough(const ScriptedProxyPeer& peer, const char* authMethod, const char* target) {
    settings.put_HttpProxyHostname("127.0.0.1");
    settings.put_HttpProxyPort(peer.port());
    settings.put_HttpProxyAuthMethod(authMethod);
    settings.put_HttpProxyUsername("proxyuser");
    settings.put_HttpProxyPassword("s3cret");
    settings.put_HttpProxyDomain("CORP");
    log.entries.clear();
    StringBuffer host;
    host.append(target);
    return HttpProxyConnect(socket, host, 993, "", 0, 5000, log, connectFlag, nullptr, failReason, settings);
  }

  bool readsTunnelByte() {
    DataBuffer next;
    SocketReadParams params;
    return socket.ReadN(1, next, params, log) && next.getSize() == 1 && next.getData()[0] == 'T';
  }

  void expectNoSecretLogged() {
    for (const std::string& entry : log.entries) {
      EXPECT_EQ(entry.find("s3cret"), std::string::npos) << entry;
      EXPECT_EQ(entry.find("cHJveHl1c2VyOnMzY3JldA"), std::string::npos) << entry;
    }
  }
};

struct ReplyCase {
  const char* name;
  const char* authMethod;
  std::vector<std::string> replies;   // one per connection the proxy takes
  std::vector<std::string> requests;  // what each connection must carry
  const char* error;                  // null when the tunnel must stand
};

TEST_F(HttpProxyScriptedPeerTest, OnlyATwoHundredReplyOpensTheTunnel) {
  const ReplyCase cases[] = {
      {"established", "", {"HTTP/1.1 200 Connection established\r\n\r\n"}, {plainRequest}, nullptr},
      {"basic up front", "basic", {"HTTP/1.0 200 OK\r\nVia: p\r\n\r\n"}, {basicRequest}, nullptr},
      {"chunked",
       "",
       {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"},
       {plainRequest},
       nullptr},
      {"challenge answered", "", {basicChallenge, "HTTP/1.1 200 OK\r\n\r\n"}, {plainRequest, basicRequest}, nullptr},
      {"forbidden",
       "",
       {"HTTP/1.1 403 Forbidden\r\n\r\n"},
       {plainRequest},
       "error HTTP proxy refused the CONNECT request."},
      {"chunked bad gateway",
       "",
       {"HTTP/1.1 502 Bad Gateway\r\ntransfer-encoding: CHUNKED\r\n\r\n3\r\nbad\r\n0\r\n\r\n"},
       {plainRequest},
       "error HTTP proxy refused the CONNECT request."},
      {"not http", "", {"SSH-2.0-x\r\n\r\n"}, {plainRequest}, "error HTTP proxy refused the CONNECT request."},
      {"challenge twice",
       "",
       {basicChallenge, basicChallenge},
       {plainRequest, basicRequest},
       "error HTTP proxy refused the Basic credentials."},
  };
  for (const ReplyCase& c : cases) {
    std::vector<Step> script;
    for (size_t i = 0; i < c.replies.size(); ++i)
      script.push_back({true, 0, "\r\n\r\n", c.replies[i] + (i + 1 == c.replies.size() ? "T" : "")});
    ScriptedProxyPeer peer(script);
    bool ok = connectThrough(peer, c.authMethod, "imap.example");
    EXPECT_EQ(ok, c.error == nullptr) << c.name;
    if (ok) {
      EXPECT_TRUE(readsTunnelByte()) << c.name;
    } else {
      EXPECT_TRUE(log.has(c.error)) << c.name;
    }
    EXPECT_EQ(peer.received(), c.requests) << c.name;
    expectNoSecretLogged();
  }
}

const std::string ntlmOffer =
    "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM\r\nContent-Length: 0\r\n\r\n";

// The decoded message of a request's "Proxy-Authorization: NTLM" header, after checking the rest of the
// request; left empty when the request is not the NTLM CONNECT for the target.
void ntlmMessageOf(const std::string& request, DataBuffer& message) {
  const std::string head =
      "CONNECT imap.example:993 HTTP/1.1\r\nConnection: Keep-Alive\r\nProxy-Connection: Keep-Alive\r\n"
      "Host: imap.example\r\nProxy-Authorization: NTLM ";
  size_t end = request.find("\r\n\r\n");
  if (request.compare(0, head.size(), head) != 0 || end == std::string::npos || end + 4 != request.size()) return;
  std::string encoded = request.substr(head.size(), end - head.size());
  ContentCoding::decodeBase64ToDb(encoded.c_str(), int(encoded.size()), message);
  if (message.getSize() < 12 || std::memcmp(message.getData(), "NTLMSSP\0", 8) != 0) message.clear();
}

// The NTLMv2 response must be the proof of the password for the challenge the proxy sent, over the blob
// the client chose.
void expectProofOfPassword(const DataBuffer& type3) {
  DataBuffer nt;
  StringBuffer::hexDecodeTo(payload(type3, 20).c_str(), int(payload(type3, 20).size()), nt);
  ASSERT_GT(nt.getSize(), 48u);
  const uint8_t* blob = nt.getData() + 16;
  uint64_t timestamp = 0;
  for (int i = 7; i >= 0; --i) timestamp = timestamp << 8 | blob[8 + i];
  DataBuffer clientChallenge;
  clientChallenge.appendBytes(blob + 16, 8);
  Text user("proxyuser"), domain("CORP"), password("s3cret");
  DataBuffer key;
  DataBuffer expected;
  NtlmResponses::ntlmv2Hash(user.value, domain.value, password.value, key);
  NtlmResponses::ntlmv2Response(key, Hex(serverChallengeHex).bytes.getData(), clientChallenge, timestamp,
                                Hex(targetInfoHex).bytes, expected);
  EXPECT_EQ(hex(nt), hex(expected));
}

TEST_F(HttpProxyScriptedPeerTest, NtlmProxyGetsBothMessagesAndItsLastStatusDecides) {
  const std::string challenge = "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM " +
                                type2(0xe28a8233) + "\r\nContent-Length: 9\r\n\r\nno access";
  const struct {
    const char* name;
    const char* authMethod;
    std::string challengeReply;
    std::string lastReply;
    const char* error;  // null when the tunnel must stand
  } cases[] = {
      {"granted", "", challenge, "HTTP/1.1 200 Connection established\r\n\r\n", nullptr},
      {"asked for", "NTLM", challenge, "HTTP/1.0 200 OK\r\n\r\n", nullptr},
      {"credentials refused", "", challenge, "HTTP/1.1 407 Proxy Authentication Required\r\n\r\n",
       "error HTTP proxy refused the NTLM credentials."},
      {"forbidden", "", challenge, "HTTP/1.1 403 Forbidden\r\n\r\n", "error HTTP proxy refused the NTLM credentials."},
      {"no challenge", "", "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM\r\n\r\n", "",
       "error Error response from CONNECT request. (2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Step> script = {{true, 0, "\r\n\r\n", ntlmOffer}, {true, 0, "\r\n\r\n", c.challengeReply}};
    if (!c.lastReply.empty()) script.push_back({false, 0, "\r\n\r\n", c.lastReply + "T"});
    ScriptedProxyPeer peer(script);
    bool ok = connectThrough(peer, c.authMethod, "imap.example");
    EXPECT_EQ(ok, c.error == nullptr);
    if (ok)
      EXPECT_TRUE(readsTunnelByte());
    else
      EXPECT_TRUE(log.has(c.error));
    std::vector<std::string> requests = peer.received();
    ASSERT_EQ(requests.size(), script.size());
    EXPECT_EQ(requests[0], plainRequest);

    DataBuffer type1;
    ntlmMessageOf(requests[1], type1);
    ASSERT_GE(type1.getSize(), 32u) << requests[1];
    EXPECT_EQ(field32(type1, 8), 1u);
    EXPECT_EQ(field32(type1, 12) & ClsNtlm::defaultFlags, ClsNtlm::defaultFlags);
    expectNoSecretLogged();
    if (requests.size() < 3) continue;
    DataBuffer type3;
    ntlmMessageOf(requests[2], type3);
    ASSERT_GE(type3.getSize(), 64u) << requests[2];
    EXPECT_EQ(field32(type3, 8), 3u);
    EXPECT_EQ(payload(type3, 28), "43004f0052005000");
    EXPECT_EQ(payload(type3, 36), "700072006f00780079007500730065007200");
    expectProofOfPassword(type3);
    std::string type3Text = requests[2].substr(requests[2].find("NTLM ") + 5, 40);
    for (const std::string& entry : log.entries) EXPECT_EQ(entry.find(type3Text), std::string::npos) << entry;
  }
}

TEST_F(HttpProxyScriptedPeerTest, TargetThatWouldAddHeaderLinesIsRefused) {
  ScriptedProxyPeer peer({});
  EXPECT_FALSE(connectThrough(peer, "", "imap.example\r\nX-Injected: 1"));
  EXPECT_TRUE(log.has("error Invalid target hostname for HTTP proxy."));
}

TEST_F(HttpProxyScriptedPeerTest, ChunkedBodiesAreJoinedAndBoundedInSize) {
  struct Case {
    std::string body;
    bool ok;
    std::string joined;
  };
  const Case cases[] = {
      {"5\r\nhello\r\n0\r\n\r\n", true, "hello"},
      {"3;ext=1\r\nabc\r\nA\r\n0123456789\r\n0\r\nTrailer: x\r\n", true, "abc0123456789"},
      {"\r\n", true, ""},
      {"fffffff\r\n", false, ""},
  };
  for (const Case& c : cases) {
    ScriptedProxyPeer peer({{true, 1, "", c.body}});
    bool connectFlag = false;
    ZuradidSocket reader;
    ASSERT_TRUE(reader.connect("127.0.0.1", peer.port(), 0, 0, log, connectFlag, nullptr));
    uint8_t nudge = 'x';
    ASSERT_TRUE(reader.sendBytes(&nudge, 1, 1, 0, log, nullptr));
    DataBuffer out;
    EXPECT_EQ(readChunkedProxyResponse(reader, 0, nullptr, log, out), c.ok) << c.body;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.getData()), out.getSize()), c.joined) << c.body;
  }
}

}  // namespace
