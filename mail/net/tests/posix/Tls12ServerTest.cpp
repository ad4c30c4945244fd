#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SChannelZuradid.h"
#include "mail/net/tests/posix/OpensslServer.h"

namespace {

std::string text(const DataBuffer& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
}

std::string logText(const RecordingLog& log)
{
    std::string all;
    for (const std::string& entry : log.entries)
        all += entry + "\n";
    return all;
}

// A server that sends every line back reversed, with the trusted certificate and the extra arguments.
std::string reversingServer(const std::string& arguments)
{
    return "-rev -naccept 1 -cert server.pem -key server.key " + arguments;
}

// Connects, sends a line, checks that it came back reversed and closes; answers what the server printed.
std::string exchangeLine(OpensslServer& server, RecordingLog& log)
{
    SChannelZuradid client;
    client.setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
    bool connectFlag = false;
    EXPECT_TRUE(client.connect("localhost", server.port(), 5000, 0, log, connectFlag, nullptr, false))
        << logText(log);
    std::string line = "mailbox over TLS\n";
    EXPECT_TRUE(client.sendBytes(reinterpret_cast<const uint8_t*>(line.data()), uint32_t(line.size()), 0, 5000, log,
                                 nullptr));
    std::string received;
    while (received.find('\n') == std::string::npos) {
        DataBuffer out;
        bool timedOut = false, aborted = false, fatal = false, end = false, closed = false;
        if (!client.receiveBytes(out, 0, 5000, log, nullptr, timedOut, aborted, fatal, end, closed))
            break;
        received += text(out);
    }
    EXPECT_EQ(received, "SLT revo xobliam\n");
    EXPECT_TRUE(client.close(true, 0, 5000, log, nullptr));
    return server.stop();
}

class Tls12ServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(tlsTestCertDir().empty()) << "the test certificates were not made"; }
};

// A server held to one group can finish an ECDHE handshake only on that group.
TEST_F(Tls12ServerTest, EachSuiteAndGroupCompletesATls12Handshake)
{
    const struct {
        const char* suite;
        const char* group;
    } cases[] = {
        {"ECDHE-RSA-AES128-GCM-SHA256", "X25519"}, {"ECDHE-RSA-AES128-GCM-SHA256", "P-256"},
        {"ECDHE-RSA-AES256-GCM-SHA384", "X25519"}, {"ECDHE-RSA-AES256-GCM-SHA384", "P-256"},
        {"AES128-GCM-SHA256", "X25519"},           {"AES256-GCM-SHA384", "X25519"},
        {"AES128-SHA256", "X25519"},               {"AES256-SHA256", "X25519"},
        // TLS 1.0's suites under TLS 1.2: the PRF's hash is SHA-256 and each CBC record has its own IV.
        {"AES128-SHA", "X25519"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.suite) + " " + c.group);
        OpensslServer server;
        ASSERT_TRUE(server.start(reversingServer(std::string("-cipher ") + c.suite + " -groups " + c.group)));
        RecordingLog log;
        std::string seen = exchangeLine(server, log);
        EXPECT_NE(seen.find("Protocol version: TLSv1.2\n"), std::string::npos) << seen;
        EXPECT_NE(seen.find(std::string("Ciphersuite: ") + c.suite + "\n"), std::string::npos) << seen;
    }
}

TEST_F(Tls12ServerTest, TheServerKeyIsCheckedUnderEachSignatureScheme)
{
    for (const char* scheme : {"rsa_pss_rsae_sha256", "rsa_pss_rsae_sha512", "rsa_pkcs1_sha256", "rsa_pkcs1_sha384"}) {
        SCOPED_TRACE(scheme);
        OpensslServer server;
        ASSERT_TRUE(server.start(reversingServer(std::string("-cipher ECDHE-RSA-AES128-GCM-SHA256 -sigalgs ") +
                                                 scheme)));
        RecordingLog log;
        std::string seen = exchangeLine(server, log);
        EXPECT_TRUE(log.has("info The signature of the server's key is verified.")) << logText(log);
        EXPECT_NE(seen.find("Protocol version: TLSv1.2\n"), std::string::npos) << seen;
    }
}

TEST_F(Tls12ServerTest, ServersOfOlderVersionsAreStillMet)
{
    const struct {
        const char* option;
        const char* printed;
    } cases[] = {{"-tls1", "TLSv1\n"}, {"-tls1_1", "TLSv1.1\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        OpensslServer server;
        ASSERT_TRUE(server.start(reversingServer(std::string(c.option) + " -cipher AES128-SHA:@SECLEVEL=0")));
        RecordingLog log;
        std::string seen = exchangeLine(server, log);
        EXPECT_NE(seen.find(std::string("Protocol version: ") + c.printed), std::string::npos) << seen;
    }
}

TEST_F(Tls12ServerTest, AServerOfferingOnlyTls13IsNotMet)
{
    OpensslServer server;
    ASSERT_TRUE(server.start(reversingServer("-tls1_3")));
    SChannelZuradid client;
    client.setCaFile((tlsTestCertDir() + "/ca.pem").c_str());
    RecordingLog log;
    bool connectFlag = false;
    EXPECT_FALSE(client.connect("localhost", server.port(), 5000, 0, log, connectFlag, nullptr, false));
    EXPECT_TRUE(log.has("data descrip=protocol version")) << logText(log);
}

}  // namespace
