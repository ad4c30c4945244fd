/*
 * Drives a text cursor through its skipping, seeking and capturing calls. Most behaviour is
 * written as table rows: runCases sets up a fresh cursor per row, runs one step and compares the
 * captured text, the text left at the cursor and the result. The separate tests cover what a
 * single step cannot show, such as null arguments, text appended between captures and characters
 * removed midway. Captures append to the output and, except for captureToMatching and
 * seekAndCopyNoCase, leave the delimiter unread.
 */
#include "mail/core/ParseEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mail/core/StringPair.h"

namespace {

// The text at and after the cursor.
std::string rest(const ParseEngine& cursor, const std::string& text) {
  // A cursor at the very end gives an empty string; a position beyond the text would make substr
  // throw.
  return text.substr(size_t(cursor.getPosition()));
}

// One cursor step of a case table: moves the cursor, may capture into out, and gives its result.
using Step = std::function<bool(ParseEngine&, StringBuffer&)>;

// One row: captured is what the step adds to the output, and restAfter is what then lies at the
// cursor.
struct StepCase {
  const char* name;
  const char* text;
  Step step;
  const char* captured;
  std::string restAfter;
  bool result;
};

void runCases(const std::vector<StepCase>& cases) {
  for (const StepCase& c : cases) {
    ParseEngine cursor;
    cursor.setString(c.text);
    // The leading bracket shows that a step adds to the output and does not replace what is there.
    StringBuffer out("[");
    bool result = c.step(cursor, out);
    EXPECT_EQ(std::string(out.getString()), std::string("[") + c.captured) << c.name << " over " << c.text;
    EXPECT_EQ(rest(cursor, c.text), c.restAfter) << c.name << " over " << c.text;
    EXPECT_EQ(result, c.result) << c.name << " over " << c.text;
  }
}

TEST(ParseEngine, SkipsAndSeeks) {
  // Steps around calls whose result is not examined return a fixed true, so the result column says
  // nothing about them.
  const Step skipSpaces = [](ParseEngine& p, StringBuffer&) {
    p.skipChars(" ");
    return true;
  };
  const Step skipWhite = [](ParseEngine& p, StringBuffer&) {
    p.skipAnyOf4(' ', '\t', '\r', '\n');
    return true;
  };
  const Step seekSemicolon = [](ParseEngine& p, StringBuffer&) {
    p.seekChar(';');
    return true;
  };
  // False means the stop character came first, and the cursor rests on it. When neither character
  // occurs the cursor runs to the end and the result is true.
  const Step seekUnlessComma = [](ParseEngine& p, StringBuffer&) { return p.seekCharUnlessStop(';', ','); };
  // Leaves the cursor on the match, whereas seekAndSkip goes behind it. A miss moves neither,
  // unlike seekChar, which runs to the end.
  const Step seekMeta = [](ParseEngine& p, StringBuffer&) { return p.seekNoCase("<META"); };
  const Step skipPastAb = [](ParseEngine& p, StringBuffer&) { return p.seekAndSkip("ab"); };
  const Step skipPastZz = [](ParseEngine& p, StringBuffer&) { return p.seekAndSkip("zz"); };
  runCases({
      {"skipChars", "  abc", skipSpaces, "", "abc", true},
      {"skipChars", "abc", skipSpaces, "", "abc", true},
      {"skipAnyOf4", " \t\r\nx", skipWhite, "", "x", true},
      {"seekChar", "ab;cd", seekSemicolon, "", ";cd", true},
      {"seekChar", "abcd", seekSemicolon, "", "", true},
      {"seekCharUnlessStop", "a,b;c", seekUnlessComma, "", ",b;c", false},
      {"seekCharUnlessStop", "a;b,c", seekUnlessComma, "", ";b,c", true},
      {"seekCharUnlessStop", "abc", seekUnlessComma, "", "", true},
      {"seekNoCase", "x<meta y", seekMeta, "", "<meta y", true},
      {"seekNoCase", "x<met y", seekMeta, "", "x<met y", false},
      {"seekAndSkip", "xxabyy", skipPastAb, "", "yy", true},
      {"seekAndSkip", "xxabyy", skipPastZz, "", "xxabyy", false},
  });
}

TEST(ParseEngine, EmptyAndNullArgumentsDoNothing) {
  ParseEngine cursor;
  cursor.setString("  abc");
  cursor.skipChars(nullptr);
  cursor.skipChars("");
  EXPECT_EQ(cursor.getPosition(), 0);
  EXPECT_FALSE(cursor.seekNoCase(""));
  EXPECT_FALSE(cursor.seekNoCase(nullptr));
  // Empty text counts as found here, though seekNoCase above reports it as not found. Null is
  // refused by both.
  EXPECT_TRUE(cursor.seekAndSkip(""));
  EXPECT_FALSE(cursor.seekAndSkip(nullptr));
  StringBuffer out;
  EXPECT_EQ(cursor.captureToAnyOf("", out), 0);
  EXPECT_EQ(cursor.captureToAnyOf(nullptr, out), 0);
  EXPECT_FALSE(cursor.seekAndCopyNoCase("", out));
  EXPECT_EQ(out.getSize(), 0);
  EXPECT_EQ(cursor.getPosition(), 0);

  ParseEngine empty;
  EXPECT_TRUE(empty.atEnd());
  empty.setString(nullptr);
  EXPECT_TRUE(empty.atEnd());
}

TEST(ParseEngine, Captures) {
  // The result is the number of characters captured, 3 for "xml"; the step turns it into a yes or
  // no for the table.
  const Step toTagEnd = [](ParseEngine& p, StringBuffer& out) { return p.captureToAnyOf(" \t\r\n/>", out) == 3; };
  const Step toB = [](ParseEngine& p, StringBuffer& out) { return p.captureToAnyOf("b", out) == 1; };
  const Step toEquals = [](ParseEngine& p, StringBuffer& out) { return p.captureToNextChar('=', out); };
  // A delimiter inside quotes is passed over, and an apostrophe within double quotes is plain
  // text. If a quote is never closed, the capture falls back to the first delimiter, so
  // "name='a;b" stops behind "name='a".
  const Step toUnquoted = [](ParseEngine& p, StringBuffer& out) { return p.captureToNextUnquotedChar(';', out); };
  // A delimiter with a backslash right before it does not end the capture, even when that
  // backslash follows another one. The backslashes stay in the captured text.
  const Step toUnescaped = [](ParseEngine& p, StringBuffer& out) { return p.captureToNextUnescaped(";", out); };
  // The 1 says that one parenthesis is already open. Over "a(b)c)d" the depth goes 2, 1, 0, and
  // the capture ends with the closing character included. Reaching the end first returns false but
  // keeps what was captured.
  const Step toMatching = [](ParseEngine& p, StringBuffer& out) { return p.captureToMatching('(', ')', 1, out); };
  const Step copyMeta = [](ParseEngine& p, StringBuffer& out) { return p.seekAndCopyNoCase("<META", out); };
  // The delimiter sets the XML parser and the MIME code pass.
  const Step xmlName = [](ParseEngine& p, StringBuffer& out) { return p.captureToAnyOf7(" \t\r\n/>>", out); };
  const Step xmlValue = [](ParseEngine& p, StringBuffer& out) { return p.captureToAnyOf5("\"'\r\n\n", out); };
  const Step mimeToken = [](ParseEngine& p, StringBuffer& out) { return p.captureToAnyOf4("; \t\r", out); };
  const Step toLineEnd = [](ParseEngine& p, StringBuffer& out) { return p.captureToAnyOf2("\r\n", out); };
  runCases({
      {"captureToAnyOf", "xml version", toTagEnd, "xml", " version", true},
      {"captureToAnyOf", "abc", toB, "a", "bc", true},
      {"captureToNextChar", "key=value", toEquals, "key", "=value", true},
      {"captureToNextChar", "novalue", toEquals, "novalue", "", true},
      {"captureToNextUnquotedChar", "name='a;b';x", toUnquoted, "name='a;b'", ";x", true},
      {"captureToNextUnquotedChar", "name='a;b", toUnquoted, "name='a", ";b", true},
      {"captureToNextUnquotedChar", "a=\"x';y\";z", toUnquoted, "a=\"x';y\"", ";z", true},
      {"captureToNextUnescaped", "a\\;b;c", toUnescaped, "a\\;b", ";c", true},
      {"captureToNextUnescaped", ";rest", toUnescaped, "", ";rest", true},
      {"captureToNextUnescaped", "a\\\\;b", toUnescaped, "a\\\\;b", "", true},
      {"captureToMatching", "a(b)c)d", toMatching, "a(b)c)", "d", true},
      {"captureToMatching", "a(b", toMatching, "a(b", "", false},
      {"seekAndCopyNoCase", "x<meta y", copyMeta, "x<meta", " y", true},
      {"seekAndCopyNoCase", "x<met", copyMeta, "", "x<met", false},
      {"captureToAnyOf7", "attr=v>next", xmlName, "attr=v", ">next", true},
      {"captureToAnyOf5", "value'rest", xmlValue, "value", "'rest", true},
      {"captureToAnyOf4", "text;param", mimeToken, "text", ";param", true},
      {"captureToAnyOf2", "ab\ncd", toLineEnd, "ab", "\ncd", true},
  });
}

TEST(ParseEngine, FixedSetsReadOnlyTheirLength) {
  ParseEngine cursor;
  cursor.setString("ab>cd");
  StringBuffer out;
  cursor.captureToAnyOf2("xy>", out);  // ">" is the third byte, outside a set of two
  // No delimiter within the first two bytes occurs in the text, so the capture runs to the end.
  EXPECT_STREQ(out.getString(), "ab>cd");
  EXPECT_TRUE(cursor.atEnd());
}

TEST(ParseEngine, MatchingWithEqualOpenAndCloseClosesAtOnce) {
  ParseEngine cursor;
  cursor.setString("ab\"cd\"");
  StringBuffer out;
  // The closing test has to win when both characters are the same. Counted as an opening, the
  // first quote would raise the depth to 2 and the capture would run on.
  EXPECT_TRUE(cursor.captureToMatching('"', '"', 1, out));
  EXPECT_STREQ(out.getString(), "ab\"");
}

TEST(ParseEngine, AppendedTextKeepsThePosition) {
  ParseEngine cursor;
  cursor.setString("head:");
  StringBuffer out;
  cursor.captureToNextChar(':', out);
  // The capture stops on the colon, so it has to be skipped separately before the cursor is at the
  // end.
  EXPECT_TRUE(cursor.seekAndSkip(":"));
  EXPECT_TRUE(cursor.atEnd());
  // More text takes the cursor out of its end state: it stays at offset 5 and reads on from there.
  cursor.appendText(" tail;");
  cursor.appendText(nullptr);
  EXPECT_FALSE(cursor.atEnd());
  cursor.skipChars(" ");
  // Needed because the capture would otherwise add to "head".
  out.clear();
  cursor.captureToNextChar(';', out);
  EXPECT_STREQ(out.getString(), "tail");
  EXPECT_EQ(cursor.currentChar(), ';');
}

TEST(ParseEngine, BuiltFromBytesStopsAtAZeroByte) {
  DataBuffer bytes;
  bytes.appendBytes("ab\0cd", 5);
  ParseEngine cursor(bytes);
  StringBuffer out;
  // The text ends at the zero, so the 'd' behind it is not found and the capture stops at the end
  // with "ab".
  cursor.captureToNextChar('d', out);
  EXPECT_STREQ(out.getString(), "ab");
  EXPECT_TRUE(cursor.atEnd());
}

TEST(ParseEngine, RemoveCharFromHereLeavesEarlierText) {
  ParseEngine cursor;
  cursor.setString("a-b-c-d");
  cursor.seekChar('b');
  // Works from the cursor onwards, here from offset 2: "b-c-d" becomes "bcd", while the dash
  // before it stays.
  cursor.removeCharFromHere('-');
  StringBuffer out;
  // Asking for the zero character captures all the remaining text.
  cursor.captureToNextChar('\0', out);
  EXPECT_STREQ(out.getString(), "bcd");
  // The removal edits the text once and is not a lasting setting, so a newly set string keeps its
  // dash.
  cursor.setString("a-b");
  out.clear();
  cursor.captureToNextChar('\0', out);
  EXPECT_STREQ(out.getString(), "a-b");
}

TEST(StringPair, AbsentPartsReadAsEmpty) {
  StringPair pair("", "v");
  EXPECT_STREQ(pair.getKey(), "");
  EXPECT_STREQ(pair.getValue(), "v");
  // Null parts come back as empty strings, so a reader of the pair needs no null check.
  StringPair nulls(nullptr, nullptr);
  EXPECT_STREQ(nulls.getKey(), "");
  EXPECT_STREQ(nulls.getValue(), "");
  StringPair full("k", "value");
  EXPECT_STREQ(full.getKey(), "k");
  EXPECT_STREQ(full.getValue(), "value");
}

}  // namespace
