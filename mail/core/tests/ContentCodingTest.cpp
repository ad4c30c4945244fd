/*
 * Checks the base64 and base32 coders and the password key built on MD5, using the RFC 4648
 * vectors, hand-made edge cases and vectors produced with Python. Small helpers wrap each coder
 * call and turn its result into a std::string, so a test can compare whole values, zero bytes
 * included where the data may hold them. Encoding is tried with and without line breaks, and
 * decoding with foreign bytes, early padding and incomplete groups. The functions differ in
 * whether they append to or replace their output, and several tests seed the output to show which.
 */
#include "mail/core/ContentCoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "mail/core/PasswordKey.h"
#include "mail/core/Md5.h"
#include "TestFiles.h"

namespace {

std::string base64Lines(const std::string& data, int lineLength = 76) {
  ContentCoding coder;
  coder.setLineLength(lineLength);
  StringBuffer out;
  EXPECT_TRUE(coder.encodeBase64(data.data(), int(data.size()), out));
  return std::string(out.getString(), size_t(out.getSize()));
}

std::string base64Plain(const std::string& data) {
  StringBuffer out;
  EXPECT_TRUE(ContentCoding::encodeBase64NoCrLf(data.data(), int(data.size()), out));
  return out.getString();
}

std::string decodedBase64(const std::string& text) {
  int count = -1;
  uint8_t* block = decodeBase64(text.data(), int(text.size()), &count);
  // A null block stands for no bytes, and count is read only when there is a block.
  std::string bytes = block != nullptr ? std::string(reinterpret_cast<char*>(block), size_t(count)) : "";
  // The decoder hands over a block from the C heap that the caller must free; a null pointer is
  // allowed here.
  std::free(block);
  return bytes;
}

std::string base32Of(const std::string& data) {
  StringBuffer out;
  EXPECT_TRUE(ContentCoding::encodeBase32(data.data(), int(data.size()), out));
  return out.getString();
}

std::string decodedBase32(const std::string& text) {
  DataBuffer out;
  EXPECT_TRUE(ContentCoding::decodeBase32(text.data(), int(text.size()), out));
  return std::string(reinterpret_cast<const char*>(out.getData()), out.getSize());
}

struct Rfc4648Case {
  const char* data;
  const char* base64;
  const char* base32;
};

// RFC 4648, section 10.
const Rfc4648Case rfc4648Vectors[] = {
    {"", "", ""},
    {"f", "Zg==", "MY======"},
    {"fo", "Zm8=", "MZXQ===="},
    {"foo", "Zm9v", "MZXW6==="},
    {"foob", "Zm9vYg==", "MZXW6YQ="},
    {"fooba", "Zm9vYmE=", "MZXW6YTB"},
    {"foobar", "Zm9vYmFy", "MZXW6YTBOI======"},
};

TEST(Base64, Rfc4648Vectors) {
  for (const Rfc4648Case& c : rfc4648Vectors) {
    EXPECT_EQ(base64Plain(c.data), c.base64);
    EXPECT_EQ(decodedBase64(c.base64), c.data);
  }
}

TEST(Base64, LineBreaksAndTheClosingCrLf) {
  EXPECT_EQ(base64Lines("A"), "QQ==\r\n");
  EXPECT_EQ(base64Lines(""), "");
  // 57 bytes fill one line of 76 characters exactly. That line gets its own break and the closing
  // CR LF follows, which leaves an empty line; with 58 bytes the closing CR LF ends the short
  // second line.
  EXPECT_EQ(base64Lines(std::string(57, '\0')), std::string(76, 'A') + "\r\n\r\n");
  EXPECT_EQ(base64Lines(std::string(58, '\0')), std::string(76, 'A') + "\r\nAA==\r\n");
  EXPECT_EQ(base64Lines("ABC"), "QUJD\r\n");
}

TEST(Base64, LineLengthIsAtLeastTenAndLinesEndOnWholeGroups) {
  ContentCoding coder;
  EXPECT_EQ(coder.getLineLength(), 76);
  coder.setLineLength(3);
  EXPECT_EQ(coder.getLineLength(), 10);
  // A length of 3 is raised to 10, and a line breaks after the first whole group that reaches it:
  // 12 bytes give 16 characters, split as 12 and 4.
  EXPECT_EQ(base64Lines(std::string(12, '\0'), 3), "AAAAAAAAAAAA\r\nAAAA\r\n");
  EXPECT_EQ(base64Lines(std::string(9, '\0'), 12), "AAAAAAAAAAAA\r\n\r\n");
}

TEST(Base64, UrlAlphabetKeepsItsPadding) {
  const std::string data = "\xFB\xFF\xBF\xFE";
  StringBuffer url;
  ContentCoding::encodeBase64Url(data.data(), int(data.size()), url);
  // The first three bytes split into the values 62, 63, 62, 63, which are the two characters where
  // the alphabets differ. The last byte adds 63 and 32, the latter g in both, and two padding
  // signs.
  EXPECT_STREQ(url.getString(), "-_-__g==");
  EXPECT_EQ(base64Plain(data), "+/+//g==");
}

TEST(Base64, BlockForm) {
  ContentCoding coder;
  int length = -1;
  char* block = coder.encodeBase64Block("ABCD", 4, &length);
  ASSERT_NE(block, nullptr);
  // The block ends in a zero byte that the reported length leaves out, has no line break, and is
  // released with free.
  EXPECT_STREQ(block, "QUJDRA==");
  EXPECT_EQ(length, 8);
  std::free(block);
  EXPECT_EQ(coder.encodeBase64Block(nullptr, 4, &length), nullptr);
  EXPECT_EQ(coder.encodeBase64Block("A", 0, &length), nullptr);
  EXPECT_EQ(coder.encodeBase64Block("A", 1, nullptr), nullptr);
}

TEST(Base64, DecoderSkipsWhatIsNotBase64AndStopsAtPadding) {
  struct Case {
    // A std::string and not a pointer, because some texts contain a zero byte and are built with
    // an explicit length.
    std::string text;
    std::string bytes;
  };
  // Foreign bytes are skipped, but a padding sign or a zero byte ends the decoding. An incomplete
  // last group gives what its bits allow: three characters make two bytes, two make one, and a
  // single one makes none.
  const Case cases[] = {
      {"QU JD\r\n", "ABC"},
      {"QUJ", "AB"},
      {"QU", "A"},
      {"Q", ""},
      {"QUJD=QUJD", "ABC"},
      {std::string("QU\0JD", 5), "A"},
      {"Q\tU-J.D", "ABC"},       // '-' and '.' lie inside '+'..'z' but are not base64
      {"QU\xC3\xA9JD!", "ABC"},  // bytes of 0x80 and above, and '!' below '+'
      {"Q[U]J^D", "ABC"},
      // Whole groups, then a group broken by white space, a skipped byte or padding.
      {"QUJDQUJDQ UJDQUJD\r\nQUJD", "ABCABCABCABCABC"},
      {"QUJDQUJDQU=DQUJD", "ABCABCA"},
      {std::string("QUJDQUJ\0QUJD", 12), "ABCAB"},
      {"QUJDQ\xFFUJDQUJDQUJDQUJD", "ABCABCABCABCABC"},
  };
  for (const Case& c : cases) EXPECT_EQ(decodedBase64(c.text), c.bytes) << c.text;
}

TEST(Base64, DecoderResultsAndFlags) {
  int count = -1;
  bool ok = false;
  // A null result alone does not mean failure: null or zero-length input yields null with the flag
  // true and a count of 0. A missing count pointer sets the flag to false.
  EXPECT_EQ(ContentCoding::decodeBase64Checked(nullptr, 4, &count, &ok), nullptr);
  EXPECT_TRUE(ok);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ContentCoding::decodeBase64Checked("QUJD", 0, &count, &ok), nullptr);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ContentCoding::decodeBase64Checked("QUJD", 4, nullptr, &ok), nullptr);
  EXPECT_FALSE(ok);

  DataBuffer out;
  out.appendBytes("old", 3);
  // The DataBuffer form replaces the old content, while the StringBuffer form further down appends
  // to it.
  EXPECT_TRUE(ContentCoding::decodeBase64ToDb("QUJD", 4, out));
  EXPECT_TRUE(out.equalsBytes("ABC", 3));
  EXPECT_TRUE(ContentCoding::decodeBase64ToDb("", 0, out));
  EXPECT_EQ(out.getSize(), 0u);

  StringBuffer text("x");
  EXPECT_TRUE(ContentCoding::decodeBase64ToSb(text, "QUJD"));
  EXPECT_STREQ(text.getString(), "xABC");
  EXPECT_TRUE(ContentCoding::decodeBase64ToSb(text, nullptr));
  EXPECT_STREQ(text.getString(), "xABC");
}

