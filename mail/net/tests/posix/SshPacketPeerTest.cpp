/*
 * Tests the SSH packet layer and the message pump against a Python peer that echoes each packet.
 * The first test installs fixed keys directly, with no key exchange, and checks that payloads of
 * several sizes come back unchanged under each pair of cipher and MAC. The second runs without
 * protection, opens two channels and sends messages a server would send, so that their echoes
 * arrive as the server's. Both start a new peer and transport for each case, which keeps sequence
 * numbers and queues apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshChannel.h"
#include "mail/net/SshPacketProtection.h"
#include "mail/net/SshReadStatus.h"
#include "mail/net/SshReader.h"
#include "mail/net/SshTransport.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/posix/LoopbackDaemon.h"

namespace {

// Two digits make one byte, so "1f" becomes 31. The bound i + 1 drops an odd digit at the end.
void fromHex(const std::string& hex, DataBuffer& bytes) {
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.appendChar(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
}

// Byte 0 is the message type for channel data; the rest follow seed + i * 7, cut to eight bits.
// For size 4097 the seed is 1, so byte 1 is 8 and byte 2 is 15. The size must be at least 1, as
// the type byte is written in any case.
void patternPayload(uint32_t size, uint8_t seed, DataBuffer& payload) {
  payload.appendChar(94);
  for (uint32_t i = 1; i < size; ++i) payload.appendChar(uint8_t(seed + i * 7));
}

// Each direction has keys of its own, so a swap of directions cannot pass.
const char* const keyHex[6] = {
    "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
    "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf",
    "c0c1c2c3c4c5c6c7c8c9cacbcccdcecfd0d1d2d3",
    "f0e0d0c0b0a090807060504030201000ffeeddccbbaa99887766554433221100",
    "5f5e5d5c5b5a59585756555453525150",
    "3132333435363738393a3b3c3d3e3f4041424344",
};

// The keys follow the names in table order, so the script must read them as cipher key, IV and MAC
// key for one direction and then for the other.
bool startPeer(LoopbackDaemon& peer, int port, const char* cipher, const char* mac, size_t keyBytes) {
  std::vector<std::string> arguments = {"/usr/bin/python3",
                                        std::string(TEST_SOURCE_DIR) + "/tests/posix/ssh_packet_peer.py",
                                        std::to_string(port), cipher, mac};
  for (int i = 0; i < 6; ++i) {
    // Entries 0 and 3 hold 32-byte cipher keys and are cut to the cipher's length. For AES-128, 16
    // bytes are 32 hex digits. The IVs and MAC keys are passed whole.
    bool cipherKey = i == 0 || i == 3;
    arguments.push_back(cipherKey ? std::string(keyHex[i]).substr(0, keyBytes * 2) : keyHex[i]);
  }
  return peer.start(arguments, port);
}

struct ProtectionCase {
  int cipher;
  const char* cipherName;
  int mac;
  const char* macName;
  size_t keyBytes;
};

// Must pick the same bytes as startPeer: entries 0 to 2 protect what the client sends, entries 3
// to 5 what it receives.
void protect(SshTransport& transport, const ProtectionCase& c) {
  DataBuffer keys[6];
  for (int i = 0; i < 6; ++i) fromHex(keyHex[i], keys[i]);
  // The argument is the number of bytes taken off the end: 32 - 16 = 16 for AES-128, and 0 for a
  // 32-byte key.
  keys[0].shorten(uint32_t(32 - c.keyBytes));
  keys[3].shorten(uint32_t(32 - c.keyBytes));
  ASSERT_TRUE(transport.outgoing().setCipher(c.cipher, keys[0], keys[1]));
  transport.outgoing().setMac(c.mac, keys[2]);
  ASSERT_TRUE(transport.incoming().setCipher(c.cipher, keys[3], keys[4]));
  transport.incoming().setMac(c.mac, keys[5]);
}

TEST(SshPacketPeerTest, PacketsRoundTripThroughAnIndependentPacketLayer) {
  const ProtectionCase cases[] = {
      {SshPacketProtection::noCipher, "none", SshPacketProtection::noMac, "none", 32},
      {SshPacketProtection::aes128Cbc, "aes128-cbc", SshPacketProtection::hmacSha1, "hmac-sha1", 16},
      {SshPacketProtection::aes256Cbc, "aes256-cbc", SshPacketProtection::hmacMd5, "hmac-md5", 32},
  };
  // The sizes probe the padding. A packet has 5 bytes ahead of its payload and at least 4 of
  // padding, so with 16-byte blocks a payload of 11 or 27 fills its blocks exactly (5 + 27 = 32)
  // and needs a whole block more, while 28 needs at least 15 bytes.
  const uint32_t sizes[] = {1, 2, 11, 27, 28, 100, 4097, 32000};
  for (const ProtectionCase& c : cases) {
    LoopbackDaemon peer;
    int port = LoopbackPeer::unusedPort();
    ASSERT_TRUE(startPeer(peer, port, c.cipherName, c.macName, c.keyBytes)) << c.cipherName;

    SshTransport transport;
    RecordingLog log;
    bool connectFlag = false;
    ASSERT_TRUE(transport.getSocket().connect("127.0.0.1", port, 0, 0, log, connectFlag, nullptr));
    // Both ends protect from the first packet on, so the keys have to be in place before anything
    // is sent.
    protect(transport, c);
    for (uint32_t size : sizes) {
      DataBuffer sent;
      patternPayload(size, uint8_t(size), sent);
      // The packets share one connection, so with a MAC each later size also checks that both
      // sides count sequence numbers alike, and with CBC that the chaining carries on from the
      // packet before.
      ASSERT_TRUE(transport.sendMessage("CHANNEL_DATA", sent, nullptr, log, false)) << c.cipherName << size;
      DataBuffer echoed;
      ASSERT_TRUE(transport.readPacket(echoed, 10000, nullptr, log, false)) << c.cipherName << " " << size;
      EXPECT_TRUE(echoed.equals(sent)) << c.cipherName << " " << size;
    }
    // The counter starts at 0 and goes up by one per packet sent, so the eight sizes leave it at
    // 8.
    EXPECT_EQ(transport.getOutgoingSequence(), uint32_t(std::size(sizes)));
  }
}

// Most significant byte first, as SSH writes numbers: 65536 becomes the bytes 0, 1, 0, 0.
std::string uint32Bytes(uint32_t value) {
  return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length goes ahead of the text, so "bye" takes 7 bytes and an empty text takes 4.
std::string sshString(const std::string& text) { return uint32Bytes(uint32_t(text.size())) + text; }

std::string forChannel(char type, uint32_t channel, const std::string& rest) {
  return std::string(1, type) + uint32Bytes(channel) + rest;
}

bool sendPayload(SshTransport& transport, const std::string& message, RecordingLog& log) {
  DataBuffer payload;
  payload.appendBytes(message.data(), uint32_t(message.size()));
  return transport.sendMessage("TEST", payload, nullptr, log, false);
}

// Only open channels get messages queued: the peer echoes the confirmation sent ahead of the open, and
// then the open itself, which is read here so that no wait of the test sees it.
bool openOnEchoPeer(SshTransport& transport, SshChannel& channel, RecordingLog& log) {
  // The client's number also stands in as the server's number for the channel, so whatever is
  // echoed carries a number this transport knows.
  uint32_t number = channel.clientChannelNum;
  uint32_t failCode = 0;
  StringBuffer failText;
  SshReadStatus status;
  DataBuffer openEcho;
  // Order matters: the confirmation's echo must already be on its way when openChannel waits for
  // it. After the channel number come the sender's number, a window of 65536 and a largest packet
  // of 32768.
  return sendPayload(transport, forChannel(91, number, uint32Bytes(number) + uint32Bytes(65536) + uint32Bytes(32768)),
                     log) &&
         transport.openChannel(channel, failCode, failText, status, nullptr, log) &&
         transport.readPacket(openEcho, 10000, nullptr, log, false) && SshReader::messageType(openEcho) == 90;
}

// The peer sends back what it gets, so the test plays the server by sending the server's messages.
TEST(SshPacketPeerTest, PumpEndsEachWaitOnItsOwnMessages) {
  const std::string ignore = std::string(1, 2) + sshString("");
  const std::string debug = std::string(1, 4) + std::string(1, 0) + sshString("note") + sshString("");
  const std::string unimplemented = std::string(1, 3) + uint32Bytes(0);
  const std::string serviceAccept = std::string(1, 6) + sshString("ssh-userauth");
  const std::string keyOk = std::string(1, 60) + sshString("ssh-rsa") + sshString("key");
  const std::string oursData = forChannel(94, 7, sshString("ours"));
  const std::string otherData = forChannel(94, 9, sshString("other"));
  // The number 1 after the channel is the SSH data type code for the error stream.
  const std::string oursStderr = forChannel(95, 7, uint32Bytes(1) + sshString("warning"));
  const std::string goodbye = std::string(1, 1) + uint32Bytes(2) + sshString("bye") + sshString("en");
  struct Case {
    const char* name;
    std::vector<std::string> messages;
    int condition;
    bool result;
    uint32_t deliveredType;
    const char* logged;
  };
  // Each row's messages are sent in order, and the last one is what ends the wait. The first row
  // fails although a message is delivered: UNIMPLEMENTED, type 3, answers the request for a
  // service with a no. In the others, messages ahead of the last are logged, queued or passed by.
  const Case cases[] = {
      {"a service the server lacks",
       {ignore, debug, unimplemented},
       SshTransport::serviceAccept,
       false,
       3,
       "info [SSH] Received DEBUG message"},
      {"a service accepted",
       {keyOk, serviceAccept},
       SshTransport::serviceAccept,
       true,
       6,
       "error Received unexpected SSH2_MSG_USERAUTH_PK_OK message"},
      {"an accept nobody waits for",
       {serviceAccept, oursData},
       SshTransport::channelData,
       true,
       94,
       "info Received unexpected SERVICE_ACCEPT message."},
      {"extended data after data", {otherData, oursData, oursStderr}, SshTransport::extendedData, true, 95, nullptr},
      {"disconnect", {goodbye}, SshTransport::anyMessage, false, 0, "data DisconnectReason=bye"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackDaemon peer;
    int port = LoopbackPeer::unusedPort();
    ASSERT_TRUE(startPeer(peer, port, "none", "none", 32));
    SshTransport transport;
    RecordingLog log;
    bool connectFlag = false;
    ASSERT_TRUE(transport.getSocket().connect("127.0.0.1", port, 0, 0, log, connectFlag, nullptr));
    SshChannel ours;
    ours.clientChannelNum = 7;
    SshChannel other;
    other.clientChannelNum = 9;
    ASSERT_TRUE(openOnEchoPeer(transport, ours, log)) << log.joined();
    ASSERT_TRUE(openOnEchoPeer(transport, other, log)) << log.joined();
    for (const std::string& message : c.messages) ASSERT_TRUE(sendPayload(transport, message, log));
    DataBuffer delivered;
    SshReadStatus status;
    EXPECT_EQ(transport.readMessage(c.condition, 10000, 0, &ours, delivered, status, nullptr, log), c.result);
    // An empty buffer has no type byte to read, so it counts as type 0, which the disconnect row
    // expects.
    EXPECT_EQ(delivered.getSize() == 0 ? 0 : SshReader::messageType(delivered), c.deliveredType);
    // Only the disconnect row waits for anyMessage, so the condition doubles as the expected flag.
    EXPECT_EQ(status.disconnected, c.condition == SshTransport::anyMessage);
    if (c.logged != nullptr) {
      EXPECT_TRUE(log.has(c.logged)) << log.joined();
    }
    // Only this row leaves data behind for both channels; the checks below would wait in vain in
    // the others.
    if (c.condition != SshTransport::extendedData) continue;
    // The data passed by waits in the queue, each channel's for its own reads.
    for (SshChannel* channel : {&other, &ours}) {
      DataBuffer data;
      bool eof = false;
      bool closed = false;
      // The messages came for channel 9 and then 7. Each read must yield just its own channel's
      // text, not whatever is first in the queue.
      EXPECT_TRUE(transport.readChannelData(*channel, 0, 10000, data, eof, closed, status, nullptr, log));
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.getData()), data.getSize()),
                channel == &ours ? "ours" : "other");
    }
  }
}

}  // namespace
