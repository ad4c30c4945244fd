/*
 * Checks when two DER-encoded distinguished names count as the same, and how directory string
 * values are turned into UTF-8. nameDer builds a name from lists of attributes, with encoded
 * writing each text in the bytes of its string type, and sameName passes two such names to
 * sameDistinguishedName. The tests cover equal names in different spellings, names that differ in
 * one respect, multi-valued RDNs, and bytes that cannot be decoded.
 */
#include "mail/pki/DistinguishedNameMatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"

namespace {

const char* const commonName = "2.5.4.3";
const char* const organization = "2.5.4.10";
const char* const country = "2.5.4.6";

// The text is kept as UTF-16 and turned into bytes only when the name is built, so one text can be
// written under several string tags.
struct Attribute {
  const char* oid;
  uint32_t tag;
  std::u16string text;
};
using Rdn = std::vector<Attribute>;

// The text in the string type's own encoding; the test's texts are all in the BMP.
std::string encoded(uint32_t tag, const std::u16string& text) {
  // U+017B becomes 01 7B as a BMPString, 00 00 01 7B as a UniversalString and C5 BB as a
  // UTF8String. Surrogate pairs are not joined, which is why the texts must stay in the BMP.
  std::string bytes;
  for (char16_t c : text) {
    if (tag == AsnTag::bmpString) {
      bytes += char(c >> 8);
      bytes += char(c & 0xFF);
    } else if (tag == AsnTag::universalString) {
      // Built with a count, because appending a literal of zero bytes would stop at the first one
      // and add nothing.
      bytes += std::string(2, '\0');
      bytes += char(c >> 8);
      bytes += char(c & 0xFF);
    } else if (tag == AsnTag::utf8String && c >= 0x800) {
      // The shift binds tighter than the or: for U+20AC, 20AC >> 12 is 2, giving E2, and the two
      // later groups give 82 and AC.
      bytes += char(0xE0 | c >> 12);
      bytes += char(0x80 | (c >> 6 & 0x3F));
      bytes += char(0x80 | (c & 0x3F));
    } else if (tag == AsnTag::utf8String && c >= 0x80) {
      bytes += char(0xC0 | c >> 6);
      bytes += char(0x80 | (c & 0x3F));
    } else {
      // One byte per character: ASCII for PrintableString, IA5String and low UTF-8, and the
      // Latin-1 code for T61String, so U+00FC is written as FC.
      bytes += char(c);
    }
  }
  return bytes;
}

// Each inner list becomes one SET holding a SEQUENCE of OID and value per attribute. Two
// attributes in one list therefore make a multi-valued RDN, while two lists make two RDNs.
std::string nameDer(const std::vector<Rdn>& rdns) {
  std::unique_ptr<Asn1> name(Asn1::newSequence());
  for (const Rdn& rdn : rdns) {
    Asn1* set = Asn1::newSet();
    for (const Attribute& attribute : rdn) {
      Asn1* pair = Asn1::newSequence();
      pair->appendChild(Asn1::newOid(attribute.oid));
      // Built from a bare node rather than a typed builder, so that the tag can come from the
      // test's table.
      Asn1* value = new Asn1();
      value->setIdentifier(AsnClass::universal, true, attribute.tag);
      std::string bytes = encoded(attribute.tag, attribute.text);
      value->setContent(reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size()));
      pair->appendChild(value);
      set->appendChild(pair);
    }
    name->appendChild(set);
  }
  DataBuffer der;
  LogNull log;
  EXPECT_TRUE(name->encodeDer(der, false, nullptr, log));
  // The size is given explicitly because DER holds zero bytes, for instance in each BMPString of
  // Latin text.
  return std::string(reinterpret_cast<const char*>(der.getData()), der.getSize());
}

bool sameName(const std::string& a, const std::string& b) {
  return sameDistinguishedName(reinterpret_cast<const uint8_t*>(a.data()), uint32_t(a.size()),
                               reinterpret_cast<const uint8_t*>(b.data()), uint32_t(b.size()));
}

// The country stays a PrintableString in all names; only the organization and common name take the
// given type.
std::string exampleName(uint32_t type, const std::u16string& org, const std::u16string& cn) {
  return nameDer({{{country, AsnTag::printableString, u"DE"}}, {{organization, type, org}}, {{commonName, type, cn}}});
}