TEST(Base64, AgreesWithPythonOnRandomInput) {
  std::vector<CodingVector> vectors = loadCodingVectors();
  // Without this check an unread vector file would let the loop pass without comparing anything.
  ASSERT_FALSE(vectors.empty());
  for (const CodingVector& v : vectors) {
    EXPECT_EQ(base64Plain(v.data), v.base64) << "length " << v.data.size();
    EXPECT_EQ(decodedBase64(v.base64), v.data) << "length " << v.data.size();

    // Python ends every line with LF; ours end with CR LF, and a last full line is followed by an empty one.
    std::string expected;
    // The vectors mark a line end with |, which is not a base64 character, so it can be exchanged
    // for CR LF without touching the data.
    for (char c : v.base64Lines) expected += c == '|' ? std::string("\r\n") : std::string(1, c);
    if (!v.data.empty() && v.data.size() % 57 == 0) expected += "\r\n";
    std::string lined = base64Lines(v.data);
    EXPECT_EQ(lined, expected) << "length " << v.data.size();
    EXPECT_EQ(decodedBase64(lined), v.data) << "length " << v.data.size();
  }
}

TEST(Base32, Rfc4648VectorsBothWays) {
  for (const Rfc4648Case& c : rfc4648Vectors) {
    EXPECT_EQ(base32Of(c.data), c.base32);
    EXPECT_EQ(decodedBase32(c.base32), c.data);
  }
  EXPECT_EQ(base32Of("abc"), "MFRGG===");
  EXPECT_EQ(decodedBase32("MFRGG==="), "abc");
  // Lower case letters are accepted when decoding, although the encoder writes upper case.
  EXPECT_EQ(decodedBase32("mfrgg==="), "abc");
}

