/*
 * Checks uuencoding against texts spelled out by hand and against round trips through two
 * decoders. decodedStrict uses a Uu object that keeps the file name, decodedLoose a static call
 * that also reports the mode; running both on one text shows where they differ. The last tests
 * search a whole body for blocks and collect contents and names in two arrays. A data line starts
 * with a character that, less 32, is its byte count (# is 3, M is 45), and each four characters
 * after it give three bytes.
 */
#include "mail/mime/Uu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/core/ExtPtrArray.h"

namespace {

// Encoding must report success even for empty data, where the text that comes back is empty too.
std::string encoded(const std::string& data, const char* mode, const char* name) {
  DataBuffer bytes;
  bytes.appendBytes(data.data(), uint32_t(data.size()));
  StringBuffer out;
  EXPECT_TRUE(Uu::uu_encode(bytes, mode, name, out));
  return std::string(out.getString(), size_t(out.getSize()));
}

std::string bytesOf(const DataBuffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.getData()), buffer.getSize());
}

struct Decoded {
  bool ok;
  std::string data;
  std::string name;
};

// The file name is read from the Uu object after decoding, so each call uses a fresh one and no
// name carries over from an earlier text.
Decoded decodedStrict(const std::string& text) {
  Uu uu;
  DataBuffer out;
  bool ok = uu.uu_decodeStr(text.c_str(), out);
  return {ok, bytesOf(out), uu.getFileName().getString()};
}

Decoded decodedLoose(const std::string& text, std::string* mode = nullptr) {
  DataBuffer out;
  StringBuffer modeText;
  StringBuffer name;
  bool ok = Uu::uu_decode(text.c_str(), out, modeText, name);
  if (mode != nullptr) *mode = modeText.getString();
  return {ok, bytesOf(out), name.getString()};
}

std::string allByteValues() {
  std::string data;
  for (int i = 0; i < 256; ++i) data.push_back(char(i));
  return data;
}

