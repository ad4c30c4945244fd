// MD2 and MD4 against the test suites of their RFCs.
#include "mail/core/DataBuffer.h"
#include "mail/core/XString.h"
#include "mail/crypto/Md2.h"
#include "mail/crypto/Md4.h"
#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

using namespace cryptotest;

namespace {

// One message with both expected digests in hex, so a single table drives the MD2 and the MD4
// checks.
struct SuiteCase {
  const char* message;
  const char* md2;
  const char* md4;
};

const SuiteCase rfcSuite[] = {
    {"", "8350e5a3e24c153df2275c9f80692773", "31d6cfe0d16ae931b73c59d7e0c089c0"},
    {"a", "32ec01ec4a6dac72c0ab96fb34c0b5d1", "bde52cb31de33e46245e05fbdbd6fb24"},
    {"abc", "da853b0d3f88d99b30283a69e6ded6bb", "a448017aaf21d8525fc10ae87aa6729d"},
    {"message digest", "ab4f496bfb2a530b219ff33031fe06b0", "d9130a8164549fe818874806e1c7014b"},
    {"abcdefghijklmnopqrstuvwxyz", "4e8ddff3650292ab5a4108c3aa47940b", "d79e1c308aa5bbcdeea8ed63df412da9"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "da33def2a42df13975352846c30338cd",
     "043f8582f241db351ce627e153e7f0e4"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "d5976f79d83d3a0dc9806c3c66f3efd8", "e33b4ddc9c38f2199c3e7b164fcc0536"},
};

// Digests the message in pieces of pieceLength bytes. An empty message skips the loop, so its
// digest comes from init and final alone. The pieceLength must not be 0, or offset would never
// advance.
Bytes md2Of(const Bytes& message, size_t pieceLength) {
  Md2 md2;
  md2.init();
  // The last piece is cut to what is left: 80 bytes in pieces of 63 go in as 63 and then 17.
  for (size_t offset = 0; offset < message.size(); offset += pieceLength)
    md2.update(message.data() + offset, std::min(pieceLength, message.size() - offset));
  DataBuffer out;
  md2.final(out);
  return bytesOf(out);
}

// Same splitting as md2Of, but a new Md4 takes data without an initialize call.
Bytes md4Of(const Bytes& message, size_t pieceLength) {
  Md4 md4;
  for (size_t offset = 0; offset < message.size(); offset += pieceLength)
    md4.update(message.data() + offset, std::min(pieceLength, message.size() - offset));
  // final writes through a bare pointer, so the vector must already have the digest's full length.
  Bytes digest(Md4::digestLength);
  md4.final(digest.data());
  return digest;
}

TEST(LegacyDigests, RfcSuitesWholeAndInPieces) {
  for (const SuiteCase& c : rfcSuite) {
    SCOPED_TRACE(c.message);
    Bytes message = ascii(c.message);
    // 1000 exceeds the longest message (80 bytes), so that round is a single update. 15 and 17
    // fall on either side of MD2's 16-byte block and 63 is one short of MD4's 64, which makes
    // pieces straddle block boundaries.
    for (size_t piece : {size_t(1000), size_t(1), size_t(15), size_t(17), size_t(63)}) {
      EXPECT_EQ(md2Of(message, piece), hex(c.md2)) << "pieces of " << piece;
      EXPECT_EQ(md4Of(message, piece), hex(c.md4)) << "pieces of " << piece;
    }
  }
}

TEST(LegacyDigests, Md2OneShotsAppendAndReinitialise) {
  Md2 md2;
  DataBuffer out;
  fillBuffer(out, ascii("kept"));
  ASSERT_TRUE(md2.digestBytes("abc", 3, out));
  DataBuffer in;
  fillBuffer(in, ascii("a"));
  // The same object is used again without init, so anything left over from "abc" would spoil the
  // digest of "a".
  ASSERT_TRUE(md2.digestData(in, out));
  Bytes expected = ascii("kept");
  // The digests stand in the order of the two calls, after the bytes that were in the buffer
  // before.
  for (const char* digest : {"da853b0d3f88d99b30283a69e6ded6bb", "32ec01ec4a6dac72c0ab96fb34c0b5d1"}) {
    Bytes bytes = hex(digest);
    expected.insert(expected.end(), bytes.begin(), bytes.end());
  }
  EXPECT_EQ(bytesOf(out), expected);
}

TEST(LegacyDigests, Md2OfOneWholeBlockPadsAFullBlock) {
  // Sixteen bytes end exactly on a block, so the padding is a whole block of 16s:
  // the digest must differ from that of the same bytes with one more block of 16s.
  Bytes block = patternBytes(16, 5);
  Bytes withPad = block;
  // Count first, then value: sixteen bytes, each holding 16.
  withPad.insert(withPad.end(), 16, 16);
  EXPECT_NE(md2Of(block, 16), md2Of(withPad, 16));
  EXPECT_EQ(md2Of(block, 16), md2Of(block, 1));
}

TEST(LegacyDigests, Md4InitializeStartsOver) {
  Md4 md4;
  Bytes noise = patternBytes(100, 4);
  // 100 bytes are one full 64-byte block and 36 waiting bytes, so initialize has to reset both the
  // running state and the partial block.
  md4.update(noise.data(), noise.size());
  md4.initialize();
  md4.update("abc", 3);
  Bytes digest(Md4::digestLength);
  md4.final(digest.data());
  EXPECT_EQ(digest, hex("a448017aaf21d8525fc10ae87aa6729d"));
}

// The NT password hash over the text's UTF-16LE code units.
TEST(LegacyDigests, Md4OfUtf16Text) {
  struct TextCase {
    const char* utf8;
    // Published NT hashes; for the other texts, MD4 of the code units
    // spelt out below.
    const char* ntHash;
    // Read only where ntHash is null. The last text is U+00C4, U+20AC and U+1D11E; the third needs
    // the surrogate pair D834 DD1E, stored low byte first as 34d8 1edd.
    Bytes utf16;
  };
  const TextCase cases[] = {
      {"", "31d6cfe0d16ae931b73c59d7e0c089c0", {}},
      {"password", "88323d4fbf6258dd0f1e22eb939a2da0", {}},
      {"Password", "a46ecfd7d3e5be03630ec990b6f5164d", {}},
      {"\xc3\x84\xe2\x82\xac\xf0\x9d\x84\x9e", nullptr, hex("c400 ac20 34d8 1edd")},
  };
  // One object serves all the texts, so each digestUtf16 call must start afresh.
  Md4 md4;
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.utf8);
    XString text;
    text.setFromUtf8(c.utf8);
    DataBuffer out;
    fillBuffer(out, ascii("kept"));
    ASSERT_TRUE(md4.digestUtf16(text, out));
    Bytes expected = ascii("kept");
    Bytes digest = c.ntHash != nullptr ? hex(c.ntHash) : md4Of(c.utf16, 1000);
    expected.insert(expected.end(), digest.begin(), digest.end());
    EXPECT_EQ(bytesOf(out), expected);
  }
}

}  // namespace
