/*
 * Checks splitting a text into pieces, converting between code pages, scrambling bytes and loading
 * files. The split methods fill an array that owns the resulting string buffers, and a helper
 * reads them back as plain strings. The file tests write a scratch file, load it by path and
 * delete the returned buffer themselves.
 */
#include "mail/core/StringBuffer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "mail/core/ExtPtrArray.h"
#include "mail/core/XString.h"

namespace {

// The pieces belong to the array, as they do for every caller.
struct OwningArray : ExtPtrArray {
  OwningArray() { setOwnsObjects(true); }
};

// The cast relies on the array holding nothing but string buffers. Pieces are read up to their
// first zero byte.
std::vector<std::string> piecesOf(const ExtPtrArray& array) {
  std::vector<std::string> pieces;
  for (int i = 0; i < array.getSize(); ++i)
    pieces.push_back(static_cast<StringBuffer*>(array.elementAt(i))->getString());
  return pieces;
}

// Empty pieces are kept, also after a closing separator, so "a,b,,c," gives five; an empty text
// gives none. Quotes and backslashes can shield a separator, but they stay in the piece.
TEST(StringBufferSplit, AtAByte) {
  const struct {
    const char* text;
    bool quotes;
    bool backslash;
    std::vector<std::string> pieces;
  } cases[] = {
      {"a,b,,c,", false, false, {"a", "b", "", "c", ""}},
      {"a,\"b,c\",d", true, false, {"a", "\"b,c\"", "d"}},
      {"a,\"b,c\",d", false, false, {"a", "\"b", "c\"", "d"}},
      {"a\\,b,c", false, true, {"a\\,b", "c"}},
      {"", false, false, {}},
  };
  for (const auto& c : cases) {
    OwningArray array;
    StringBuffer(c.text).split(array, ',', c.quotes, c.backslash);
    EXPECT_EQ(piecesOf(array), c.pieces) << c.text;
  }
  std::string longPiece(1000, 'x');
  OwningArray array;
  StringBuffer((longPiece + ";y").c_str()).split(array, ';', false, false);
  EXPECT_EQ(piecesOf(array), std::vector<std::string>({longPiece, "y"}));
}

// Empty pieces are dropped here: the boundary at the start and the doubled one in the middle add
// nothing. A maximum of 0 means no limit, and an empty boundary yields no pieces.
TEST(StringBufferSplit, AtABoundary) {
  const struct {
    int maxCount;
    std::vector<std::string> pieces;
  } cases[] = {{0, {"A", "B"}}, {1, {"A"}}, {100000, {"A", "B"}}};
  for (const auto& c : cases) {
    OwningArray array;
    StringBuffer("\r\nA\r\n\r\nB").splitUsingBoundary(StringBuffer("\r\n"), array, c.maxCount);
    EXPECT_EQ(piecesOf(array), c.pieces) << c.maxCount;
  }
  OwningArray none;
  StringBuffer("abc").splitUsingBoundary(StringBuffer(), none, 0);
  EXPECT_EQ(none.getSize(), 0);
}

TEST(StringBufferConvert, BetweenCodePages) {
  StringBuffer ascii("abc");
  ascii.convertEncoding(437, 65001);
  EXPECT_STREQ(ascii.getString(), "abc");
  // Byte 82 is an accented e in code page 437 and becomes the two bytes C3 A9 in UTF-8, code page
  // 65001.
  StringBuffer accented("\x82t\x82");
  accented.convertEncoding(437, 65001);
  EXPECT_STREQ(accented.getString(), "\xc3\xa9t\xc3\xa9");
  StringBuffer untouched("\x82");
  // A source code page of 0 leaves the bytes alone.
  untouched.convertEncoding(0, 65001);
  EXPECT_STREQ(untouched.getString(), "\x82");
}

TEST(StringBufferScramble, FollowsTheTextsOwnPermutation) {
  const struct {
    const char* text;
    const char* scrambled;
  } cases[] = {{"hello", "lheol"}, {"abcdefgh", "afgbedch"}, {"abc", "abc"}, {"x", "x"}, {"", ""}};
  for (const auto& c : cases) {
    StringBuffer text(c.text);
    text.scrambleBytes();
    EXPECT_STREQ(text.getString(), c.scrambled) << c.text;
  }
}

TEST(StringBufferFile, LoadingHonoursByteOrderMarks) {
  ScratchFile file("stringbuffer-load.txt");
  // The first literal is in two parts because the escape \xfe would otherwise take the letter A as
  // a further hex digit. Lengths are given where the bytes contain zeros. A UTF-8 mark with
  // nothing after it stays as text.
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {std::string("\xff\xfe"
                   "A\0B\0",
                   6),
       "AB"},
      {std::string("\xfe\xff\0A\0B", 6), "AB"},
      {"\xef\xbb\xbfx", "x"},
      {"\xef\xbb\xbf", "\xef\xbb\xbf"},
      {"", ""},
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    file.write(c.bytes);
    XString path;
    setPath(path, file.path());
    StringBuffer* text = StringBuffer::createFromFile(path, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text->getString(), size_t(text->getSize())), c.text);
    delete text;
    StringBuffer appended("pre");
    EXPECT_TRUE(appended.loadFromFile(path, nullptr));
  }
  XString missing;
  setPath(missing, std::string(TEST_OUTPUT_DIR) + "/no-such-file.txt");
  // A file that cannot be opened gives null, not an empty buffer.
  EXPECT_EQ(StringBuffer::createFromFile(missing, nullptr), nullptr);
}

TEST(StringBufferFile, FileLinksNameLocalPaths) {
  ScratchFile file("stringbuffer-link.txt");
  file.write("linked");
  // A link names an absolute path.
  const std::string path = std::filesystem::absolute(file.path()).lexically_normal().generic_string();
  XString link;
  setPath(link, "file:///" + path);
  StringBuffer* text = StringBuffer::createFromFile(link, nullptr);
#ifdef _WIN32
  // Here the path begins with the drive: file:///C|/dir/a.txt reads C:/dir/a.txt.
  std::string windowsLink = "file:///" + path;
  windowsLink[9] = '|';
  link.setFromUtf8(windowsLink.c_str());
  // The pointer is about to be reused, so the first buffer goes now; the delete at the end frees
  // the second.
  delete text;
  text = StringBuffer::createFromFile(link, nullptr);
#endif
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text->getString(), "linked");
  delete text;
}

}  // namespace
