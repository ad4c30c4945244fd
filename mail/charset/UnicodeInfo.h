#pragma once

#include <cstdint>

class LogBase;
class _mkCharset;

// Counts a text's UTF-16 code units by script and suggests the charset to label the text with: none for
// ASCII, ISO-8859-1 or -2 for Western and Central European text, the usual mail charset of a single other
// script, UTF-8 for a mix.
class UnicodeInfo {
 public:
  UnicodeInfo() = default;
  virtual ~UnicodeInfo() = default;

  // Counts afresh; a null text or a count not above 0 counts as an empty text.
  void countCharacters(const uint16_t* units, int32_t count);
  // The suggestion for the text counted last, or a cleared charset for none. The preferred charset (may
  // be null) wins where it suits the script. With verbose the choice is explained in the log.
  void SuggestCharset(_mkCharset& out, const char* preferredCharset, LogBase& log, bool verbose) const;

  int32_t totalUnits = 0;
  int32_t NumLatin1 = 0;
  int32_t NumGreek = 0;
  int32_t NumHebrew = 0;
  int32_t NumArabic = 0;
  int32_t NumJapanese = 0;
  int32_t NumKorean = 0;
  int32_t NumChinese = 0;
  int32_t NumThai = 0;
  int32_t NumCyrillic = 0;
  int32_t NumCentralEuropean = 0;
  int32_t NumAscii = 0;
  int32_t NumUnknown = 0;

 private:
  // The count a code unit belongs to; null for the ranges that count only towards the total.
  int32_t* countFor(uint16_t unit);
  void logCounts(LogBase& log) const;
  int scriptCount() const;
  int codePageFor(int preferred) const;
};
