/*
 * Decodes short hand-written BER and DER byte runs into raw Asn1 trees and checks the shape, the
 * content and the logged errors. Where a whole tree matters, renderAsn1 turns it into one line of
 * text that is compared with the expected string. decodeDerToAsn returns a single root which the
 * caller must delete, so the tests hold it in a unique_ptr; decodeBerElements instead fills a list
 * and reports how many bytes it used. The readers on a decoded node are tested on their own, and
 * the closing test decodes seed files and encodes them back to identical bytes.
 */
#include "mail/pki/Asn1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "mail/pki/AsnDecoder.h"
#include "mail/pki/AsnItem.h"
#include "Asn1TestSupport.h"

namespace {

struct DecodeCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* tree;  // null when refused
  // Null demands an empty error list rather than skipping the check. The lone end marker 00 00 has
  // null for both tree and error, so it must be refused without an error line.
  const char* error;
};

// Only the first element is read: 02 01 05 30 00 gives p0:2=05 and the sequence behind it is
// ignored. An empty sequence of definite length has no child list and prints as c0:16-, while an
// empty indefinite one does have a list and prints as c0:16i().
TEST(DecodeDerToAsn, ReadsTheFirstElementWithRawContents) {
  const DecodeCase cases[] = {
      {"empty sequence has no child list", bytesOf({0x30, 0x00}), "c0:16-", nullptr},
      {"sequence of int and null", bytesOf({0x30, 0x05, 0x02, 0x01, 0x05, 0x05, 0x00}), "c0:16(p0:2=05,p0:5=)",
       nullptr},
      {"contents are not looked into", bytesOf({0x30, 0x08, 0x01, 0x01, 0x01, 0x03, 0x01, 0x00, 0x0C, 0x00}),
       "c0:16(p0:1=01,p0:3=00,p0:12=)", nullptr},
      {"long content in a buffer", bytesOf({0x04, 0x05, 1, 2, 3, 4, 5}), "p0:4=01 02 03 04 05", nullptr},
      {"context and long tag", bytesOf({0xBF, 0x21, 0x03, 0x9F, 0x22, 0x00}), "c2:33(p2:34=)", nullptr},
      {"indefinite", bytesOf({0x30, 0x80, 0x02, 0x01, 0x01, 0x00, 0x00}), "c0:16i(p0:2=01)", nullptr},
      {"nested indefinite", bytesOf({0xA0, 0x80, 0x30, 0x80, 0x00, 0x00, 0x00, 0x00}), "c2:0i(c0:16i())", nullptr},
      {"only the first element", bytesOf({0x02, 0x01, 0x05, 0x30, 0x00}), "p0:2=05", nullptr},
      {"single byte", bytesOf({0x30}), nullptr, "invalid length passed to BER decoder"},
      {"end marker only", bytesOf({0x00, 0x00}), nullptr, nullptr},
      {"zero tag", bytesOf({0x00, 0x05}), nullptr, "error in BER encoding: tag is zero but length is not."},
      {"long tag cut", bytesOf({0x1F, 0x81}), nullptr, "premature end of BER encoding (B)"},
      {"long tag of five bytes", bytesOf({0x1F, 0x81, 0x81, 0x81, 0x81, 0x01, 0x00}), nullptr,
       "cannot parse BER tag > 4 octets"},
      {"long form of tag 0 is no end marker", bytesOf({0x30, 0x03, 0x1F, 0x00, 0x00}), nullptr,
       "Invalid BER tag: long form for a tag number below 31."},
      {"length cut", bytesOf({0x04, 0x82, 0x01}), nullptr, "premature end of BER encoding (D)"},
      {"length of five bytes", bytesOf({0x04, 0x85, 0, 0, 0, 0, 1, 0}), nullptr,
       "ASN.1 length cannot be more than 4 bytes in definite long-form."},
      {"nothing after the header", bytesOf({0x04, 0x01}), nullptr, "premature end of BER encoding (E)"},
      {"content past the end", bytesOf({0x04, 0x84, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}), nullptr,
       "premature end of BER encoding (F2)"},
      {"nested element broken", bytesOf({0x30, 0x04, 0x04, 0x05, 0x01, 0x02}), nullptr,
       "premature end of BER encoding (F2)"},
      {"stray byte at the end of a content", bytesOf({0x30, 0x03, 0x05, 0x00, 0x07}), nullptr,
       "BER element content does not match its length."},
      {"end marker inside a definite content", bytesOf({0x30, 0x04, 0x00, 0x00, 0x05, 0x00}), nullptr,
       "BER element content does not match its length."},
      {"indefinite without end marker", bytesOf({0x30, 0x80, 0x02, 0x01, 0x01}), nullptr,
       "premature end of BER encoding: no end-of-contents marker"},
      {"indefinite at the very end", bytesOf({0x30, 0x80}), nullptr,
       "premature end of BER encoding: no end-of-contents marker"},
      {"primitive with indefinite length", bytesOf({0x04, 0x80, 0x00, 0x00}), nullptr,
       "Indefinite length on a primitive BER element."},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingLog log;
    std::unique_ptr<Asn1> root(decodeDerToAsn(c.bytes.data(), uint32_t(c.bytes.size()), nullptr, log));
    if (c.tree == nullptr) {
      EXPECT_EQ(root, nullptr);
    } else {
      // This has to be an ASSERT because the next line dereferences root. A failure here leaves
      // the whole test, so the rows after it do not run.
      ASSERT_NE(root, nullptr);
      EXPECT_EQ(renderAsn1(*root), c.tree);
    }
    if (c.error != nullptr) {
      EXPECT_TRUE(log.hasError(c.error));
    } else {
      EXPECT_TRUE(log.errors.empty());
    }
  }
  RecordingLog log;
  // The length is a plausible 4, so the refusal can only come from the null pointer.
  EXPECT_EQ(decodeDerToAsn(nullptr, 4, nullptr, log), nullptr);
  EXPECT_TRUE(log.hasError("null reference passed to BER decoder"));
}

