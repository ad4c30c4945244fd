/*
 * Exercises a string class that takes and gives text as ANSI, UTF-8 or UTF-16 and converts when a
 * getter asks for another form. Most tests set the text in one form and read it in another, so an
 * edit is checked together with the conversion after it. The recurring rule is that a lossy ANSI
 * form must not become the source of later reads or edits. The code pages that ANSI depends on
 * must be installed before a test converts anything.
 */
#include "mail/core/XString.h"

#include "mail/charset/_mkCharset.h"
#include "mail/core/tests/FakeServices.h"

#include <gtest/gtest.h>

#include <string>
#include <functional>
#include <vector>

// The ANSI page is pinned to 1252 so that the tests mean the same natively
// and under Wine.
namespace {

class XStringTest : public ::testing::Test {
 protected:
  // Declared before installed, so the fake exists when it is put in place and is destroyed only
  // after it has been taken out again.
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed{codePages};
};

// Reads up to the first zero unit, so text behind an embedded NUL would not show.
std::u16string utf16Of(XString& text) { return std::u16string(reinterpret_cast<const char16_t*>(text.getUtf16())); }

// The pointer is good only while the argument lives. With a literal that is the end of the full
// expression, so use it inside the call and don't store it.
const uint16_t* units(const std::u16string& text) { return reinterpret_cast<const uint16_t*>(text.c_str()); }

const char eAcuteNichi[] = "\xC3\xA9\xE6\x97\xA5";  // "é日"

TEST_F(XStringTest, CharacterCountsAndSizes) {
  XString text;
  text.setFromAnsi("abc");
  EXPECT_EQ(text.getNumChars(), 3);
  text.setFromUtf8(eAcuteNichi);
  EXPECT_EQ(text.getNumChars(), 2);
  EXPECT_EQ(text.getSizeUtf8(), 5);
  EXPECT_EQ(text.getSizeUtf16(), 4);
  text.setFromAnsi("\xE9t\xE9");
  EXPECT_EQ(text.getNumChars(), 3);
  EXPECT_STREQ(text.getUtf8(), "\xC3\xA9t\xC3\xA9");
  // A character here is a UTF-16 unit: U+1F600 is a surrogate pair and counts as two.
  text.setFromUtf16(units(u"\U0001F600"));
  EXPECT_EQ(text.getNumChars(), 2);
  EXPECT_STREQ(text.getUtf8(), "\xF0\x9F\x98\x80");
}

TEST_F(XStringTest, FormsConvertAndAreCached) {
  XString text;
  text.setFromUtf16(units(u"na\u00EFve \u20AC"));
  EXPECT_STREQ(text.getAnsi(), "na\xEFve \x80");
  EXPECT_EQ(text.getAnsiStatus(), 1);
  EXPECT_STREQ(text.getUtf8(), "na\xC3\xAFve \xE2\x82\xAC");
  // Both sides are plain char pointers, so this compares addresses, not text: the second call must
  // return the form already made.
  const char* cached = text.getUtf8();
  EXPECT_EQ(text.getUtf8(), cached);
  XString fromAnsi;
  fromAnsi.setFromAnsi("\x80");
  EXPECT_EQ(utf16Of(fromAnsi), u"\u20AC");
  EXPECT_EQ(fromAnsi.getSizeAnsi(), 1);
}

TEST_F(XStringTest, ByteOrderMarkIsNeverStored) {
  XString text;
  text.setFromUtf8(
      "\xEF\xBB\xBF"
      "A");
  EXPECT_STREQ(text.getUtf8(), "A");
  // A mark alone adds nothing, and a mark in front of a piece is dropped with each append or
  // prepend, so that none ends up in the middle of the text.
  text.appendUtf8N("\xEF\xBB\xBF", 3);
  EXPECT_STREQ(text.getUtf8(), "A");
  text.appendUtf8(
      "\xEF\xBB\xBF"
      "B");
  text.prependUtf8(
      "\xEF\xBB\xBF"
      "0");
  EXPECT_STREQ(text.getUtf8(), "0AB");
  text.setFromUtf8N("\xEF\xBB\xBF", 3);
  EXPECT_EQ(text.getSizeUtf8(), 0);
  // The argument of a comparison loses its mark too, which makes it equal to the empty text.
  EXPECT_TRUE(text.equalsUtf8("\xEF\xBB\xBF"));
}

TEST_F(XStringTest, NullAndEmptyArgumentsClear) {
  XString text;
  const auto fill = [&] { text.setFromAnsi("x"); };
  // Each way of clearing starts from a filled text, so anything left over would show in one of the
  // three forms. "\0bc" with length 3 clears as well, because the leading NUL already ends the
  // text.
  const std::vector<std::function<void()>> clearing = {
      [&] { text.setFromAnsi(nullptr); },
      [&] { text.setFromUtf8(""); },
      [&] { text.setFromUtf8N("abc", 0); },
      [&] { text.setFromUtf8N("\0bc", 3); },
      [&] { text.setFromUtf16(nullptr); },
      [&] { text.setFromUtf16N(units(u"a"), 0); },
      [&] { text.setFromUtf16(units(u"")); },
      [&] { text.clear(); },
      [&] { text.secureClear(); },
  };
  for (size_t i = 0; i < clearing.size(); ++i) {
    fill();
    clearing[i]();
    EXPECT_STREQ(text.getUtf8(), "") << i;
    EXPECT_STREQ(text.getAnsi(), "") << i;
    EXPECT_EQ(utf16Of(text), u"") << i;
    EXPECT_EQ(text.getNumChars(), 0) << i;
  }
  // Unlike the setters, appends take null or a zero length as nothing to add and keep the text.
  fill();
  text.appendAnsi(nullptr);
  text.appendUtf8(nullptr);
  text.appendUtf16(nullptr);
  text.appendUtf16N(units(u"z"), 0);
  EXPECT_STREQ(text.getUtf8(), "x");
}

// Characters that ANSI lacks must survive every later append.
TEST_F(XStringTest, AppendsKeepTextAnsiCannotHold) {
  XString text;
  text.setFromUtf8(eAcuteNichi);
  // If the text were narrowed to ANSI to match the piece, U+65E5 would be lost at this point.
  text.appendAnsi("\xE9!");
  EXPECT_STREQ(text.getUtf8(), "\xC3\xA9\xE6\x97\xA5\xC3\xA9!");
  text.appendUtf16(units(u"\u03A9"));
  text.appendAnsiN("xyz", 1);
  EXPECT_EQ(utf16Of(text), u"\u00E9\u65E5\u00E9!\u03A9x");

  // A lossy ANSI form read in between is no source for the append.
  XString read;
  read.setFromUtf16(units(u"\u65E5"));
  read.getAnsi();
  read.appendUtf8("b");
  EXPECT_EQ(utf16Of(read), u"\u65E5b");

  XString exact;
  exact.setFromAnsi("ab");
  exact.appendAnsi("\xE9");
  EXPECT_STREQ(exact.getAnsi(), "ab\xE9");
  EXPECT_EQ(exact.getAnsiStatus(), 1);
  EXPECT_TRUE(exact.isAnsiLossless());
}

// The status is 0 while it is unknown, 1 when ANSI holds the text exactly and 2 when characters
// were lost. Text set from ANSI is exact at once; otherwise getAnsi or isAnsiLossless settles the
// status, as when 0 becomes 2 after the append below.
TEST_F(XStringTest, AnsiStatus) {
  XString text;
  text.setFromUtf8(eAcuteNichi);
  EXPECT_EQ(text.getAnsiStatus(), 0);
  text.getAnsi();
  EXPECT_EQ(text.getAnsiStatus(), 2);
  EXPECT_FALSE(text.isAnsiLossless());
  text.setFromAnsi("plain");
  EXPECT_EQ(text.getAnsiStatus(), 1);
  EXPECT_TRUE(text.isAnsiLossless());

  // An append resets what was known, so a lossy path is never taken for exact.
  text.appendUtf8("\xE6\x97\xA5");
  EXPECT_EQ(text.getAnsiStatus(), 0);
  EXPECT_FALSE(text.isAnsiLossless());
  EXPECT_EQ(text.getAnsiStatus(), 2);
  EXPECT_STREQ(text.getUtf8(), "plain\xE6\x97\xA5");

  XString lossless;
  lossless.setFromUtf16(units(u"caf\u00E9"));
  EXPECT_TRUE(lossless.isAnsiLossless());
  EXPECT_EQ(lossless.getAnsiStatus(), 1);
  EXPECT_STREQ(lossless.getAnsi(), "caf\xE9");
  lossless.setFromUtf16(units(u"\u65E5"));
  EXPECT_FALSE(lossless.isAnsiLossless());
  EXPECT_EQ(utf16Of(lossless), u"\u65E5");
}

TEST_F(XStringTest, LossyAnsiFormNeverStandsForTheText) {
  XString text;
  text.setFromUtf8(
      "A\xE6\x97\xA5"
      "b");
  // The match comes about because U+65E5 is missing from the ANSI form, which leaves "Ab". The
  // checks that follow show that the text itself still has its three characters.
  EXPECT_TRUE(text.containsSubstringNoCaseAnsi("aB"));
  EXPECT_STREQ(text.getUtf8(),
               "A\xE6\x97\xA5"
               "b");
  EXPECT_EQ(text.getNumChars(), 3);
  EXPECT_TRUE(text.containsSubstringNoCaseUtf8("A"));
  EXPECT_FALSE(text.containsSubstringNoCaseAnsi(nullptr));
}

TEST_F(XStringTest, IndexOfCountsUtf16Units) {
  // U+1F600 takes four bytes in UTF-8 but two units, so the b behind it is at 2. An empty search
  // text is found at 0, a null one gives -1, and a mark in front of the search text is ignored.
  const struct {
    const char* text;
    const char* search;
    int index;
  } cases[] = {
      {"\xC3\xA9"
       "b",
       "b", 1},
      {"\xC3\xA9"
       "b",
       "x", -1},
      {"\xC3\xA9"
       "b",
       "", 0},
      {"\xC3\xA9"
       "b",
       "\xC3\xA9", 0},
      {"\xF0\x9F\x98\x80"
       "b",
       "b", 2},
      {"a\xE6\x97\xA5"
       "bc",
       "\xEF\xBB\xBF"
       "bc",
       2},
      {"abc", nullptr, -1},
  };
  for (const auto& c : cases) {
    XString text;
    text.setFromUtf8(c.text);
    EXPECT_EQ(text.indexOfUtf8(c.search), c.index) << c.text;
  }
}

TEST_F(XStringTest, ShortenNumChars) {
  // The count is taken off the end. The path has 11 units, so 4 leaves "C:\dir\", while 11 and 50
  // both leave the empty text.
  const struct {
    const char16_t* text;
    int count;
    const char16_t* expected;
  } cases[] = {
      {u"C:\\dir\\file", 4, u"C:\\dir\\"},     {u"C:\\dir\\file", 11, u""},     {u"C:\\dir\\file", 50, u""},
      {u"C:\\dir\\file", 0, u"C:\\dir\\file"}, {u"\u65E5\u672C", 1, u"\u65E5"},
  };
  for (const auto& c : cases) {
    XString text;
    text.setFromUtf16(units(c.text));
    // Makes a second form before the edit; reading UTF-8 again afterwards shows that shortening
    // didn't leave it stale.
    text.getUtf8();
    text.shortenNumChars(c.count);
    EXPECT_EQ(utf16Of(text), c.expected);
    XString reread;
    reread.setFromUtf8(text.getUtf8());
    EXPECT_EQ(utf16Of(reread), c.expected);
  }
}

TEST_F(XStringTest, Edits) {
  XString text;
  text.setFromUtf8(
      " \t stra\xC3\x9F"
      "e \r\n");
  text.trim2();
  EXPECT_STREQ(text.getUtf8(),
               "stra\xC3\x9F"
               "e");
  // U+00DF has no upper case of one unit, so it stays and the length doesn't change.
  text.toUpperCase();
  EXPECT_EQ(utf16Of(text), u"STRA\u00DFE");
  // U+0101 isn't in page 1252, so changing case by way of ANSI would lose it.
  text.setFromUtf16(units(u"\u00FF\u00E9\u0101"));
  text.toUpperCase();
  EXPECT_EQ(utf16Of(text), u"\u0178\u00C9\u0100");
  text.toLowerCase();
  EXPECT_EQ(utf16Of(text), u"\u00FF\u00E9\u0101");

  text.setFromUtf8("a/\xC3\xA9/b");
  text.replaceChar('/', '\\');
  EXPECT_STREQ(text.getUtf8(), "a\\\xC3\xA9\\b");
  // The char arguments are ANSI: E9 means U+00E9 under page 1252 and replaces the whole two-byte
  // UTF-8 character.
  text.replaceChar('\xE9', 'e');
  EXPECT_STREQ(text.getUtf8(), "a\\e\\b");
  text.chopAtChar('\\');
  EXPECT_STREQ(text.getUtf8(), "a");
  // A character that doesn't occur leaves the text whole.
  text.chopAtChar('z');
  EXPECT_STREQ(text.getUtf8(), "a");

  // An odd length gets a leading 0, as a hex digit "a" becomes "0a"; an even length is left alone.
  text.padToEvenLength();
  EXPECT_STREQ(text.getUtf8(), "0a");
  text.padToEvenLength();
  EXPECT_STREQ(text.getUtf8(), "0a");
}

TEST_F(XStringTest, Comparisons) {
  XString text;
  text.setFromUtf8("ABC\xC3\x89");
  // Case is ignored for ASCII letters only: U+00C9 doesn't match U+00E9.
  EXPECT_TRUE(text.equalsIgnoreCaseUtf8("abc\xC3\x89"));
  EXPECT_FALSE(text.equalsIgnoreCaseUtf8("abc\xC3\xA9"));
  EXPECT_FALSE(text.equalsIgnoreCaseUtf8("abc"));
  EXPECT_TRUE(text.equalsUtf8("ABC\xC3\x89"));
  EXPECT_FALSE(text.equalsUtf8(nullptr));
  EXPECT_TRUE(
      text.beginsWithUtf8("\xEF\xBB\xBF"
                          "AB"));
  EXPECT_TRUE(text.endsWithUtf8("C\xC3\x89"));
  EXPECT_TRUE(text.containsSubstringUtf8("BC"));
  EXPECT_FALSE(text.beginsWithUtf8(nullptr));
  XString empty;
  // Null equals the empty text and nothing else, as the filled text above shows.
  EXPECT_TRUE(empty.equalsUtf8(nullptr));
  EXPECT_TRUE(empty.equalsUtf8(""));
}

TEST_F(XStringTest, CopyAndAppendX) {
  XString source;
  source.setFromUtf16(units(u"\u65E5x"));
  XString target;
  target.setFromAnsi("a");
  target.appendX(source);
  EXPECT_EQ(utf16Of(target), u"a\u65E5x");
  XString copy;
  copy.copyFromX(target);
  EXPECT_STREQ(copy.getUtf8(), "a\xE6\x97\xA5x");
  // Source and target are one object here, so the append changes what it reads from; the text must
  // still double exactly once.
  copy.appendX(copy);
  EXPECT_STREQ(copy.getUtf8(), "a\xE6\x97\xA5xa\xE6\x97\xA5x");
}

TEST_F(XStringTest, GetConverted) {
  _mkCharset latin1;
  latin1.setByName("iso-8859-1");
  XString text;
  text.setFromUtf16(units(u"\u00E9t\u00E9"));
  DataBuffer out;
  out.appendStr("old");
  // The old bytes must be gone afterwards: the result replaces the buffer's content.
  EXPECT_TRUE(text.getConverted(latin1, out));
  EXPECT_TRUE(out.equalsBytes("\xE9t\xE9", 3));

  text.setFromUtf8(
      "\xE6\x97\xA5"
      "a");
  out.clear();
  // False reports that U+65E5 has no place in Latin-1, yet the rest is still delivered.
  EXPECT_FALSE(text.getConverted(latin1, out));
  EXPECT_TRUE(out.equalsBytes("a", 1));
}

TEST(StringBufferReplaceCharUtf8, KeepsMultiByteCharacters) {
  // Built outside the fixture above, so it installs the code pages itself; without them E9 in the
  // table would have no fixed meaning.
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed(codePages);
  // The ANSI byte E9 goes in as the two bytes C3 A9, so the third text grows from three bytes to
  // four.
  const struct {
    const char* text;
    char a;
    char b;
    const char* expected;
  } cases[] = {
      {"a/\xC3\xA9", '/', '\\', "a\\\xC3\xA9"},
      {"a/b/c", '/', '-', "a-b-c"},
      {"\xC3\xA9/", '/', '\xE9', "\xC3\xA9\xC3\xA9"},
      {"abc", 'x', 'y', "abc"},
  };
  for (const auto& c : cases) {
    StringBuffer text(c.text);
    text.replaceCharUtf8(c.a, c.b);
    EXPECT_STREQ(text.getString(), c.expected) << c.text;
  }
}

}  // namespace
