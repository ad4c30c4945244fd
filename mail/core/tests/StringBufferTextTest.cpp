/*
 * Checks edits within the text, searches, capturing up to a substring and splitting a name from
 * its value. Edits are listed as tables of before, action and after; one runner applies them to
 * fresh buffers and also checks the terminator. Edits that return a result check it inside their
 * own function. The search without case is also compared with a plain byte-by-byte search over
 * generated texts.
 */
#include "mail/core/StringBuffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

std::string textOf(const StringBuffer& buffer) {
  return std::string(buffer.getString(), static_cast<size_t>(buffer.getSize()));
}

// The caller owns the result. Passing the size keeps zero bytes that a C string would cut off.
StringBuffer* bufferOf(const std::string& text) {
  return new StringBuffer(text.data(), static_cast<int>(text.size()), 0);
}

// One in-place edit: the text before, the edit, the text after.
struct Edit {
  const char* what;
  std::string before;
  // May hold expectations of its own, for calls whose return value matters.
  std::function<void(StringBuffer&)> edit;
  std::string after;
};

// Takes a pointer range so that tables of different lengths can share it. The trace is set before
// the edit runs, so failures inside the edit name their case as well.
void runEdits(const Edit* begin, const Edit* end) {
  for (const Edit* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->what);
    std::unique_ptr<StringBuffer> buffer(bufferOf(c->before));
    c->edit(*buffer);
    EXPECT_EQ(textOf(*buffer), c->after);
    EXPECT_EQ(buffer->getString()[buffer->getSize()], 0) << "terminated after its length";
  }
}

TEST(StringBufferText, Replacement) {
  // Replacing all resumes after the replaced part, so "aaaa" holds "aa" twice, not three times.
  // The search ends at a zero byte, but the bytes behind it survive the rewrite. With "key=value",
  // offset 4 points at "value" in the very text being changed, so it has to be read before the
  // bytes move. To CRLF drops a carriage return without a line feed, whereas to LF keeps it.
  const Edit edits[] = {
      {"all dots doubled", "a.b.c", [](StringBuffer& b) { EXPECT_EQ(b.replaceAllOccurances(".", ".."), 2); },
       "a..b..c"},
      {"all, absent", "abc", [](StringBuffer& b) { EXPECT_EQ(b.replaceAllOccurances("x", "y"), 0); }, "abc"},
      {"all, no overlap", "aaaa", [](StringBuffer& b) { EXPECT_EQ(b.replaceAllOccurances("aa", "b"), 2); }, "bb"},
      {"all, null replacement removes", "a-b-c",
       [](StringBuffer& b) { EXPECT_EQ(b.replaceAllOccurances("-", nullptr), 2); }, "abc"},
      {"all, null or empty pattern", "abc",
       [](StringBuffer& b) {
         EXPECT_EQ(b.replaceAllOccurances(nullptr, "x"), 0);
         EXPECT_EQ(b.replaceAllOccurances("", "x"), 0);
       },
       "abc"},
      {"all, bytes after a zero byte are kept", std::string("a.b\0.c", 6),
       [](StringBuffer& b) { EXPECT_EQ(b.replaceAllOccurances(".", "!"), 1); }, std::string("a!b\0.c", 6)},
      {"all, long text", std::string(1000, '.'),
       [](StringBuffer& b) { EXPECT_EQ(b.replaceAllOccurances(".", "<>"), 1000); },
       [] {
         // The expected text is built by a function called on the spot, since string has no
         // constructor that repeats two characters.
         std::string doubled;
         for (int i = 0; i < 1000; ++i) doubled += "<>";
         return doubled;
       }()},
      {"first", "abcb", [](StringBuffer& b) { EXPECT_TRUE(b.replaceFirstOccurance("b", "XY")); }, "aXYcb"},
      {"first, absent", "abc", [](StringBuffer& b) { EXPECT_FALSE(b.replaceFirstOccurance("x", "y")); }, "abc"},
      {"first, null and empty pattern", "abc",
       [](StringBuffer& b) {
         EXPECT_FALSE(b.replaceFirstOccurance(nullptr, "y"));
         EXPECT_FALSE(b.replaceFirstOccurance("", "y"));
       },
       "abc"},
      {"first, null replacement removes", "abcb",
       [](StringBuffer& b) { EXPECT_TRUE(b.replaceFirstOccurance("b", nullptr)); }, "acb"},
      {"first, replacement from its own text", "key=value",
       [](StringBuffer& b) { EXPECT_TRUE(b.replaceFirstOccurance("=", b.getString() + 4)); }, "keyvaluevalue"},
      {"chars", "a-b-c", [](StringBuffer& b) { b.replaceCharSimple('-', '+'); }, "a+b+c"},
      {"chars of a set", "a<b>c&d\"e'f", [](StringBuffer& b) { b.replaceCharsAnyOf5("<>&\"'", '_'); }, "a_b_c_d_e_f"},
      {"xml special", "<a href=\"x\">&'", [](StringBuffer& b) { EXPECT_TRUE(b.encodeXmlSpecial()); },
       "&lt;a href=&quot;x&quot;&gt;&amp;'"},
      {"to CRLF keeps CRLF", "a\r\n\r\nb", [](StringBuffer& b) { EXPECT_TRUE(b.toCRLF()); }, "a\r\n\r\nb"},
      {"to CRLF from LF", "a\nb\n", [](StringBuffer& b) { EXPECT_TRUE(b.toCRLF()); }, "a\r\nb\r\n"},
      {"to CRLF drops a lone CR", "a\rb", [](StringBuffer& b) { EXPECT_TRUE(b.toCRLF()); }, "ab"},
      {"to LF", "a\r\nb\rc\r\n", [](StringBuffer& b) { EXPECT_TRUE(b.toLF()); }, "a\nb\rc\n"},
  };
  runEdits(std::begin(edits), std::end(edits));
}