// The limit lies between 63 and 64 sequences wrapped around one NULL, so 64 levels of elements
// decode, counting the NULL, and 65 do not.
TEST(DecodeDerToAsn, NestingIsCapped) {
  auto nested = [](int depth) {
    std::vector<uint8_t> bytes;
    // The indefinite form 30 80 needs no length, so the layers can be written from the outside in
    // without knowing the size of what they hold.
    for (int i = 0; i < depth; ++i) bytes.insert(bytes.end(), {0x30, 0x80});
    bytes.insert(bytes.end(), {0x05, 0x00});
    // One end marker closes each opened sequence. Without them the input would be malformed in a
    // second way, and the depth limit would not be the only reason for a refusal.
    for (int i = 0; i < depth; ++i) bytes.insert(bytes.end(), {0x00, 0x00});
    return bytes;
  };
  LogNull quiet;
  std::vector<uint8_t> deep = nested(63);
  std::unique_ptr<Asn1> root(decodeDerToAsn(deep.data(), uint32_t(deep.size()), nullptr, quiet));
  EXPECT_NE(root, nullptr);

  RecordingLog log;
  std::vector<uint8_t> tooDeep = nested(64);
  EXPECT_EQ(decodeDerToAsn(tooDeep.data(), uint32_t(tooDeep.size()), nullptr, log), nullptr);
  EXPECT_TRUE(log.hasError("ASN.1 nesting is deeper than the decoder allows."));
}

TEST(DecodeBerElements, KeepsConstructedContentRawWithoutDescending) {
  const std::vector<uint8_t> bytes = bytesOf({0x30, 0x03, 0x02, 0x01, 0x07, 0xA1, 0x02, 0x05, 0x00, 0x04, 0x00});
  ExtPtrArray list;
  list.setOwnsObjects(true);
  LogNull log;
  uint32_t consumed = 0;
  // The limit of 0 does not stop the run here: all three elements are read, 5 + 4 + 2 = 11 bytes.
  // The next test passes 2 and gets two elements.
  ASSERT_TRUE(decodeBerElements(bytes.data(), uint32_t(bytes.size()), list, 0, false, nullptr, log, consumed));
  EXPECT_EQ(consumed, bytes.size());
  // The count must hold before the elements are fetched by index. The casts below are unchecked
  // and rely on the list holding Asn1 nodes.
  ASSERT_EQ(list.getSize(), 3);
  EXPECT_EQ(renderAsn1(*static_cast<Asn1*>(list.elementAt(0))), "c0:16{02 01 07}");
  EXPECT_EQ(renderAsn1(*static_cast<Asn1*>(list.elementAt(1))), "c2:1{05 00}");
  EXPECT_EQ(renderAsn1(*static_cast<Asn1*>(list.elementAt(2))), "p0:4=");
  // Raw content is written back as it was read.
  EXPECT_EQ(derHex(*static_cast<Asn1*>(list.elementAt(0))), "30 03 02 01 07");
}

