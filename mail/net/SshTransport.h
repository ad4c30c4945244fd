#pragma once

#include <cstdint>

#include "mail/net/SshPacketProtection.h"
#include "mail/net/ZuradidSocket.h"

class DataBuffer;
class LogBase;
class ProgressMonitor;

// One SSH-2 transport (RFC 4253) over its own socket: binary packets with padding, cipher and MAC in
// each direction and the sequence numbers the MACs cover.
class SshTransport {
public:
    // The longest packet length accepted from the peer; RFC 4253 section 6.1 asks for at least 35000.
    static constexpr uint32_t largestPacketLength = 35000;

    SshTransport() = default;
    SshTransport(const SshTransport&) = delete;
    SshTransport& operator=(const SshTransport&) = delete;

    ZuradidSocket& getSocket() { return socket_; }
    void setHeartbeatMs(uint32_t ms) { heartbeatMs_ = ms; }
    SshPacketProtection& outgoing() { return outgoing_; }
    SshPacketProtection& incoming() { return incoming_; }

    bool sendMessage(const char* name, const DataBuffer& payload, ProgressMonitor* progress, LogBase& log,
                     bool verbose);
    // An idle time-out of 0 keeps the socket's own.
    bool readPacket(DataBuffer& payload, uint32_t idleTimeoutMs, ProgressMonitor* progress, LogBase& log,
                    bool verbose);

    bool lastReadTimedOut() const { return readTimedOut_; }
    bool lastReadAborted() const { return readAborted_; }
    bool lastReadFatal() const { return readFatal_; }
    bool connectionLost() const { return connectionLost_; }
    uint32_t getOutgoingSequence() const { return outgoingSequence_; }
    uint32_t getPacketsRead() const { return packetsRead_; }

private:
    void buildPacket(const DataBuffer& payload, DataBuffer& packet, LogBase& log, bool verbose);
    bool readAndDecrypt(uint32_t count, DataBuffer& plain, ProgressMonitor* progress, LogBase& log);
    bool readPacketBody(DataBuffer& packet, ProgressMonitor* progress, LogBase& log, bool verbose);
    bool checkMac(const DataBuffer& packet, uint32_t sequence, ProgressMonitor* progress, LogBase& log);
    void loseConnection(LogBase& log);

    ZuradidSocket socket_;
    uint32_t heartbeatMs_ = 0;
    SshPacketProtection outgoing_;
    SshPacketProtection incoming_;
    uint32_t outgoingSequence_ = 0;
    uint32_t packetsSent_ = 0;
    uint32_t packetsRead_ = 0;
    bool readTimedOut_ = false;
    bool readAborted_ = false;
    bool readFatal_ = false;
    bool connectionLost_ = false;
};