TEST(UuEncode, WritesTheHistoricalLayout) {
  struct Case {
    std::string data;
    const char* mode;
    const char* name;
    std::string expected;
  };
  // 45 'a' bytes are fifteen groups of "86%A" on one line.
  std::string fortyFive = "M";
  for (int i = 0; i < 15; ++i) fortyFive += "86%A";
  // An empty or null mode becomes 644 and an empty name file.dat; blanks and line ends around
  // either are trimmed. Empty data gives no text at all, not even a begin line.
  const Case cases[] = {
      // Only the first character of a group keeps its space.
      {std::string(1, '\0'), "", "", "begin 644 file.dat\r\n! ```\r\n`\r\nend\r\n"},
      {"Cat", " 600\r\n", "\tcat.txt ", "begin 600 cat.txt\r\n#0V%T\r\n`\r\nend\r\n"},
      {std::string(45, 'a'), nullptr, "a.bin", "begin 644 a.bin\r\n" + fortyFive + "\r\n`\r\nend\r\n"},
      {"", "644", "empty.bin", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(encoded(c.data, c.mode, c.name), c.expected) << c.expected;
}

TEST(UuEncode, CutsLinesAtFortyFiveBytes) {
  std::string text = encoded(std::string(91, 'x'), "644", "x");
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  // 91 bytes make data lines of 45, 45 and 1; with the begin line, the zero line and "end" that is
  // six.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1].substr(0, 1), "M");
  // One count character and fifteen groups of four.
  EXPECT_EQ(lines[1].size(), 61u);
  EXPECT_EQ(lines[2].substr(0, 1), "M");
  // x is 0x78: its upper six bits are 30, written as >, and the two bits left over are 0, so
  // backquotes fill the group.
  EXPECT_EQ(lines[3], "!>```");
  EXPECT_EQ(lines[4], "`");
  EXPECT_EQ(lines[5], "end");
}

TEST(UuDecode, RoundTripsEveryByteAndLength) {
  const std::string bytes = allByteValues();
  // The lengths lie on and beside the edges of the 3-byte group and of the 45-byte line.
  for (size_t length : {1u, 2u, 3u, 44u, 45u, 46u, 89u, 90u, 91u, 256u}) {
    std::string data = bytes.substr(0, length);
    // Three copies make 768 bytes: seventeen full lines and a last one of 3.
    if (length == 256) data += data + data;
    std::string text = encoded(data, "600", "some file.bin");
    Decoded strict = decodedStrict(text);
    EXPECT_TRUE(strict.ok);
    EXPECT_EQ(strict.data, data) << length;
    EXPECT_EQ(strict.name, "some file.bin");
    std::string mode;
    Decoded loose = decodedLoose(text, &mode);
    EXPECT_TRUE(loose.ok);
    EXPECT_EQ(loose.data, data) << length;
    EXPECT_EQ(mode, "600");
  }
}

TEST(UuDecode, ReadsBeginLinesTolerantly) {
  struct Case {
    const char* text;
    bool strictOk;
    const char* strictName;
    bool looseOk;
    const char* looseMode;
    const char* looseName;
  };
  // Leading zeros are dropped from the mode but one digit stays: 0644 reads as 644, 0000 as 0. A
  // mode that starts with a letter or with 9 is refused by both readers.
  const Case cases[] = {
      {"Some words first\r\nbegin 644 cat.txt\r\n#0V%T\r\n`\r\nend\r\n", true, "cat.txt", true, "644", "cat.txt"},
      {"BEGIN 644 cat.txt\n#0V%T\n`\nend\n", true, "cat.txt", true, "644", "cat.txt"},
      {"begin 644\tcat.txt\r\n#0V%T\r\n`\r\nend\r\n", true, "cat.txt", true, "644", "cat.txt"},
      {"begin 0644 my cat.txt\r\n#0V%T\r\n`\r\nend\r\n", true, "my cat.txt", true, "644", "my cat.txt"},
      {"begin 0000 cat.txt\r\n#0V%T\r\n", true, "cat.txt", true, "0", "cat.txt"},
      // A mode alone satisfies only the loose reader.
      {"begin 644\r\n#0V%T\r\n`\r\nend\r\n", false, "", true, "644", ""},
      {"begin 644x\r\n#0V%T\r\n", true, "", true, "644", ""},
      {"begin rw cat.txt\r\n#0V%T\r\n", false, "", false, "", ""},
      {"begin 9 cat.txt\r\n#0V%T\r\n", false, "", false, "", ""},
      {"#0V%T\r\n`\r\nend\r\n", false, "", false, "", ""},
      {"", false, "", false, "", ""},
  };
  for (const Case& c : cases) {
    Decoded strict = decodedStrict(c.text);
    EXPECT_EQ(strict.ok, c.strictOk) << c.text;
    // A refused text must leave the output empty; an accepted one gives Cat even where the closing
    // lines are absent.
    EXPECT_EQ(strict.data, c.strictOk ? "Cat" : "") << c.text;
    EXPECT_EQ(strict.name, c.strictName) << c.text;
    std::string mode;
    Decoded loose = decodedLoose(c.text, &mode);
    EXPECT_EQ(loose.ok, c.looseOk) << c.text;
    EXPECT_EQ(loose.data, c.looseOk ? "Cat" : "") << c.text;
    EXPECT_EQ(mode, c.looseMode) << c.text;
    EXPECT_EQ(loose.name, c.looseName) << c.text;
  }
}

// & counts 6 bytes, so eight characters follow. In the second text the line that closes the block
// is a single space.
TEST(UuDecode, SpacesAndBackquotesBothStandForZero) {
  const std::string zeros(6, '\0');
  for (const char* text : {"begin 644 z\r\n&````````\r\n`\r\nend\r\n", "begin 644 z\r\n&        \r\n \r\nend\r\n"}) {
    EXPECT_EQ(decodedStrict(text).data, zeros) << text;
    EXPECT_EQ(decodedLoose(text).data, zeros) << text;
  }
}

TEST(UuDecode, BlockEndsDifferOnAMissingBackquoteLine) {
  // Without the "`" line the loose reader stops at "end"; the strict one reads on as data.
  const std::string text = "begin 644 cat.txt\r\n#0V%T\r\nend\r\nmore text\r\n";
  Decoded loose = decodedLoose(text);
  EXPECT_TRUE(loose.ok);
  EXPECT_EQ(loose.data, "Cat");
  // The first character of each line is taken as its count: e is 101, less 32 is 69, whose low six
  // bits are 5; m is 109 and gives 13 in the same way.
  Decoded strict = decodedStrict(text);
  EXPECT_TRUE(strict.ok);
  // "end" stands for 5 bytes, "more text" for 13.
  EXPECT_EQ(strict.data.size(), 3u + 5u + 13u);
  EXPECT_EQ(strict.data.substr(0, 3), "Cat");
}

// Where zero is written as a space, the closing line is one space, and stripping trailing blanks
// leaves it empty. Read on as data, the M of "More text" would count 45 bytes.
TEST(UuDecode, BlankLineClosesABlockWhoseZeroLineLostItsSpace) {
  const std::string text = "begin 644 cat.txt\n#0V%T\n\nMore text\n";
  EXPECT_EQ(decodedStrict(text).data, "Cat");
  EXPECT_EQ(decodedLoose(text).data, "Cat");
}

TEST(UuDecode, TruncatedBlockKeepsWhatWasDecoded) {
  struct Case {
    const char* text;
    std::string expected;
  };
  // In the third text & asks for 6 bytes but one group stands on the line. The next four
  // characters, CR, LF, backquote and CR, have the values 45, 42, 0 and 45 in six bits, which join
  // to b6 a0 2d.
  const Case cases[] = {
      {"begin 644 cat.txt\r\n#0V%T\r\n&0V%T0V%T", "CatCatCat"},
      // Characters missing at the end of the text count as 0.
      {"begin 644 cat.txt\r\n#0V", std::string("C`\0", 3)},
      // A short line's groups run on into the next line: "\r\n" and "`" decode too.
      {"begin 644 cat.txt\r\n&0V%T\r\n`\r\n", std::string("Cat\xb6\xa0\x2d", 6)},
      {"begin 644 cat.txt", ""},
  };
  for (const Case& c : cases) {
    Decoded strict = decodedStrict(c.text);
    EXPECT_TRUE(strict.ok) << c.text;
    EXPECT_EQ(strict.data, c.expected) << c.text;
    EXPECT_EQ(decodedLoose(c.text).data, c.expected) << c.text;
  }
}

// Holds what the block search finds: entry i of contents is a DataBuffer and entry i of names the
// StringBuffer that belongs to it. The casts rely on those types, and the arrays own their
// elements. An index must be below the array size, so tests check the sizes first.
struct Blocks {
  ExtPtrArray contents;
  ExtPtrArray names;

  Blocks() {
    contents.setOwnsObjects(true);
    names.setOwnsObjects(true);
  }
  std::string content(int i) const { return bytesOf(*static_cast<DataBuffer*>(contents.elementAt(i))); }
  std::string name(int i) const { return static_cast<StringBuffer*>(names.elementAt(i))->getString(); }
};

TEST(UuDecodeBlocks, FindsEveryBlockInABody) {
  // The "begin" in the middle of the line between the files must not be taken for a third block.
  const std::string body = "Here are two files.\r\n\r\n" + encoded("first file", "644", "one.txt") +
                           "\r\nand between them, begin nothing\r\n" + encoded(allByteValues(), "600", "two.bin") +
                           "Bye.\r\n";
  Blocks blocks;
  EXPECT_EQ(Uu::decodeBlocks(body.c_str(), blocks.contents, blocks.names), 2);
  ASSERT_EQ(blocks.contents.getSize(), 2);
  ASSERT_EQ(blocks.names.getSize(), 2);
  EXPECT_EQ(blocks.content(0), "first file");
  EXPECT_EQ(blocks.name(0), "one.txt");
  EXPECT_EQ(blocks.content(1), allByteValues());
  EXPECT_EQ(blocks.name(1), "two.bin");

  DataBuffer text;
  text.appendBytes(body.data(), uint32_t(body.size()));
  Blocks again;
  EXPECT_EQ(Uu::uu_decodeAll(text, again.contents, again.names), 2);
  EXPECT_EQ(again.content(1), allByteValues());
  // The search must leave the buffer it was given unchanged.
  EXPECT_EQ(bytesOf(text), body);
}

// Unlike the single-block readers, the search does not accept an upper-case BEGIN. A "begin" with
// no mode after it opens no block either.
TEST(UuDecodeBlocks, NoBlockGivesNothing) {
  for (const char* text :
       {"", "Plain text only.\r\n", "BEGIN 644 upper.txt\r\n#0V%T\r\n`\r\nend\r\n", "begin here\r\n#0V%T\r\n"}) {
    Blocks blocks;
    EXPECT_EQ(Uu::decodeBlocks(text, blocks.contents, blocks.names), 0) << text;
    EXPECT_EQ(blocks.contents.getSize(), 0) << text;
    EXPECT_EQ(blocks.names.getSize(), 0) << text;
  }
}

}  // namespace
