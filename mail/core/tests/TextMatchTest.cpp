/*
 * Pins down the text search and wildcard helpers at their edges: null and empty arguments, bytes
 * above 127, explicit lengths and repeated stars. Successful searches are checked by pointer into
 * the searched text, so the position counts and not just the fact of a match. The two searches
 * differ on an empty needle: stristr finds nothing, while findSubstringN returns the start.
 */
#include "mail/core/TextMatch.h"

#include <gtest/gtest.h>

namespace {

TEST(TextMatch, StristrIgnoresAsciiCaseOnly) {
  const char* text = "x<meta";
  EXPECT_EQ(stristr(text, "META"), text + 2);
  EXPECT_EQ(stristr(text, ""), nullptr);
  EXPECT_EQ(stristr(nullptr, "a"), nullptr);
  EXPECT_EQ(stristr(text, nullptr), nullptr);
  EXPECT_EQ(stristr(text, "metax"), nullptr);
  const char* accented = "\xC9t\xE9";
  EXPECT_EQ(stristr(accented, "\xE9"), accented + 2);
  EXPECT_EQ(stristr("a\xC9", "\xE9"), nullptr);  // high bytes compare exactly
}

TEST(TextMatch, FindSubstringNStaysWithinTheLength) {
  const char* text = "abcdef";
  EXPECT_EQ(findSubstringN(text, 4, "cd"), text + 2);
  // "de" starts at index 3, inside the four characters, but its second letter lies outside them.
  EXPECT_EQ(findSubstringN(text, 4, "de"), nullptr);
  EXPECT_EQ(findSubstringN(text, 4, ""), text);
  EXPECT_EQ(findSubstringN(text, 0, "a"), nullptr);
  EXPECT_EQ(findSubstringN(nullptr, 4, "a"), nullptr);
  EXPECT_EQ(findSubstringN(text, 4, nullptr), nullptr);
  static const char withZero[] = "a\0bc";
  // The length alone bounds the search: the zero byte at index 1 does not end it.
  EXPECT_EQ(findSubstringN(withZero, 4, "bc"), withZero + 2);
}

TEST(TextMatch, Wildcards) {
  struct Case {
    const char* text;
    const char* pattern;
    bool caseSensitive;
    bool matches;
  };
  // A star matches zero or more characters, and ? is an ordinary character. "a" fails against a*a
  // because the two literal letters need separate characters; "abcabc" passes *bc*bc with one bc
  // for each part, while "abc" has just one.
  const Case cases[] = {
      {"a.eml", "*.eml", true, true},
      {".eml", "*.eml", true, true},
      {"a.emlx", "*.eml", true, false},
      {"a", "a*a", true, false},
      {"aa", "a*a", true, true},
      {"axxbyyc", "a*b*c", true, true},
      {"abc", "a*b*c", true, true},
      {"acb", "a*b*c", true, false},
      {"", "", true, true},
      {"", "***", true, true},
      {"", "a*", true, false},
      {"a", "", true, false},
      {"abc", "ABC", false, true},
      {"abc", "ABC", true, false},
      {"abc", "a?c", true, false},
      {"a?c", "a?c", true, true},
      {"abc", "abc", true, true},
      {"abcd", "abc", true, false},
      {"abc", "*", true, true},
      {"abc", "a**c", true, true},
      {"abcabc", "*bc*bc", true, true},
      {"abc", "*bc*bc", true, false},
      {"Report.EML", "*.eml", false, true},
      {"ab", "ab*", true, true},
      {"xab", "ab*", true, false},
      {"\xC9.eml", "\xE9*", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wildcardMatch(c.text, c.pattern, c.caseSensitive), c.matches)
        << '"' << c.text << "\" against \"" << c.pattern << "\" case-sensitive " << c.caseSensitive;
  }
  EXPECT_FALSE(wildcardMatch(nullptr, "*", true));
  EXPECT_FALSE(wildcardMatch("a", nullptr, true));
}

}  // namespace
