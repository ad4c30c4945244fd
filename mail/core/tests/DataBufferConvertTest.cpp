/*
 * Checks how a buffer converts text and loads files: decoding and encoding by name, editing UTF-16
 * in place, converting to UTF-8, and reading files at the limits of size. The decoding cases start
 * from a buffer that already holds bytes, so one comparison shows both what was appended and that
 * a failure kept the old content. File loading is the opposite: it replaces the content, and the
 * failed loads here leave the buffer empty. The file tests write a scratch file first and then
 * load it by path.
 */
#include "mail/core/DataBuffer.h"

#include <gtest/gtest.h>

#include <string>

#include "FileTestSupport.h"
#include "RecordingLog.h"
#include "mail/charset/EncodingConvert.h"
#include "mail/core/FileSys.h"
#include "mail/core/LogTexts.h"
#include "mail/core/ZuradidHandle.h"

namespace {

// Builds the string from pointer and length, so zero bytes inside the content take part in the
// comparison.
std::string contentOf(const DataBuffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.getData()), buffer.getSize());
}

TEST(DataBufferEncoded, DecodesByTrimmedCaseFreeName) {
  const struct {
    const char* text;
    const char* name;
    bool ok;
    std::string bytes;
  } cases[] = {
      {"  AAEC  ", " Base64 ", true, std::string("\0\1\2", 3)},
      {"AAEC", "base-64", true, std::string("\0\1\2", 3)},
      {"0A0B", "hexidecimal", true, "\x0a\x0b"},
      {"0A0B", "HEX", true, "\x0a\x0b"},
      {"a=3Db", "quoted-printable", true, "a=b"},
      {"a%20b+c", "url", true, "a b c"},
      {"MZXW6===", "base32", true, ""},
      // Malformed text is no success and appends nothing.
      {"AA*C", "base64", false, ""},
      {"AAECA", "base64", false, ""},
      {"AA=EC", "base64", false, ""},
      {"0A0", "hex", false, ""},
      {"0G", "hex", false, ""},
      {"a=ZZ", "qp", false, ""},
      {"a%2", "url", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.text);
    DataBuffer buffer;
    // The leading ">" must survive in each case, including the rejected ones, where it has to be
    // the whole content.
    buffer.appendStr(">");
    EXPECT_EQ(buffer.appendEncoded(c.text, c.name), c.ok);
    EXPECT_EQ(contentOf(buffer), ">" + c.bytes);
  }
}

TEST(DataBufferEncoded, EncodesByName) {
  // In base64 the bits 00000000 11111111 are cut into 000000, 001111 and 1111 filled up with 00,
  // which gives A, P, 8 and one "=".
  const uint8_t bytes[] = {0x00, 0xFF};
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"base64", "pre:AP8="}, {"HEX", "pre:00FF"}, {"ANSI", std::string("pre:\0\xff", 6)},
      {"url", "pre:%00%FF"},  {"utf-8", ""},
  };
  for (const auto& c : cases) {
    StringBuffer out("pre:");
    DataBuffer::getEncoded(c.name, bytes, 2, out);
    // The ANSI row puts a raw zero byte in the output, so the text is compared by size; a C string
    // comparison would stop after "pre:".
    EXPECT_EQ(std::string(out.getString(), size_t(out.getSize())), c.text) << c.name;
  }
  DataBuffer buffer;
  buffer.appendStr("a=b");
  StringBuffer qp;
  buffer.encodeAll(" qp ", qp);
  EXPECT_STREQ(qp.getString(), "a=3Db");
}

TEST(DataBufferUtf16, CaseReplaceTruncateAndTerminate) {
  DataBuffer buffer;
  // Five characters and the terminator make six units, hence the 12 bytes expected below, low byte
  // first.
  const uint16_t text[] = {'a', 'b', ';', 'c', 'd', 0};
  ASSERT_TRUE(buffer.appendUtf16WithNul(text));
  EXPECT_EQ(contentOf(buffer), std::string("a\0b\0;\0c\0d\0\0\0", 12));
  buffer.toUpperUtf16();
  EXPECT_EQ(contentOf(buffer), std::string("A\0B\0;\0C\0D\0\0\0", 12));
  buffer.toLowerUtf16();
  buffer.replaceUtf16Char('d', 'x');
  // A replacement of 0 changes nothing: the "c" is still there in the next check, while "d" has
  // become "x".
  buffer.replaceUtf16Char('c', 0);
  EXPECT_EQ(contentOf(buffer), std::string("a\0b\0;\0c\0x\0\0\0", 12));
  // The cut takes the ";" and what follows it but leaves a terminator: two characters and a zero
  // unit, 6 bytes.
  buffer.truncateAtUtf16Char(';');
  EXPECT_EQ(contentOf(buffer), std::string("a\0b\0\0\0", 6));

  // Three bytes are one and a half units. Even though "q" does not occur, the stray third byte is
  // dropped, and no terminator is added.
  DataBuffer odd;
  odd.appendStr("a\x01z");
  odd.truncateAtUtf16Char('q');
  EXPECT_EQ(contentOf(odd), "a\x01");

  DataBuffer empty;
  ASSERT_TRUE(empty.appendUtf16WithNul(nullptr));
  EXPECT_EQ(contentOf(empty), std::string(2, '\0'));
}

