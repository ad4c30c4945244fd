/*
 * Tallies UTF-16 code units by script range and turns the tallies into a charset suggestion.
 * countCharacters has to run first, because SuggestCharset reads only the stored counts. Pure
 * ASCII clears the result, Latin-only text is settled from the Latin counts, and the rest goes
 * through codePageFor, where a mix of scripts ends in UTF-8. Units are judged singly, so each half
 * of a surrogate pair counts as unknown.
 */
#include "mail/charset/UnicodeInfo.h"

#include <initializer_list>

#include "mail/charset/_mkCharset.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogTexts.h"

namespace {

struct Range {
  uint16_t first;
  uint16_t last;
};

bool inAny(uint16_t unit, std::initializer_list<Range> ranges) {
  for (const Range& range : ranges) {
    if (unit >= range.first && unit <= range.last) return true;
  }
  return false;
}

bool isOneOf(int codePage, std::initializer_list<int> pages) {
  for (int page : pages) {
    if (codePage == page) return true;
  }
  return false;
}

// Punctuation, symbols and forms that every script shares: they count towards the total only.
bool isIgnored(uint16_t unit) {
  return inAny(unit, {{0x3000, 0x303F}, {0x3200, 0x32FF}, {0x25A0, 0x26FF}, {0xFE20, 0xFE6F}, {0xFF00, 0xFFEF}});
}

constexpr int utf8Page = 65001;

}  // namespace

int32_t* UnicodeInfo::countFor(uint16_t unit) {
  // These three tests rely on their ascending order: 0xE9 fails the first and is caught by the
  // second as Latin-1.
  if (unit <= 0x7F) return &NumAscii;
  if (unit <= 0xFF) return &NumLatin1;
  if (unit <= 0x2FF) return &NumCentralEuropean;
  if (inAny(unit, {{0x370, 0x3FF}})) return &NumGreek;
  if (inAny(unit, {{0x400, 0x4FF}})) return &NumCyrillic;
  if (inAny(unit, {{0x590, 0x5FF}})) return &NumHebrew;
  if (inAny(unit, {{0x600, 0x6FF}})) return &NumArabic;
  if (inAny(unit, {{0xE00, 0xE7F}})) return &NumThai;
  if (inAny(unit, {{0x3040, 0x30FF}, {0x2F00, 0x2FDF}})) return &NumJapanese;
  if (inAny(unit, {{0xAC00, 0xD7AF}, {0x1100, 0x11FF}})) return &NumKorean;
  if (inAny(unit, {{0x4E00, 0x9FAF}, {0x3400, 0x4DBF}})) return &NumChinese;
  // Null leaves the unit in totalUnits but in no other count. ASCII text with one U+3001 therefore
  // fails the sum tests in SuggestCharset and reaches codePageFor.
  if (isIgnored(unit)) return nullptr;
  return &NumUnknown;
}

void UnicodeInfo::countCharacters(const uint16_t* units, int32_t count) {
  // No text is no text, whatever count comes with it.
  totalUnits = units != nullptr && count > 0 ? count : 0;
  for (int32_t* field : {&NumLatin1, &NumGreek, &NumHebrew, &NumArabic, &NumJapanese, &NumKorean, &NumChinese, &NumThai,
                         &NumCyrillic, &NumCentralEuropean, &NumAscii, &NumUnknown})
    *field = 0;
  for (int32_t i = 0; i < totalUnits; ++i) {
    if (int32_t* field = countFor(units[i])) ++*field;
  }
}

void UnicodeInfo::logCounts(LogBase& log) const {
  const struct {
    const char* name;
    int32_t count;
  } counts[] = {
      {LogTexts::numChinese, NumChinese},
      {LogTexts::numJapanese, NumJapanese},
      {LogTexts::numLatin1, NumLatin1},
      {LogTexts::numGreek, NumGreek},
      {LogTexts::numHebrew, NumHebrew},
      {LogTexts::numArabic, NumArabic},
      {LogTexts::numThai, NumThai},
      {LogTexts::numCyrillic, NumCyrillic},
      {LogTexts::numCentralEuropean, NumCentralEuropean},
      {LogTexts::numAscii, NumAscii},
      {LogTexts::numUnknown, NumUnknown},
  };
  log.enterContext(LogTexts::suggestContext);
  for (const auto& entry : counts) {
    if (entry.count != 0) log.logDataLong(entry.name, entry.count);
  }
  log.leaveContext();
}

// NumChinese is left out on purpose of the result: Japanese and Korean text may contain Han
// characters, and counting them as a second script would push such text to UTF-8.
int UnicodeInfo::scriptCount() const {
  int scripts = 0;
  for (int32_t count : {NumGreek, NumHebrew, NumArabic, NumCyrillic, NumKorean, NumThai, NumJapanese})
    scripts += count != 0 ? 1 : 0;
  return scripts;
}

// The order of the tests decides between scripts that share characters. Five kana among twenty Han
// characters give 932, because Japanese is tested before Chinese.
int UnicodeInfo::codePageFor(int preferred) const {
  if (scriptCount() >= 2 || preferred == utf8Page) return utf8Page;
  // Latin letters beside a non-Latin script fit none of that script's charsets.
  bool latin = NumLatin1 > 0 || NumCentralEuropean > 0;
  // Latin letters outrank even a suitable preference: Greek text with one U+00E9 gives UTF-8
  // although 1253 was preferred.
  auto pick = [&](std::initializer_list<int> accepted, int fallback) {
    if (latin) return utf8Page;
    return isOneOf(preferred, accepted) ? preferred : fallback;
  };
  if (NumJapanese > 0) return pick({50220, 50222}, 932);
  if (NumKorean > 0) return pick({50225}, 949);
  if (NumChinese > 0) return pick({932, 950, 50220, 50222}, 936);
  if (NumHebrew > 0) return pick({1255}, 28598);
  if (NumArabic > 0) return pick({1256}, 28596);
  if (NumCyrillic > 0) return pick({21866, 20866, 1251}, 28595);
  if (NumGreek > 0) return pick({1253}, 28597);
  if (NumThai > 0) return pick({}, 874);
  // Reached when no script above was counted, for instance with only unknown or ignored units
  // beside the Latin ones.
  return utf8Page;
}

void UnicodeInfo::SuggestCharset(_mkCharset& out, const char* preferredCharset, LogBase& log, bool verbose) const {
  int preferred = 0;
  if (preferredCharset != nullptr) {
    if (verbose) log.logData(LogTexts::preferredCharset, preferredCharset);
    _mkCharset charset;
    charset.setByName(preferredCharset);
    // An unknown name gives page 0, as a null one does. No accepted list contains 0, so the
    // fallback of the script applies.
    preferred = charset.getCodePage();
    if (verbose) log.logDataLong(LogTexts::preferredCodePage, preferred);
  }
  if (totalUnits == 0 || NumAscii == totalUnits) {
    out.clear();
    return;
  }
  int codePage = 0;
  // ASCII with U+00E9 adds up here and gives 28591; one U+0142 makes this sum fall short and the
  // next one fit, giving 28592. The preference is consulted only in the last branch.
  if (NumAscii + NumLatin1 == totalUnits) {
    codePage = 28591;
  } else if (NumAscii + NumLatin1 + NumCentralEuropean == totalUnits) {
    codePage = 28592;
  } else {
    if (verbose) logCounts(log);
    codePage = codePageFor(preferred);
  }
  out.setByCodePage(codePage);
}
