/*
 * Checks that object identifiers with arcs of any size up to a cap survive decoding and encoding.
 * typedText reads the DER through DecodeAsn and rawText through decodeDerToAsn; both must give the
 * same dotted text, or both refuse. The text then goes to Asn1::newOid, which must produce the
 * original content bytes again.
 */
#include "mail/pki/OidArc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mail/pki/Asn1.h"
#include "mail/pki/AsnDecoder.h"
#include "mail/pki/AsnItem.h"
#include "Asn1TestSupport.h"

namespace {

std::vector<uint8_t> hexBytes(const std::string& hex) {
  std::vector<uint8_t> bytes;
  // Steps by three characters, two hex digits and a space: "2A 7F" is read at 0 and 3.
  for (size_t at = 0; at + 1 < hex.size(); at += 3) bytes.push_back(uint8_t(std::stoi(hex.substr(at, 2), nullptr, 16)));
  return bytes;
}

// Writes a one-byte length, which holds only up to 127 bytes; the test of the cap builds its own
// longer header.
std::vector<uint8_t> derOf(const std::vector<uint8_t>& content) {
  std::vector<uint8_t> der = {0x06, uint8_t(content.size())};
  der.insert(der.end(), content.begin(), content.end());
  return der;
}

// The dotted text each decoder reads from the content; empty when one refuses it.
std::string typedText(const std::vector<uint8_t>& der, RecordingLog& log) {
  std::unique_ptr<AsnItem> item(DecodeAsn(der.data(), uint32_t(der.size()), log, false));
  StringBuffer text;
  if (item == nullptr || item->getContentKind() != AsnItem::Content::arcs || !item->getOidText(text)) return "";
  return text.getString();
}

// An empty string stands for a refusal, which cannot be confused with a decoded identifier.
std::string rawText(const std::vector<uint8_t>& der) {
  LogNull log;
  std::unique_ptr<Asn1> node(decodeDerToAsn(der.data(), uint32_t(der.size()), nullptr, log));
  StringBuffer text;
  if (node == nullptr || !node->getOidText(text)) return "";
  return text.getString();
}

// Arcs of every size, as identifiers made from UUIDs and private arcs carry them.
TEST(OidArc, ArcsOfAnySizeDecodeToTheDottedTextAndBack) {
  // Arcs are written in groups of seven bits, so 16383, fourteen one bits, is FF 7F. The first two
  // arcs share one number, 40 times the first plus the second: 1.2 gives 2A, 2.25 gives 69, and
  // 2.18446744073709551616 gives 2^64 + 80, whose last group is 50.
  const struct {
    const char* text;
    const char* content;
  } cases[] = {
      {"1.2.127", "2A 7F"},
      {"1.2.16383", "2A FF 7F"},
      {"1.2.72057594037927935", "2A FF FF FF FF FF FF FF 7F"},
      {"1.2.5192296858534827628530496329220095", "2A FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF 7F"},
      {"1.2.5192296858534827628530496329220096", "2A 81 80 80 80 80 80 80 80 80 80 80 80 80 80 80 80 00"},
      {"2.25.329800735698586629295641978511506172918", "69 83 F0 9D A7 EB CF DE E0 C7 A1 A7 B2 C0 94 8C C8 F9 D7 76"},
      {"2.18446744073709551616.1", "82 80 80 80 80 80 80 80 80 50 01"},
      // Nine-digit runs of zeros and nines inside an arc.
      {"1.2.1000000000000000000.999999999999999999999", "2A 8D F0 AD D6 BA BB 90 80 00 EC B5 E4 EB B8 DD F4 FF FF 7F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<uint8_t> der = derOf(hexBytes(c.content));
    RecordingLog log;
    EXPECT_EQ(typedText(der, log), c.text);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(rawText(der), c.text);
    std::unique_ptr<Asn1> built(Asn1::newOid(c.text));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(renderAsn1(*built), std::string("p0:6=") + c.content);
  }
}

// One arc may be as long as the longest identifier the builder writes, and no longer: 2^3563 in 510
// groups, then 2^3584 in 513.
TEST(OidArc, AnArcPastTheCapIsRefusedByEveryReader) {
  for (size_t groups : {size_t(510), size_t(513)}) {
    SCOPED_TRACE(groups);
    std::vector<uint8_t> content = {0x2A, 0x81};
    content.insert(content.end(), groups - 2, 0x80);
    content.push_back(0x00);
    // The leading group 81 carries a single bit and each later group seven: 510 groups make 509 *
    // 7 + 1 = 3564 bits and 513 make 3585.
    bool fits = (groups - 1) * 7 + 1 <= OidArc::maxBits;
    // The content is one byte longer than the groups, 511 or 514, so the length takes two bytes
    // after 82: 01 FF or 02 02.
    std::vector<uint8_t> der = {0x06, 0x82, uint8_t(content.size() >> 8), uint8_t(content.size())};
    der.insert(der.end(), content.begin(), content.end());
    RecordingLog log;
    std::string typed = typedText(der, log);
    EXPECT_EQ(!typed.empty(), fits);
    EXPECT_EQ(!rawText(der).empty(), fits);
    EXPECT_EQ(log.hasError("Invalid ASN.1 - cannot decode OID."), !fits);
    if (fits) {
      std::unique_ptr<Asn1> built(Asn1::newOid(typed.c_str()));
      ASSERT_NE(built, nullptr);
      EXPECT_EQ(renderAsn1(*built), "p0:6=" + hexOfBytes(content.data(), content.size()));
    }
  }
}

}  // namespace