// The limit counts top-level elements, not nested ones. The INTEGER takes 3 bytes and the
// indefinite sequence 6, which includes its NULL and its end marker, so the run stops at 9 and
// leaves 02 01 03 unread. The trace still shows the nested headers, with the identifier byte in
// hex, and the end marker appears as id[0] with no length line.
TEST(DecodeBerElements, StopsAtTheElementLimitAndTracesHeaders) {
  const std::vector<uint8_t> bytes = bytesOf({0x02, 0x01, 0x01, 0x30, 0x80, 0x05, 0x00, 0x00, 0x00, 0x02, 0x01, 0x03});
  ExtPtrArray list;
  list.setOwnsObjects(true);
  LogNull log;
  StringBuffer trace;
  uint32_t consumed = 0;
  ASSERT_TRUE(decodeBerElements(bytes.data(), uint32_t(bytes.size()), list, 2, true, &trace, log, consumed));
  EXPECT_EQ(list.getSize(), 2);
  EXPECT_EQ(consumed, 9u);
  EXPECT_STREQ(trace.getString(), "id[2]\nlen=1\nid[30]\ntotalLen=0\nid[5]\nlen=0\nid[0]\n");
}

TEST(Asn1Node, ChildrenOnlyGoIntoConstructedNodesWithAList) {
  std::unique_ptr<Asn1> primitive(Asn1::newNull());
  std::unique_ptr<Asn1> child(Asn1::newNull());
  // A refused append must leave the child with the caller, so the pointer is only lent with get().
  // The same child is offered again below.
  EXPECT_FALSE(primitive->appendChild(child.get()));

  Asn1 bare;
  // Tag number 16 alone is not enough: unlike newSequence(), setIdentifier() leaves the node
  // without a child list to append to.
  bare.setIdentifier(0, false, 16);
  EXPECT_FALSE(bare.appendChild(child.get()));
  EXPECT_EQ(bare.getChild(0), nullptr);

  std::unique_ptr<Asn1> sequence(Asn1::newSequence());
  EXPECT_FALSE(sequence->appendChild(nullptr));
  // release() gives up the test's ownership, because after a successful append the child belongs
  // to the sequence. Keeping the unique_ptr would delete the node twice.
  EXPECT_TRUE(sequence->appendChild(child.release()));
  EXPECT_EQ(sequence->getNumChildren(), 1);
  // With one child the only valid index is 0. Indexes on either side of the range give null
  // instead of reading outside the list.
  EXPECT_EQ(sequence->getChild(1), nullptr);
  EXPECT_EQ(sequence->getChild(-1), nullptr);
}

