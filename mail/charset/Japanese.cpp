/*
 * Converts Japanese mail text between ISO-2022-JP and Shift_JIS. Decoding follows the escape
 * sequences and turns each JIS pair into a Shift_JIS code by arithmetic, or by table for rows
 * 0x79-0x7C. Encoding sorts the input by lead byte and sends it through a writer that emits an
 * escape only when the character set changes. Half-width katakana are widened on the way out,
 * joined with a following sound mark where the pair has a single character.
 */
#include "mail/charset/Japanese.h"

#include "mail/charset/IbmExtensionTable.h"
#include "mail/charset/StagedOutput.h"

#include <cstddef>

namespace {

constexpr uint8_t escape = 0x1B;
constexpr uint8_t doubleByteEscape[] = {0x1B, 0x24, 0x42};
constexpr uint8_t asciiEscape[] = {0x1B, 0x28, 0x42};
constexpr uint32_t stagingBytes = 200;

constexpr uint8_t voicedMark = 0xDE;
constexpr uint8_t semiVoicedMark = 0xDF;
constexpr uint8_t eucKanaPrefix = 0x8E;

// Shift_JIS code of the full-width form of each half-width byte 0xA1-0xDF.
constexpr uint16_t fullWidthKana[] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8383, 0x8385,
    0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E, 0x8350, 0x8352,
    0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B,
    0x836C, 0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384,
    0x8386, 0x8388, 0x8389, 0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,
};

// The IBM extensions (lead 0xFA-0xFC) that have a place in the JIS rows
// 0x79-0x7C: trail range and how the JIS pair follows from the trail.
struct IbmExtensionRange {
  uint8_t lead;
  uint8_t firstTrail;
  uint8_t lastTrail;
  uint8_t jisRow;
  int offset;
};

// The second JIS byte is the trail plus the offset: FA 5C gives 0x5C - 0x3B = 0x21 in row 0x79.
// Shift_JIS has no trail 0x7F, so the ranges break there and the offset drops by one, which keeps
// FA 7E and FA 80 adjacent at 0x43 and 0x44.
constexpr IbmExtensionRange ibmExtensionRanges[] = {
    {0xFA, 0x40, 0x49, 0x7C, +0x31}, {0xFA, 0x55, 0x57, 0x7C, +0x27}, {0xFA, 0x5C, 0x7E, 0x79, -0x3B},
    {0xFA, 0x80, 0xBA, 0x79, -0x3C}, {0xFA, 0xBB, 0xFC, 0x7A, -0x9A}, {0xFB, 0x40, 0x5B, 0x7A, +0x23},
    {0xFB, 0x5C, 0x7E, 0x7B, -0x3B}, {0xFB, 0x80, 0xBA, 0x7B, -0x3C}, {0xFB, 0xBB, 0xFC, 0x7C, -0x9A},
    {0xFC, 0x40, 0x4B, 0x7C, +0x23},
};

// IBM extensions that duplicate characters of JIS rows 2 and 13 (Roman
// numerals, the not sign and four symbols): written as those characters.
struct IbmDuplicate {
  // Only the trail is kept, because ibmExtensionToJis searches this list for lead 0xFA alone.
  uint8_t trail;
  uint16_t shiftJis;
};

constexpr IbmDuplicate ibmDuplicates[] = {
    {0x4A, 0x8754}, {0x4B, 0x8755}, {0x4C, 0x8756}, {0x4D, 0x8757}, {0x4E, 0x8758},
    {0x4F, 0x8759}, {0x50, 0x875A}, {0x51, 0x875B}, {0x52, 0x875C}, {0x53, 0x875D},
    {0x54, 0x81CA}, {0x58, 0x878A}, {0x59, 0x8782}, {0x5A, 0x8784}, {0x5B, 0x81E6},
};

// Two JIS rows share one lead byte: the odd row takes the trails below 0x9F, the even row those
// from 0x9F up. For 24 22 the lead is 0x12 + 0x70 = 0x82 and the trail 0x22 + 0x7E = 0xA0. Rows
// above 0x5E continue at lead 0xE0, past the half-width katakana, and odd rows skip trail 0x7F.
void jisToShiftJis(uint8_t j1, uint8_t j2, uint8_t& s1, uint8_t& s2) {
  s1 = static_cast<uint8_t>(((j1 + 1) >> 1) + (j1 <= 0x5E ? 0x70 : 0xB0));
  if (j1 % 2 == 0)
    s2 = static_cast<uint8_t>(j2 + 0x7E);
  else
    s2 = static_cast<uint8_t>(j2 + (j2 > 0x5F ? 0x20 : 0x1F));
}

