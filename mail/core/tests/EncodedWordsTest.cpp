/*
 * Checks encoding and decoding of MIME encoded words, from single words to whole header values.
 * Encoders append to a StringBuffer that is compared through text, and long results are cut apart
 * with wordsOf. Decoding works in place for the UTF-8 and comma-safe forms and into a DataBuffer
 * for the raw one, which allows a round trip back to the exact input bytes.
 */
#include "mail/core/ContentCoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string text(const StringBuffer& buffer) {
  return std::string(buffer.getString(), static_cast<size_t>(buffer.getSize()));
}

// Splits at CR LF tab, the three characters between folded words, which is why start moves on by
// 3. An empty value gives one empty word.
std::vector<std::string> wordsOf(const std::string& value) {
  std::vector<std::string> words;
  size_t start = 0;
  for (;;) {
    size_t end = value.find("\r\n\t", start);
    words.push_back(value.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return words;
    start = end + 3;
  }
}

std::string decodeToUtf8(const std::string& value) {
  StringBuffer buffer(value.c_str());
  ContentCoding::decodeEncodedWordsToUtf8(buffer);
  // The tag is checked for all inputs, also those with nothing to decode.
  EXPECT_EQ(buffer.getEncodingTag(), 2);
  return text(buffer);
}

TEST(EncodedWords, SingleWords) {
  ContentCoding coder;
  StringBuffer out;
  // The calls append to the same buffer, so the expected text is their results in a row. A null or
  // empty charset gives utf-8, escapeCommas turns the comma into =2C, and zero bytes of input add
  // nothing.
  ContentCoding::encodeBWord("ABC", 3, "utf-8", out);
  coder.encodeQWord("a, b", 4, nullptr, out);
  coder.escapeCommas = true;
  coder.encodeQWord("a, b", 4, "", out);
  ContentCoding::encodeBWord("ABC", 3, nullptr, out);
  ContentCoding::encodeBWord("ABC", 0, "utf-8", out);
  EXPECT_EQ(text(out), "=?utf-8?B?QUJD?==?utf-8?Q?a,_b?==?utf-8?Q?a=2C_b?=");
}

TEST(EncodedWords, Rfc2047ChoosesTheEncoding) {
  // A value that already holds an encoded word goes through unchanged. Otherwise the charset picks
  // the form, here B for Shift_JIS and WINDOWS-1256 and Q for the rest, and its name keeps the
  // caller's spelling.
  const struct {
    std::string value;
    const char* charset;
    std::string encoded;
  } cases[] = {
      {"=?utf-8?Q?x?= rest", "utf-8", "=?utf-8?Q?x?= rest"},
      {"x =?UTF-8?b?eA==?=", "utf-8", "x =?UTF-8?b?eA==?="},
      {"caf\xE9", "iso-8859-1", "=?iso-8859-1?Q?caf=E9?="},
      {"plain", "utf-8", "=?utf-8?Q?plain?="},
      {"\x93\xFA", "Shift_JIS", "=?Shift_JIS?B?k/o=?="},
      {"ab", "WINDOWS-1256", "=?WINDOWS-1256?B?YWI=?="},
      {"ab", nullptr, "=?utf-8?Q?ab?="},
      {"", "utf-8", ""},
  };
  ContentCoding coder;
  for (const auto& c : cases) {
    StringBuffer out;
    coder.encodeRfc2047(c.value.data(), static_cast<int>(c.value.size()), c.charset, out);
    EXPECT_EQ(text(out), c.encoded) << c.value;
  }
}

TEST(EncodedWords, ValuesCutBeforeSpaces) {
  ContentCoding coder;
  // The 61 characters and 12 of framing would fit in one word of 75, yet the value is cut before
  // the space. The space moves into the second word as an underscore, since a decoder drops white
  // space between adjacent words.
  std::string value = std::string(39, 'a') + " " + std::string(21, 'b');
  StringBuffer out;
  coder.encodeQWords(value.data(), static_cast<int>(value.size()), 0, "utf-8", out);
  EXPECT_EQ(text(out), "=?utf-8?Q?" + std::string(39, 'a') + "?=\r\n\t=?utf-8?Q?_" + std::string(21, 'b') + "?=");

  const struct {
    std::string value;
    int codePage;
    std::string encoded;
  } unchanged[] = {
      {"plain ascii", 1252, "plain ascii"},
      {" \t ", 65001, " \t "},
      {"a[b", 1252, "a[b"},
  };
  for (const auto& c : unchanged) {
    StringBuffer b;
    coder.encodeBWords(c.value.data(), static_cast<int>(c.value.size()), c.codePage, "x", b);
    EXPECT_EQ(text(b), c.encoded);
  }
  StringBuffer iso2022;
  // ISO-2022-JP writes Japanese in 7-bit bytes, so being all 7-bit does not let this value pass
  // unencoded as it did for the code pages above.
  coder.encodeBWords("a$b", 3, 50220, "iso-2022-jp", iso2022);
  EXPECT_EQ(text(iso2022), "=?iso-2022-jp?B?YSRi?=");
  StringBuffer blank;
  coder.encodeQWords("  ", 2, 0, "utf-8", blank);
  EXPECT_EQ(text(blank), "  ");
}

// No word may pass 75 characters, and a cut never splits a character.
TEST(EncodedWords, LongWordsAreSplit) {
  std::string japanese;
  for (int i = 0; i < 40; ++i) japanese += "\xE6\x97\xA5\xE6\x9C\xAC";
  const struct {
    std::string value;
    const char* charset;
    bool bEncoding;
  } cases[] = {
      {japanese, "utf-8", true},
      {japanese, "utf-8", false},
      {std::string(200, '\xE9'), "iso-8859-1", false},
      {std::string(300, 'x'), "utf-8", true},
      {[] {
         std::string shiftJis;
         for (int i = 0; i < 60; ++i) shiftJis += "\x93\xFA";
         return shiftJis;
       }(),
       "shift_jis", true},
  };
  ContentCoding coder;
  for (const auto& c : cases) {
    StringBuffer out;
    if (c.bEncoding)
      ContentCoding::encodeBWord(c.value.data(), static_cast<int>(c.value.size()), c.charset, out);
    else
      coder.encodeQWord(c.value.data(), static_cast<int>(c.value.size()), c.charset, out);
    std::vector<std::string> words = wordsOf(text(out));
    EXPECT_GT(words.size(), 1u) << c.charset;
    // In Q form, iso-8859-1 takes 17 characters of framing and leaves 58, room for 19 bytes
    // written as =E9, so 200 of them need several words.
    for (const std::string& word : words) EXPECT_LE(word.size(), 75u) << word;
    StringBuffer raw(text(out).c_str());
    DataBuffer bytes;
    // The bytes match only if the line breaks between words are dropped and nothing is lost at a
    // cut.
    ContentCoding::decodeEncodedWordsRaw(raw, bytes);
    EXPECT_TRUE(bytes.equalsBytes(c.value.data(), static_cast<uint32_t>(c.value.size()))) << c.charset;
    // Every word decodes to whole characters on its own.
    for (const std::string& word : words) {
      StringBuffer single(word.c_str());
      ContentCoding::decodeEncodedWordsToUtf8(single);
      // EF BF BD is the UTF-8 replacement character, which would appear where a word held only
      // part of a character.
      EXPECT_EQ(std::string(single.getString()).find("\xEF\xBF\xBD"), std::string::npos);
    }
  }
}

TEST(EncodedWords, Decoding) {
  const struct {
    std::string value;
    std::string decoded;
  } cases[] = {
      {"=?utf-8?B?QUJD?= x", "ABC x"},
      {"=?utf-8?Q?a?= =?utf-8?Q?b?=", "ab"},
      {"=?utf-8?Q?a?=\r\n\t=?utf-8?Q?b?=", "ab"},
      {"=?utf-8?Q?a?= x =?utf-8?Q?b?=", "a x b"},
      {"x =?utf-8?Q?a?=", "x a"},
      {"=?iso-8859-1?Q?caf=E9?=", "caf\xC3\xA9"},
      {"=?ISO-8859-1?q?caf=e9?=", "caf\xC3\xA9"},
      {"=?8bit?Q?=C3=A9?=", "\xC3\xA9"},
      {"=?x-unknown?Q?=E9?=", "\xE9"},
      {"=?utf-8?Q?"
       "?=rest",
       "rest"},
      {"=?iso-2022-jp?B?GyRCRnxLXBsoQg==?=", "\xE6\x97\xA5\xE6\x9C\xAC"},
      // Incomplete words are kept as text and decoding goes on.
      {"a =? b =?utf-8?Q?c?=", "a =? b c"},
      {"a=?utf-8?Q", "a=?utf-8?Q"},
      {"=?utf-8?Q?unterminated", "=?utf-8?Q?unterminated"},
      {"2 =?< 3", "2 =?< 3"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeToUtf8(c.value), c.decoded) << c.value;
}

// The examples of RFC 2047 section 8.
TEST(EncodedWords, RfcExamples) {
  // A space that has to survive between two words must sit inside one of them, as in the last
  // case, where _b starts with it.
  const struct {
    const char* value;
    const char* decoded;
  } cases[] = {
      {"=?US-ASCII?Q?Keith_Moore?= <moore@cs.utk.edu>", "Keith Moore <moore@cs.utk.edu>"},
      {"=?ISO-8859-1?Q?Keld_J=F8rn_Simonsen?= <keld@dkuug.dk>", "Keld J\xC3\xB8rn Simonsen <keld@dkuug.dk>"},
      {"=?ISO-8859-1?Q?Andr=E9?= Pirard <PIRARD@vm1.ulg.ac.be>", "Andr\xC3\xA9 Pirard <PIRARD@vm1.ulg.ac.be>"},
      {"=?ISO-8859-1?B?SWYgeW91IGNhbiByZWFkIHRoaXMgeW8=?=\r\n =?ISO-8859-2?B?dSB1bmRlcnN0YW5kIHRoZSBleGFtcGxlLg==?=",
       "If you can read this you understand the example."},
      {"=?ISO-8859-1?Q?Olle_J=E4rnefors?= <ojarnef@admin.kth.se>", "Olle J\xC3\xA4rnefors <ojarnef@admin.kth.se>"},
      {"(=?ISO-8859-1?Q?a?=)", "(a)"},
      {"(=?ISO-8859-1?Q?a?= b)", "(a b)"},
      {"(=?ISO-8859-1?Q?a?= =?ISO-8859-1?Q?b?=)", "(ab)"},
      {"(=?ISO-8859-1?Q?a?=  =?ISO-8859-1?Q?b?=)", "(ab)"},
      {"(=?ISO-8859-1?Q?a?=\r\n    =?ISO-8859-1?Q?b?=)", "(ab)"},
      {"(=?ISO-8859-1?Q?a_b?=)", "(a b)"},
      {"(=?ISO-8859-1?Q?a?= =?ISO-8859-2?Q?_b?=)", "(a b)"},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeToUtf8(c.value), c.decoded) << c.value;
}

TEST(EncodedWords, CommaSafeAndRaw) {
  StringBuffer value("=?utf-8?Q?Doe,_John?= <j>, x");
  bool escaped = false;
  // The comma decoded from the word becomes _COMMA_ while the one in plain text stays, so a later
  // split at commas would not cut the name in two.
  ContentCoding::decodeEncodedWordsCommaSafe(value, escaped);
  EXPECT_EQ(text(value), "Doe_COMMA_ John <j>, x");
  EXPECT_TRUE(escaped);
  EXPECT_EQ(value.getEncodingTag(), 0);
  StringBuffer plain("=?utf-8?Q?Doe?= <j>");
  // The flag is still true from the call above, so this also shows that the call resets it.
  ContentCoding::decodeEncodedWordsCommaSafe(plain, escaped);
  EXPECT_FALSE(escaped);

  StringBuffer latin("x =?iso-8859-1?Q?=E9?=");
  DataBuffer raw;
  raw.appendStr(">");
  // Raw decoding appends after the > already there and keeps E9 as the single byte it was.
  ContentCoding::decodeEncodedWordsRaw(latin, raw);
  EXPECT_TRUE(raw.equalsBytes(">x \xE9", 4));
}

}  // namespace