TEST(Base32, DecoderAppendsSkipsAndCompletesAShortGroup) {
  DataBuffer out;
  out.appendBytes("x", 1);
  ASSERT_TRUE(ContentCoding::decodeBase32("MFRGG===", 8, out));
  EXPECT_TRUE(out.equalsBytes("xabc", 4));

  // A space, line ends, the digits 1 and 8, which base32 does not use, and a byte above 0x7F are
  // passed over without breaking the group.
  EXPECT_EQ(decodedBase32("MFRG G===\r\n"), "abc");
  EXPECT_EQ(decodedBase32("MF1RGG===8"), "abc");
  EXPECT_EQ(decodedBase32("MF\xCDRGG==="), "abc");
  // Missing padding is tolerated: five characters carry 25 bits, enough for three bytes. In the
  // ten-character text below, the last two characters carry the single byte r.
  EXPECT_EQ(decodedBase32("MFRGG"), "abc");
  EXPECT_EQ(decodedBase32("MZXW6YTBOI"), "foobar");
  EXPECT_EQ(decodedBase32(""), "");
}

TEST(Base32, AgreesWithPythonOnRandomInput) {
  std::vector<CodingVector> vectors = loadCodingVectors();
  ASSERT_FALSE(vectors.empty());
  for (const CodingVector& v : vectors) {
    EXPECT_EQ(base32Of(v.data), v.base32) << "length " << v.data.size();
    EXPECT_EQ(decodedBase32(v.base32), v.data) << "length " << v.data.size();
  }
}

TEST(PasswordKey, TwoDigestsOfThePasswordAndItsBase64) {
  auto md5Of = [](const std::string& text) {
    uint8_t digest[16];
    Md5().digestBytes(text.data(), uint32_t(text.size()), digest);
    return hexOf(digest, 16);
  };
  DataBuffer key;
  key.appendBytes("stale", 5);
  ASSERT_TRUE(makePasswordKey("secret", key));
  ASSERT_EQ(key.getSize(), 32u);
  // The key is 32 bytes: the MD5 of the password, then the MD5 of its base64 text, which is
  // c2VjcmV0 for this password. The stale bytes put in before are gone.
  EXPECT_EQ(hexOf(key.getData(), 32), md5Of("secret") + md5Of("c2VjcmV0"));

  DataBuffer password;
  password.appendBytes("secret", 6);
  DataBuffer same;
  ASSERT_TRUE(makePasswordKeyDb(password, same));
  EXPECT_TRUE(same.equals(key));

  DataBuffer inPlace;
  inPlace.appendBytes("secret", 6);
  // Input and output are the same buffer here, so the password must be fully used before the key
  // overwrites it.
  ASSERT_TRUE(makePasswordKeyDb(inPlace, inPlace));
  EXPECT_TRUE(inPlace.equals(key));

  ASSERT_TRUE(makePasswordKey("", key));
  EXPECT_EQ(hexOf(key.getData(), key.getSize()), "d41d8cd98f00b204e9800998ecf8427ed41d8cd98f00b204e9800998ecf8427e");
}

TEST(ContentCoding, EncodedSizeEstimate) {
  EXPECT_EQ(ContentCoding::computeEncodedSize(0, 76), 3 + 0 + 3);
  // The middle term, 2, allows for line breaks and drops out when the line length is 0.
  EXPECT_EQ(ContentCoding::computeEncodedSize(57, 76), 98 + 2 + 3);
  EXPECT_EQ(ContentCoding::computeEncodedSize(57, 0), 98 + 3);
  for (int n : {1, 57, 100, 1000}) {
    std::string lined = base64Lines(std::string(size_t(n), 'z'));
    // The estimate may be generous but must not fall short of the real output: 57 bytes encode to
    // 76 characters and two line ends, 80 in all, against 103.
    EXPECT_LE(int(lined.size()), ContentCoding::computeEncodedSize(n, 76)) << n;
  }
}

}  // namespace