// In an OID the first byte 55 is 85 = 2 * 40 + 5 and gives 2.5, and an arc starting with 80 is
// refused as padded. getUnsignedContent drops at most one leading zero: 00 80 becomes 80, 00 00 01
// 02 03 04 keeps its second zero, and a lone 00 stays.
TEST(Asn1Node, ContentReaders) {
  const struct {
    std::vector<uint8_t> der;
    const char* oid;  // null when getOidText refuses
    const char* unsignedHex;
  } cases[] = {
      {bytesOf({0x06, 0x03, 0x55, 0x04, 0x03}), "2.5.4.3", "55 04 03"},
      {bytesOf({0x06, 0x09, 0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x07, 0x01}), "1.2.840.113549.1.7.1",
       "2A 86 48 86 F7 0D 01 07 01"},
      {bytesOf({0x06, 0x06, 0x2A, 0x90, 0x80, 0x80, 0x80, 0x00}), "1.2.4294967296", "2A 90 80 80 80 00"},
      {bytesOf({0x06, 0x03, 0x55, 0x80, 0x04}), nullptr, "55 80 04"},
      {bytesOf({0x06, 0x00}), nullptr, ""},
      {bytesOf({0x02, 0x01, 0x00}), nullptr, "00"},
      {bytesOf({0x02, 0x02, 0x00, 0x80}), nullptr, "80"},
      {bytesOf({0x02, 0x06, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04}), nullptr, "00 01 02 03 04"},
      {bytesOf({0x02, 0x01, 0xFF}), nullptr, "FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(hexOfBytes(c.der.data(), c.der.size()));
    LogNull log;
    std::unique_ptr<Asn1> node(decodeDerToAsn(c.der.data(), uint32_t(c.der.size()), nullptr, log));
    ASSERT_NE(node, nullptr);
    // The text already in the buffer shows that a refusing getOidText empties it instead of
    // leaving the old value behind.
    StringBuffer oid("stale");
    EXPECT_EQ(node->getOidText(oid), c.oid != nullptr);
    EXPECT_STREQ(oid.getString(), c.oid != nullptr ? c.oid : "");
    DataBuffer bytes;
    ASSERT_TRUE(node->getUnsignedContent(bytes));
    EXPECT_EQ(hexOfBytes(bytes.getData(), bytes.getSize()), c.unsignedHex);
  }
}

// The content is read as an unsigned magnitude, so FF gives 255 and not -1. An INTEGER without
// content bytes yields no number; the 05 00 behind it in that row is a separate element and is not
// read.
TEST(Asn1Node, ReadsIntegersAsBigNumbers) {
  const struct {
    std::vector<uint8_t> der;
    const char* hex;  // null when there is no number
  } cases[] = {
      {bytesOf({0x02, 0x01, 0x05}), "5"},
      {bytesOf({0x02, 0x03, 0x00, 0x80, 0x01}), "8001"},
      {bytesOf({0x02, 0x09, 0x00, 0xFF, 0xEE, 0xDD, 0xCC, 0xBB, 0xAA, 0x99, 0x88}), "FFEEDDCCBBAA9988"},
      {bytesOf({0x02, 0x01, 0xFF}), "FF"},
      {bytesOf({0x02, 0x00, 0x05, 0x00}), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(hexOfBytes(c.der.data(), c.der.size()));
    LogNull log;
    std::unique_ptr<Asn1> node(decodeDerToAsn(c.der.data(), uint32_t(c.der.size()), nullptr, log));
    ASSERT_NE(node, nullptr);
    mp_int value;
    ASSERT_EQ(mp_init(&value), MP_OKAY);
    EXPECT_EQ(node->getMpInt(&value), c.hex != nullptr);
    if (c.hex != nullptr) {
      // The longest expected number has 16 hex digits, so 64 characters leave ample room for the
      // digits and the terminator. mp_to_radix writes no leading zeros, which is why 05 reads as
      // "5".
      char text[64] = {};
      ASSERT_EQ(mp_to_radix(&value, text, sizeof text, nullptr, 16), MP_OKAY);
      EXPECT_STREQ(text, c.hex);
    }
    mp_clear(&value);
  }
}

}  // namespace

namespace {

std::vector<uint8_t> readSeed(const char* name) {
  // Binary mode keeps the bytes free of newline translation. A file that cannot be opened gives an
  // empty vector and no error here; the caller's size check catches it.
  std::ifstream file(std::string(TESTDATA_DIR) + "/fuzz/asn1_decode_fuzz/" + name, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(DecodeDerToAsn, OpensslMadeStructuresRoundTrip) {
  const struct {
    const char* file;
    // Passed to encodeDer. Turning an indefinite length into a definite one would change the
    // bytes, so the BER seed is encoded with the flag on.
    bool allowIndefinite;
  } cases[] = {
      {"seed-cert-der", false},
      {"seed-key-der", false},
      {"seed-signed-ber", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<uint8_t> bytes = readSeed(c.file);
    ASSERT_GT(bytes.size(), 100u);
    LogNull log;
    std::unique_ptr<Asn1> root(decodeDerToAsn(bytes.data(), uint32_t(bytes.size()), nullptr, log));
    ASSERT_NE(root, nullptr);
    DataBuffer out;
    ASSERT_TRUE(root->encodeDer(out, c.allowIndefinite, nullptr, log));
    EXPECT_TRUE(out.equalsBytes(bytes.data(), uint32_t(bytes.size())));
    // The typed decoder takes the same structures whole.
    std::unique_ptr<AsnItem> typed(DecodeAsn(bytes.data(), uint32_t(bytes.size()), log, false));
    EXPECT_NE(typed, nullptr);

    // Half of the bytes cannot hold the complete outer element. The decoder must return null then,
    // not a partial tree.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + bytes.size() / 2);
    EXPECT_EQ(decodeDerToAsn(cut.data(), uint32_t(cut.size()), nullptr, log), nullptr);
  }
}

}  // namespace
