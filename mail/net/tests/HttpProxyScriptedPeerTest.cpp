#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/ChunkedProxyResponse.h"
#include "mail/net/ClsHttpProxyClient.h"
#include "mail/net/HttpProxyConnect.h"
#include "mail/net/SocketReadParams.h"
#include "mail/net/ZuradidSocket.h"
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

    bool connectThrough(const ScriptedProxyPeer& peer, const char* authMethod, const char* target)
    {
        settings.put_HttpProxyHostname("127.0.0.1");
        settings.put_HttpProxyPort(peer.port());
        settings.put_HttpProxyAuthMethod(authMethod);
        settings.put_HttpProxyUsername("proxyuser");
        settings.put_HttpProxyPassword("s3cret");
        log.entries.clear();
        StringBuffer host;
        host.append(target);
        return HttpProxyConnect(socket, host, 993, "", 0, 5000, log, connectFlag, nullptr, failReason, settings);
    }

    bool readsTunnelByte()
    {
        DataBuffer next;
        SocketReadParams params;
        return socket.ReadN(1, next, params, log) && next.getSize() == 1 && next.getData()[0] == 'T';
    }

    void expectNoSecretLogged()
    {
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

TEST_F(HttpProxyScriptedPeerTest, OnlyATwoHundredReplyOpensTheTunnel)
{
    const ReplyCase cases[] = {
        {"established", "", {"HTTP/1.1 200 Connection established\r\n\r\n"}, {plainRequest}, nullptr},
        {"basic up front", "basic", {"HTTP/1.0 200 OK\r\nVia: p\r\n\r\n"}, {basicRequest}, nullptr},
        {"chunked", "",
         {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"}, {plainRequest}, nullptr},
        {"challenge answered", "", {basicChallenge, "HTTP/1.1 200 OK\r\n\r\n"}, {plainRequest, basicRequest}, nullptr},
        {"forbidden", "", {"HTTP/1.1 403 Forbidden\r\n\r\n"}, {plainRequest},
         "error HTTP proxy refused the CONNECT request."},
        {"chunked bad gateway", "",
         {"HTTP/1.1 502 Bad Gateway\r\ntransfer-encoding: CHUNKED\r\n\r\n3\r\nbad\r\n0\r\n\r\n"}, {plainRequest},
         "error HTTP proxy refused the CONNECT request."},
        {"not http", "", {"SSH-2.0-x\r\n\r\n"}, {plainRequest}, "error HTTP proxy refused the CONNECT request."},
        {"challenge twice", "", {basicChallenge, basicChallenge}, {plainRequest, basicRequest},
         "error HTTP proxy refused the Basic credentials."},
        {"ntlm only", "",
         {"HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM\r\n\r\n"}, {plainRequest},
         "error NTLM proxy authentication is not available."},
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

TEST_F(HttpProxyScriptedPeerTest, TargetThatWouldAddHeaderLinesIsRefused)
{
    ScriptedProxyPeer peer({});
    EXPECT_FALSE(connectThrough(peer, "", "imap.example\r\nX-Injected: 1"));
    EXPECT_TRUE(log.has("error Invalid target hostname for HTTP proxy."));
}

TEST_F(HttpProxyScriptedPeerTest, ChunkedBodiesAreJoinedAndBoundedInSize)
{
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
