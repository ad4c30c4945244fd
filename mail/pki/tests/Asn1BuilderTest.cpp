/*
 * Checks the ASN.1 node builders and the DER encoder against expected bytes written out in the
 * tests. Many cases sit in tables: a row's input goes to a builder, and the resulting node is
 * compared as rendered text, as encoded hex or by its content. A builder answers refused input
 * with null, and the tables mark such rows with a null or false expectation. The encoder tests
 * begin with built or decoded trees, and one also compares the trace. Nodes are held by unique_ptr
 * until a parent takes them over.
 */
#include "mail/pki/Asn1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mail/core/SystemTime.h"
#include "Asn1TestSupport.h"

namespace {

class FixedTime : public SystemTime {
 public:
  // The added 999 ms put the clock at the very end of the second, so code that rounded up instead
  // of cutting off would give the next second.
  explicit FixedTime(int64_t utcSeconds) : ms_(utcSeconds * 1000 + 999) {}
  int64_t nowUtcMs() override { return ms_; }
  // A bias other than zero makes a local time differ from UTC by an hour, so a builder that used
  // local time would fail the test.
  int32_t biasAt(int64_t) override { return -60; }
  int32_t standardBias() override { return -60; }

 private:
  int64_t ms_;
};

// The top bit of the first byte is the sign. 128 therefore needs a leading 00, because 80 alone
// means -128, while -129 no longer fits one byte and becomes FF 7F. A leading 00 or FF that the
// sign does not need must be left out.
TEST(Asn1Builders, IntegersTakeTheirMinimalTwosComplementForm) {
  const struct {
    int32_t value;
    const char* content;
  } cases[] = {
      {0, "00"},
      {127, "7F"},
      {128, "00 80"},
      {255, "00 FF"},
      {256, "01 00"},
      {-1, "FF"},
      {-128, "80"},
      {-129, "FF 7F"},
      {-256, "FF 00"},
      {-65536, "FF 00 00"},
      {INT32_MAX, "7F FF FF FF"},
      {INT32_MIN, "80 00 00 00"},
      {0x800000, "00 80 00 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    uint8_t bytes[5];
    int count = intToDerContent(c.value, bytes);
    EXPECT_EQ(hexOfBytes(bytes, size_t(count)), c.content);
    std::unique_ptr<Asn1> node(Asn1::newInteger(c.value));
    ASSERT_NE(node, nullptr);
    // The number before '=' is the tag: 2 for INTEGER here, 6 for OBJECT IDENTIFIER and 23 for
    // UTCTime in later tests.
    EXPECT_EQ(renderAsn1(*node), std::string("p0:2=") + c.content);
  }
}

TEST(Asn1Builders, EachBuilderMakesItsNode) {
  std::unique_ptr<DataBuffer> shortBuffer(new DataBuffer());
  shortBuffer->appendBytes("\x01\x02\x03", 3);
  std::unique_ptr<DataBuffer> longBuffer(new DataBuffer());
  longBuffer->appendBytes("abcdef", 6);
  // Read as signed, 80 01 would be negative, so the unsigned builder is expected to put 00 in
  // front. The leading zero of the other array is already there and must stay.
  const uint8_t high[] = {0x80, 0x01};
  const uint8_t padded[] = {0x00, 0x05};
  const uint8_t octets[] = {0xDE, 0xAD, 0xBE, 0xEF, 0x01};
  const uint8_t ff = 0xFF;
  // Tag numbers from 31 up do not fit the first byte, which becomes BF, with the number following
  // in base 128: 33 is 21, and 200 = 1 * 128 + 72 is 81 48. A bit string's content opens with its
  // count of unused bits, so even an empty one has the content byte 00.
  const struct {
    const char* name;
    Asn1* node;
    const char* der;  // null when no node is made
  } cases[] = {
      {"true", Asn1::newBoolean(true), "01 01 FF"},
      {"false", Asn1::newBoolean(false), "01 01 00"},
      {"unsigned with high bit", Asn1::newUnsignedInteger(high, 2), "02 03 00 80 01"},
      {"unsigned keeps leading zeros", Asn1::newUnsignedInteger(padded, 2), "02 02 00 05"},
      {"unsigned of nothing", Asn1::newUnsignedInteger(high, 0), nullptr},
      {"unsigned of null", Asn1::newUnsignedInteger(nullptr, 2), nullptr},
      {"octets", Asn1::newOctetString(octets, 5), "04 05 DE AD BE EF 01"},
      {"empty octets", Asn1::newOctetString(nullptr, 0), "04 00"},
      {"bits", Asn1::newBitString(&ff, 1), "03 02 00 FF"},
      {"no bits", Asn1::newBitString(nullptr, 0), "03 01 00"},
      {"null", Asn1::newNull(), "05 00"},
      {"sequence", Asn1::newSequence(), "30 00"},
      {"set", Asn1::newSet(), "31 00"},
      {"context constructed", Asn1::newContextConstructed(0), "A0 00"},
      {"context constructed [33]", Asn1::newContextConstructed(33), "BF 21 00"},
      {"context constructed [200]", Asn1::newContextConstructed(200), "BF 81 48 00"},
      {"context primitive short", Asn1::newContextPrimitive(2, shortBuffer.release()), "82 03 01 02 03"},
      {"context primitive long", Asn1::newContextPrimitive(1, longBuffer.release()), "81 06 61 62 63 64 65 66"},
      {"context primitive empty", Asn1::newContextPrimitive(0, nullptr), "80 00"},
      {"ia5", Asn1::newIa5String("a@b"), "16 03 61 40 62"},
      {"t61", Asn1::newT61String("x"), "14 01 78"},
      {"printable", Asn1::newPrintableString("US"), "13 02 55 53"},
      {"utf8", Asn1::newUtf8String("\xC3\xA9t\xC3\xA9"), "0C 05 C3 A9 74 C3 A9"},
      {"null text", Asn1::newUtf8String(nullptr), "0C 00"},
      {"utc time", Asn1::newUtcTime("091231235959Z"), "17 0D 30 39 31 32 33 31 32 33 35 39 35 39 5A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The nodes were all made when the table was filled; each is owned, and so freed, from here
    // on.
    std::unique_ptr<Asn1> node(c.node);
    if (c.der == nullptr) {
      EXPECT_EQ(node, nullptr);
    } else {
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(derHex(*node), c.der);
    }
  }
}

// The first two arcs are joined as 40 * first + second: 1.2 gives 42, or 2A, and 2.100 gives 180,
// or 81 34. The second arc must stay below 40 unless the first is 2. For 2.4294967216 the sum is
// 2^32, so 32-bit arithmetic would wrap to 0.
TEST(Asn1Builders, ObjectIdentifiersFromText) {
  const struct {
    const char* text;
    const char* content;  // null when refused
  } cases[] = {
      {"1.2.840.113549.1.7.1", "2A 86 48 86 F7 0D 01 07 01"},
      {"2.5.4.3", "55 04 03"},
      {"2.100.3", "81 34 03"},
      {" \t1.2.3\r\n", "2A 03"},
      {"2.5", "55"},
      {"0.39.1", "27 01"},
      {"2.4294967215.1", "8F FF FF FF 7F 01"},
      {"1.2.4294967295", "2A 8F FF FF FF 7F"},
      {"1.2.4294967296", "2A 90 80 80 80 00"},
      {"2.4294967216", "90 80 80 80 00"},
      {"1.40.1", nullptr},
      {"3.1.2", nullptr},
      {"1", nullptr},
      {"1.", nullptr},
      {"1.2.", nullptr},
      {"1..2", nullptr},
      {"1.2..3", nullptr},
      {"1.2.a", nullptr},
      {"1.-2.3", nullptr},
      {"+1.2.3", nullptr},
      {"1.2 .3", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::unique_ptr<Asn1> node(Asn1::newOid(c.text));
    if (c.content == nullptr) {
      EXPECT_EQ(node, nullptr);
      continue;
    }
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(renderAsn1(*node), std::string("p0:6=") + c.content);
    StringBuffer text;
    ASSERT_TRUE(node->getOidText(text));
    // White space around the text is dropped, so the text read back is compared with the trimmed
    // input. A space inside, as in "1.2 .3", is refused.
    StringBuffer trimmed(c.text);
    trimmed.trim2();
    EXPECT_STREQ(text.getString(), trimmed.getString());
  }
  EXPECT_EQ(Asn1::newOid(nullptr), nullptr);
}

TEST(Asn1Builders, ObjectIdentifierContentStaysBelow512Bytes) {
  // "1.2" then arcs of 2^28, five bytes each: 1 + 5n content bytes.
  std::string text = "1.2";
  // 2^28 is the smallest arc that needs five bytes, as four hold only 4 * 7 = 28 bits. With 102
  // arcs the content is 1 + 5 * 102 = 511 bytes.
  for (int i = 0; i < 102; ++i) text += ".268435456";
  std::unique_ptr<Asn1> longest(Asn1::newOid(text.c_str()));
  ASSERT_NE(longest, nullptr);
  EXPECT_EQ(longest->getLength(), 511u);
  // One more single-byte arc makes 512, the first length refused.
  text += ".1";
  EXPECT_EQ(Asn1::newOid(text.c_str()), nullptr);
}

// Seconds may be left out, but a zone is required, either Z or a signed four-digit offset. The
// date must exist: 29 February passes for year 00, taken as the leap year 2000, and fails for 01.
// The last row starts with the letter O, not a zero.
TEST(Asn1Builders, UtcTimeMustBeATime) {
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {
      {"091231235959Z", true},
      {"0912312359Z", true},
      {"091231235959+0130", true},
      {"0912312359-0500", true},
      {"000229000000Z", true},
      {"490101000000Z", true},
      {"", false},
      {"0912", false},
      {"now", false},
      {"091231235959", false},
      {"091331235959Z", false},
      {"090001235959Z", false},
      {"090230000000Z", false},
      {"010229000000Z", false},
      {"091232235959Z", false},
      {"091231245959Z", false},
      {"091231236059Z", false},
      {"091231235960Z", false},
      {"091231235959z", false},
      {"091231235959Z ", false},
      {"0912312359+05", false},
      {"091231235959+2400", false},
      {"09123123595Z9", false},
      {"O91231235959Z", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::unique_ptr<Asn1> node(Asn1::newUtcTime(c.text));
    EXPECT_EQ(node != nullptr, c.accepted);
    if (node != nullptr) {
      // The text is stored as given: an offset such as +0130 is not converted to Z.
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(node->getContent()), node->getLength()), c.text);
    }
  }
  EXPECT_EQ(Asn1::newUtcTime(nullptr), nullptr);
}

TEST(Asn1Builders, UtcTimeNowIsTheClockInUtc) {
  const struct {
    int64_t utcSeconds;
    const char* text;
  } cases[] = {
      {1262303999, "091231235959Z"},  // 2009-12-31 23:59:59
      {946684800, "000101000000Z"},   // 2000-01-01 00:00:00
      {1709210096, "240229123456Z"},  // 2024-02-29 12:34:56
  };
  for (const auto& c : cases) {
    FixedTime clock(c.utcSeconds);
    SystemTime* previous = SystemTime::install(&clock);
    std::unique_ptr<Asn1> node(Asn1::newUtcTimeNow());
    // The earlier clock goes back before any assertion, because a failed ASSERT leaves the test at
    // once and the installed pointer would outlive the local clock.
    SystemTime::install(previous);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(renderAsn1(*node).substr(0, 6), "p0:23=");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(node->getContent()), node->getLength()), c.text);
  }
}

// Up to 127 the length is a single byte. Above that, the first byte is 80 plus the number of
// length bytes, which follow with the highest first: 256 becomes 82 01 00.
TEST(Asn1Encode, LengthsInDerForm) {
  const struct {
    uint32_t length;
    const char* bytes;
  } cases[] = {
      {0, "00"},
      {127, "7F"},
      {128, "81 80"},
      {255, "81 FF"},
      {256, "82 01 00"},
      {65535, "82 FF FF"},
      {65536, "83 01 00 00"},
      {0x01000000, "84 01 00 00 00"},
      {0xFFFFFFFF, "84 FF FF FF FF"},
  };
  for (const auto& c : cases) {
    DataBuffer out;
    ASSERT_TRUE(Asn1::appendDerLength(c.length, out));
    EXPECT_EQ(hexOfBytes(out.getData(), out.getSize()), c.bytes) << c.length;
  }
}

TEST(Asn1Encode, ConstructedNodesWrapTheirChildren) {
  std::unique_ptr<Asn1> sequence(Asn1::newSequence());
  ASSERT_TRUE(sequence->appendChild(Asn1::newInteger(5)));
  ASSERT_TRUE(sequence->appendChild(Asn1::newNull()));
  // The content length 05 is the sum of the whole children: three bytes for the integer and two
  // for the null.
  EXPECT_EQ(derHex(*sequence), "30 05 02 01 05 05 00");

  std::vector<uint8_t> content128(128, 0xAB);
  std::unique_ptr<Asn1> octets128(Asn1::newOctetString(content128.data(), 128));
  // Only the header is compared, the first three bytes as eight characters of hex. 128 is the
  // first length that needs the long form.
  EXPECT_EQ(derHex(*octets128).substr(0, 8), "04 81 80");
  std::vector<uint8_t> content256(256, 0xCD);
  std::unique_ptr<Asn1> octets256(Asn1::newOctetString(content256.data(), 256));
  EXPECT_EQ(derHex(*octets256).substr(0, 11), "04 82 01 00");

  std::unique_ptr<Asn1> wrapper(Asn1::newContextConstructed(33));
  // release() hands the node to the wrapper, so octets128 is null from here on.
  ASSERT_TRUE(wrapper->appendChild(octets128.release()));
  DataBuffer der;
  LogNull log;
  ASSERT_TRUE(wrapper->encodeDer(der, false, nullptr, log));
  // Two tag bytes, two length bytes, the child's three-byte header and its 128 content bytes. The
  // wrapper's length is 3 + 128 = 131, or 83 in hex.
  EXPECT_EQ(der.getSize(), 2u + 2u + 3u + 128u);
  EXPECT_EQ(hexOfBytes(der.getData(), 6), "BF 21 81 83 04 81");
}

TEST(Asn1Encode, IndefiniteFormOnlyWhenAllowed) {
  // A sequence of indefinite length holding the integer 1 and an empty sequence, also indefinite.
  // The two pairs of zeros end the inner and then the outer one.
  const std::vector<uint8_t> ber = bytesOf({0x30, 0x80, 0x02, 0x01, 0x01, 0x30, 0x80, 0x00, 0x00, 0x00, 0x00});
  LogNull log;
  std::unique_ptr<Asn1> root(decodeDerToAsn(ber.data(), uint32_t(ber.size()), nullptr, log));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(derHex(*root), "30 05 02 01 01 30 00");

  DataBuffer out;
  StringBuffer trace;
  // With true, the decoded nodes are written in the indefinite form they were read in. The same
  // tree gave definite lengths above, so encoding does not change that memory.
  ASSERT_TRUE(root->encodeDer(out, true, &trace, log));
  EXPECT_EQ(hexOfBytes(out.getData(), out.getSize()), hexOfBytes(ber.data(), ber.size()));
  EXPECT_STREQ(trace.getString(), "id[30]\nindefinite_length\nid[2]\nlen=1\nid[30]\nindefinite_length\n");

  StringBuffer definiteTrace;
  DataBuffer definite;
  ASSERT_TRUE(root->encodeDer(definite, false, &definiteTrace, log));
  // The trace names a constructed node's length totalLen and a primitive one's len.
  EXPECT_STREQ(definiteTrace.getString(), "id[30]\ntotalLen=5\nid[2]\nlen=1\nid[30]\ntotalLen=0\n");
}

// The last sample covers tags of several bytes: 7F 81 48 is a constructed application tag 200, and
// its three content bytes are an empty primitive with context tag 34.
TEST(Asn1Encode, DecodedDerIsWrittenBackUnchanged) {
  const std::vector<uint8_t> samples[] = {
      bytesOf({0x30, 0x00}),
      bytesOf({0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00}),
      bytesOf({0xA0, 0x03, 0x02, 0x01, 0x02}),
      bytesOf({0x31, 0x0B, 0x30, 0x09, 0x06, 0x03, 0x55, 0x04, 0x03, 0x0C, 0x02, 0x68, 0x69}),
      bytesOf({0x7F, 0x81, 0x48, 0x03, 0x9F, 0x22, 0x00}),
  };
  for (const auto& der : samples) {
    SCOPED_TRACE(hexOfBytes(der.data(), der.size()));
    LogNull log;
    std::unique_ptr<Asn1> root(decodeDerToAsn(der.data(), uint32_t(der.size()), nullptr, log));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(derHex(*root), hexOfBytes(der.data(), der.size()));
  }
}

}  // namespace
