#include "mail/pki/AsnContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "AsnTestSupport.h"

namespace {

std::string arcsText(const char* arcs) { return arcs != nullptr ? arcs : ""; }

struct OidCase {
  std::vector<uint8_t> content;
  bool decodes;
  const char* oid;          // as an OBJECT IDENTIFIER
  const char* relativeOid;  // as a RELATIVE-OID
};

TEST(AsnContent, ObjectIdentifierArcs) {
  const OidCase cases[] = {
      {bytesOf({0x55, 0x04, 0x03}), true, "2.5.4.3", "85.4.3"},
      {bytesOf({0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x07, 0x01}), true, "1.2.840.113549.1.7.1",
       "42.840.113549.1.7.1"},
      {bytesOf({0x81, 0x34}), true, "2.100", "180"},
      {bytesOf({0x27}), true, "0.39", "39"},
      {bytesOf({0x28}), true, "1.0", "40"},
      {bytesOf({0x4F}), true, "1.39", "79"},
      {bytesOf({0x50}), true, "2.0", "80"},
      {bytesOf({}), true, "", ""},
      // The largest arc that fits 32 bits, and the first one that does not.
      {bytesOf({0x2A, 0x8F, 0xFF, 0xFF, 0xFF, 0x7F}), true, "1.2.4294967295", "42.4294967295"},
      {bytesOf({0x2A, 0x90, 0x80, 0x80, 0x80, 0x00}), true, "1.2.4294967296", "42.4294967296"},
      // 2^32 + 3 is an arc of its own, not 2.5.4.3's last one with the high bits fallen off.
      {bytesOf({0x55, 0x04, 0x90, 0x80, 0x80, 0x80, 0x03}), true, "2.5.4.4294967299", "85.4.4294967299"},
      {bytesOf({0x8F, 0xFF, 0xFF, 0xFF, 0x7F}), true, "2.4294967215", "4294967295"},
      // A first subidentifier past 64 bits still splits into 2 and the rest.
      {bytesOf({0x82, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x50, 0x01}), true, "2.18446744073709551616.1",
       "18446744073709551696.1"},
      // Padding with 0x80 and a subidentifier cut off at the end are no encodings.
      {bytesOf({0x55, 0x04, 0x80, 0x03}), false, nullptr, nullptr},
      {bytesOf({0x80, 0x55}), false, nullptr, nullptr},
      {bytesOf({0x55, 0x04, 0x03, 0x83}), false, nullptr, nullptr},
  };
  for (const OidCase& c : cases) {
    SCOPED_TRACE(hexOfBytes(c.content.data(), c.content.size()));
    char* arcs = nullptr;
    uint32_t count = 99;
    ASSERT_EQ(decodeOidArcs(c.content.data(), uint32_t(c.content.size()), arcs, count), c.decodes);
    if (c.decodes) {
      EXPECT_EQ(arcsText(arcs), c.oid);
      EXPECT_EQ(count, std::string(c.oid).empty() ? 0 : std::count(c.oid, c.oid + std::strlen(c.oid), '.') + 1);
    } else {
      EXPECT_EQ(arcs, nullptr);
    }
    std::free(arcs);
    ASSERT_EQ(decodeRelativeOidArcs(c.content.data(), uint32_t(c.content.size()), arcs, count), c.decodes);
    if (c.decodes) {
      EXPECT_EQ(arcsText(arcs), c.relativeOid);
    }
    std::free(arcs);
  }
}

TEST(AsnContent, BitStringsUnpackFirstBitFirst) {
  const struct {
    std::vector<uint8_t> content;
    const char* bits;  // null when refused
  } cases[] = {
      {bytesOf({0x07, 0x80}), "1"},
      {bytesOf({0x00, 0x0F, 0xF0}), "0000111111110000"},
      {bytesOf({0x04, 0xA5}), "1010"},
      // The unused-bit count is the low three bits of the first byte.
      {bytesOf({0xF9, 0xC0}), "1100000"},
      {bytesOf({}), nullptr},
      {bytesOf({0x00}), nullptr},
      {bytesOf({0x07}), nullptr},
      {bytesOf({0x08}), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(hexOfBytes(c.content.data(), c.content.size()));
    uint8_t* bits = nullptr;
    uint32_t count = 0;
    bool unpacked = unpackBitString(c.content.data(), uint32_t(c.content.size()), bits, count);
    ASSERT_EQ(unpacked, c.bits != nullptr);
    if (!unpacked) continue;
    std::string text;
    for (uint32_t i = 0; i < count; ++i) text.push_back(char('0' + bits[i]));
    EXPECT_EQ(text, c.bits);
    std::free(bits);
  }
}

TEST(AsnContent, Utf8BecomesUtf16CodeUnits) {
  const struct {
    std::vector<uint8_t> content;
    std::vector<uint16_t> units;
  } cases[] = {
      {bytesOf({'A', 'b'}), {0x41, 0x62}},
      {bytesOf({0xC3, 0xA9}), {0xE9}},
      {bytesOf({0xE2, 0x82, 0xAC}), {0x20AC}},
      {bytesOf({0xEF, 0xBF, 0xBF}), {0xFFFF}},
      // Characters beyond the BMP keep their value as a surrogate pair.
      {bytesOf({0xF0, 0x9F, 0x98, 0x80}), {0xD83D, 0xDE00}},
      {bytesOf({0xF4, 0x8F, 0xBF, 0xBF}), {0xDBFF, 0xDFFF}},
      {bytesOf({0x00}), {0x0000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(hexOfBytes(c.content.data(), c.content.size()));
    uint16_t* units = nullptr;
    uint32_t count = 0;
    ASSERT_TRUE(utf8ToUcs2(c.content.data(), uint32_t(c.content.size()), units, count));
    EXPECT_EQ(std::vector<uint16_t>(units, units + count), c.units);
    std::free(units);
  }
}

TEST(AsnContent, InvalidUtf8IsRefusedNotCut) {
  const std::vector<uint8_t> cases[] = {
      bytesOf({}),                        // empty
      bytesOf({'a', 0x80}),               // continuation byte as a lead
      bytesOf({0xC3}),                    // cut off at the end
      bytesOf({'x', 0xE2, 0x82}),         // cut off inside a three-byte sequence
      bytesOf({0xC3, 0x41}),              // continuation that is none
      bytesOf({0xC0, 0x80}),              // overlong NUL
      bytesOf({0xC1, 0xBF}),              // overlong ASCII
      bytesOf({0xE0, 0x80, 0xAF}),        // overlong three-byte form
      bytesOf({0xF0, 0x80, 0x80, 0xAF}),  // overlong four-byte form
      bytesOf({0xED, 0xA0, 0x80}),        // an encoded surrogate
      bytesOf({0xF4, 0x90, 0x80, 0x80}),  // past U+10FFFF
      bytesOf({0xF8, 0x88, 0x80, 0x80, 0x80}),
      bytesOf({0xFF}),
  };
  for (const auto& content : cases) {
    SCOPED_TRACE(hexOfBytes(content.data(), content.size()));
    uint16_t* units = reinterpret_cast<uint16_t*>(1);
    uint32_t count = 7;
    EXPECT_FALSE(utf8ToUcs2(content.data(), uint32_t(content.size()), units, count));
    EXPECT_EQ(units, nullptr);
    EXPECT_EQ(count, 0u);
  }
}

TEST(AsnContent, PkcsIdentifiersGetTheirLabels) {
  const struct {
    const char* oid;
    const char* label;
  } cases[] = {
      {"1.2.840.113549.1.7.1", "PKCS7 Data"},
      {"1.2.840.113549.1.7.6", "PKCS7 EncryptedData"},
      {"1.2.840.113549.1.9.3", "PKCS9 Signature Attribute"},
      {"1.2.840.113549.1.12.1.3", "PKCS12 CertBag"},
      {"1.2.840.113549.1.12.1.6", "PKCS12 SafeContentsBag"},
      {"1.2.840.113549.1.7.7", nullptr},
      {"2.5.4.3", nullptr},
  };
  for (const auto& c : cases) {
    const char* label = oidToPkcsName(c.oid);
    if (c.label == nullptr) {
      EXPECT_EQ(label, nullptr) << c.oid;
    } else {
      EXPECT_STREQ(label, c.label) << c.oid;
    }
  }
}

}  // namespace
