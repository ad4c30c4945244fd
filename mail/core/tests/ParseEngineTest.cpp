#include "mail/core/ParseEngine.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/core/StringPair.h"

namespace {

// The text at and after the cursor.
std::string rest(const ParseEngine& cursor, const std::string& text)
{
    return text.substr(size_t(cursor.getPosition()));
}

TEST(ParseEngine, SkipsAndSeeks)
{
    struct Case {
        const char* text;
        const char* operation;
        std::string restAfter;
        bool result;
    };
    const Case cases[] = {
        {"  abc", "skipChars", "abc", true},
        {"abc", "skipChars", "abc", true},
        {" \t\r\nx", "skipAnyOf4", "x", true},
        {"a,b;c", "seekCharUnlessStop", ",b;c", false},
        {"a;b,c", "seekCharUnlessStop", ";b,c", true},
        {"abc", "seekCharUnlessStop", "", true},
        {"x<meta y", "seekNoCase", "<meta y", true},
        {"x<met y", "seekNoCase", "x<met y", false},
        {"xxabyy", "seekAndSkip", "yy", true},
        {"xxabyy", "seekAndSkipMissing", "xxabyy", false},
        {"ab;cd", "seekChar", ";cd", true},
        {"abcd", "seekChar", "", true},
    };
    for (const Case& c : cases) {
        ParseEngine cursor;
        cursor.setString(c.text);
        std::string operation = c.operation;
        bool result = true;
        if (operation == "skipChars")
            cursor.skipChars(" ");
        else if (operation == "skipAnyOf4")
            cursor.skipAnyOf4(' ', '\t', '\r', '\n');
        else if (operation == "seekCharUnlessStop")
            result = cursor.seekCharUnlessStop(';', ',');
        else if (operation == "seekNoCase")
            result = cursor.seekNoCase("<META");
        else if (operation == "seekAndSkip")
            result = cursor.seekAndSkip("ab");
        else if (operation == "seekAndSkipMissing")
            result = cursor.seekAndSkip("zz");
        else if (operation == "seekChar")
            cursor.seekChar(';');
        EXPECT_EQ(rest(cursor, c.text), c.restAfter) << operation << " over " << c.text;
        EXPECT_EQ(result, c.result) << operation << " over " << c.text;
    }
}

TEST(ParseEngine, EmptyAndNullArgumentsDoNothing)
{
    ParseEngine cursor;
    cursor.setString("  abc");
    cursor.skipChars(nullptr);
    cursor.skipChars("");
    EXPECT_EQ(cursor.getPosition(), 0);
    EXPECT_FALSE(cursor.seekNoCase(""));
    EXPECT_FALSE(cursor.seekNoCase(nullptr));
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

TEST(ParseEngine, Captures)
{
    struct Case {
        const char* text;
        const char* operation;
        const char* captured;
        std::string restAfter;
        bool result;
    };
    const Case cases[] = {
        {"xml version", "captureToAnyOf", "xml", " version", true},
        {"abc", "captureToAnyOfB", "a", "bc", true},
        {"key=value", "captureToNextChar", "key", "=value", true},
        {"novalue", "captureToNextChar", "novalue", "", true},
        {"name='a;b';x", "captureToNextUnquotedChar", "name='a;b'", ";x", true},
        {"name='a;b", "captureToNextUnquotedChar", "name='a", ";b", true},
        {"a=\"x';y\";z", "captureToNextUnquotedChar", "a=\"x';y\"", ";z", true},
        {"a\\;b;c", "captureToNextUnescaped", "a\\;b", ";c", true},
        {";rest", "captureToNextUnescaped", "", ";rest", true},
        {"a\\\\;b", "captureToNextUnescaped", "a\\\\;b", "", true},
        {"a(b)c)d", "captureToMatching", "a(b)c)", "d", true},
        {"a(b", "captureToMatching", "a(b", "", false},
        {"x<meta y", "seekAndCopyNoCase", "x<meta", " y", true},
        {"x<met", "seekAndCopyNoCase", "", "x<met", false},
        {"attr=v>next", "captureToAnyOf7", "attr=v", ">next", true},
        {"text;param", "captureToAnyOf4", "text", ";param", true},
        {"value'rest", "captureToAnyOf5", "value", "'rest", true},
        {"ab\ncd", "captureToAnyOf2", "ab", "\ncd", true},
    };
    for (const Case& c : cases) {
        ParseEngine cursor;
        cursor.setString(c.text);
        StringBuffer out("[");
        std::string operation = c.operation;
        bool result = true;
        if (operation == "captureToAnyOf")
            result = cursor.captureToAnyOf(" \t\r\n/>", out) == 3;
        else if (operation == "captureToAnyOfB")
            result = cursor.captureToAnyOf("b", out) == 1;
        else if (operation == "captureToNextChar")
            result = cursor.captureToNextChar('=', out);
        else if (operation == "captureToNextUnquotedChar")
            result = cursor.captureToNextUnquotedChar(';', out);
        else if (operation == "captureToNextUnescaped")
            result = cursor.captureToNextUnescaped(";", out);
        else if (operation == "captureToMatching")
            result = cursor.captureToMatching('(', ')', 1, out);
        else if (operation == "seekAndCopyNoCase")
            result = cursor.seekAndCopyNoCase("<META", out);
        else if (operation == "captureToAnyOf7")
            result = cursor.captureToAnyOf7(" \t\r\n/>>", out);
        else if (operation == "captureToAnyOf5")
            result = cursor.captureToAnyOf5("\"'\r\n\n", out);
        else if (operation == "captureToAnyOf4")
            result = cursor.captureToAnyOf4("; \t\r", out);
        else if (operation == "captureToAnyOf2")
            result = cursor.captureToAnyOf2("\r\n", out);
        EXPECT_EQ(std::string(out.getString()), std::string("[") + c.captured) << operation << " over " << c.text;
        EXPECT_EQ(rest(cursor, c.text), c.restAfter) << operation << " over " << c.text;
        EXPECT_EQ(result, c.result) << operation << " over " << c.text;
    }
}

TEST(ParseEngine, FixedSetsReadOnlyTheirLength)
{
    ParseEngine cursor;
    cursor.setString("ab>cd");
    StringBuffer out;
    cursor.captureToAnyOf2("xy>", out);  // ">" is the third byte, outside a set of two
    EXPECT_STREQ(out.getString(), "ab>cd");
    EXPECT_TRUE(cursor.atEnd());
}

TEST(ParseEngine, MatchingWithEqualOpenAndCloseClosesAtOnce)
{
    ParseEngine cursor;
    cursor.setString("ab\"cd\"");
    StringBuffer out;
    EXPECT_TRUE(cursor.captureToMatching('"', '"', 1, out));
    EXPECT_STREQ(out.getString(), "ab\"");
}

TEST(ParseEngine, AppendedTextKeepsThePosition)
{
    ParseEngine cursor;
    cursor.setString("head:");
    StringBuffer out;
    cursor.captureToNextChar(':', out);
    EXPECT_TRUE(cursor.seekAndSkip(":"));
    EXPECT_TRUE(cursor.atEnd());
    cursor.appendText(" tail;");
    cursor.appendText(nullptr);
    EXPECT_FALSE(cursor.atEnd());
    cursor.skipChars(" ");
    out.clear();
    cursor.captureToNextChar(';', out);
    EXPECT_STREQ(out.getString(), "tail");
    EXPECT_EQ(cursor.currentChar(), ';');
}

TEST(ParseEngine, BuiltFromBytesStopsAtAZeroByte)
{
    DataBuffer bytes;
    bytes.appendBytes("ab\0cd", 5);
    ParseEngine cursor(bytes);
    StringBuffer out;
    cursor.captureToNextChar('d', out);
    EXPECT_STREQ(out.getString(), "ab");
    EXPECT_TRUE(cursor.atEnd());
}

TEST(ParseEngine, RemoveCharFromHereLeavesEarlierText)
{
    ParseEngine cursor;
    cursor.setString("a-b-c-d");
    cursor.seekChar('b');
    cursor.removeCharFromHere('-');
    StringBuffer out;
    cursor.captureToNextChar('\0', out);
    EXPECT_STREQ(out.getString(), "bcd");
    cursor.setString("a-b");
    out.clear();
    cursor.captureToNextChar('\0', out);
    EXPECT_STREQ(out.getString(), "a-b");
}

TEST(StringPair, AbsentPartsReadAsEmpty)
{
    StringPair pair("", "v");
    EXPECT_STREQ(pair.getKey(), "");
    EXPECT_STREQ(pair.getValue(), "v");
    StringPair nulls(nullptr, nullptr);
    EXPECT_STREQ(nulls.getKey(), "");
    EXPECT_STREQ(nulls.getValue(), "");
    StringPair full("k", "value");
    EXPECT_STREQ(full.getKey(), "k");
    EXPECT_STREQ(full.getValue(), "value");
}

}  // namespace
