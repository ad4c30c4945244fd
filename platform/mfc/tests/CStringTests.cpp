/*
 * Checks the string class against literal results: slicing, trimming, editing, formatting, buffer
 * access, searching, tokenizing, code page conversion and string resources. Most editing members
 * run from a table whose callables return the string to compare, each on a fresh copy of the row's
 * input. Searches and comparisons are evaluated while their table is built, and the loop only
 * compares numbers. The resource test depends on the string table linked into the test program and
 * on the ids from the included header.
 */
#include <afx.h>
#include <gtest/gtest.h>

#include <functional>

#include "CStringPrinting.h"
#include "StringResourceIds.h"

namespace {

// The callable returns the text to compare. Members that return a count or nothing are therefore
// followed by returning the edited string itself.
struct StringCase {
  const char* name;
  const wchar_t* input;
  std::function<CString(CString&)> operation;
  const wchar_t* expected;
};

TEST(CStringMembers, TableOfCases) {
  // Positions and counts outside the text are clipped and do not fail: Mid(5, 10) on the seven
  // characters of "mailbox" yields the two that remain, and a negative count for Left yields
  // nothing.
  const StringCase cases[] = {
      {"Left", L"mailbox", [](CString& s) { return s.Left(4); }, L"mail"},
      {"Left beyond end", L"mail", [](CString& s) { return s.Left(40); }, L"mail"},
      {"Left negative", L"mail", [](CString& s) { return s.Left(-1); }, L""},
      {"Mid", L"mailbox", [](CString& s) { return s.Mid(4); }, L"box"},
      {"Mid with count", L"mailbox", [](CString& s) { return s.Mid(1, 3); }, L"ail"},
      {"Mid past end", L"mailbox", [](CString& s) { return s.Mid(9, 2); }, L""},
      {"Mid count clipped", L"mailbox", [](CString& s) { return s.Mid(5, 10); }, L"ox"},
      {"Right", L"mailbox", [](CString& s) { return s.Right(3); }, L"box"},
      {"Right beyond length", L"box", [](CString& s) { return s.Right(10); }, L"box"},
      {"MakeLower non-ASCII", L"\u00C4BC Stra\u00DFE", [](CString& s) { return s.MakeLower(); },
       L"\u00E4bc stra\u00DFe"},
      {"MakeUpper", L"mixed Case \u00E9", [](CString& s) { return s.MakeUpper(); }, L"MIXED CASE \u00C9"},
      {"MakeReverse", L"abc", [](CString& s) { return s.MakeReverse(); }, L"cba"},
      {"Trim", L" \t\r\n text \n", [](CString& s) { return s.Trim(); }, L"text"},
      {"TrimLeft", L"  text  ", [](CString& s) { return s.TrimLeft(); }, L"text  "},
      {"TrimRight", L"  text  ", [](CString& s) { return s.TrimRight(); }, L"  text"},
      {"TrimRight char", L"path\\\\", [](CString& s) { return s.TrimRight(L'\\'); }, L"path"},
      {"TrimLeft set", L"<<>text>", [](CString& s) { return s.TrimLeft(L"<>"); }, L"text>"},
      {"Trim everything", L"xxxx", [](CString& s) { return s.Trim(L'x'); }, L""},
      {"Replace string", L"a--b--c",
       [](CString& s) {
         // Replace returns the number of replacements, not the text, hence the separate return.
         s.Replace(L"--", L"+");
         return s;
       },
       L"a+b+c"},
      {"Replace growing", L"\n\n",
       [](CString& s) {
         // The replacement contains the text searched for, so the search has to go on behind the
         // inserted characters or it would match its own output. Two characters become four.
         s.Replace(L"\n", L"\r\n");
         return s;
       },
       L"\r\n\r\n"},
      {"Replace char", L"a/b/c",
       [](CString& s) {
         s.Replace(L'/', L'\\');
         return s;
       },
       L"a\\b\\c"},
      {"Remove", L"a b c ",
       [](CString& s) {
         s.Remove(L' ');
         return s;
       },
       L"abc"},
      {"Insert", L"ac",
       [](CString& s) {
         s.Insert(1, L"b");
         return s;
       },
       L"abc"},
      {"Insert past end", L"ab",
       [](CString& s) {
         // An index behind the end is taken as the end, so the character is appended at 2 and no
         // gap appears.
         s.Insert(10, L'c');
         return s;
       },
       L"abc"},
      {"Delete", L"abcdef",
       [](CString& s) {
         s.Delete(1, 2);
         return s;
       },
       L"adef"},
      {"Delete past end", L"abc",
       [](CString& s) {
         // Only one character follows index 2, so the count of 10 is cut to 1.
         s.Delete(2, 10);
         return s;
       },
       L"ab"},
      {"SpanIncluding", L"123abc", [](CString& s) { return s.SpanIncluding(L"0123456789"); }, L"123"},
      {"SpanExcluding", L"name=value", [](CString& s) { return s.SpanExcluding(L"=;"); }, L"name"},
      {"Format", L"",
       [](CString& s) {
         // In a wide format %s takes a wide string. The value for %I64d does not fit in 32 bits,
         // so reading too few bytes would also shift the arguments after it.
         s.Format(L"%d|%s|%I64d|%c|%04X|%-3s|", -12, L"w\u00FC", -9000000000LL, L'q', 0xBEEF, L"a");
         return s;
       },
       L"-12|w\u00FC|-9000000000|q|BEEF|a  |"},
      {"Format long", L"",
       [](CString& s) {
         // The result has 3001 characters, and its last two show that the end was not cut off. The
         // temporary string lives until the call has finished, so its pointer stays valid.
         s.Format(L"%s%s", CString(L'x', 3000).GetString(), L"!");
         return s.Right(2);
       },
       L"x!"},
      {"AppendFormat", L"n=",
       [](CString& s) {
         s.AppendFormat(L"%u", 7u);
         return s;
       },
       L"n=7"},
      {"Concatenation", L"a", [](CString& s) { return s + L"b" + CString(L"c") + L'd'; }, L"abcd"},
      {"From ANSI", L"", [](CString&) { return CString("ansi"); }, L"ansi"},
      {"Repeat", L"", [](CString&) { return CString(L'-', 3); }, L"---"},
      {"GetBuffer and ReleaseBuffer", L"abc",
       [](CString& s) {
         // The requested room of 10 characters exceeds the current length of 3, so the six letters
         // and their null fit.
         wcscpy(s.GetBuffer(10), L"longer");
         // Without an argument the new length is found by looking for the null. Until this call
         // the string's own length does not match the buffer.
         s.ReleaseBuffer();
         return s;
       },
       L"longer"},
      {"ReleaseBuffer with length", L"",
       [](CString& s) {
         wcscpy(s.GetBuffer(10), L"longer");
         // An explicit length overrides the null that was copied: 4 keeps "long" out of "longer".
         s.ReleaseBuffer(4);
         return s;
       },
       L"long"},
      {"GetBufferSetLength", L"",
       [](CString& s) {
         // The length is already 2 when the pointer is returned, so exactly two characters are
         // copied, without a null.
         wmemcpy(s.GetBufferSetLength(2), L"ok", 2);
         return s;
       },
       L"ok"},
      {"Truncate", L"abcdef",
       [](CString& s) {
         s.Truncate(2);
         return s;
       },
       L"ab"},
  };
  for (const StringCase& test : cases) {
    CString input(test.input);
    EXPECT_STREQ(test.operation(input).GetString(), test.expected) << test.name;
  }
}

TEST(CStringMembers, Searching) {
  const CString text(L"one.two.three");
  struct Case {
    const char* name;
    int result;
    int expected;
  };
  // The dots are at 3 and 7. FindOneOf gives the first position in the text, not in the set: 't'
  // at 4 comes before 'w' at 5. The underscore (0x5F) sorts before 'a' (0x61) but after 'A'
  // (0x41), so that row tells folding to lower case from folding to upper case.
  const Case cases[] = {
      {"Find char", text.Find(L'.'), 3},
      {"Find char from", text.Find(L'.', 4), 7},
      {"Find missing", text.Find(L'x'), -1},
      {"Find string", text.Find(L"two"), 4},
      {"Find string from past it", text.Find(L"two", 5), -1},
      {"Find start beyond end", text.Find(L'o', 99), -1},
      {"Find empty string", text.Find(L""), 0},
      {"ReverseFind", text.ReverseFind(L'.'), 7},
      {"ReverseFind missing", text.ReverseFind(L'/'), -1},
      {"FindOneOf", text.FindOneOf(L"wt"), 4},
      {"Compare equal", text.Compare(L"one.two.three"), 0},
      {"Compare less", CString(L"abc").Compare(L"abd"), -1},
      {"Compare is case sensitive", CString(L"B").Compare(L"a"), -1},
      {"CompareNoCase equal", CString(L"MailBox").CompareNoCase(L"mailbox"), 0},
      {"CompareNoCase non-ASCII", CString(L"\u00C4rger").CompareNoCase(L"\u00E4RGER"), 0},
      {"CompareNoCase folds to lower case", CString(L"_").CompareNoCase(L"a"), -1},
      {"CompareNoCase greater", CString(L"b").CompareNoCase(L"A"), 1},
      {"GetLength", text.GetLength(), 13},
  };
  for (const Case& test : cases) EXPECT_EQ(test.result, test.expected) << test.name;
}

TEST(CStringMembers, Tokenize) {
  const CString text(L";a;;bc;");
  std::vector<CString> tokens;
  int position = 0;
  // The end is recognised by the position, which becomes -1 when no token is left. Runs of
  // separators are skipped, so the leading, doubled and trailing semicolons produce no empty
  // tokens.
  for (CString token = text.Tokenize(L";", position); position != -1; token = text.Tokenize(L";", position)) {
    tokens.push_back(token);
  }
  // Stops the test here on a wrong count, as the accesses below would otherwise leave the vector.
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0], CString(L"a"));
  EXPECT_EQ(tokens[1], CString(L"bc"));
}

