/*
 * Checks what the parser makes of raw header text: unfolded and cleaned fields, their order, and
 * the code page chosen for bytes outside ASCII. parse runs ParseMimeHeader on a fresh MimeHeader
 * and returns the fields through fieldsOf as name and value pairs, so one comparison covers order,
 * spelling and content. The code page comes back through an optional pointer. The last test drives
 * a single MimeHeader itself, because it is about what remains between parses.
 */
#include "mail/core/LogNull.h"
#include "mail/core/tests/FakeServices.h"
#include "mail/mime/MimeHeader.h"
#include "mail/mime/tests/MimeTestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

Fields fieldsOf(const MimeHeader& header) {
  Fields fields;
  for (int i = 0; i < header.getNumFields(); ++i) {
    StringBuffer name;
    StringBuffer value;
    header.getFieldName(i, name);
    header.getFieldValue(i, value);
    fields.emplace_back(text(name), text(value));
  }
  return fields;
}

Fields parse(const std::string& raw, int* codePage = nullptr) {
  LogNull log;
  MimeHeader header;
  header.ParseMimeHeader(raw.c_str(), log, true);
  if (codePage != nullptr) *codePage = header.getCodePage();
  return fieldsOf(header);
}

TEST(MimeHeaderParse, UnfoldsJoinsAndRenames) {
  const struct {
    const char* label;
    std::string raw;
    Fields fields;
  } cases[] = {
      {"an encoded-word continuation joins without a blank",
       "Subject: Hello\r\n   =?utf-8?Q?W=C3=B6rld?=\r\n\r\nbody",
       {{"Subject", "HelloW\xC3\xB6rld"}}},
      {"a tab continuation keeps its tab",
       "Subject: one\r\n\ttwo\r\nX: y\r\n\r\n",
       {{"Subject", "one\ttwo"}, {"X", "y"}}},
      {"LF-only header without a body", "From: a@b.c\nSubject: s\n", {{"From", "a@b.c"}, {"Subject", "s"}}},
      {"an mbox separator line is ignored",
       "From a@b.c Sat Dec 12 10:00:00 2026\r\nFrom: a@b.c\r\n\r\n",
       {{"From", "a@b.c"}}},
      {"names lose blanks, brackets and quotes",
       "X Odd<\"name'>: v\r\nno colon here\r\n\r\n",
       {{"X-Odd--name--", "v"}}},
      {"a subject keeps its blanks, other values are trimmed",
       "Subject:  padded  \r\nX-A:  padded  \r\n\r\n",
       {{"Subject", " padded  "}, {"X-A", "padded"}}},
      {"recipients separate with commas, the subject keeps its ';'",
       "To: a@b.c; d@e.f\r\nSubject: a; b\r\n\r\n",
       {{"To", "a@b.c, d@e.f"}, {"Subject", "a; b"}}},
      {"a group keeps the ';' that closes it",
       "To: undisclosed-recipients:;\r\nCc: \"a;b\" <x@y.z>; Team: <t@y.z>, u@y.z;\r\n\r\n",
       {{"To", "undisclosed-recipients:;"}, {"Cc", "\"a;b\" <x@y.z>, Team: <t@y.z>, u@y.z;"}}},
      {"received collapses its blanks",
       "Received: from a\r\n\tby b;\r\n  Sat, 12 Dec 2026\r\n\r\n",
       {{"Received", "from a by b; Sat, 12 Dec 2026"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.raw), c.fields) << c.label;
}

TEST(MimeHeaderParse, LaterContentTypeWinsAndGoesLast) {
  // The later field goes behind those read so far, not to the end of the header: it follows
  // Subject but precedes X, which is read after it.
  EXPECT_EQ(parse("Content-Type: text/plain\r\nSubject: s\r\ncontent-type: text/html\r\nX: y\r\n\r\n"),
            (Fields{{"Subject", "s"}, {"content-type", "text/html"}, {"X", "y"}}));
  // Here the raw text stops without a line end, and the last field must still be read.
  EXPECT_EQ(parse("Content-Type: text/plain\r\nSubject: s\r\nContent-Type: text/html"),
            (Fields{{"Subject", "s"}, {"Content-Type", "text/html"}}));
}

TEST(MimeHeaderParse, EncodedAddressNamesAreRebuiltQuoted) {
  // The comma in the decoded name would split the address if it stood bare, so that name gets
  // quotes, while Ann needs none.
  EXPECT_EQ(parse("To: =?utf-8?Q?Doe=2C_J=C3=B6rg?= <jd@example.com>, =?utf-8?B?QW5u?= <ann@example.com>\r\n\r\n"),
            (Fields{{"To", "\"Doe, J\xC3\xB6rg\" <jd@example.com>,Ann <ann@example.com>"}}));
  // One encoded name causes the entire list to be rebuilt, so the plain address gains angle
  // brackets too.
  EXPECT_EQ(parse("Cc: =?utf-8?Q?x?= <x@example.com>, plain@example.com\r\n\r\n"),
            (Fields{{"Cc", "x <x@example.com>, <plain@example.com>"}}));
}

TEST(MimeHeaderParse, CodePageOfEightBitHeaders) {
  FakeCodePages codePages;
  // Replaces the system's code pages until the test ends, so the ANSI results do not depend on the
  // machine. It is declared after codePages and thus destroyed before it.
  ScopedService<SystemCodePages> installed(codePages);
  // One broken sequence sends the whole value to ANSI: in the ill-formed case, C5 A0 alone would
  // be valid UTF-8, but it is read as two characters of page 1252, as are E2 and 80. In "=?Q?x"
  // the "?Q?" begins at the second character, which leaves no room for a charset, so the page
  // stays 0.
  const struct {
    const char* label;
    std::string raw;
    int codePage;
    std::string subject;
  } cases[] = {
      {"seven-bit", "Subject: plain\r\n\r\n", 0, "plain"},
      {"UTF-8 bytes stay", "Subject: caf\xC3\xA9\r\n\r\n", 65001, "caf\xC3\xA9"},
      {"a lone E9 is ANSI", "Subject: caf\xE9\r\n\r\n", 1252, "caf\xC3\xA9"},
      {"UTF-8 of other scripts stays", "Subject: \xC5\xA0koda \xE2\x80\x94 \xD0\x9F\r\n\r\n", 65001,
       "\xC5\xA0koda \xE2\x80\x94 \xD0\x9F"},
      {"ill-formed UTF-8 is ANSI", "Subject: \xC5\xA0koda \xE2\x80\r\n\r\n", 1252,
       "\xC3\x85\xC2\xA0koda \xC3\xA2\xE2\x82\xAC"},
      {"charset named in the header", "Subject: \xE8\r\nContent-Type: text/plain; charset=iso-8859-2\r\n\r\n", 28592,
       "\xC4\x8D"},
      {"charset named only in the body",
       "Subject: \xF0\xD2\xC9\xD7\xC5\xD4\r\n\r\n--b\r\nContent-Type: text/plain; charset=\"koi8-r\"\r\n", 20866,
       "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
      {"the first encoded word names it", "Subject: =?iso-8859-1?Q?caf=E9?= \xE9\r\n\r\n", 28591,
       "caf\xC3\xA9 \xC3\xA9"},
      {"a marker overlapping the word's start names nothing", "Subject: =?Q?x\r\n\r\n", 0, "=?Q?x"},
  };
  for (const auto& c : cases) {
    // No case expects -1, so a page that was never set would fail.
    int codePage = -1;
    Fields fields = parse(c.raw, &codePage);
    EXPECT_EQ(codePage, c.codePage) << c.label;
    ASSERT_FALSE(fields.empty()) << c.label;
    EXPECT_EQ(fields[0].second, c.subject) << c.label;
  }
}

TEST(MimeHeaderParse, IsoJapaneseSevenBitHeaderBecomesUtf8) {
  int codePage = 0;
  // ISO-2022-JP uses seven-bit bytes throughout, so a search for high bytes would miss it; the
  // escape sequences switch to the Japanese set and back to ASCII.
  Fields fields = parse("Subject: \x1B$B$3$s$K$A$O\x1B(B\r\n\r\n", &codePage);
  EXPECT_EQ(codePage, 65001);
  EXPECT_EQ(fields, (Fields{{"Subject", "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF"}}));

  // A shift left open converts its own line only.
  fields = parse("Subject: \x1B$B$3$s\r\nX-Next: kept\r\n\r\n", &codePage);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"X-Next", "kept"}));
}

TEST(MimeHeaderParse, NullAndRepeatedParsesStartEmpty) {
  LogNull log;
  MimeHeader header;
  header.ParseMimeHeader("A: 1\r\n\r\n", log, false);
  header.ParseMimeHeader("B: 2\r\n\r\n", log, false);
  EXPECT_EQ(fieldsOf(header), (Fields{{"B", "2"}}));
  // A null text still clears the fields left by the previous parse.
  header.ParseMimeHeader(nullptr, log, false);
  EXPECT_EQ(header.getNumFields(), 0);
}

}  // namespace
