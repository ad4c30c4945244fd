/*
 * Checks how UnicodeInfo sorts UTF-16 code units into script counters and how it picks a charset
 * from those counters. A test fills a UnicodeInfo through countCharacters and then lets
 * SuggestCharset write its choice into an _mkCharset, so the count has to come first. The helper
 * suggest runs that sequence on a fresh object and returns the code page, while textOf reads back
 * what a Logger collected. The tests are driven by tables: range edges, script and preference
 * pairs, and exact log texts.
 */
#include "mail/charset/UnicodeInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/charset/_mkCharset.h"
#include "mail/core/LogNull.h"
#include "mail/core/Logger.h"
#include "mail/core/StringBuffer.h"

namespace {

// The code page suggested for the text; 0 when the output was cleared.
int suggest(const std::u16string& text, const char* preferred, LogBase& log, bool verbose) {
  UnicodeInfo info;
  // The length is in code units, not characters, so a surrogate pair counts twice: "a" followed by
  // U+1F600 is passed as 3 units.
  info.countCharacters(reinterpret_cast<const uint16_t*>(text.data()), int32_t(text.size()));
  _mkCharset out;
  // The output starts with a charset that no table row expects. If SuggestCharset left it alone,
  // 1252 would come back instead of the 0 that stands for a cleared output.
  out.setByCodePage(1252);
  info.SuggestCharset(out, preferred, log, verbose);
  return out.getCodePage();
}

std::string textOf(Logger& log) {
  StringBuffer text;
  log.getLogText(text);
  // Returned as a std::string by value, because the local buffer is gone once the function ends.
  return text.getString();
}

// Each row is counted as a pair of equal units, and every counter is then compared, so a unit that
// lands in a wrong or a second counter fails as well as one that is missed.
TEST(UnicodeInfo, EveryCodeUnitCountsForOneScriptOrOnlyForTheTotal) {
  using Count = int32_t UnicodeInfo::*;
  // The expected counter is held as a pointer to member, which lets one loop check all rows
  // without a branch for each script.
  struct Case {
    uint16_t unit;
    Count count;  // null: an ignored range
  };
  // The rows sit on both sides of the range limits, since an off-by-one shows only there: 0x00FF
  // is still Latin-1 and 0x0100 is already Central European. Gaps between ranges, and the
  // surrogates 0xD800 and 0xDFFF, are expected in NumUnknown. When a range is changed, its first
  // and last unit and their neighbours belong here.
  const Case cases[] = {
      {0x0000, &UnicodeInfo::NumAscii},
      {0x007F, &UnicodeInfo::NumAscii},
      {0x0080, &UnicodeInfo::NumLatin1},
      {0x00FF, &UnicodeInfo::NumLatin1},
      {0x0100, &UnicodeInfo::NumCentralEuropean},
      {0x02FF, &UnicodeInfo::NumCentralEuropean},
      {0x0300, &UnicodeInfo::NumUnknown},
      {0x036F, &UnicodeInfo::NumUnknown},
      {0x0370, &UnicodeInfo::NumGreek},
      {0x03FF, &UnicodeInfo::NumGreek},
      {0x0400, &UnicodeInfo::NumCyrillic},
      {0x04FF, &UnicodeInfo::NumCyrillic},
      {0x0500, &UnicodeInfo::NumUnknown},
      {0x058F, &UnicodeInfo::NumUnknown},
      {0x0590, &UnicodeInfo::NumHebrew},
      {0x05FF, &UnicodeInfo::NumHebrew},
      {0x0600, &UnicodeInfo::NumArabic},
      {0x06FF, &UnicodeInfo::NumArabic},
      {0x0700, &UnicodeInfo::NumUnknown},
      {0x0DFF, &UnicodeInfo::NumUnknown},
      {0x0E00, &UnicodeInfo::NumThai},
      {0x0E7F, &UnicodeInfo::NumThai},
      {0x0E80, &UnicodeInfo::NumUnknown},
      {0x10FF, &UnicodeInfo::NumUnknown},
      {0x1100, &UnicodeInfo::NumKorean},
      {0x11FF, &UnicodeInfo::NumKorean},
      {0x1200, &UnicodeInfo::NumUnknown},
      {0x2013, &UnicodeInfo::NumUnknown},
      {0x259F, &UnicodeInfo::NumUnknown},
      {0x25A0, nullptr},
      {0x26FF, nullptr},
      {0x2700, &UnicodeInfo::NumUnknown},
      {0x2F00, &UnicodeInfo::NumJapanese},
      {0x2FDF, &UnicodeInfo::NumJapanese},
      {0x2FE0, &UnicodeInfo::NumUnknown},
      {0x3000, nullptr},
      {0x303F, nullptr},
      {0x3040, &UnicodeInfo::NumJapanese},
      {0x30FF, &UnicodeInfo::NumJapanese},
      {0x3100, &UnicodeInfo::NumUnknown},
      {0x3200, nullptr},
      {0x32FF, nullptr},
      {0x3300, &UnicodeInfo::NumUnknown},
      {0x3400, &UnicodeInfo::NumChinese},
      {0x4DBF, &UnicodeInfo::NumChinese},
      {0x4DC0, &UnicodeInfo::NumUnknown},
      {0x4E00, &UnicodeInfo::NumChinese},
      {0x9FAF, &UnicodeInfo::NumChinese},
      {0x9FB0, &UnicodeInfo::NumUnknown},
      {0xABFF, &UnicodeInfo::NumUnknown},
      {0xAC00, &UnicodeInfo::NumKorean},
      {0xD7AF, &UnicodeInfo::NumKorean},
      {0xD7B0, &UnicodeInfo::NumUnknown},
      {0xD800, &UnicodeInfo::NumUnknown},
      {0xDFFF, &UnicodeInfo::NumUnknown},
      {0xFE1F, &UnicodeInfo::NumUnknown},
      {0xFE20, nullptr},
      {0xFE6F, nullptr},
      {0xFE70, &UnicodeInfo::NumUnknown},
      {0xFF00, nullptr},
      {0xFFEF, nullptr},
      {0xFFF0, &UnicodeInfo::NumUnknown},
  };
  // Only the counters listed here are compared, so a counter added to UnicodeInfo must be added to
  // this list too, or a unit wrongly counted there would go unnoticed.
  const Count all[] = {&UnicodeInfo::NumLatin1,          &UnicodeInfo::NumGreek,    &UnicodeInfo::NumHebrew,
                       &UnicodeInfo::NumArabic,          &UnicodeInfo::NumJapanese, &UnicodeInfo::NumKorean,
                       &UnicodeInfo::NumChinese,         &UnicodeInfo::NumThai,     &UnicodeInfo::NumCyrillic,
                       &UnicodeInfo::NumCentralEuropean, &UnicodeInfo::NumAscii,    &UnicodeInfo::NumUnknown};
  for (const Case& c : cases) {
    UnicodeInfo info;
    // A first count of other text shows that counting starts afresh.
    const uint16_t before[] = {'a', 0x3042, 0x0416};
    // This puts one unit each into the ASCII, Japanese and Cyrillic counters. Were they kept, the
    // total after the next call would be 5 instead of 2.
    info.countCharacters(before, 3);
    const uint16_t units[] = {c.unit, c.unit};
    info.countCharacters(units, 2);
    // The total includes the ignored ranges: two units of 0x3000 give a total of 2 with all script
    // counters at 0. Hex output makes a failing row easy to find in the table.
    EXPECT_EQ(info.totalUnits, 2) << std::hex << c.unit;
    // Exactly one counter may hold 2 and the others must hold 0. For an ignored range c.count is
    // null and equals no entry of the list, so 0 is expected everywhere.
    for (Count count : all) EXPECT_EQ(info.*count, count == c.count ? 2 : 0) << std::hex << c.unit;
  }
}

// A null pointer, a zero length and a negative length are all accepted and leave a total of zero.
TEST(UnicodeInfo, NoTextCountsAsEmpty) {
  UnicodeInfo info;
  const uint16_t units[] = {0x0416};
  info.countCharacters(units, 1);
  // The call before left one Cyrillic unit behind, so the zeros below prove that the null text
  // resets the counters and does not merely return early. The length of 5 must not lead to a read.
  info.countCharacters(nullptr, 5);
  EXPECT_EQ(info.totalUnits, 0);
  EXPECT_EQ(info.NumCyrillic, 0);
  info.countCharacters(units, 0);
  EXPECT_EQ(info.totalUnits, 0);
  // The pointer is valid here, so the negative length alone has to stop the count.
  info.countCharacters(units, -1);
  EXPECT_EQ(info.totalUnits, 0);
}

// Pins down the choice: one script gives its default charset, a preferred charset replaces that
// default only if it suits the script, and mixtures without a common charset fall back to UTF-8
// (65001).
TEST(UnicodeInfo, SuggestsACharsetByScriptAndPreference) {
  struct Case {
    const char* what;
    std::u16string text;
    const char* preferred;
    int codePage;  // 0: no charset
  };
  // A few rows are easy to break. Pure ASCII gives no charset even when UTF-8 is preferred. "a"
  // with the ignored square has no script count besides ASCII, yet gives 65001. Latin-1 together
  // with Central European is no mixture and gives 28592. Han characters alone accept Japanese as
  // well as Chinese preferences, so "shift_jis" gives 932, while "koi8-r" is passed over for 936.
  // A UTF-8 preference wins for Cyrillic but not for Latin-1 or Central European text.
  const Case cases[] = {
      {"empty", u"", nullptr, 0},
      {"ASCII only", u"plain text", nullptr, 0},
      {"ASCII only, preferred UTF-8", u"plain", "utf-8", 0},
      {"Latin-1", u"caf\u00e9", nullptr, 28591},
      {"Latin-1 only", u"\u00e9", nullptr, 28591},
      {"Central European", u"caf\u00e9 \u0151", nullptr, 28592},
      {"unknown dash", u"a\u2013b", nullptr, 65001},
      {"ignored square", u"a\u25a0", nullptr, 65001},
      {"surrogate pair", u"a\U0001F600", nullptr, 65001},
      {"combining mark", u"e\u0301", nullptr, 65001},
      {"Japanese", u"\u3042\u6f22", nullptr, 932},
      {"Japanese, ISO-2022-JP", u"\u3042\u6f22", "iso-2022-jp", 50220},
      {"Japanese, ISO-2022-JP-2", u"\u3042", "iso-2022-jp-2", 50222},
      {"Japanese, Big5", u"\u3042", "big5", 932},
      {"Japanese with Latin", u"\u3042\u00e9", "iso-2022-jp", 65001},
      {"Korean", u"\uac00\u6f22", nullptr, 949},
      {"Korean, ISO-2022-KR", u"\uac00", "iso-2022-kr", 50225},
      {"Chinese", u"\u6f22\u5b57", nullptr, 936},
      {"Chinese, Big5", u"\u6f22\u5b57", "big5", 950},
      {"Chinese, Shift_JIS", u"\u6f22", "shift_jis", 932},
      {"Chinese, ISO-2022-JP", u"\u6f22", "iso-2022-jp", 50220},
      {"Chinese, KOI8-R", u"\u6f22", "koi8-r", 936},
      {"Chinese with Latin", u"\u6f22\u00e9", "big5", 65001},
      {"Hebrew", u"\u05d0", nullptr, 28598},
      {"Hebrew, windows-1255", u"\u05d0", "windows-1255", 1255},
      {"Arabic", u"\u0627", nullptr, 28596},
      {"Arabic, windows-1256", u"\u0627", "windows-1256", 1256},
      {"Cyrillic", u"\u0416", nullptr, 28595},
      {"Cyrillic, KOI8-R", u"\u0416", "koi8-r", 20866},
      {"Cyrillic, KOI8-U", u"\u0416", "koi8-u", 21866},
      {"Cyrillic, windows-1251", u"\u0416", "windows-1251", 1251},
      {"Cyrillic, windows-1253", u"\u0416", "windows-1253", 28595},
      {"Cyrillic with Latin-1", u"\u0416\u00e9", nullptr, 65001},
      {"Cyrillic with Central European", u"\u0416\u0151", "koi8-r", 65001},
      {"Greek", u"\u03b1", nullptr, 28597},
      {"Greek, windows-1253", u"\u03b1", "windows-1253", 1253},
      {"Greek, unknown name", u"\u03b1", "no-such-charset", 28597},
      {"Thai", u"\u0e01", nullptr, 874},
      {"Thai, preferred", u"\u0e01", "windows-1253", 874},
      {"Thai with Latin", u"\u0e01\u00e9", nullptr, 65001},
      {"Greek and Cyrillic", u"\u03b1\u0416", nullptr, 65001},
      {"Japanese and Korean", u"\u3042\uac00", "shift_jis", 65001},
      {"Cyrillic, preferred UTF-8", u"\u0416", "utf-8", 65001},
      {"Latin-1, preferred UTF-8", u"\u00e9", "utf-8", 28591},
      {"Central European, preferred UTF-8", u"\u0151", "utf-8", 28592},
  };
  for (const Case& c : cases) {
    LogNull log;
    EXPECT_EQ(suggest(c.text, c.preferred, log, false), c.codePage) << c.what;
  }
}

// The same info and output serve both halves, so the second half starts with the Greek result in
// place and shows that clearing removes the name as well as the code page.
TEST(UnicodeInfo, SuggestionCarriesTheCanonicalNameAndClearsForNone) {
  LogNull log;
  UnicodeInfo info;
  const uint16_t greek[] = {0x03b1};
  info.countCharacters(greek, 1);
  _mkCharset out;
  info.SuggestCharset(out, nullptr, log, false);
  EXPECT_STREQ(out.getName(), "iso-8859-7");

  const uint16_t ascii[] = {'a'};
  info.countCharacters(ascii, 1);
  info.SuggestCharset(out, nullptr, log, false);
  EXPECT_EQ(out.getCodePage(), 0);
  EXPECT_STREQ(out.getName(), "");
}

// Compares the whole log text, so the order of the lines, their indentation and the CRLF line ends
// are all fixed by this test.
TEST(UnicodeInfo, VerboseSuggestionExplainsItselfAndQuietOneLogsNothing) {
  struct Case {
    std::u16string text;
    const char* preferred;
    const char* log;
  };
  // The rows differ in which parts of the log appear. The preferred lines need a preferred name,
  // and an unknown name is logged with code page 0. Only non-zero counters are listed, and Korean
  // text opens the SuggestCharset section without any counter line. Latin-1 and plain ASCII texts
  // do not open that section at all.
  const Case cases[] = {
      {u"a\u3042\u6f22", "iso-2022-jp",
       "ZuradidLog:\r\n"
       "  preferredCharset: iso-2022-jp\r\n"
       "  preferredCodePage: 50220\r\n"
       "  SuggestCharset:\r\n"
       "    NumChinese: 1\r\n"
       "    NumJapanese: 1\r\n"
       "    NumAscii: 1\r\n"},
      {u"\u00e9\u03b1\u05d0\u0627\u0e01\u0416\u0151?\u2013", nullptr,
       "ZuradidLog:\r\n"
       "  SuggestCharset:\r\n"
       "    NumLatin1: 1\r\n"
       "    NumGreek: 1\r\n"
       "    NumHebrew: 1\r\n"
       "    NumArabic: 1\r\n"
       "    NumThai: 1\r\n"
       "    NumCyrillic: 1\r\n"
       "    NumCentralEuropean: 1\r\n"
       "    NumAscii: 1\r\n"
       "    NumUnknown: 1\r\n"},
      {u"\uac00", nullptr, "ZuradidLog:\r\n  SuggestCharset:\r\n"},
      {u"caf\u00e9", "no-such-charset",
       "ZuradidLog:\r\n"
       "  preferredCharset: no-such-charset\r\n"
       "  preferredCodePage: 0\r\n"},
      {u"plain", nullptr, "ZuradidLog:\r\n"},
  };
  for (const Case& c : cases) {
    Logger verbose;
    suggest(c.text, c.preferred, verbose, true);
    EXPECT_EQ(textOf(verbose), c.log);
    Logger quiet;
    suggest(c.text, c.preferred, quiet, false);
    // The root line is there even when nothing was logged, so this text, not an empty one, means
    // silence.
    EXPECT_EQ(textOf(quiet), "ZuradidLog:\r\n");
  }
}

}  // namespace
