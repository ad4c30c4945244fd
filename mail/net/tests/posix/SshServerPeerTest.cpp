#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshChannel.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshReadStatus.h"
#include "mail/net/SshReader.h"
#include "mail/net/SshTransport.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/posix/LoopbackDaemon.h"

namespace {

const char* const clientVersion = "SSH-2.0-MailnetTest_1.0";

std::string commandOutput(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    if (pipe != nullptr)
        pclose(pipe);
    return output;
}

// OpenSSH's sshd in the foreground on a loopback port, with a host key and a configuration of the
// test's own, limited to what the transport offers.
class SshServer {
public:
    bool start()
    {
        port_ = LoopbackPeer::unusedPort();
        std::string key = daemon_.folder() + "/host_rsa";
        if (std::system(("ssh-keygen -q -t rsa -b 2048 -N '' -f " + key).c_str()) != 0)
            return false;
        // ssh-keygen's own reading of the key is the pin the transport must match.
        std::string listing = commandOutput("ssh-keygen -l -E sha256 -f " + key + ".pub");
        size_t start = listing.find("SHA256:");
        fingerprint_ = start == std::string::npos ? "" : listing.substr(start, listing.find(' ', start) - start);
        std::string config = "Port " + std::to_string(port_) +
                             "\nListenAddress 127.0.0.1\nHostKey " + key + "\nPidFile " + daemon_.folder() +
                             "/sshd.pid\nKexAlgorithms diffie-hellman-group14-sha1\nHostKeyAlgorithms ssh-rsa\n"
                             "Ciphers aes256-cbc,aes128-cbc\nMACs hmac-sha1,hmac-md5\nUsePAM no\nStrictModes no\n"
                             "PasswordAuthentication yes\nPermitEmptyPasswords yes\nAllowTcpForwarding yes\n";
        std::string configPath = daemon_.writeFile("sshd_config", config);
        return !fingerprint_.empty() &&
               daemon_.start({"unshare", "--mount", "sh", "-c", withTunnelUser() + "mkdir -p /run/sshd && exec "
                              "/usr/sbin/sshd -D -e -f " + configPath}, port_);
    }

    int port() const { return port_; }
    const std::string& fingerprint() const { return fingerprint_; }

private:
    // The account the tunnels log in as exists only in sshd's own mount namespace, with an empty password,
    // so that the test's login needs no secret and the machine's account files stay as they are.
    std::string withTunnelUser()
    {
        std::string passwd = daemon_.writeFile("passwd", "");
        std::string shadow = daemon_.writeFile("shadow", "");
        return "cat /etc/passwd > " + passwd + " && echo 'tunnel:x:4243:4243::/tmp:/bin/sh' >> " + passwd +
               " && cat /etc/shadow > " + shadow + " && echo 'tunnel::19000:0:99999:7:::' >> " + shadow +
               " && mount --bind " + passwd + " /etc/passwd && mount --bind " + shadow + " /etc/shadow && ";
    }

    LoopbackDaemon daemon_;
    int port_ = 0;
    std::string fingerprint_;
};

// What the transport leaves to its owner: the TCP connect and the identification lines.
bool openTransport(SshTransport& transport, int port, RecordingLog& log)
{
    bool connectFlag = false;
    ZuradidSocket& socket = transport.getSocket();
    if (!socket.connect("127.0.0.1", port, 0, 0, log, connectFlag, nullptr))
        return false;
    StringBuffer line;
    line.append(clientVersion);
    line.append("\r\n");
    DataBuffer serverLine;
    if (!socket.sendString(line, 4096, 0, log, nullptr) || !socket.readLine(serverLine, 0, log, nullptr))
        return false;
    std::string server(reinterpret_cast<const char*>(serverLine.getData()), serverLine.getSize());
    server.erase(server.find_last_not_of("\r\n") + 1);
    transport.setVersions(clientVersion, server.c_str());
    return server.compare(0, 8, "SSH-2.0-") == 0;
}

// A service request answered under the new keys proves both directions' ciphers and MACs.
bool serviceAccepted(SshTransport& transport, RecordingLog& log)
{
    DataBuffer request;
    packByte(5, request);
    packString("ssh-userauth", request);
    DataBuffer reply;
    return transport.sendMessage("SERVICE_REQUEST", request, nullptr, log, false) &&
           transport.readPacket(reply, 10000, nullptr, log, false) && SshReader::messageType(reply) == 6;
}

TEST(SshServerPeerTest, KeyExchangeWithGroup14PinsTheHostKey)
{
    SshServer server;
    ASSERT_TRUE(server.start());
    struct Case {
        const char* name;
        std::string pin;
        bool acceptUnknown;
        const char* error;  // null when the exchange must succeed
    };
    const Case cases[] = {
        {"pinned", server.fingerprint(), false, nullptr},
        {"accepted unknown", "", true, nullptr},
        {"wrong pin", "SHA256:47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU", true,
         "error The server's host key is not the expected key."},
        {"unknown", "", false, "error The server's host key is unknown and was not accepted."},
    };
    for (const Case& c : cases) {
        SshTransport transport;
        RecordingLog log;
        ASSERT_TRUE(openTransport(transport, server.port(), log)) << c.name;
        bool ok = transport.keyExchange(c.pin.c_str(), c.acceptUnknown, nullptr, log);
        EXPECT_EQ(ok, c.error == nullptr) << c.name;
        EXPECT_EQ(std::string(transport.getHostKeyFingerprint().getString()), server.fingerprint()) << c.name;
        if (ok) {
            EXPECT_EQ(transport.getSessionId().getSize(), 20u) << c.name;
            EXPECT_TRUE(serviceAccepted(transport, log)) << c.name;
        } else {
            EXPECT_TRUE(log.has(c.error)) << c.name;
        }
    }
}

// The login is the owner's business too: the "none" method for the passwordless tunnel account.
bool logIn(SshTransport& transport, RecordingLog& log)
{
    DataBuffer request;
    packByte(50, request);
    packString("tunnel", request);
    packString("ssh-connection", request);
    packString("none", request);
    if (!serviceAccepted(transport, log) || !transport.sendMessage("USERAUTH_REQUEST", request, nullptr, log, false))
        return false;
    for (;;) {
        DataBuffer reply;
        if (!transport.readPacket(reply, 10000, nullptr, log, false))
            return false;
        uint32_t type = SshReader::messageType(reply);
        if (type != 53)  // a banner may come first
            return type == 52;
    }
}

std::string patternText(size_t size)
{
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i)
        text[i] = char('a' + i % 23);
    return text;
}

class SshTunnelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(openTransport(transport, server.port(), log));
        ASSERT_TRUE(transport.keyExchange(server.fingerprint().c_str(), false, nullptr, log));
        ASSERT_TRUE(logIn(transport, log));
    }

    void openTo(SshChannel& channel, int port)
    {
        channel.channelType.setString("direct-tcpip");
        channel.clientChannelNum = 7;
        channel.targetHost.setString("127.0.0.1");
        channel.targetPort = port;
        uint32_t failCode = 0;
        StringBuffer failText;
        SshReadStatus status;
        ASSERT_TRUE(transport.openChannel(channel, failCode, failText, status, nullptr, log));
    }

    // Reads channel data until count bytes have come.
    std::string readChannel(SshChannel& channel, size_t count)
    {
        DataBuffer data;
        while (data.getSize() < count) {
            bool eof = false;
            bool closed = false;
            SshReadStatus status;
            if (!transport.readChannelData(channel, 10000, data, eof, closed, status, nullptr, log))
                break;
        }
        return std::string(reinterpret_cast<const char*>(data.getData()), data.getSize());
    }

    SshServer server;
    SshTransport transport;
    RecordingLog log;
};

TEST_F(SshTunnelTest, DirectTcpChannelCarriesBytesBothWaysBeyondTheWindow)
{
    LoopbackPeer echo;
    SshChannel channel;
    openTo(channel, echo.port());
    ASSERT_TRUE(echo.accept());

    const std::string outgoing = patternText(100000);
    std::string arrived;
    std::thread reader([&] { arrived = echo.receive(int(outgoing.size())); });
    bool sent = transport.channelSendData(channel, reinterpret_cast<const uint8_t*>(outgoing.data()),
                                          uint32_t(outgoing.size()), 32767, nullptr, log);
    reader.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(arrived, outgoing);

    // More than our window, so it arrives only if we adjust the window as it fills.
    const std::string incoming = patternText(SshChannel::defaultInitialWindow + 50000);
    std::thread writer([&] { echo.sendAll(incoming); });
    std::string received = readChannel(channel, incoming.size());
    writer.join();
    EXPECT_EQ(received, incoming);

    echo.closeAccepted();
    EXPECT_TRUE(readChannel(channel, 1).empty());
    EXPECT_TRUE(channel.eofReceived);
    EXPECT_TRUE(transport.channelSendEof(channel, nullptr, log));
    EXPECT_TRUE(transport.channelSendClose(channel, nullptr, log));
    readChannel(channel, 1);
    EXPECT_TRUE(channel.closeReceived);
    EXPECT_FALSE(log.has("error Sending CHANNEL_CLOSE again?"));
}

TEST_F(SshTunnelTest, RefusedTargetReportsTheServersReason)
{
    SshChannel channel;
    channel.channelType.setString("direct-tcpip");
    channel.clientChannelNum = 3;
    channel.targetHost.setString("127.0.0.1");
    channel.targetPort = LoopbackPeer::unusedPort();
    uint32_t failCode = 0;
    StringBuffer failText;
    SshReadStatus status;
    EXPECT_FALSE(transport.openChannel(channel, failCode, failText, status, nullptr, log));
    EXPECT_EQ(failCode, 2u);  // SSH_OPEN_CONNECT_FAILED
    EXPECT_TRUE(log.has("error The server refused to open the channel."));
}

}  // namespace