TEST(StringBufferText, Removal) {
  // A chunk that does not lie wholly inside the text is ignored, not clipped: offset 1 with count
  // 5 leaves "abc" whole. Shortening does clip and ends at the empty text. Removing from index 2
  // spares the comma at index 1 of "a,b,c". The name filter keeps 8-bit bytes and does not mind a
  // leading digit.
  const Edit edits[] = {
      {"char", "a,b,,c", [](StringBuffer& b) { b.removeChar(','); }, "abc"},
      {"char from", "a,b,c", [](StringBuffer& b) { b.removeCharFrom(',', 2); }, "a,bc"},
      {"char from past the end", "a,b", [](StringBuffer& b) { b.removeCharFrom(',', 3); }, "a,b"},
      {"chunk", "abcdef", [](StringBuffer& b) { b.removeChunk(1, 2); }, "adef"},
      {"chunk to the end", "abcdef", [](StringBuffer& b) { b.removeChunk(3, 3); }, "abc"},
      {"chunk past the end", "abc", [](StringBuffer& b) { b.removeChunk(1, 5); }, "abc"},
      {"chunk at the length", "abc", [](StringBuffer& b) { b.removeChunk(3, 1); }, "abc"},
      {"chunk at a negative offset", "abc", [](StringBuffer& b) { b.removeChunk(-1, 1); }, "abc"},
      {"shorten", "abcdef", [](StringBuffer& b) { b.shorten(2); }, "abcd"},
      {"shorten past the start", "abc", [](StringBuffer& b) { b.shorten(10); }, ""},
      {"chop at char", "name;rest;more", [](StringBuffer& b) { b.chopAtChar(';'); }, "name"},
      {"chop at absent char", "name", [](StringBuffer& b) { b.chopAtChar(';'); }, "name"},
      {"chop at substring", "head\r\n\r\nbody", [](StringBuffer& b) { b.chopAtFirstSubstring("\r\n\r\n", false); },
       "head"},
      {"chop after substring", "head\r\n\r\nbody", [](StringBuffer& b) { b.chopAtFirstSubstring("\r\n\r\n", true); },
       "head\r\n\r\n"},
      {"chop at absent or null substring", "head",
       [](StringBuffer& b) {
         // Three edits share one case, as none of them may change the text.
         b.chopAtFirstSubstring("x", false);
         b.chopAtFirstSubstring(nullptr, false);
         b.chopAtFirstSubstring("", false);
       },
       "head"},
      {"xml name chars kept", "1abc", [](StringBuffer& b) { b.keepXmlNameChars(); }, "1abc"},
      {"xml name chars filtered", "a b/c!-.:_\xC3\xA9=", [](StringBuffer& b) { b.keepXmlNameChars(); },
       "abc!-.:_\xC3\xA9"},
  };
  runEdits(std::begin(edits), std::end(edits));
}