// One name, written by different peers in every string type a directory string may take, in other cases
// and with other spacing.
TEST(DistinguishedNameMatch, OneNameInEveryStringTypeCaseAndSpacingMatchesInEveryPair) {
  // The first five differ only in string type. The last three also vary letter case, runs of
  // spaces, spaces at the ends, a tab, and the no-break space U+00A0, which must count as a space.
  const std::vector<std::string> spellings = {
      exampleName(AsnTag::printableString, u"Example Mail", u"Example Root CA"),
      exampleName(AsnTag::utf8String, u"Example Mail", u"Example Root CA"),
      exampleName(AsnTag::bmpString, u"Example Mail", u"Example Root CA"),
      exampleName(AsnTag::universalString, u"Example Mail", u"Example Root CA"),
      exampleName(AsnTag::t61String, u"Example Mail", u"Example Root CA"),
      exampleName(AsnTag::printableString, u"EXAMPLE mail", u"example  root   ca"),
      exampleName(AsnTag::utf8String, u"  example Mail ", u"Example\tRoot CA"),
      exampleName(AsnTag::bmpString, u"eXAMPLE\u00A0MAIL", u" Example Root  Ca  "),
  };
  // All 64 ordered pairs are tried, so each name is also compared with itself and in both
  // directions.
  for (size_t i = 0; i < spellings.size(); ++i) {
    for (size_t j = 0; j < spellings.size(); ++j)
      EXPECT_TRUE(sameName(spellings[i], spellings[j])) << i << " and " << j;
  }
}

TEST(DistinguishedNameMatch, AnotherNameNeverMatches) {
  const std::string name = exampleName(AsnTag::printableString, u"Example Mail", u"Example Root CA");
  // Most cases also use another string type than the reference name. The test above shows that
  // this alone does not matter, so the mismatch has to come from the difference named in the first
  // field. The extra RDN repeats the common name, so a matcher that only looked each RDN up in the
  // other name would wrongly accept it.
  const struct {
    const char* what;
    std::string other;
  } cases[] = {
      {"another letter", exampleName(AsnTag::utf8String, u"Example Mail", u"Example Root CB")},
      {"a space more inside a word", exampleName(AsnTag::utf8String, u"Example Mail", u"Example Ro ot CA")},
      {"no space between words", exampleName(AsnTag::bmpString, u"Example Mail", u"ExampleRoot CA")},
      {"an accented letter", exampleName(AsnTag::bmpString, u"Example Mail", u"Ex\u00E4mple Root CA")},
      {"the values swapped between the types", nameDer({{{country, AsnTag::printableString, u"DE"}},
                                                        {{organization, AsnTag::utf8String, u"Example Root CA"}},
                                                        {{commonName, AsnTag::utf8String, u"Example Mail"}}})},
      {"the RDNs in another order", nameDer({{{country, AsnTag::printableString, u"DE"}},
                                             {{commonName, AsnTag::utf8String, u"Example Root CA"}},
                                             {{organization, AsnTag::utf8String, u"Example Mail"}}})},
      {"an RDN fewer", nameDer({{{organization, AsnTag::utf8String, u"Example Mail"}},
                                {{commonName, AsnTag::utf8String, u"Example Root CA"}}})},
      {"an RDN more", nameDer({{{country, AsnTag::printableString, u"DE"}},
                               {{organization, AsnTag::utf8String, u"Example Mail"}},
                               {{commonName, AsnTag::utf8String, u"Example Root CA"}},
                               {{commonName, AsnTag::utf8String, u"Example Root CA"}}})},
      // An IA5String is no directory string: it is compared as it is written.
      {"a value in another kind of string", nameDer({{{country, AsnTag::printableString, u"DE"}},
                                                     {{organization, AsnTag::printableString, u"Example Mail"}},
                                                     {{commonName, AsnTag::ia5String, u"Example Root CA"}}})},
  };
  // Both directions are needed: with an RDN more or fewer, it is once the first and once the
  // second name that runs out early.
  for (const auto& c : cases) {
    EXPECT_FALSE(sameName(name, c.other)) << c.what;
    EXPECT_FALSE(sameName(c.other, name)) << c.what;
  }
}

