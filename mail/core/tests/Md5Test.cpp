/*
 * Checks MD5 digests against published and generated values, over both ways of feeding the hash.
 * Two helpers turn an input into hex text, one with a single digestBytes call and one with a run
 * of update calls closed by final, so a case comes down to comparing two strings. Further tests
 * drive the streaming calls directly to pin split points, ignored updates, copied state and zero
 * bytes inside the data.
 */
#include "mail/core/Md5.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "TestFiles.h"

namespace {

std::string md5Hex(const std::string& input) {
  uint8_t digest[Md5::digestLength];
  Md5().digestBytes(input.data(), uint32_t(input.size()), digest);
  return hexOf(digest, sizeof digest);
}

// Feeds the input in steps of pieceLength, the last one cut to what is left: 10 bytes in pieces of
// 3 go in as 3, 3, 3, 1. pieceLength must not be zero, or the loop would not advance. For empty
// input no update runs, so final alone has to give the digest of the empty message.
std::string streamedMd5Hex(const std::string& input, size_t pieceLength) {
  Md5 md5;
  for (size_t offset = 0; offset < input.size(); offset += pieceLength) {
    size_t length = std::min(pieceLength, input.size() - offset);
    md5.update(input.data() + offset, uint32_t(length));
  }
  uint8_t digest[Md5::digestLength];
  md5.final(digest);
  return hexOf(digest, sizeof digest);
}

struct Md5Case {
  const char* input;
  const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
const Md5Case rfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5, Rfc1321SuiteOneShotAndStreamed) {
  for (const Md5Case& c : rfc1321Suite) {
    EXPECT_EQ(md5Hex(c.input), c.digest) << c.input;
    // 63, 64 and 65 lie around MD5's 64-byte block, so pieces end just before, on and just after a
    // block edge.
    for (size_t piece : {1, 3, 7, 63, 64, 65})
      EXPECT_EQ(streamedMd5Hex(c.input, piece), c.digest) << c.input << " in pieces of " << piece;
  }
}

TEST(Md5, PiecesSplitAnywhereGiveTheOneShotDigest) {
  // 55, 56 and 64 bytes sit on the padding boundaries: one block, a second block for the length, a full block.
  for (size_t length : {55, 56, 57, 63, 64, 65, 119, 120, 128}) {
    std::string input;
    for (size_t i = 0; i < length; ++i) input.push_back(char('a' + i % 26));
    std::string whole = md5Hex(input);
    // Both ends are included, so the first update or the second one gets zero bytes.
    for (size_t split = 0; split <= length; ++split) {
      Md5 md5;
      md5.update(input.data(), uint32_t(split));
      md5.update(input.data() + split, uint32_t(length - split));
      uint8_t digest[Md5::digestLength];
      md5.final(digest);
      ASSERT_EQ(hexOf(digest, sizeof digest), whole) << "length " << length << " split at " << split;
    }
  }
}

TEST(Md5, NullOrEmptyUpdateChangesNothing) {
  Md5 md5;
  md5.update("ab", 2);
  // Neither the null pointer with a nonzero count nor the zero count may add bytes; the expected
  // value is the digest of plain "abc".
  md5.update(nullptr, 5);
  md5.update("x", 0);
  md5.update("c", 1);
  uint8_t digest[Md5::digestLength];
  md5.final(digest);
  EXPECT_EQ(hexOf(digest, sizeof digest), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5, CopyStateContinuesFromACommonPrefix) {
  Md5 prefix;
  prefix.update("message ", 8);
  Md5 copy;
  // Eight bytes do not fill a block, so the copy has to carry the pending bytes as well as the
  // running state.
  copy.copyState(prefix);
  copy.update("digest", 6);
  prefix.update("digest", 6);
  uint8_t first[Md5::digestLength];
  uint8_t second[Md5::digestLength];
  copy.final(first);
  prefix.final(second);
  EXPECT_EQ(hexOf(first, 16), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(hexOf(second, 16), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Md5, DigestsOfStringAndByteBuffersCoverEveryByte) {
  StringBuffer text("a");
  // Appended as a character, since a C string would end at the zero.
  text.appendChar('\0');
  text.append("b");
  DataBuffer bytes;
  bytes.appendBytes("a\0b", 3);
  uint8_t fromText[16];
  uint8_t fromBytes[16];
  Md5 md5;
  md5.digestString(text, fromText);
  md5.digestData(bytes, fromBytes);
  EXPECT_EQ(hexOf(fromText, 16), md5Hex(std::string("a\0b", 3)));
  EXPECT_EQ(hexOf(fromBytes, 16), md5Hex(std::string("a\0b", 3)));
  EXPECT_NE(hexOf(fromText, 16), md5Hex("ab"));
}

TEST(Md5, AgreesWithPythonHashlibOnRandomBuffers) {
  std::vector<CodingVector> vectors = loadCodingVectors();
  // Without this an empty list would pass, as the loop would check nothing.
  ASSERT_FALSE(vectors.empty());
  for (const CodingVector& v : vectors) {
    EXPECT_EQ(md5Hex(v.data), v.md5Hex) << "length " << v.data.size();
    EXPECT_EQ(streamedMd5Hex(v.data, 17), v.md5Hex) << "length " << v.data.size();
  }
}

}  // namespace