// Inverse of jisToShiftJis; a trail below 0x9F means the odd row. 81 40 gives 0x11 * 2 - 1 = 0x21
// and 0x40 - 0x1F = 0x21.
void shiftJisToJis(uint8_t s1, uint8_t s2, uint8_t& j1, uint8_t& j2) {
  j1 = static_cast<uint8_t>((s1 - (s1 > 0x9F ? 0xB0 : 0x70)) * 2 - (s2 < 0x9F ? 1 : 0));
  if (s2 >= 0x9F)
    j2 = static_cast<uint8_t>(s2 - 0x7E);
  else
    j2 = static_cast<uint8_t>(s2 - (s2 > 0x7F ? 0x20 : 0x1F));
}

// Tries the ranges first, then the duplicates: FA 4A stands for 0x8754, which becomes the JIS pair
// 2D 35. When it returns false, j1 and j2 are left as they were.
bool ibmExtensionToJis(uint8_t lead, uint8_t trail, uint8_t& j1, uint8_t& j2) {
  for (const IbmExtensionRange& range : ibmExtensionRanges) {
    if (range.lead == lead && trail >= range.firstTrail && trail <= range.lastTrail) {
      j1 = range.jisRow;
      j2 = static_cast<uint8_t>(trail + range.offset);
      return true;
    }
  }
  if (lead != 0xFA) return false;
  for (const IbmDuplicate& duplicate : ibmDuplicates) {
    if (duplicate.trail == trail) {
      shiftJisToJis(static_cast<uint8_t>(duplicate.shiftJis >> 8), static_cast<uint8_t>(duplicate.shiftJis), j1, j2);
      return true;
    }
  }
  return false;
}

// The katakana with a voiced form: u (0xB3), ka to to (0xB6-0xC4) and ha to ho (0xCA-0xCE).
bool takesVoicedMark(uint8_t kana) {
  return kana == 0xB3 || (kana >= 0xB6 && kana <= 0xC4) || (kana >= 0xCA && kana <= 0xCE);
}

bool takesSemiVoicedMark(uint8_t kana) { return kana >= 0xCA && kana <= 0xCE; }

// Writes the escapes between the ASCII and the double-byte state.
class Iso2022JpWriter {
 public:
  explicit Iso2022JpWriter(DataBuffer& out) : staged_(out) {}

  void enterDoubleByte() {
    if (!doubleByte_) {
      putAll(doubleByteEscape);
      doubleByte_ = true;
    }
  }

  void leaveDoubleByte() {
    if (doubleByte_) {
      putAll(asciiEscape);
      doubleByte_ = false;
    }
  }

  bool inDoubleByte() const { return doubleByte_; }

  // Writes no escape itself, so the double-byte state must already be active.
  void putJisPairOf(uint8_t s1, uint8_t s2) {
    uint8_t j1 = 0;
    uint8_t j2 = 0;
    shiftJisToJis(s1, s2, j1, j2);
    staged_.put(j1, j2);
  }

  StagedOutput<stagingBytes>& staged() { return staged_; }

 private:
  template <size_t n>
  void putAll(const uint8_t (&bytes)[n]) {
    for (uint8_t byte : bytes) staged_.put(byte);
  }

  StagedOutput<stagingBytes> staged_;
  bool doubleByte_ = false;
};

}  // namespace

void Japanese::decodeIso2022Jp(const uint8_t* in, uint32_t length, DataBuffer& out) {
  if (in == nullptr || length == 0) return;
  StagedOutput<stagingBytes> staged(out);
  bool doubleByte = false;
  bool kana = false;
  uint32_t position = 0;
  while (position < length) {
    uint8_t c = in[position];
    if (c == escape) {
      // An escape sequence cut off by the end of the input is dropped.
      if (position + 1 == length) break;
      uint8_t next = in[position + 1];
      // Other escapes are skipped as two bytes and leave the current character set unchanged.
      if (next != 0x24 && next != 0x28) {
        position += 2;
        continue;
      }
      if (position + 2 == length) break;
      uint8_t final = in[position + 2];
      if (next == 0x24 && (final == 0x40 || final == 0x42)) {
        doubleByte = true;
        kana = false;
      } else if (next == 0x28 && (final == 0x42 || final == 0x4A)) {
        doubleByte = false;
        kana = false;
      } else if (next == 0x28 && final == 0x49) {
        doubleByte = false;
        kana = true;
      }
      position += 3;
      continue;
    }
    if (c == 0x0D || c == 0x0A) {
      // A line end closes the double-byte state even without an escape, so a missing one damages
      // no more than its line. The half-width katakana state lasts across lines.
      if (doubleByte) {
        doubleByte = false;
        kana = false;
      }
      staged.put(c);
      ++position;
      continue;
    }
    if (!doubleByte) {
      // The 7-bit katakana codes lie 0x80 below their Shift_JIS bytes: 0x31 becomes 0xB1.
      staged.put(kana ? static_cast<uint8_t>(c + 0x80) : c);
      ++position;
      continue;
    }
    if (position + 1 == length) break;
    uint8_t d = in[position + 1];
    // The table position of the pair: 79 21 is entry 0 and 7C 7E is 3 * 94 + 93 = 375, the last
    // one. Leads below 0x79 wrap to large numbers, so the test below checks the lead as well, and
    // the bound on index keeps odd second bytes inside the table.
    uint32_t index = (c - 0x79) * 94u + static_cast<uint8_t>(d - 0x21);
    if (c >= 0x79 && c <= 0x7C && index < japaneseTableEntries) {
      const uint8_t* entry = getJapaneseTable() + 2 * index;
      staged.put(entry[0], entry[1]);
    } else {
      uint8_t s1 = 0;
      uint8_t s2 = 0;
      jisToShiftJis(c, d, s1, s2);
      staged.put(s1, s2);
    }
    position += 2;
  }
}