// A multi-valued RDN is a set: its values match in any order, but all of them must.
TEST(DistinguishedNameMatch, MultiValuedRdnsMatchAsSets) {
  // The braces put both attributes into a single RDN, unlike exampleName, which gives each its
  // own.
  const std::string name = nameDer({{{organization, AsnTag::printableString, u"Example Mail"},
                                     {commonName, AsnTag::printableString, u"Example Root CA"}}});
  const std::string reordered = nameDer(
      {{{commonName, AsnTag::bmpString, u"example root ca"}, {organization, AsnTag::utf8String, u"EXAMPLE MAIL"}}});
  // Has as many values as the reference RDN, and both of them match its common name. Only the
  // organization, left without a partner, tells the two apart, so counting and a one-way search
  // are not enough.
  const std::string twice = nameDer(
      {{{commonName, AsnTag::utf8String, u"Example Root CA"}, {commonName, AsnTag::utf8String, u"Example Root CA"}}});
  EXPECT_TRUE(sameName(name, reordered));
  EXPECT_FALSE(sameName(name, twice));
  EXPECT_FALSE(sameName(twice, name));
}

// Bytes that are no name equal only themselves; a string that is no text of its type is compared as
// written.
TEST(DistinguishedNameMatch, UndecodableNamesAndValuesMatchOnlyTheirOwnBytes) {
  // The outer SEQUENCE announces 5 bytes but only 3 follow, so neither array decodes. They have
  // the same length and differ in the last byte alone.
  const uint8_t broken[] = {0x30, 0x05, 0x31, 0x03, 0x30};
  const uint8_t brokenOther[] = {0x30, 0x05, 0x31, 0x03, 0x31};
  EXPECT_TRUE(sameDistinguishedName(broken, sizeof broken, broken, sizeof broken));
  EXPECT_FALSE(sameDistinguishedName(broken, sizeof broken, brokenOther, sizeof brokenOther));
  const std::string oddBmp = nameDer({{{commonName, AsnTag::utf8String, u"abc"}}});
  std::string asBmp = oddBmp;
  // The DER ends in 0C 03 61 62 63, so the fifth byte from the end is the value's tag. Only that
  // byte changes and all lengths stay right. BMPString characters take two bytes each, which three
  // bytes cannot fill.
  asBmp[asBmp.size() - 5] = char(AsnTag::bmpString);  // "abc" in three bytes is no BMPString
  EXPECT_FALSE(sameName(oddBmp, asBmp));
  EXPECT_TRUE(sameName(asBmp, asBmp));
}

TEST(DistinguishedNameMatch, DirectoryStringsReadAsUtf8Text) {
  // Each text is written in its own type and must come back as the same UTF-8. The T61String byte
  // FC is read as U+00FC and gives C3 BC.
  const struct {
    uint32_t tag;
    std::u16string text;
    std::string utf8;
  } cases[] = {
      {AsnTag::printableString, u"Root CA", "Root CA"},
      {AsnTag::utf8String, u"Bob \u017B\u00F3\u0142w", "Bob \xC5\xBB\xC3\xB3\xC5\x82w"},
      {AsnTag::bmpString, u"Bob \u017B\u00F3\u0142w", "Bob \xC5\xBB\xC3\xB3\xC5\x82w"},
      {AsnTag::universalString, u"\u20AC 5", "\xE2\x82\xAC 5"},
      {AsnTag::t61String, u"M\u00FCller", "M\xC3\xBCller"},
  };
  for (const auto& c : cases) {
    std::string bytes = encoded(c.tag, c.text);
    Asn1 value;
    value.setIdentifier(AsnClass::universal, true, c.tag);
    value.setContent(reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size()));
    std::string text;
    EXPECT_TRUE(directoryStringText(value, text)) << c.tag;
    EXPECT_EQ(text, c.utf8) << c.tag;
  }
  // An IA5String is refused even though its content is plain ASCII, in line with the bytewise
  // comparison expected of it above.
  std::unique_ptr<Asn1> ia5(Asn1::newIa5String("bob@example.org"));
  std::string text;
  EXPECT_FALSE(directoryStringText(*ia5, text));
}

}  // namespace
