#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <random>

#include "mail/net/AddressText.h"
#include "mail/net/SystemSockets.h"

namespace {

// The C library's own IPv6 writer and reader check ours on addresses with zero runs of every shape.
TEST(AddressTextSystemTest, AgreesWithTheCLibrary) {
  std::mt19937 random(2026);
  for (int round = 0; round < 4000; ++round) {
    uint8_t bytes[16];
    for (int group = 0; group < 8; ++group) {
      // Mostly zero groups, so runs of every length and position appear.
      uint16_t value = random() % 3 == 0 ? uint16_t(random()) : 0;
      if (random() % 4 == 0) value &= 0xf;
      bytes[2 * group] = uint8_t(value >> 8);
      bytes[2 * group + 1] = uint8_t(value);
    }
    // Where only the last group is set the C library writes hexadecimal, we the old IPv4-compatible
    // dotted form.
    static const uint8_t zeros[14] = {};
    if (memcmp(bytes, zeros, 14) == 0) continue;
    char expected[INET6_ADDRSTRLEN];
    ASSERT_NE(inet_ntop(AF_INET6, bytes, expected, sizeof expected), nullptr);
    StringBuffer ours;
    addressToText(addressFamilyIpv6, bytes, ours);
    EXPECT_STREQ(ours.getString(), expected);
    uint8_t parsed[16];
    ASSERT_TRUE(textToAddress(addressFamilyIpv6, expected, parsed)) << expected;
    EXPECT_EQ(0, memcmp(parsed, bytes, 16)) << expected;
  }
}

}  // namespace
