/*
 * Checks ClsEncode, which turns bytes into text and back in a coding chosen by a numeric mode. Two
 * helpers make a fresh encoder for each conversion, while other tests keep one encoder to observe
 * what it remembers or changes. Covered are the round trip for each coding, the choice between
 * replacing and appending, and the modes that do nothing. The uuencode test also shows that
 * decoding affects later encoding.
 */
#include "mail/crypto/ClsEncode.h"

#include "CryptoTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace cryptotest;

namespace {

// The last argument of encodeBytes is the append flag; false makes the result replace the content
// of the output.
std::string encoded(int mode, const Bytes& bytes) {
  ClsEncode encoder;
  encoder.setEncodingMode(mode);
  DataBuffer in;
  fillBuffer(in, bytes);
  XString out;
  encoder.encodeBytes(in, out, false);
  return out.getUtf8();
}

// Works on its own XString copy, because decodeString may alter the text it is given.
Bytes decoded(int mode, const std::string& text) {
  ClsEncode encoder;
  encoder.setEncodingMode(mode);
  XString in;
  in.setFromUtf8(text.c_str());
  DataBuffer out;
  encoder.decodeString(in, out, false);
  return bytesOf(out);
}

TEST(ClsEncode, ModesRoundTripWithTheirNames) {
  // The bytes are picked to expose differences: fb ff 00 becomes "+/8A" in base64 and "-_8A" in
  // modBase64, the zero byte would cut a C string short, and the blank and "=" need special
  // treatment in URL coding.
  const Bytes bytes = {0xfb, 0xff, 0x00, 'a', ' ', '=', 0x7f, '\n'};
  const struct {
    int mode;
    const char* name;
    const char* text;
  } cases[] = {
      {1, "base64", "+/8AYSA9fwo="},     {2, "qp", nullptr},  // its line breaks are the coder's own business
      {3, "hex", "FBFF0061203D7F0A"},    {4, "url", "%FB%FF%00a+%3D%7F%0A"},
      {7, "base32", "7P7QAYJAHV7QU==="}, {10, "modBase64", "-_8AYSA9fwo="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClsEncode encoder;
    encoder.setEncodingMode(c.mode);
    XString name;
    encoder.getEncodingModeName(name);
    EXPECT_STREQ(name.getUtf8(), c.name);
    std::string text = encoded(c.mode, bytes);
    // Quoted-printable has no fixed text to compare with, so only its round trip is checked.
    if (c.text != nullptr) {
      EXPECT_EQ(text, c.text);
    }
    EXPECT_EQ(decoded(c.mode, text), bytes);
  }
  ClsEncode other;
  // A mode that has no name of its own is reported as "base64", though the test further down shows
  // that 9 does not encode as base64.
  other.setEncodingMode(9);
  XString name;
  other.getEncodingModeName(name);
  EXPECT_STREQ(name.getUtf8(), "base64");
}

TEST(ClsEncode, DecodingTrimsAndChangesTheCallersText) {
  EXPECT_EQ(decoded(1, " \r\nAAEC\r\n "), hex("000102"));
  EXPECT_EQ(decoded(3, "\t0a0B\n"), hex("0a0b"));

  ClsEncode encoder;
  encoder.setEncodingMode(10);
  XString text;
  text.setFromUtf8(" -_8= ");
  DataBuffer out;
  encoder.decodeString(text, out, false);
  EXPECT_EQ(bytesOf(out), hex("fbff"));
  // Both the trimming and the change from "-_" to "+/" were made in the caller's own string, so
  // the original text is lost after decoding.
  EXPECT_STREQ(text.getUtf8(), "+/8=");
}

TEST(ClsEncode, ReplaceOrAppend) {
  ClsEncode encoder;
  DataBuffer out;
  fillBuffer(out, ascii("old"));
  XString text;
  text.setFromUtf8("bmV3");
  encoder.decodeString(text, out, true);
  EXPECT_EQ(bytesOf(out), ascii("oldnew"));
  // The same text is decoded again with append off, so "oldnew" gives way to "new".
  encoder.decodeString(text, out, false);
  EXPECT_EQ(bytesOf(out), ascii("new"));

  encoder.setEncodingMode(3);
  text.setFromUtf8("2121");
  encoder.decodeString(text, out, true);
  // Hex 21 is "!", so two of them are added to the "new" left by the previous call.
  EXPECT_EQ(bytesOf(out), ascii("new!!"));

  XString encodedText;
  encodedText.setFromUtf8("prefix:");
  DataBuffer bytes;
  fillBuffer(bytes, ascii("AB"));
  encoder.encodeBytes(bytes, encodedText, true);
  EXPECT_STREQ(encodedText.getUtf8(), "prefix:4142");
}

TEST(ClsEncode, ModesWithoutACoderLeaveTheOutputAlone) {
  for (int mode : {5, 9, 0}) {
    SCOPED_TRACE(mode);
    ClsEncode encoder;
    encoder.setEncodingMode(mode);
    DataBuffer bytes;
    fillBuffer(bytes, ascii("data"));
    XString text;
    text.setFromUtf8(" kept ");
    // Replacing is requested, yet the text survives with its blanks: without a coder the output is
    // not even cleared.
    encoder.encodeBytes(bytes, text, false);
    EXPECT_STREQ(text.getUtf8(), " kept ");
    encoder.decodeString(text, bytes, false);
    EXPECT_EQ(bytesOf(bytes), ascii("data"));
    EXPECT_STREQ(text.getUtf8(), " kept ");
  }
}

TEST(ClsEncode, AnsiModeCarriesText) {
  EXPECT_EQ(encoded(6, ascii("plain text")), "plain text");
  EXPECT_EQ(decoded(6, "plain text"), ascii("plain text"));
}

TEST(ClsEncode, UuBlocksCarryTheirModeAndName) {
  ClsEncode encoder;
  encoder.setEncodingMode(8);
  XString name;
  encoder.getEncodingModeName(name);
  EXPECT_STREQ(name.getUtf8(), "uu");

  DataBuffer bytes;
  fillBuffer(bytes, ascii("Cat"));
  XString text;
  encoder.encodeBytes(bytes, text, false);
  // "#" is 32 plus the length 3. The bits of "Cat" split into 16, 54, 5 and 52, and adding 32 to
  // each gives "0V%T". The line with the backquote stands for length zero and ends the data.
  EXPECT_STREQ(text.getUtf8(), "begin 644 file.dat\r\n#0V%T\r\n`\r\nend\r\n");

  // The header differs from the default in both mode and file name, so that the check after the
  // next encoding can tell where its values came from.
  text.setFromUtf8("begin 600 x.bin\r\n#0V%T\r\n`\r\nend\r\n");
  DataBuffer out;
  fillBuffer(out, ascii("old"));
  encoder.decodeString(text, out, false);
  EXPECT_EQ(bytesOf(out), ascii("Cat"));

  // One hundred bytes are more than the 45 a uuencoded line normally holds, so the data spans
  // several lines.
  fillBuffer(bytes, patternBytes(100, 1));
  encoder.encodeBytes(bytes, text, false);
  // The header read by the last decode is reused for encoding, which makes the encoder's output
  // depend on its earlier calls.
  EXPECT_EQ(std::string(text.getUtf8()).rfind("begin 600 x.bin\r\n", 0), 0u) << text.getUtf8();
  encoder.decodeString(text, out, false);
  EXPECT_EQ(bytesOf(out), patternBytes(100, 1));
}

}  // namespace
