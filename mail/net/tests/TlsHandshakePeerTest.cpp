#include <string>

#include "mail/net/tests/TlsLoopbackFixture.h"

namespace {

// A ServerHello body: version, random, empty session id, suite, no compression.
std::string serverHelloBody(int minor, int suite)
{
    return std::string{3, char(minor)} + std::string(32, 'r') + std::string{0, char(suite >> 8), char(suite & 0xFF), 0};
}

class TlsHandshakePeerTest : public TlsLoopbackFixture {
protected:
    // The ClientHello record the client sent: its header, then its handshake message.
    std::string receiveClientHello()
    {
        std::string header = peer.receive(5);
        if (header.size() != 5)
            return std::string();
        int length = uint8_t(header[3]) << 8 | uint8_t(header[4]);
        return header + peer.receive(length);
    }
};

TEST_F(TlsHandshakePeerTest, TheClientHelloOffersTls10WithItsHostNameAndNoStreamSuite)
{
    peer.sendAll(record(21, std::string("\x02\x28", 2)));
    client.setServerName("mail.example.test");
    EXPECT_FALSE(client.handshake(endpoint, params, log, false));
    std::string hello = receiveClientHello();
    ASSERT_GT(hello.size(), 50u);
    EXPECT_EQ(hello.substr(0, 3), std::string("\x16\x03\x01"));
    EXPECT_EQ(hello.substr(9, 2), std::string("\x03\x01"));
    size_t suitesAt = 5 + 4 + 2 + 32 + 1;
    int suitesLength = uint8_t(hello[suitesAt]) << 8 | uint8_t(hello[suitesAt + 1]);
    EXPECT_EQ(hello.substr(suitesAt + 2, size_t(suitesLength)), std::string("\x00\x35\x00\x2F\x00\x0A", 6));
    EXPECT_NE(hello.find(std::string("\x00\x00\x00\x16\x00\x14\x00\x00\x11mail.example.test", 26)), std::string::npos);
}

TEST_F(TlsHandshakePeerTest, AnAddressGetsNoServerNameExtension)
{
    peer.sendAll(record(21, std::string("\x02\x28", 2)));
    client.setServerName("127.0.0.1");
    EXPECT_FALSE(client.handshake(endpoint, params, log, false));
    std::string hello = receiveClientHello();
    // The extensions are the renegotiation_info alone.
    EXPECT_EQ(hello.substr(hello.size() - 7), std::string("\x00\x05\xFF\x01\x00\x01\x00", 7));
}

TEST_F(TlsHandshakePeerTest, AServerFlightOutOfTheRulesFailsTheHandshake)
{
    std::string hello = record(22, handshakeMessage(2, serverHelloBody(1, 0x002F)));
    std::string certificate = record(22, handshakeMessage(11, std::string("\x00\x00\x00", 3)));
    const struct {
        const char* name;
        std::string flight;
        const char* error;
    } cases[] = {
        {"SSL 3.0 chosen", record(22, handshakeMessage(2, serverHelloBody(0, 0x002F))),
         "The server chose a protocol version that is not enabled."},
        {"TLS 1.2 chosen", record(22, handshakeMessage(2, serverHelloBody(3, 0x002F))),
         "The server chose a protocol version that is not enabled."},
        {"an RC4 suite chosen", record(22, handshakeMessage(2, serverHelloBody(1, 0x0005))),
         "Unsupported cipher suite."},
        {"a suite nobody offered", record(22, handshakeMessage(2, serverHelloBody(1, 0x0009))),
         "Unsupported cipher suite."},
        {"early ChangeCipherSpec", hello + record(20, "\x01"), "Should not have received the ChangeCipherSpec yet..."},
        {"no ServerHelloDone", hello + certificate + record(22, handshakeMessage(20, std::string(12, 'f'))),
         "Expected ServerHelloDone but did not receive it."},
        {"application data in the handshake", hello + record(23, "data"),
         "Received application data before the handshake completed."},
        {"no ServerHello", certificate, "Expected ServerHello but did not receive it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackPeer server;
        TlsEndpoint connection;
        bool connectFlag = false;
        ASSERT_TRUE(connection.getSocket().connect("127.0.0.1", server.port(), 0, 0, log, connectFlag, nullptr));
        ASSERT_TRUE(server.accept());
        connection.setMaxReadIdleMs(5000);
        server.sendAll(c.flight);
        TlsProtocol engine;
        RecordingLog caseLog;
        EXPECT_FALSE(engine.handshake(connection, params, caseLog, false));
        EXPECT_TRUE(caseLog.has(std::string("error ") + c.error));
        EXPECT_FALSE(engine.isHandshakeComplete());
    }
}

TEST_F(TlsHandshakePeerTest, ASilentServerEndsTheHandshakeAtTheIdleTimeout)
{
    endpoint.setMaxReadIdleMs(300);
    EXPECT_FALSE(client.handshake(endpoint, params, log, false));
    EXPECT_TRUE(params.timedOut);
    EXPECT_TRUE(log.has("error Timed out waiting for incoming SSL/TLS messages."));
}

TEST_F(TlsHandshakePeerTest, AFatalAlertFromTheServerClosesTheConnection)
{
    peer.sendAll(record(21, std::string("\x02\x28", 2)));
    EXPECT_FALSE(client.handshake(endpoint, params, log, false));
    EXPECT_TRUE(log.has("data descrip=handshake failure"));
    EXPECT_FALSE(endpoint.isConnected());
}

}  // namespace