TEST(CStringMembers, AnsiConversionsBothWays) {
  const CStringA narrow("r\xE9sum\xE9");  // Windows-1252, the ANSI code page under test
  // The constructor converts through the ANSI code page, where byte 0xE9 is U+00E9; the way back
  // has to restore the same bytes.
  const CString wide(narrow);
  EXPECT_EQ(wide, CString(L"r\u00E9sum\u00E9"));
  const CStringA back(wide);
  EXPECT_EQ(back, narrow);
  CStringA formatted;
  formatted.Format("%s=%d", "n", 5);
  EXPECT_EQ(formatted, CStringA("n=5"));
}

TEST(CStringMembers, AllocSysStringKeepsTheLength) {
  // The length is given explicitly because a plain literal would end at the embedded null.
  const CString text(L"a\0b", 3);
  BSTR copy = text.AllocSysString();
  ASSERT_NE(copy, nullptr);
  // This length comes from the prefix stored with the BSTR, not from a search for a null, so it
  // counts all three characters.
  EXPECT_EQ(SysStringLen(copy), 3u);
  EXPECT_EQ(copy[2], L'b');
  // The caller owns the returned BSTR and has to free it.
  SysFreeString(copy);
}

TEST(CStringMembers, LoadStringReadsTheProgramsResources) {
  CString text;
  ASSERT_TRUE(text.LoadString(IDS_TEST_GREETING));
  EXPECT_EQ(text, CString(L"Mailbox \u00FCber alles"));
  CStringA narrow;
  ASSERT_TRUE(narrow.LoadString(IDS_TEST_WORD));
  EXPECT_EQ(narrow, CStringA("neighbour"));
  // A pointer whose value is just a small integer is treated as a string id and loaded, not read
  // as an address.
  EXPECT_EQ(CString(MAKEINTRESOURCE(IDS_TEST_WORD)), CString(L"neighbour")) << "a resource id as the text";
  CString formatted;
  // The id selects the format string in the resources; the remaining arguments fill it as usual.
  formatted.Format(IDS_TEST_FORMAT, 3, L"Inbox");
  EXPECT_EQ(formatted, CString(L"3 messages in Inbox"));
  // The handle names the module that holds the string, here the program itself; an id found
  // nowhere gives null.
  EXPECT_EQ(AfxFindStringResourceHandle(IDS_TEST_GREETING), GetModuleHandleW(nullptr));
  EXPECT_EQ(AfxFindStringResourceHandle(IDS_TEST_GREETING + 100), nullptr);
  CString kept(L"kept");
  EXPECT_FALSE(kept.LoadString(IDS_TEST_GREETING + 100));
  EXPECT_EQ(kept, CString(L"kept")) << "a missing string leaves the text alone";
}

TEST(AfxExtractSubString, Fields) {
  struct Case {
    const wchar_t* full;
    int index;
    wchar_t separator;
    BOOL found;
    const wchar_t* expected;
  };
  // The index counts fields from zero, so three fields end at 2. An empty field between two
  // separators is still found, and empty text has one empty field, number 0.
  const Case cases[] = {
      {L"a\nb\nc", 0, L'\n', TRUE, L"a"}, {L"a\nb\nc", 2, L'\n', TRUE, L"c"}, {L"a\nb\nc", 3, L'\n', FALSE, L""},
      {L"x||z", 1, L'|', TRUE, L""},      {L"", 0, L'|', TRUE, L""},          {L"a|b", -1, L'|', FALSE, L""},
  };
  for (const Case& test : cases) {
    // Starts with other text, so the rows with an empty result show that the field is cleared even
    // when nothing is found.
    CString field(L"old");
    EXPECT_EQ(AfxExtractSubString(field, test.full, test.index, test.separator), test.found) << test.index;
    EXPECT_EQ(field, CString(test.expected)) << test.index;
  }
}

}  // namespace
