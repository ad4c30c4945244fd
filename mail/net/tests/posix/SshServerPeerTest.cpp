#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshPack.h"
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
                             "PasswordAuthentication no\nAllowTcpForwarding yes\n";
        std::string configPath = daemon_.writeFile("sshd_config", config);
        return !fingerprint_.empty() &&
               daemon_.start({"sh", "-c", "mkdir -p /run/sshd && exec /usr/sbin/sshd -D -e -f " + configPath},
                             port_);
    }

    int port() const { return port_; }
    const std::string& fingerprint() const { return fingerprint_; }

private:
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

}  // namespace
