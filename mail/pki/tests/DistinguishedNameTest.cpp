/*
 * Checks the text form of distinguished names, such as "C=US, O=Example Inc, CN=Server", and the
 * string table class. textOf takes a list of RDNs through nameDer, DistinguishedName::loadDer and
 * toText. One test instead decodes the DER to XML and calls appendRdnText on each set itself.
 * Malformed names must be reported in the log while their usable parts are still rendered.
 */
#include "mail/pki/DistinguishedName.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mail/core/LogNull.h"
#include "mail/core/XString.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/AsnXml.h"
#include "mail/pki/RdnText.h"
#include "mail/pki/_mkStringTable.h"

#include "AsnTestSupport.h"

namespace {

// The value holds the raw content bytes for its tag and is not converted, so a BMPString value has
// to be written out as two-byte units.
struct Attribute {
  const char* oid;
  uint32_t tag;
  std::string value;
};
using Rdn = std::vector<Attribute>;

Asn1* valueNode(const Attribute& attribute) {
  Asn1* node = new Asn1();
  node->setIdentifier(0, true, attribute.tag);
  node->setContent(reinterpret_cast<const uint8_t*>(attribute.value.data()), uint32_t(attribute.value.size()));
  return node;
}

// Returns nothing and fills der instead, because gtest's ASSERT macros can only be used in
// functions that return void.
void nameDer(const std::vector<Rdn>& rdns, DataBuffer& der) {
  std::unique_ptr<Asn1> name(Asn1::newSequence());
  for (const Rdn& rdn : rdns) {
    Asn1* set = Asn1::newSet();
    for (const Attribute& attribute : rdn) {
      Asn1* pair = Asn1::newSequence();
      pair->appendChild(Asn1::newOid(attribute.oid));
      pair->appendChild(valueNode(attribute));
      set->appendChild(pair);
    }
    name->appendChild(set);
  }
  LogNull log;
  der.clear();
  ASSERT_TRUE(name->encodeDer(der, false, nullptr, log));
}

// Gives back whatever text was rendered even when toText reports failure; a caller that cares
// passes success to learn the result.
std::string textOf(const std::vector<Rdn>& rdns, bool* success = nullptr) {
  DataBuffer der;
  nameDer(rdns, der);
  DistinguishedName name;
  RecordingLog log;
  EXPECT_TRUE(name.loadDer(der, log));
  XString text;
  bool rendered = name.toText(text, log);
  if (success != nullptr) *success = rendered;
  return text.getUtf8();
}

// Universal tag numbers of the ASN.1 string types. The 22 used directly in the table below is
// IA5String.
constexpr uint32_t printable = 19;
constexpr uint32_t utf8 = 12;
constexpr uint32_t bmp = 30;

TEST(DistinguishedNameTest, RendersInEncodingOrderWithEscapedValues) {
  // Values with a comma, plus, quote, backslash, semicolon, angle bracket, leading # or outer
  // space are quoted, and inner quotes and backslashes get a backslash. "&lt" must come through
  // unchanged, not as "<". An OID without a short name is written as OID.2.5.4.42. The BMPString
  // literal is split because "\x00B" would be read as the single byte 0B, and its length is given
  // because it starts with a zero byte.
  struct Case {
    std::vector<Rdn> rdns;
    const char* text;
  } const cases[] = {
      {{{{"2.5.4.6", printable, "US"}}, {{"2.5.4.10", printable, "Example Inc"}}, {{"2.5.4.3", utf8, "Server"}}},
       "C=US, O=Example Inc, CN=Server"},
      {{{{"2.5.4.10", utf8, "Example, Inc."}}}, "O=\"Example, Inc.\""},
      {{{{"2.5.4.42", utf8, "Ann"}}}, "OID.2.5.4.42=Ann"},
      {{{{"2.5.4.3", utf8, "say \"hi\""}}}, "CN=\"say \\\"hi\\\"\""},
      {{{{"2.5.4.3", utf8, "a+b"}}, {{"2.5.4.3", utf8, " lead"}}, {{"2.5.4.3", utf8, "trail "}}},
       "CN=\"a+b\", CN=\" lead\", CN=\"trail \""},
      {{{{"2.5.4.3", utf8, "#x"}}, {{"2.5.4.3", utf8, "back\\slash"}}, {{"2.5.4.3", utf8, "a<b;c>"}}},
       "CN=\"#x\", CN=\"back\\\\slash\", CN=\"a<b;c>\""},
      {{{{"2.5.4.3", utf8, "R&D &lt more"}}}, "CN=R&D &lt more"},
      {{{{"2.5.4.11", printable, "Sales"}, {"2.5.4.3", utf8, "Bob"}}, {{"2.5.4.6", printable, "DE"}}},
       "OU=Sales + CN=Bob, C=DE"},
      {{{{"2.5.4.3", bmp,
          std::string("\x00\xC4\x00"
                      "B",
                      4)}}},
       "CN=\xC3\x84"
       "B"},
      {{{{"0.9.2342.19200300.100.1.25", 22, "example"}, {"1.2.840.113549.1.9.1", 22, "a@example.com"}}},
       "DC=example + E=a@example.com"},
  };
  for (const Case& c : cases) {
    bool success = false;
    EXPECT_EQ(textOf(c.rdns, &success), c.text);
    EXPECT_TRUE(success) << c.text;
  }
}

TEST(DistinguishedNameTest, NamesOffGivesValuesOnly) {
  DataBuffer der;
  nameDer({{{"2.5.4.6", printable, "US"}}, {{"2.5.4.10", printable, "Example Inc"}}, {{"2.5.4.3", utf8, "Server"}}},
          der);
  StringBuffer xml;
  LogNull log;
  ASSERT_TRUE(decodeDerToXml(der, true, xml, nullptr, log, false));
  ClsXml cursor;
  ASSERT_TRUE(cursor.LoadXml(xml.getString(), false));
  // Steps from the outer sequence to the first set, the level the loop then walks.
  ASSERT_TRUE(cursor.moveToFirstChild());
  XString text;
  // The text grows across the calls, and appendRdnText puts the separator between RDNs itself:
  // "US", then "US, Example Inc".
  do {
    EXPECT_TRUE(appendRdnText(cursor, false, text, log));
    // appendRdnText has to leave the cursor on the set it was given; if it stayed on a child,
    // moveToNextSibling would walk the wrong level.
    EXPECT_TRUE(cursor.tagEquals("set"));
  } while (cursor.moveToNextSibling());
  EXPECT_STREQ(text.getUtf8(), "US, Example Inc, Server");
}

TEST(DistinguishedNameTest, WrongShapesAreReportedAndTheRestRendered) {
  DistinguishedName name;
  RecordingLog log;
  DataBuffer der;
  // SEQUENCE { SET { SEQUENCE { INTEGER 1, UTF8 "x" } }, SEQUENCE {}, SET { SEQUENCE { OID CN, UTF8 "ok" } } }
  der.appendBytes(
      "\x30\x19\x31\x08\x30\x06\x02\x01\x01\x0C\x01x\x30\x00\x31\x0B\x30\x09\x06\x03\x55\x04\x03"
      "\x0C\x02ok",
      27);
  ASSERT_TRUE(name.loadDer(der, log));
  XString text;
  // One bad RDN makes the result false, yet the good one is still written, with no separator left
  // over from the two skipped before it.
  EXPECT_FALSE(name.toText(text, log));
  EXPECT_STREQ(text.getUtf8(), "CN=ok");
  EXPECT_TRUE(log.hasError("DistinguishedName: Expected oid."));
  EXPECT_TRUE(log.hasError("DistinguishedName: Expected set."));

  // An empty SEQUENCE is valid DER, so it loads, but rendering it fails because there is no RDN to
  // write.
  DataBuffer empty;
  empty.appendBytes("\x30\x00", 2);
  ASSERT_TRUE(name.loadDer(empty, log));
  EXPECT_FALSE(name.toText(text, log));
  EXPECT_TRUE(log.hasError("Nothing in DistinguishedName"));

  DataBuffer broken;
  // Announces 5 bytes of content and has 1, so loading already fails.
  broken.appendBytes("\x30\x05\x31", 3);
  EXPECT_FALSE(name.loadDer(broken, log));
}

TEST(StringTableTest, KeepsEntriesByOffsetAndLength) {
  _mkStringTable table;
  table.appendN("abc", 3);
  // Neither an empty nor a null string adds an entry, so "de" gets index 1 and the count is 2.
  table.appendN("", 0);
  table.appendN(nullptr, 4);
  table.appendN("dexyz", 2);
  EXPECT_EQ(table.getCount(), 2);
  StringBuffer first;
  StringBuffer second;
  EXPECT_TRUE(table.getString(0, first));
  EXPECT_TRUE(table.getString(1, second));
  // Index 2 is past the end. The refused read must also leave its output alone, since second is
  // still expected to hold "de" below.
  EXPECT_FALSE(table.getString(2, second));
  EXPECT_STREQ(first.getString(), "abc");
  EXPECT_STREQ(second.getString(), "de");
}

}  // namespace
