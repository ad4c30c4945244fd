/*
 * Checks the mapping between charset names and code page numbers in both directions, and the
 * _mkCharset object that holds a page together with its name. The first tests try chosen spellings
 * and numbers, the next ones walk the tables behind the lookups row by row, and the last set a
 * _mkCharset by name or number and read both halves back. Page 0 means no match, and an empty
 * string means no canonical name. What "ansi" and "oem" should give is asked of the system at run
 * time, as it differs between machines.
 */
#include "mail/charset/CharsetNames.h"
#include "mail/charset/_mkCharset.h"
#include "mail/core/OsServices.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace {

TEST(CharsetNames, NamesMapToCodePages) {
  // Case, surrounding white space and '_' against '-' make no difference, so " UTF_8 " finds
  // 65001. Inner blanks do count: "iso-8859-8 visual" is found with one space but not with two.
  const struct {
    const char* name;
    int codePage;
  } cases[] = {
      {" UTF_8 ", 65001},
      {"\tWindows-1252\r\n", 1252},
      {"x-ansi", 1252},
      {"Shift_JIS", 932},
      {"x-ms-cp932", 932},
      {"iso-8859-8 visual", 28598},
      {"ISO_8859-8 VISUAL", 28598},
      {"utf-16", 1200},
      {"utf-16be", 1201},
      {"gb18030", 936},
      {"gb18030-2000", 936},
      {"euc-jp", 51932},
      {"iso-2022-jp", 50220},
      {"csiso2022jp", 50220},
      {"x-user-defined", 50000},
      {"X-User-Defined", 50000},
      {"cp930", 50930},
      {"ks_c_5601-1987", 949},
      {"utf-32be", 65006},
      {"oem", 0},
      {"default", 0},
      {"l1", 0},
      {"us", 0},
      {"", 0},
      {"iso-8859-8  visual", 0},
      {"utf 8", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(charsetNameToCodePage(c.name), c.codePage) << '"' << c.name << '"';
    EXPECT_EQ(isKnownCharsetName(c.name), c.codePage != 0) << '"' << c.name << '"';
  }
  EXPECT_EQ(charsetNameToCodePage(nullptr), 0);
}

TEST(CharsetNames, AnsiIsTheSystemAnsiCodePage) {
  int ansi = static_cast<int>(mkGetACP());
  // With a system page of 0 the comparisons below would also pass for a name that is not found.
  ASSERT_NE(ansi, 0);
  EXPECT_EQ(charsetNameToCodePage("ANSI"), ansi);
  EXPECT_EQ(charsetNameToCodePage(" ansi"), ansi);
}

TEST(CharsetNames, CodePagesMapToCanonicalNames) {
  const struct {
    int codePage;
    const char* name;
  } cases[] = {
      {65001, "utf-8"},      {932, "shift_jis"},    {949, "ks_c_5601-1987"}, {20932, "euc-jp"},
      {51932, "euc-jp"},     {54936, "gb18030"},    {50221, "csiso2022jp"},  {50222, "iso-2022-jp"},
      {1201, "unicodefffe"}, {28591, "iso-8859-1"}, {65006, "utf-32be"},
  };
  StringBuffer name;
  for (const auto& c : cases) {
    // The leftover text proves that the lookup replaces what the buffer holds instead of appending
    // to it.
    name.append("junk");
    EXPECT_TRUE(codePageToCharsetName(c.codePage, name)) << c.codePage;
    EXPECT_STREQ(name.getString(), c.name);
  }
  // 50930 and 50000 can be reached by name, as "cp930" and "x-user-defined", yet have no canonical
  // name to return. A failed lookup must also empty the buffer, so no stale name survives.
  for (int codePage : {0, 12000, 50930, 709, 50000, 51950}) {
    name.append("junk");
    EXPECT_FALSE(codePageToCharsetName(codePage, name)) << codePage;
    EXPECT_EQ(name.getSize(), 0);
  }
}

// The table is data: check its shape rather than trust each row.
TEST(CharsetNames, TableHoldsEveryPageAndName) {
  std::set<int> pages;
  int canonical = 0;
  for (size_t i = 0; i < codePageNameTableSize; ++i) {
    pages.insert(codePageNameTable[i].codePage);
    if (codePageNameTable[i].canonicalName != nullptr) ++canonical;
  }
  // The set swallows duplicates, so equal sizes mean that each page has one row.
  EXPECT_EQ(pages.size(), codePageNameTableSize) << "a page listed twice";
  EXPECT_EQ(pages.size(), 150u);
  EXPECT_EQ(canonical, 140);
  EXPECT_EQ(charsetNameTableSize, 413u);

  for (size_t i = 0; i < charsetNameTableSize; ++i) {
    const CharsetNameEntry& entry = charsetNameTable[i];
    EXPECT_TRUE(pages.count(entry.codePage)) << entry.name;
    for (const char* c = entry.name; *c != '\0'; ++c) {
      // The cast is needed because isupper is undefined for a negative char.
      EXPECT_FALSE(*c == '_' || std::isupper(static_cast<unsigned char>(*c)) || (*c & 0x80)) << entry.name;
    }
    if (i > 0) {
      // Strictly less, so a name listed twice fails as well as one out of order.
      EXPECT_LT(std::strcmp(charsetNameTable[i - 1].name, entry.name), 0) << "table not sorted at " << entry.name;
    }
    EXPECT_EQ(charsetNameToCodePage(entry.name), entry.codePage) << entry.name;
  }
}

TEST(CharsetNames, CanonicalNamesLeadBackToTheirPageButForFour) {
  // The names of these pages are read as another page: 20932 gives "euc-jp", which leads to 51932,
  // and 54936 gives "gb18030", which leads to 936.
  const std::set<int> elsewhere = {20932, 50221, 50222, 54936};
  for (size_t i = 0; i < codePageNameTableSize; ++i) {
    const CodePageNameEntry& entry = codePageNameTable[i];
    if (entry.canonicalName == nullptr) continue;
    int back = charsetNameToCodePage(entry.canonicalName);
    // Comparing the two conditions fails both ways: when another page does not come back, and when
    // one of the four suddenly does.
    EXPECT_EQ(back == entry.codePage, elsewhere.count(entry.codePage) == 0) << entry.canonicalName;
  }
}

TEST(MkCharset, SetByNameKeepsTheCanonicalName) {
  // Only the lower-case "x-user-defined" clears the object; "X-User-Defined" keeps 50000, although
  // charsetNameToCodePage gives 50000 for both.
  const struct {
    const char* name;
    int codePage;
    const char* canonical;
  } cases[] = {
      {"UTF8", 65001, "utf-8"}, {" latin1", 28591, "iso-8859-1"}, {"Shift_JIS", 932, "shift_jis"},
      {"cp930", 50930, ""},     {"X-User-Defined", 50000, ""},    {"x-user-defined", 0, ""},
      {"default", 0, ""},       {"no-such-charset", 0, ""},
  };
  for (const auto& c : cases) {
    _mkCharset charset;
    // Starting from a filled object shows that an unknown name clears the old page and name.
    charset.setByCodePage(1252);
    charset.setByName(c.name);
    EXPECT_EQ(charset.getCodePage(), c.codePage) << c.name;
    EXPECT_STREQ(charset.getName(), c.canonical) << c.name;
  }
}

TEST(MkCharset, SystemPagesByName) {
  _mkCharset charset;
  charset.setByName("OEM");
  int oem = static_cast<int>(mkGetOEMCP());
  StringBuffer oemName;
  // Whether the OEM page has a canonical name depends on the machine; without one the object ends
  // up with page 0.
  if (codePageToCharsetName(oem, oemName)) {
    EXPECT_EQ(charset.getCodePage(), oem);
    EXPECT_STREQ(charset.getName(), oemName.getString());
  } else {
    EXPECT_EQ(charset.getCodePage(), 0);
  }
  charset.setByName("ANSI");
  EXPECT_EQ(charset.getCodePage(), static_cast<int>(mkGetACP()));
}

TEST(MkCharset, NullNameChangesNothing) {
  _mkCharset charset;
  charset.setByCodePage(65001);
  // Null differs from an unknown name, which would clear the object.
  charset.setByName(nullptr);
  EXPECT_EQ(charset.getCodePage(), 65001);
  EXPECT_STREQ(charset.getName(), "utf-8");
}

TEST(MkCharset, SetByCodePageWithoutNameClears) {
  _mkCharset charset;
  charset.setByName("utf-8");
  // A number without a canonical name is dropped altogether, whereas setByName("cp930") keeps
  // 50930 beside an empty name.
  charset.setByCodePage(12000);
  EXPECT_EQ(charset.getCodePage(), 0);
  EXPECT_STREQ(charset.getName(), "");
}

TEST(MkCharset, CanonicalNameOfAnotherPageDoesNotComeBack) {
  _mkCharset charset;
  charset.setByCodePage(50222);
  EXPECT_STREQ(charset.getName(), "iso-2022-jp");
  _mkCharset again;
  again.setByName(charset.getName());
  // Passing a charset on by name alone can change its page, here from 50222 to 50220; copyFrom
  // carries the number too.
  EXPECT_EQ(again.getCodePage(), 50220);

  _mkCharset copy;
  copy.copyFrom(charset);
  EXPECT_EQ(copy.getCodePage(), 50222);
  EXPECT_STREQ(copy.getName(), "iso-2022-jp");
  copy.clear();
  EXPECT_EQ(copy.getCodePage(), 0);
  EXPECT_STREQ(copy.getName(), "");
}

}  // namespace