void Japanese::encodeIso2022Jp(const uint8_t* in, uint32_t length, DataBuffer& out) {
  if (in == nullptr || length == 0) return;
  Iso2022JpWriter writer(out);
  uint32_t position = 0;
  while (position < length) {
    uint8_t b = in[position];
    bool hasTrail = position + 1 < length;
    uint8_t t = hasTrail ? in[position + 1] : 0;
    if (b >= 0xFA && b <= 0xFC) {
      // A lead byte at the very end has no partner and is left out. Leaving by break still reaches
      // the closing escape after the loop.
      if (!hasTrail) break;
      uint8_t j1 = 0;
      uint8_t j2 = 0;
      // A code without a JIS place has nothing to stand for in the
      // 7-bit form and is left out.
      if (ibmExtensionToJis(b, t, j1, j2)) {
        writer.enterDoubleByte();
        writer.staged().put(j1, j2);
      }
      position += 2;
    } else if (b == 0x0D || b == 0x0A) {
      // The return to ASCII comes before the line break, so each line ends in the state that the
      // decoder assumes after it.
      writer.leaveDoubleByte();
      writer.staged().put(b);
      ++position;
    } else if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF)) {
      if (!hasTrail) break;
      if (t >= 0x40 && t <= 0xFC) {
        writer.enterDoubleByte();
        writer.putJisPairOf(b, t);
      } else {
        writer.staged().put(b, t);
      }
      position += 2;
    } else if (b >= 0xA1 && b <= 0xDF) {
      uint8_t s1 = b;
      uint8_t s2 = 0;
      // s1 carries the half-width byte in and the full-width lead out. B6 DE becomes 0x834B and
      // then the JIS pair 25 2C; consumed is 1, so the mark is skipped together with its kana.
      int consumed = halfWidthToFullWidth(in + position + 1, length - position - 1, s1, s2, KanaForm::shiftJis);
      writer.enterDoubleByte();
      writer.putJisPairOf(s1, s2);
      position += 1 + consumed;
    } else if (!writer.inDoubleByte() || b <= 0x80) {
      writer.leaveDoubleByte();
      writer.staged().put(b);
      ++position;
    } else {
      if (!hasTrail) break;
      writer.putJisPairOf(b, t);
      position += 2;
    }
  }
  // The text has to end in ASCII so that whatever follows it is not read as double-byte
  // characters.
  writer.leaveDoubleByte();
}

// On entry first must lie in 0xA1-0xDF, as it indexes fullWidthKana; on return first and second
// hold the full-width Shift_JIS code in both forms. The result is the number of following bytes
// used up by a sound mark: 0 without one, else 1 for Shift_JIS and 2 for EUC-JP.
int Japanese::halfWidthToFullWidth(const uint8_t* following, uint32_t count, uint8_t& first, uint8_t& second,
                                   KanaForm form) {
  uint8_t kana = first;
  // EUC-JP puts 0x8E before every half-width byte, so the mark is the second following byte there.
  // The count is checked against this offset before reading.
  uint32_t markOffset = form == KanaForm::eucJp ? 1 : 0;
  bool voiced = false;
  bool semiVoiced = false;
  if (following != nullptr && count > markOffset && (form == KanaForm::shiftJis || following[0] == eucKanaPrefix)) {
    uint8_t mark = following[markOffset];
    voiced = mark == voicedMark && takesVoicedMark(kana);
    semiVoiced = mark == semiVoicedMark && takesSemiVoicedMark(kana);
  }
  uint16_t code = fullWidthKana[kana - 0xA1];
  first = static_cast<uint8_t>(code >> 8);
  second = static_cast<uint8_t>(code);
  if (voiced) {
    // The voiced character directly follows the plain one, 0x834A to 0x834B. The exception is u,
    // 0x8345, whose voiced form lies apart at 0x8394.
    if ((second >= 0x4A && second <= 0x67) || (second >= 0x6E && second <= 0x7A))
      second = static_cast<uint8_t>(second + 1);
    else if (first == 0x83 && second == 0x45)
      second = 0x94;
  } else if (semiVoiced) {
    // In the ha row each plain character is followed by its voiced and then its semi-voiced form,
    // hence two steps: 0x836E becomes 0x8370.
    if (second >= 0x6E && second <= 0x7A) second = static_cast<uint8_t>(second + 2);
  }
  if (!voiced && !semiVoiced) return 0;
  return static_cast<int>(markOffset) + 1;
}
