/*
 * Checks SSH packet framing over a real loopback connection, for sending and for reading. Sent
 * packets are picked apart byte by byte to verify length, padding and sequence number. For
 * reading, packets are built by hand, with an optional MAC, so that they can break one rule at a
 * time.
 */
#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/crypto/Hmac.h"
#include "mail/net/SshPack.h"
#include "mail/net/SshPacketProtection.h"
#include "mail/net/SshTransport.h"
#include "mail/net/tests/LoopbackPeer.h"

namespace {

uint32_t readUint32(const std::string& bytes, size_t offset) {
  // The inner casts matter where char is signed: a byte of 0x80 or more would otherwise be
  // sign-extended and spoil the higher bits.
  return uint32_t(uint8_t(bytes[offset])) << 24 | uint32_t(uint8_t(bytes[offset + 1])) << 16 |
         uint32_t(uint8_t(bytes[offset + 2])) << 8 | uint8_t(bytes[offset + 3]);
}

class SshPacketFramingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bool connectFlag = false;
    // Connecting before accepting works on one thread because the system completes the connection
    // from the listen queue.
    ASSERT_TRUE(transport.getSocket().connect("127.0.0.1", peer.port(), 0, 0, log, connectFlag, nullptr));
    ASSERT_TRUE(peer.accept());
  }

  LoopbackPeer peer;
  SshTransport transport;
  RecordingLog log;
};

TEST_F(SshPacketFramingTest, PaddingFillsTheBlockAndIsNeverBelowFourBytes) {
  struct Case {
    uint32_t payloadSize;
    uint32_t packetLength;
    uint32_t padding;
  };
  // The packet length counts the padding length byte, the payload and the padding, and with its
  // own four bytes must fill blocks of 8. For 27 bytes, 4 + 1 + 27 is already 32, but padding of 0
  // is below four, so a whole block is added: 1 + 27 + 8 is 36. For 15 bytes the gap is exactly 4
  // and is enough.
  const Case cases[] = {{27, 36, 8}, {28, 36, 7}, {2, 12, 9}, {3, 12, 8}, {15, 20, 4}};
  uint32_t sequence = 0;
  for (const Case& c : cases) {
    DataBuffer payload;
    payload.appendCharN(2, c.payloadSize);
    ASSERT_TRUE(transport.sendMessage("IGNORE", payload, nullptr, log, false));
    std::string wire = peer.receive(int(c.packetLength + 4));
    ASSERT_EQ(wire.size(), c.packetLength + 4) << c.payloadSize;
    EXPECT_EQ(readUint32(wire, 0), c.packetLength) << c.payloadSize;
    EXPECT_EQ(uint8_t(wire[4]), c.padding) << c.payloadSize;
    EXPECT_EQ(transport.getOutgoingSequence(), ++sequence);
  }
}

TEST_F(SshPacketFramingTest, ReaderRefusesLengthsOffTheGridOrTooLargeAndForgedMacs) {
  struct Case {
    const char* name;
    uint32_t packetLength;
    bool withMac;
    bool forgeMac;
    bool ok;
  };
  // With the length field added, 13 gives 17, which is no multiple of 8. Both 35004 and 4 give
  // multiples of 8, so they have to be refused for their size.
  const Case cases[] = {
      {"plain", 12, false, false, true},         {"with mac", 28, true, false, true},
      {"forged mac", 12, true, true, false},     {"off the grid", 13, false, false, false},
      {"too large", 35004, false, false, false}, {"too small", 4, false, false, false},
  };
  DataBuffer macKey;
  macKey.appendCharN(0x0b, 20);
  for (const Case& c : cases) {
    SshTransport reader;
    bool connectFlag = false;
    LoopbackPeer sender;
    ASSERT_TRUE(reader.getSocket().connect("127.0.0.1", sender.port(), 0, 0, log, connectFlag, nullptr));
    ASSERT_TRUE(sender.accept());
    if (c.withMac) reader.incoming().setMac(SshPacketProtection::hmacSha1, macKey);
    DataBuffer packet;
    packUint32(c.packetLength, packet);
    packByte(4, packet);
    // What is left after the padding length byte and four bytes of padding. The test for 5 keeps
    // the unsigned subtraction from wrapping when the length is 4.
    packet.appendCharN(0x5a, c.packetLength >= 5 ? c.packetLength - 5 : 0);
    packet.appendCharN(0, 4);
    std::string wire(reinterpret_cast<const char*>(packet.getData()), packet.getSize());
    if (c.withMac) {
      DataBuffer covered;
      // The MAC covers the sequence number followed by the packet. It is 0 because a new reader is
      // made for the case and this is its first packet.
      packUint32(0, covered);
      covered.append(packet);
      uint8_t mac[Hmac::sha1Length];
      Hmac::hmacSha1(macKey.getData(), macKey.getSize(), covered.getData(), covered.getSize(), mac);
      // Flipping one bit is enough to make the MAC wrong while its length stays right.
      mac[0] ^= c.forgeMac ? 1 : 0;
      wire.append(reinterpret_cast<const char*>(mac), sizeof mac);
    }
    sender.sendAll(wire);
    DataBuffer payload;
    EXPECT_EQ(reader.readPacket(payload, 2000, nullptr, log, false), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(payload.getSize(), c.packetLength - 5) << c.name;
    }
  }
}

}  // namespace
