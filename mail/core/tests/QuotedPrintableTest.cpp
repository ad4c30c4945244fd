/*
 * Runs tables of inputs through the quoted-printable and Q coders and compares whole results. The
 * helpers encodeQp and decodeQp build a std::string from pointer and size, so that zero bytes take
 * part in the comparison, and the line-length test feeds the output of one into the other. Blocks
 * handed out by the decoders and by the Q encoders belong to the caller, who releases them with
 * std::free.
 */
#include "mail/core/ContentCoding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string encodeQp(const std::string& input, int lineLength = 76) {
  ContentCoding coder;
  coder.setLineLength(lineLength);
  StringBuffer out;
  EXPECT_TRUE(coder.encodeQp(input.data(), static_cast<int>(input.size()), out));
  return std::string(out.getString(), static_cast<size_t>(out.getSize()));
}

// Returns "<null>" for a null block, so that a test can tell this result from decoded text of no
// length.
std::string decodeQp(const std::string& input) {
  int count = -1;
  uint8_t* block = ContentCoding::decodeQp(input.data(), static_cast<int>(input.size()), &count);
  if (block == nullptr) return "<null>";
  std::string decoded(reinterpret_cast<char*>(block), static_cast<size_t>(count));
  std::free(block);
  return decoded;
}

TEST(QuotedPrintable, Encoding) {
  // At length 76 a line holds 75 characters and keeps the last column for the "=" of a soft break.
  // After 72 letters an escape just fits, 72 + 3 = 75; after 73 it would reach 76 and moves to the
  // next line whole. A full line gets its soft break even at the end of the input, but not in
  // front of a CRLF. A lone CR or LF is escaped, and so is a dot, or a "From" followed by a space,
  // at the start of a line.
  const struct {
    std::string input;
    std::string encoded;
  } cases[] = {
      {"a=b", "a=3Db"},
      {"x ", "x=20"},
      {"x\t", "x=09"},
      {" \r\n", "=20\r\n"},
      {"a b", "a b"},
      {".x", "=2Ex"},
      {"a\r\n.x", "a\r\n=2Ex"},
      {"From me", "=46rom me"},
      {"Fro", "Fro"},
      {"From", "From"},
      {"a\r\nFrom x", "a\r\n=46rom x"},
      {"\n", "=0A"},
      {"\r", "=0D"},
      {"\r\n", "\r\n"},
      {std::string("\0\x7F\xE9", 3), "=00=7F=E9"},
      {std::string(80, 'a'), std::string(75, 'a') + "=\r\n" + std::string(5, 'a')},
      {std::string(75, 'a'), std::string(75, 'a') + "=\r\n"},
      {std::string(75, 'a') + "\r\nb", std::string(75, 'a') + "\r\nb"},
      {std::string(73, 'a') + "=", std::string(73, 'a') + "=\r\n=3D"},
      {std::string(72, 'a') + "=", std::string(72, 'a') + "=3D=\r\n"},
      {std::string(26, '\xFF'),
       [] {
         std::string line;
         for (int i = 0; i < 25; ++i) line += "=FF";
         return line + "=\r\n=FF";
       }()},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(encodeQp(c.input), c.encoded) << c.input;
}

TEST(QuotedPrintable, LinesNeverExceedTheLineLength) {
  std::string input;
  // 7919 is odd, so 256 successive values of i give each byte value once, and 3000 steps cover
  // them all several times over.
  for (int i = 0; i < 3000; ++i) input += static_cast<char>((i * 7919) % 256);
  for (int lineLength : {10, 40, 76, 200}) {
    std::string encoded = encodeQp(input, lineLength);
    size_t start = 0;
    while (start < encoded.size()) {
      size_t end = encoded.find("\r\n", start);
      // The last line may end without a break; start then lands past the end and stops the loop.
      if (end == std::string::npos) end = encoded.size();
      EXPECT_LE(end - start, static_cast<size_t>(lineLength)) << lineLength;
      start = end + 2;
    }
    // The round trip depends on the encoder escaping zero bytes and lone line feeds, because the
    // decoder ends at a zero byte and turns a bare LF into CRLF.
    EXPECT_EQ(decodeQp(encoded), input) << lineLength;
  }
}

TEST(QuotedPrintable, Decoding) {
  // Malformed escapes such as "=ZZ" or a cut-off "=4" come through unchanged, and blanks before a
  // line end are dropped. Six Fs in front of a hex pair are skipped, so "=FFFFFFE9" is the single
  // byte E9.
  const struct {
    std::string input;
    std::string decoded;
  } cases[] = {
      {"a=3Db", "a=b"},
      {"a=3db", "a=b"},
      {"a=\r\nb", "ab"},
      {"a=\nb", "ab"},
      {"a=ZZ", "a=ZZ"},
      {"a=4", "a=4"},
      {"a  \n", "a\r\n"},
      {"a\r\nb", "a\r\nb"},
      {"=FFFFFFE9", "\xE9"},
      {"=ffFFFFE9x", "\xE9x"},
      {"=FFFFFF", std::string(1, '\0')},
      {"=FF", "\xFF"},
      {"a = b", "a = b"},
      {"\xC3\xA0\n\xC2\xBD", "\xC3\xA0\r\n\xC2\xBD"},
      {std::string("ab\0cd", 5), "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeQp(c.input), c.decoded) << c.input;
  EXPECT_EQ(decodeQp(""), "<null>");
  EXPECT_EQ(ContentCoding::decodeQp("abc", 3, nullptr), nullptr);

  DataBuffer out;
  // Old content shows that a successful decode replaces the buffer instead of appending to it,
  // while a failed one leaves it alone.
  out.appendStr("old");
  EXPECT_TRUE(ContentCoding::decodeQpToDb("x=41", 4, out));
  EXPECT_TRUE(out.equalsBytes("xA", 2));
  EXPECT_FALSE(ContentCoding::decodeQpToDb(nullptr, 0, out));
  EXPECT_TRUE(out.equalsBytes("xA", 2));
}

TEST(QEncoding, Blocks) {
  int count = 0;
  // A space becomes "_", so a real underscore has to be written as "=5F". Four plain characters
  // and five escapes of three make 4 + 15 = 19.
  char* escaped = ContentCoding::encodeQBlock("a,b c?_=\xE9", 9, &count);
  ASSERT_NE(escaped, nullptr);
  EXPECT_STREQ(escaped, "a=2Cb_c=3F=5F=3D=E9");
  EXPECT_EQ(count, 19);
  std::free(escaped);
  char* phrase = ContentCoding::encodeQBlock("J\"o (x)@<y>.!*+-/", 17, &count);
  ASSERT_NE(phrase, nullptr);
  EXPECT_STREQ(phrase, "J=22o_=28x=29=40=3Cy=3E=2E!*+-/");
  std::free(phrase);
  char* plain = ContentCoding::encodeQBlockPlain("a,b c", 5, &count);
  ASSERT_NE(plain, nullptr);
  EXPECT_STREQ(plain, "a,b_c");
  std::free(plain);
  EXPECT_EQ(ContentCoding::encodeQBlock("a", 1, nullptr), nullptr);
  EXPECT_EQ(ContentCoding::encodeQBlock("a", 0, &count), nullptr);

  // Control bytes and a bare "?" are dropped, while bytes from A0 up are kept. One literal is
  // split after \x85 because the b would otherwise be read as a further hex digit.
  const struct {
    const char* input;
    const char* decoded;
  } cases[] = {
      {"a_b=20c", "a b c"},
      {"a?b", "ab"},
      {"=e9=E9", "\xE9\xE9"},
      {"x=", "x="},
      {"x=4", "x=4"},
      {"x=G1", "x=G1"},
      {"a\x01\x7F\x85"
       "b",
       "ab"},
      {"\xA0\xFF", "\xA0\xFF"},
  };
  for (const auto& c : cases) {
    // Length 0 makes decodeQ read up to the terminator.
    uint8_t* decoded = decodeQ(c.input, 0, &count);
    ASSERT_NE(decoded, nullptr) << c.input;
    EXPECT_STREQ(reinterpret_cast<char*>(decoded), c.decoded) << c.input;
    EXPECT_EQ(count, static_cast<int>(std::strlen(c.decoded)));
    std::free(decoded);
  }
  EXPECT_EQ(decodeQ("", 0, &count), nullptr);
  // Only the first five characters, "ab=41", are decoded, and the count pointer may be null.
  uint8_t* counted = decodeQ("ab=41zz", 5, nullptr);
  EXPECT_STREQ(reinterpret_cast<char*>(counted), "abA");
  std::free(counted);
}

}  // namespace