TEST(StringBufferText, Trimming) {
  // trim2 also removes line ends, while trimSpacesTabs halts at them, so the space before "\r\n"
  // stays. trimInsideSpaces turns a run of white space, line ends included, into one space, and
  // keeps one at either end.
  const Edit edits[] = {
      {"only white space", "  \t \r\n ", [](StringBuffer& b) { b.trim2(); }, ""},
      {"both ends", " a b ", [](StringBuffer& b) { b.trim2(); }, "a b"},
      {"line ends", "\r\nvalue\r\n", [](StringBuffer& b) { b.trim2(); }, "value"},
      {"empty", "", [](StringBuffer& b) { b.trim2(); }, ""},
      {"spaces and tabs only", "\t a \r\n", [](StringBuffer& b) { b.trimSpacesTabs(); }, "a \r\n"},
      {"spaces and tabs both ends", " \ta\t ", [](StringBuffer& b) { b.trimSpacesTabs(); }, "a"},
      {"inside spaces", "x  \t y", [](StringBuffer& b) { b.trimInsideSpaces(); }, "x y"},
      {"inside, ends keep one space", "  a\r\n\r\nb  ", [](StringBuffer& b) { b.trimInsideSpaces(); }, " a b "},
  };
  runEdits(std::begin(edits), std::end(edits));
}

TEST(StringBufferText, CaseMappingTouchesOnlyAsciiLetters) {
  // The bytes C3 89 are one letter in UTF-8. Mapping them singly as Latin-1 letters would break
  // the character, so 8-bit bytes must pass unchanged.
  const Edit edits[] = {
      {"lower", "MiXeD 123", [](StringBuffer& b) { b.toLowerCase(); }, "mixed 123"},
      {"upper", "MiXeD 123", [](StringBuffer& b) { b.toUpperCase(); }, "MIXED 123"},
      {"lower leaves 8-bit bytes", "\xC0\xC9\xD7\xC3\x89", [](StringBuffer& b) { b.toLowerCase(); },
       "\xC0\xC9\xD7\xC3\x89"},
      {"upper leaves 8-bit bytes", "\xE0\xF7\xFF\xC3\xA9", [](StringBuffer& b) { b.toUpperCase(); },
       "\xE0\xF7\xFF\xC3\xA9"},
      {"stops at a zero byte", std::string("AB\0CD", 5), [](StringBuffer& b) { b.toLowerCase(); },
       std::string("ab\0CD", 5)},
  };
  runEdits(std::begin(edits), std::end(edits));
}

TEST(StringBufferText, Search) {
  StringBuffer text("Content-Type: text/plain");
  EXPECT_TRUE(text.containsChar(':'));
  EXPECT_FALSE(text.containsChar(';'));
  EXPECT_TRUE(text.containsChar(0)) << "the terminator is found";
  EXPECT_TRUE(text.containsSubstring("text/"));
  EXPECT_FALSE(text.containsSubstring("TEXT/"));
  EXPECT_FALSE(text.containsSubstring(nullptr));
  EXPECT_TRUE(text.containsSubstringNoCase("TEXT/PLAIN"));
  EXPECT_TRUE(text.containsSubstringNoCase("content-type"));
  EXPECT_FALSE(text.containsSubstringNoCase("html"));
  EXPECT_FALSE(text.containsSubstringNoCase(nullptr));

  StringBuffer withZero("a\0a\0a", 5, 0);
  EXPECT_EQ(withZero.countCharOccurances('a'), 3) << "counted over the whole length";
  // The search ends at the first zero byte, so it sees a single "a" here.
  EXPECT_FALSE(withZero.containsSubstring("a\x01"));
}

