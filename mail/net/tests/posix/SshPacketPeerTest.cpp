#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshPacketProtection.h"
#include "mail/net/SshTransport.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "mail/net/tests/posix/LoopbackDaemon.h"

namespace {

void fromHex(const std::string& hex, DataBuffer& bytes) {
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.appendChar(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
}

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

struct ProtectionCase {
  int cipher;
  const char* cipherName;
  int mac;
  const char* macName;
  size_t keyBytes;
};

void protect(SshTransport& transport, const ProtectionCase& c) {
  DataBuffer keys[6];
  for (int i = 0; i < 6; ++i) fromHex(keyHex[i], keys[i]);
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
  const uint32_t sizes[] = {1, 2, 11, 27, 28, 100, 4097, 32000};
  for (const ProtectionCase& c : cases) {
    LoopbackDaemon peer;
    int port = LoopbackPeer::unusedPort();
    std::vector<std::string> arguments = {"/usr/bin/python3",
                                          std::string(TEST_SOURCE_DIR) + "/tests/posix/ssh_packet_peer.py",
                                          std::to_string(port), c.cipherName, c.macName};
    for (int i = 0; i < 6; ++i) {
      bool cipherKey = i == 0 || i == 3;
      arguments.push_back(cipherKey ? std::string(keyHex[i]).substr(0, c.keyBytes * 2) : keyHex[i]);
    }
    ASSERT_TRUE(peer.start(arguments, port)) << c.cipherName;

    SshTransport transport;
    RecordingLog log;
    bool connectFlag = false;
    ASSERT_TRUE(transport.getSocket().connect("127.0.0.1", port, 0, 0, log, connectFlag, nullptr));
    protect(transport, c);
    for (uint32_t size : sizes) {
      DataBuffer sent;
      patternPayload(size, uint8_t(size), sent);
      ASSERT_TRUE(transport.sendMessage("CHANNEL_DATA", sent, nullptr, log, false)) << c.cipherName << size;
      DataBuffer echoed;
      ASSERT_TRUE(transport.readPacket(echoed, 10000, nullptr, log, false)) << c.cipherName << " " << size;
      EXPECT_TRUE(echoed.equals(sent)) << c.cipherName << " " << size;
    }
    EXPECT_EQ(transport.getOutgoingSequence(), uint32_t(std::size(sizes)));
  }
}

}  // namespace