TEST(DataBufferUtf16, ToUtf8AndMislabelledUtf8) {
  DataBuffer utf16;
  utf16.appendBytes("A\0\xe9\0", 4);
  // Conversion replaces the output, so "old" must be gone; an empty buffer likewise leaves the
  // output empty.
  StringBuffer out("old");
  utf16.toUtf8Sb(out);
  EXPECT_STREQ(out.getString(), "A\xc3\xa9");
  DataBuffer none;
  none.toUtf8Sb(out);
  EXPECT_EQ(out.getSize(), 0);

  DataBuffer ascii;
  ascii.appendStr("plain");
  EXPECT_FALSE(ascii.isMislabeledUtf8(20127));
  DataBuffer lastByte;
  // 0xC3 opens a two-byte UTF-8 sequence, but the content ends there, so it does not count as
  // UTF-8.
  lastByte.appendStr("abc\xc3");
  EXPECT_FALSE(lastByte.isMislabeledUtf8(20127));
  DataBuffer pair;
  pair.appendStr("caf\xc3\xa9");
  for (int page : {20127, 1252}) {
    DataBuffer scratch;
    // The expected answer is taken from the converter: the buffer counts as mislabelled exactly
    // when converting it from the claimed code page to UTF-8 (65001) fails.
    bool converts = EncodingConvert().EncConvert(page, 65001, pair.getData(), pair.getSize(), scratch);
    EXPECT_EQ(pair.isMislabeledUtf8(page), !converts) << page;
  }
}

TEST(DataBufferFile, LoadsWholeFilesAndEmptyOnes) {
  ScratchFile file("databuffer-load.bin");
  file.write(std::string("ab\0cd", 5));
  DataBuffer buffer;
  buffer.appendStr("old");
  ASSERT_TRUE(buffer.loadFileUtf8(file.path().c_str(), nullptr));
  EXPECT_EQ(contentOf(buffer), std::string("ab\0cd", 5));
  // Reads past getSize() on purpose: the loader keeps four zero bytes behind the content, and they
  // do not count in its size.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.getData()) + 5, 4), std::string(4, '\0'));

  file.write("");
  ASSERT_TRUE(buffer.loadFileUtf8(file.path().c_str(), nullptr));
  EXPECT_EQ(buffer.getSize(), 0u);
  EXPECT_EQ(buffer.getData(), nullptr);

  buffer.appendStr("old");
  RecordingLog log;
  EXPECT_FALSE(buffer.loadFileUtf8((std::string(TEST_OUTPUT_DIR) + "/no-such-file.bin").c_str(), &log));
  EXPECT_EQ(buffer.getSize(), 0u);
  EXPECT_FALSE(log.entries.empty());
}

// A sparse file of 4 GiB and 10 bytes: too large to hold, and never taken for its low 10 bytes.
TEST(DataBufferFile, AFilePastFourGibibytesFailsCleanly) {
  ScratchFile file("databuffer-sparse.bin");
  XString path;
  setPath(path, file.path());
  {
    ZuradidHandle handle;
    int kind = 0;
    ASSERT_TRUE(FileSys::openHandleForReadWrite(handle, path, true, kind, nullptr));
    // One byte written at offset 4294967296 + 9 makes the file 4294967306 bytes long, the size
    // expected in the log. Cut to 32 bits it would be 10.
    ASSERT_TRUE(handle.setPosition((int64_t(1) << 32) + 9, nullptr));
    ASSERT_TRUE(handle.writeBytes("z", 1, nullptr, nullptr));
  }
  DataBuffer buffer;
  RecordingLog log;
  EXPECT_FALSE(buffer.loadFileUtf8(file.path().c_str(), &log));
  EXPECT_EQ(buffer.getSize(), 0u);
  EXPECT_TRUE(log.has("error " + std::string(LogTexts::dataBufferTooLarge)));
  EXPECT_TRUE(log.has("int64 fileSize=4294967306"));

  // Widens the path one byte to one unit, which holds for ASCII paths.
  const std::u16string wide(file.path().begin(), file.path().end());
  EXPECT_FALSE(buffer.loadFileUtf16Path(reinterpret_cast<const uint16_t*>(wide.c_str()), nullptr));
  EXPECT_EQ(buffer.getSize(), 0u);

  RecordingLog stringLog;
  EXPECT_EQ(StringBuffer::createFromFile(path, &stringLog), nullptr);
  EXPECT_TRUE(stringLog.has("error " + std::string(LogTexts::fileTooLarge)));
  StringBuffer text;
  EXPECT_FALSE(text.loadFromFile(path, nullptr));
  EXPECT_EQ(text.getSize(), 0);
}

}  // namespace
