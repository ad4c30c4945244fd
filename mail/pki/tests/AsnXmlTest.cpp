/*
 * Checks the conversion between DER and an XML text form in both directions. xmlOf drives
 * decodeDerToXml, and derOfXml loads the text into a ClsXml cursor, builds nodes with xmlToAsn and
 * encodes them again. The tests fix the exact text per type, the base64 line layout, the moving of
 * long octet strings to a separate list, the refusals, and the bytes read back. The two directions
 * are tested apart because some forms do not return to the bytes they came from.
 */
#include "mail/pki/AsnXml.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mail/core/ClsXml.h"
#include "mail/core/XString.h"
#include "mail/pki/Asn1.h"

#include "AsnTestSupport.h"

namespace {

// With no external list, octet strings of any length stay in the text. A failed decode is reported
// here, and the caller still gets whatever text there is.
std::string xmlOf(const std::vector<uint8_t>& der, ExtPtrArray* external = nullptr) {
  RecordingLog log;
  StringBuffer xml;
  DataBuffer buffer;
  buffer.appendBytes(der.data(), uint32_t(der.size()));
  EXPECT_TRUE(decodeDerToXml(buffer, true, xml, external, log, false));
  return xml.getString();
}

// From 128 bytes on, the length takes the 0x82 form with two octets, so the header is 4 bytes: 257
// gives 04 82 01 01. The content counts up from 0 and wraps after 255.
std::vector<uint8_t> octetString(size_t length) {
  std::vector<uint8_t> der = {0x04};
  if (length < 128) {
    der.push_back(uint8_t(length));
  } else {
    der.push_back(0x82);
    der.push_back(uint8_t(length >> 8));
    der.push_back(uint8_t(length));
  }
  for (size_t i = 0; i < length; ++i) der.push_back(uint8_t(i));
  return der;
}

// The DER of the element the XML text holds, read back through the cursor.
std::string derOfXml(const std::string& xml) {
  ClsXml cursor;
  EXPECT_TRUE(cursor.LoadXml(xml.c_str(), false));
  RecordingLog log;
  std::unique_ptr<Asn1> node(xmlToAsn(cursor, log));
  // xmlToAsn may return null for an element it does not turn into a node; the tables below spell
  // that result as (none).
  if (!node) return "(none)";
  DataBuffer der;
  EXPECT_TRUE(node->encodeDer(der, false, nullptr, log));
  return hexOfBytes(der.getData(), der.getSize());
}

TEST(AsnXmlTest, WritesTheFixedForm) {
  // For bits, n is the content without the unused bits: 03 02 07 80 has 8 - 7 = 1 bit. Two values
  // side by side at the top level are wrapped in a sequence. A zero byte inside a string becomes
  // U+FFFD, and that literal is split because the b after \xBD would otherwise be read as another
  // hex digit.
  struct Case {
    std::vector<uint8_t> der;
    const char* xml;
  } const cases[] = {
      {{0x30, 0x06, 0x02, 0x01, 0x05, 0x01, 0x01, 0xFF}, "<sequence><int>05</int><bool>1</bool></sequence>"},
      {{0x31, 0x03, 0x01, 0x01, 0x00}, "<set><bool>0</bool></set>"},
      {{0x03, 0x02, 0x07, 0x80}, "<bits n=\"1\">80</bits>"},
      {{0x03, 0x03, 0x00, 0x0F, 0xF0}, "<bits n=\"16\">0FF0</bits>"},
      {{0x02, 0x01, 0xFF}, "<int>FF</int>"},
      {{0x05, 0x00}, "<null />"},
      {{0x06, 0x03, 0x55, 0x04, 0x03}, "<oid>2.5.4.3</oid>"},
      {{0x82, 0x03, 0x01, 0x02, 0x03}, "<contextSpecific tag=\"2\" constructed=\"0\">AQID\r\n</contextSpecific>"},
      {{0xA0, 0x00}, "<contextSpecific tag=\"0\" constructed=\"1\"></contextSpecific>"},
      {{0x80, 0x00}, "<contextSpecific tag=\"0\" constructed=\"0\" />"},
      {{0x1E, 0x04, 0x00, 0x41, 0x00, 0x42}, "<universal tag=\"30\" constructed=\"0\">AEEAQg==\r\n</universal>"},
      {{0x18, 0x02, 0x32, 0x30}, "<universal tag=\"24\" constructed=\"0\">MjA=\r\n</universal>"},
      {{0x04, 0x00}, "<octets></octets>"},
      {{0x02, 0x01, 0x01, 0x02, 0x01, 0x02}, "<sequence><int>01</int><int>02</int></sequence>"},
      {{0x13, 0x02, 0x55, 0x53}, "<printable>US</printable>"},
      {{0x17, 0x0D, '2', '6', '0', '1', '0', '1', '0', '0', '0', '0', '0', '0', 'Z'},
       "<utctime>260101000000Z</utctime>"},
      // Markup in any text is escaped: no value can open an element of its own.
      {{0x0C, 0x0A, '<', 'i', 'n', 't', '>', '1', '&', 'x', '"', '\''}, "<utf8>&lt;int&gt;1&amp;x&quot;&apos;</utf8>"},
      {{0x16, 0x04, '<', '/', 'a', '>'}, "<ia5>&lt;/a&gt;</ia5>"},
      {{0x13, 0x03, 'a', 0x00, 'b'},
       "<printable>a\xEF\xBF\xBD"
       "b</printable>"},
  };
  for (const Case& c : cases) EXPECT_EQ(xmlOf(c.der), c.xml) << hexOfBytes(c.der.data(), c.der.size());
}

TEST(AsnXmlTest, Base64LinesAreEightyCharactersWithAFinalLineBreak) {
  std::string sixty = xmlOf(octetString(60));
  std::string sixtyOne = xmlOf(octetString(61));
  // Cuts off the opening tag of 8 characters and the closing tag of 9. What remains for 61 bytes
  // is 84 base64 characters: a line of 80, a break, the last 4, and a final break.
  std::string content = sixtyOne.substr(8, sixtyOne.size() - 17);
  ASSERT_EQ(content.size(), 80u + 2 + 4 + 2);
  EXPECT_EQ(content.substr(80, 2), "\r\n");
  // The last of the 61 bytes has the value 60, or 0x3C, which alone encodes to PA==.
  EXPECT_EQ(content.substr(82), "PA==\r\n");
  // 60 bytes fill exactly one line of 80, so the break after a full line and the final break
  // follow each other.
  EXPECT_EQ(sixty.substr(sixty.size() - 13), "\r\n\r\n</octets>");
}

TEST(AsnXmlTest, LongOctetStringsMoveToTheExternalList) {
  ExtPtrArray external;
  external.setOwnsObjects(true);
  // The content is 0x0209 = 521 bytes: 4 + 257 for the first string and 4 + 256 for the second.
  // They sit on either side of the limit, so 257 bytes move out and 256 stay.
  std::vector<uint8_t> der = {0x30, 0x82, 0x02, 0x09};
  std::vector<uint8_t> moved = octetString(257);
  std::vector<uint8_t> kept = octetString(256);
  der.insert(der.end(), moved.begin(), moved.end());
  der.insert(der.end(), kept.begin(), kept.end());
  std::string xml = xmlOf(der, &external);
  EXPECT_EQ(xml.substr(0, 38), "<sequence><octets src=\"ext\">0</octets>");
  EXPECT_NE(xml.find("<octets>AAECAwQF"), std::string::npos);
  ASSERT_EQ(external.getSize(), 1);
  const DataBuffer* part = static_cast<const DataBuffer*>(external.elementAt(0));
  // Skips the 4 header bytes, since the list receives the content alone.
  EXPECT_TRUE(part->equalsBytes(moved.data() + 4, 257));

  EXPECT_EQ(xmlOf(der).find("src="), std::string::npos);
}

TEST(AsnXmlTest, RefusesEmptyAndUndecodableInput) {
  RecordingLog log;
  StringBuffer xml("old");
  DataBuffer empty;
  EXPECT_FALSE(decodeDerToXml(empty, true, xml, nullptr, log, false));
  EXPECT_TRUE(log.hasError("Failed to decode DER -- number of bytes in DER is zero."));
  // The old text is gone even though the call failed, so a caller cannot mistake it for a result.
  EXPECT_EQ(xml.getSize(), 0);

  DataBuffer truncated;
  // The sequence announces 16 content bytes and just one follows.
  truncated.appendBytes("\x30\x10\x02", 3);
  EXPECT_FALSE(decodeDerToXml(truncated, true, xml, nullptr, log, false));
}

TEST(AsnXmlTest, ReadsTheFormBackIntoDer) {
  // A 00 goes in front of FF because a set top bit would make the integer negative. An element
  // that yields no node is dropped inside a sequence: of the four children one integer and the
  // null remain, 3 + 2 = 5 bytes. Universal tag 30 comes back as a UTF-8 string, 00 41 00 42
  // turning into 41 42.
  struct Case {
    const char* xml;
    const char* der;
  } const cases[] = {
      {"<int>FF</int>", "02 02 00 FF"},
      {"<int> 05 </int>", "02 01 05"},
      {"<int></int>", "(none)"},
      {"<oid>2.5.4.3</oid>", "06 03 55 04 03"},
      {"<universal tag=\"30\" constructed=\"0\">AEEAQg==</universal>", "0C 02 41 42"},
      {"<universal tag=\"24\" constructed=\"0\">MjA=</universal>", "(none)"},
      {"<sequence><int>01</int><int></int><relativeOid>1</relativeOid><null /></sequence>", "30 05 02 01 01 05 00"},
      {"<contextSpecific tag=\"2\" constructed=\"0\">AQID\r\n</contextSpecific>", "82 03 01 02 03"},
      {"<contextSpecific tag=\"3\" constructed=\"1\"><bool>1</bool></contextSpecific>", "A3 03 01 01 FF"},
      {"<bits n=\"16\">0FF0</bits>", "03 03 00 0F F0"},
      {"<octets>AQID</octets>", "04 03 01 02 03"},
      {"<utf8>&lt;b&gt;</utf8>", "0C 03 3C 62 3E"},
      {"<set><printable>US</printable><ia5>a@b</ia5><t61>x</t61></set>", "31 0C 13 02 55 53 16 03 61 40 62 14 01 78"},
      {"<application tag=\"1\" constructed=\"0\">AQ==</application>", "(none)"},
  };
  for (const Case& c : cases) EXPECT_EQ(derOfXml(c.xml), c.der) << c.xml;
}

TEST(AsnXmlTest, DerSurvivesTheRoundTrip) {
  // Nested sets and sequences with a string holding 3C 26 3E, the characters <&>, which must be
  // escaped on the way out and restored on the way in.
  const std::vector<uint8_t> der = {0x30, 0x2C, 0x31, 0x0B, 0x30, 0x09, 0x06, 0x03, 0x55, 0x04, 0x06, 0x13,
                                    0x02, 0x55, 0x53, 0x31, 0x0F, 0x30, 0x0D, 0x06, 0x03, 0x55, 0x04, 0x03,
                                    0x0C, 0x06, 0x3C, 0x26, 0x3E, 0x61, 0x62, 0x63, 0xA0, 0x03, 0x02, 0x01,
                                    0x02, 0x04, 0x02, 0xCA, 0xFE, 0x01, 0x01, 0xFF, 0x05, 0x00};
  EXPECT_EQ(derOfXml(xmlOf(der)), hexOfBytes(der.data(), der.size()));
}

TEST(AsnXmlTest, PacksBitsFirstBitHighest) {
  const uint8_t bits[] = {1, 0, 1, 0, 0, 0, 0, 1, 1, 1};
  DataBuffer packed;
  // A byte left in the buffer shows that packBits replaces the content. The ten bits are 1010 0001
  // and 11, padded with zeros to A1 C0, and a count of 0 empties the buffer.
  packed.appendChar(0x55);
  packBits(bits, 10, packed);
  EXPECT_TRUE(packed.equalsBytes("\xA1\xC0", 2));
  packBits(bits, 0, packed);
  EXPECT_EQ(packed.getSize(), 0u);
}

}  // namespace
