/*
 * Checks the conversion between binary addresses and text in both directions. IPv6 output is
 * compared with exact strings, parsed text is sent through a round trip, and malformed text must
 * be refused. IPv4 has a smaller test of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "mail/net/AddressText.h"
#include "mail/net/SystemSockets.h"

namespace {

// Builds the 16 address bytes in network order, high byte first: 0xdb8 becomes 0x0d, 0xb8. Groups
// left out at the end stay zero, and more than eight would overrun the array.
std::string ipv6Text(std::initializer_list<uint16_t> groups) {
  uint8_t bytes[16] = {};
  int i = 0;
  for (uint16_t group : groups) {
    bytes[i++] = uint8_t(group >> 8);
    bytes[i++] = uint8_t(group);
  }
  StringBuffer out;
  EXPECT_TRUE(addressToText(addressFamilyIpv6, bytes, out));
  return out.getString();
}

TEST(AddressTextTest, Ipv6IsWrittenInTheRecommendedForm) {
  struct Case {
    std::initializer_list<uint16_t> groups;
    const char* text;
  };
  const Case cases[] = {
      {{0x2001, 0xdb8, 0, 0, 1, 0, 0, 1}, "2001:db8::1:0:0:1"},  // first of two equal runs
      {{0, 0, 0, 0, 0, 0, 0, 1}, "::1"},
      {{0, 0, 0, 0, 0, 0, 0, 0}, "::"},
      {{0x2001, 0xdb8, 0, 1, 1, 1, 1, 1}, "2001:db8:0:1:1:1:1:1"},  // one zero group is not shortened
      {{0x2001, 0xdb8, 0, 0, 0, 1, 0, 0}, "2001:db8::1:0:0"},
      {{1, 0, 0, 0, 0, 0, 0, 0}, "1::"},
      {{0xfe80, 0, 0, 0, 0x0202, 0xb3ff, 0xfe1e, 0x8329}, "fe80::202:b3ff:fe1e:8329"},
      {{0xABCD, 0x00ff, 1, 2, 3, 4, 5, 6}, "abcd:ff:1:2:3:4:5:6"},
      {{0, 0, 0, 0, 0, 0xffff, 0xc000, 0x0201}, "::ffff:192.0.2.1"},
      {{0, 0, 0, 0, 0, 0, 0xc000, 0x0201}, "::192.0.2.1"},
      {{0, 0, 0, 0, 0, 0, 0, 2}, "::0.0.0.2"},
  };
  for (const Case& c : cases) EXPECT_EQ(ipv6Text(c.groups), c.text);
}

// Bytes are compared, not text, because input spellings differ from the written form: upper-case
// digits come back in lower case.
TEST(AddressTextTest, TextParsesBackToTheSameBytes) {
  const char* texts[] = {"2001:db8::1:0:0:1",
                         "::1",
                         "::",
                         "1::",
                         "fe80::202:b3ff:fe1e:8329",
                         "::ffff:192.0.2.1",
                         "1:2:3:4:5:6:7:8",
                         "ABCD:EF01:2345:6789:ABCD:EF01:2345:6789",
                         "1:2:3:4:5:6:1.2.3.4",
                         "1::1.2.3.4"};
  for (const char* text : texts) {
    uint8_t bytes[16];
    ASSERT_TRUE(textToAddress(addressFamilyIpv6, text, bytes)) << text;
    StringBuffer written;
    addressToText(addressFamilyIpv6, bytes, written);
    uint8_t again[16];
    ASSERT_TRUE(textToAddress(addressFamilyIpv6, written.getString(), again)) << written.getString();
    EXPECT_EQ(0, memcmp(bytes, again, 16)) << text;
  }
}

TEST(AddressTextTest, MalformedTextIsRefused) {
  struct Case {
    int family;
    const char* text;
  };
  const Case cases[] = {
      {addressFamilyIpv6, ""},
      {addressFamilyIpv6, ":::"},
      {addressFamilyIpv6, "1::2::3"},
      {addressFamilyIpv6, "1:2:3:4:5:6:7"},
      {addressFamilyIpv6, "1:2:3:4:5:6:7:8:9"},
      {addressFamilyIpv6, "12345::"},
      {addressFamilyIpv6, "g::"},
      {addressFamilyIpv6, ":1:2:3:4:5:6:7"},
      {addressFamilyIpv6, "1:2:3:4:5:6:7:"},
      {addressFamilyIpv6, "1.2.3.4::"},
      {addressFamilyIpv6, "::1.2.3"},
      {addressFamilyIpv6, "1:2:3:4:5:6:7::1.2.3.4"},
      {addressFamilyIpv6, "fe80::1%eth0"},
      {addressFamilyIpv4, "1.2.3"},
      {addressFamilyIpv4, "1.2.3.4.5"},
      {addressFamilyIpv4, "256.1.1.1"},
      {addressFamilyIpv4, "1..2.3"},
      {addressFamilyIpv4, "1.2.3.4 "},
      {addressFamilyIpv4, "0x1.2.3.4"},
      {addressFamilyIpv4, "-1.2.3.4"},
      {addressFamilyIpv4, "0001.2.3.4"},
      {7, "1.2.3.4"},
  };
  for (const Case& c : cases) {
    uint8_t bytes[16];
    EXPECT_FALSE(textToAddress(c.family, c.text, bytes)) << c.text;
  }
  uint8_t bytes[16];
  // A null text must be refused like a malformed one, not read.
  EXPECT_FALSE(textToAddress(addressFamilyIpv4, nullptr, bytes));
}

TEST(AddressTextTest, Ipv4IsDottedDecimal) {
  uint8_t bytes[4];
  // The part "010" has to be read as decimal 10; read as octal it would be 8. Three digits with a
  // leading zero pass, while the four of "0001" are refused above.
  ASSERT_TRUE(textToAddress(addressFamilyIpv4, "192.168.010.255", bytes));
  StringBuffer out;
  EXPECT_TRUE(addressToText(addressFamilyIpv4, bytes, out));
  EXPECT_STREQ(out.getString(), "192.168.10.255");
  StringBuffer none;
  // Without a known family the length of the address is unknown, so nothing can be written.
  EXPECT_FALSE(addressToText(addressFamilyUnspecified, bytes, none));
}

}  // namespace
