/*
 * Checks which groups and peer values the SSH Diffie-Hellman exchange accepts. An exchange needs
 * its group first, then its own key pair from generate(), and can then compute the shared secret K
 * from the peer's value. The tests use edge values on both sides of the limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/tests/RecordingLog.h"
#include "mail/net/SshBignum.h"
#include "mail/net/SshDiffieHellman.h"

namespace {

// 2^(bits-1) + low: an odd number of exactly that many bits when low is odd.
SshBignum powerOfTwoPlus(int bits, uint8_t low) {
  std::vector<uint8_t> bytes(size_t(bits + 7) / 8, 0);
  // Sets the top bit inside the first byte. For 8193 bits there are 1025 bytes and the shift is 0,
  // so the first byte is 1; for 1024 bits there are 128 bytes and it is 0x80.
  bytes[0] = uint8_t(1u << ((bits - 1) % 8));
  bytes.back() |= low;
  return SshBignum::fromBigEndian(bytes.data(), bytes.size());
}

SshBignum small(uint8_t value) { return SshBignum::fromBigEndian(&value, 1); }

TEST(SshDiffieHellmanTest, ServerGroupsAreCheckedBeforeUse) {
  SshDiffieHellman group14;
  ASSERT_TRUE(group14.setGroup14());
  const SshBignum& p14 = group14.getP();
  struct Case {
    const char* name;
    SshBignum p;
    SshBignum g;
    bool accepted;
  };
  const Case cases[] = {
      {"group 14", p14, small(2), true},
      {"8192 bits", powerOfTwoPlus(8192, 1), small(5), true},
      {"1024 bits", powerOfTwoPlus(1024, 1), small(2), false},
      {"8193 bits", powerOfTwoPlus(8193, 1), small(2), false},
      {"even p", powerOfTwoPlus(2048, 2), small(2), false},
      {"generator 1", p14, small(1), false},
      {"generator 0", p14, small(0), false},
      {"generator p", p14, p14, false},
  };
  for (const Case& c : cases) {
    SshDiffieHellman exchange;
    RecordingLog log;
    EXPECT_EQ(exchange.setGroup(c.p, c.g, log), c.accepted) << c.name;
  }
}

TEST(SshDiffieHellmanTest, ServerValuesThatForceTheSecretAreRefused) {
  SshDiffieHellman exchange;
  RecordingLog log;
  ASSERT_TRUE(exchange.setGroup14());
  ASSERT_TRUE(exchange.generate(256, log));
  EXPECT_GT(exchange.getE().bitCount(), 256);
  // These values make K predictable whatever the secret exponent is: powers of 0 and 1 never
  // change, and powers of p - 1 are 1 or p - 1 modulo p.
  EXPECT_FALSE(exchange.computeK(small(0), log));
  EXPECT_FALSE(exchange.computeK(small(1), log));
  DataBuffer pBytes;
  exchange.getP().appendMpIntBytes(pBytes);
  pBytes.getData()[pBytes.getSize() - 1] -= 1;  // p ends in all ones, so this is p - 1
  EXPECT_FALSE(exchange.computeK(SshBignum::fromBigEndian(pBytes.getData(), pBytes.getSize()), log));
  EXPECT_TRUE(exchange.computeK(small(2), log));
  EXPECT_EQ(exchange.getK().compare(exchange.getE()), 0);  // 2^x is e itself, since g is 2
}

}  // namespace