// Against a search a byte at a time: texts of every length up to past three
// blocks of sixteen bytes, of letters of both cases, other bytes and
// 8-bit ones, some with a zero byte inside, where the search ends.
TEST(StringBufferText, SearchWithoutCaseFindsWhatAByteByByteSearchFinds) {
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  // Cuts the text at its first zero byte, as the tested search does; without one, find gives npos
  // and the whole text is taken.
  auto reference = [&fold](const std::string& text, const std::string& needle) {
    const std::string cString = text.substr(0, text.find('\0'));
    // The sum is compared, because the unsigned difference would wrap for a needle longer than the
    // text.
    for (size_t at = 0; at + needle.size() <= cString.size(); ++at) {
      size_t i = 0;
      while (i < needle.size() && fold(cString[at + i]) == fold(needle[i])) ++i;
      if (i == needle.size()) return true;
    }
    return false;
  };
  // Few letters in both cases make matches frequent. The two 8-bit bytes would expose folding
  // beyond ASCII.
  const char alphabet[] = {'q', 'Q', 'b', 'B', '?', '=', '\xC3', '\xA9', ' '};
  // A fixed seed repeats the same cases on the same standard library, so a failure can be
  // reproduced.
  std::mt19937 random(2026);
  std::uniform_int_distribution<size_t> letter(0, sizeof(alphabet) - 1);
  int found = 0;
  for (size_t length = 0; length <= 50; ++length) {
    for (int round = 0; round < 40; ++round) {
      std::string text;
      for (size_t i = 0; i < length; ++i) text += alphabet[letter(random)];
      // Eight of the 40 rounds put in a zero byte. Length 0 is left out, as a remainder by zero is
      // undefined.
      if (round % 5 == 0 && length > 0) text[random() % length] = '\0';
      std::string needle;
      // Needles have one to three bytes, so the empty one does not occur.
      for (size_t i = 0, size = 1 + random() % 3; i < size; ++i) needle += alphabet[letter(random)];
      const StringBuffer buffer(text.data(), static_cast<int>(text.size()), 0);
      const bool expected = reference(text, needle);
      found += expected ? 1 : 0;
      EXPECT_EQ(buffer.containsSubstringNoCase(needle.c_str()), expected)
          << "\"" << text << "\" (" << length << " bytes) for \"" << needle << "\"";
    }
  }
  EXPECT_GT(found, 200) << "the cases find something often enough to test both answers";
  // 51 lengths times 40 rounds make 2040 searches, so this bound guarantees more than 240 misses.
  EXPECT_LT(found, 1800);
}

// A count of 0 means the whole text, and a count beyond the length ends at the text. The 8-bit
// byte comes fourth, so 3 passes and 4 fails.
TEST(StringBufferText, Is7bitLooksAtTheFirstBytesOrAll) {
  StringBuffer text("abc\xE9");
  EXPECT_FALSE(text.is7bit(0));
  EXPECT_TRUE(text.is7bit(3));
  EXPECT_FALSE(text.is7bit(4));
  EXPECT_FALSE(text.is7bit(100));
  EXPECT_TRUE(StringBuffer("plain").is7bit(0));
}

// The distance counts from the start offset, not from the beginning: the colon is at index 5, so a
// search from 2 gives 3 and captures " cd". A match before the start does not count, and a start
// outside the text finds nothing.
TEST(StringBufferText, CaptureToSubstring) {
  StringBuffer text("ab cd:ef");
  struct Case {
    const char* what;
    const char* search;
    int start;
    bool found;
    int distance;
    std::string captured;
  } cases[] = {
      {"found after the start", ":", 2, true, 3, " cd"},
      {"found at the start", "ab", 0, true, 0, ""},
      {"absent", ";", 0, false, 0, ""},
      {"before the start", "ab", 1, false, 0, ""},
      {"null", nullptr, 0, false, 0, ""},
      {"start at the length", "f", 8, false, 0, ""},
      {"negative start", "a", -1, false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The capture is added behind existing text, and a failed search leaves that text alone.
    StringBuffer out(">");
    // An impossible value shows that a failed search still sets the distance to 0.
    int distance = -7;
    EXPECT_EQ(text.captureToSubstring(c.search, c.start, distance, out), c.found);
    EXPECT_EQ(distance, c.distance);
    EXPECT_EQ(textOf(out), ">" + c.captured);
  }
}

// The first equals sign divides the text, so "k=a=b" gives the value "a=b". White space around
// both parts goes, and so does an opening quote without its partner. Without an equals sign the
// whole text is the name.
TEST(StringBufferText, SplitNameValue) {
  struct Case {
    std::string text;
    std::string name;
    std::string value;
  } cases[] = {
      {"name = \"a b\"", "name", "a b"},
      {"k=v", "k", "v"},
      {"  \r\n key \t=\t value  ", "key", "value"},
      {"novalue", "novalue", ""},
      {"k=", "k", ""},
      {"k=\"", "k", ""},
      {"k=\"open", "k", "open"},
      {"k=a=b", "k", "a=b"},
      {"", "", ""},
      {"   ", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::unique_ptr<StringBuffer> text(bufferOf(c.text));
    // Old contents must vanish even when the new name or value is empty.
    StringBuffer name("old");
    StringBuffer value("old");
    text->splitNameValue(name, value);
    EXPECT_EQ(textOf(name), c.name);
    EXPECT_EQ(textOf(value), c.value);
  }
}

}  // namespace
