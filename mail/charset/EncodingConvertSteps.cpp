/*
 * Turns text into UTF-16LE and back one character at a time, from table-driven pages or UTF-8. The
 * two switch methods refuse a page that is not listed, load its table and hand the text to the
 * step for that kind of page. Each step stages its output in front of out and flushes it before an
 * error handler runs, because the handlers write to out directly. A character that does not
 * convert turns the result false but never stops the loop.
 */
#include "mail/charset/EncodingConvert.h"

#include "mail/charset/HashConvert.h"
#include "mail/charset/StagedOutput.h"
#include "mail/charset/UnicodeLookup.h"
#include "mail/charset/Utf8Helpers.h"
#include "mail/core/DataBuffer.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

constexpr uint32_t stagingBytes = 512;
using Staged = StagedOutput<stagingBytes>;

// The table-driven pages that convert. 28600, 28601 and 52936 have tables
// but no conversion: their tables do not describe the pages' real encodings.
const int singleBytePages[] = {
    37,    437,   500,   708,   720,   737,   775,   850,   852,   855,   857,   858,   860,   861,   862,   863,
    864,   865,   866,   869,   870,   874,   875,   1026,  1047,  1140,  1141,  1142,  1143,  1144,  1145,  1146,
    1147,  1148,  1149,  1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257,  1258,  10000, 10004, 10005, 10006,
    10007, 10010, 10017, 10021, 10029, 10079, 10081, 10082, 20105, 20106, 20107, 20108, 20127, 20261, 20269, 20273,
    20277, 20278, 20280, 20284, 20285, 20290, 20297, 20420, 20423, 20424, 20838, 20866, 20871, 20880, 20905, 20924,
    21025, 21866, 28591, 28592, 28593, 28594, 28595, 28596, 28597, 28598, 28599, 28603, 28605, 38598,
};
const int multiBytePages[] = {932, 936, 949, 950, 1361, 10001, 51932, 51936, 51949};

// Binary search needs singleBytePages in ascending order; a page inserted out of place may not be
// found.
bool isSingleBytePage(int codePage) {
  return std::binary_search(std::begin(singleBytePages), std::end(singleBytePages), codePage);
}

bool isMultiBytePage(int codePage) {
  return std::find(std::begin(multiBytePages), std::end(multiBytePages), codePage) != std::end(multiBytePages);
}

// Builds the unit from bytes, low byte first, so it needs neither alignment nor a little-endian
// machine; FD EF reads as 0xEFFD.
uint16_t unitAt(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

void putUnit(Staged& staged, uint32_t unit) { staged.put(static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)); }

bool isHighSurrogate(uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool isLowSurrogate(uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Lone surrogates are not caught here and would be written as three bytes, so utf16ToUtf8 sifts
// them out first. U+20AC becomes E2 82 AC.
void putUtf8(Staged& staged, uint32_t codePoint) {
  if (codePoint < 0x80) {
    staged.put(static_cast<uint8_t>(codePoint));
  } else if (codePoint < 0x800) {
    staged.put(static_cast<uint8_t>(0xC0 | (codePoint >> 6)), static_cast<uint8_t>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    staged.put(static_cast<uint8_t>(0xE0 | (codePoint >> 12)));
    staged.put(static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F)), static_cast<uint8_t>(0x80 | (codePoint & 0x3F)));
  } else {
    staged.put(static_cast<uint8_t>(0xF0 | (codePoint >> 18)), static_cast<uint8_t>(0x80 | ((codePoint >> 12) & 0x3F)));
    staged.put(static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F)), static_cast<uint8_t>(0x80 | (codePoint & 0x3F)));
  }
}

// Arabic-Indic and extended Arabic-Indic digits are written as ASCII digits
// by the Arabic pages, which have no bytes of their own for them.
uint16_t foldArabicDigit(uint16_t unit) {
  if (unit >= 0x0660 && unit <= 0x0669) return static_cast<uint16_t>(unit - 0x0660 + '0');
  if (unit >= 0x06F0 && unit <= 0x06F9) return static_cast<uint16_t>(unit - 0x06F0 + '0');
  return unit;
}

}  // namespace

bool EncodingConvert::isConvertiblePage(int codePage) {
  return isSingleBytePage(codePage) || isMultiBytePage(codePage);
}

bool EncodingConvert::toUnicodeSwitch(int codePage, const uint8_t* in, uint32_t length, DataBuffer& out) {
  if (in == nullptr || length == 0) return true;
  if (!isConvertiblePage(codePage)) return false;
  loadToUnicodeTable(codePage);
  if (isSingleBytePage(codePage)) {
    const UnicodeLookup* lookup = toUnicodeLookup(codePage);
    return lookup != nullptr && singleByteToUtf16(*lookup, in, length, out);
  }
  const HashConvert* map = toUnicodeMap(codePage);
  return map != nullptr && multiByteToUtf16(*map, in, length, out);
}

bool EncodingConvert::fromUnicodeSwitch(int codePage, const uint8_t* in, uint32_t length, DataBuffer& out) {
  if (in == nullptr || length == 0) return true;
  if (!isConvertiblePage(codePage)) return false;
  loadFromUnicodeTable(codePage);
  const HashConvert* map = fromUnicodeMap(codePage);
  if (map == nullptr) return false;
  if (codePage != 1256 && codePage != 28596) return utf16ToPage(*map, in, length, out);
  // Folding writes in place, so the const input is copied, without an odd last byte.
  std::vector<uint8_t> folded(in, in + (length & ~1u));
  uint32_t size = static_cast<uint32_t>(folded.size());
  uint32_t runLength = 0;
  for (uint32_t i = 0; i + 1 < size;) {
    // The bytes inside a run are finished output, and two of them could look like a digit: in FD
    // EF 03 42 63 06 the last pair would read as U+0663. Runs are therefore stepped over whole.
    if (literalRunAt(folded.data(), i, size, runLength)) {
      i += literalRunSize(runLength);
      continue;
    }
    uint16_t unit = foldArabicDigit(unitAt(&folded[i]));
    folded[i] = static_cast<uint8_t>(unit);
    folded[i + 1] = static_cast<uint8_t>(unit >> 8);
    i += 2;
  }
  return utf16ToPage(*map, folded.data(), size, out);
}

bool EncodingConvert::singleByteToUtf16(const UnicodeLookup& lookup, const uint8_t* in, uint32_t length,
                                        DataBuffer& out) {
  if (in == nullptr || length == 0) return true;
  bool converted = true;
  Staged staged(out);
  for (uint32_t i = 0; i < length; ++i) {
    // A zero entry means that the page has no character there, so byte 0 is handled apart and
    // converts to U+0000.
    uint16_t unit = in[i] == 0 ? 0 : lookup.units[in[i]];
    if (in[i] != 0 && unit == 0) {
      converted = false;
      if (errorAction != 0) {
        // Text still staged must reach out before the handler writes, or it would land behind the
        // replacement.
        staged.flush();
        handleUnmappableByte(in + i, out);
      }
      continue;
    }
    putUnit(staged, unit);
  }
  return converted;
}

bool EncodingConvert::multiByteToUtf16(const HashConvert& map, const uint8_t* in, uint32_t length, DataBuffer& out) {
  if (in == nullptr || length == 0) return true;
  bool asciiIdentity = map.getTableFlag() == 1;
  bool converted = true;
  Staged staged(out);
  uint8_t value[256];
  uint32_t valueLength = 0;
  uint32_t i = 0;
  while (i < length) {
    // Where the page keeps ASCII as itself, a byte below 0x80 is one
    // character and never the lead of a longer code.
    uint8_t byte = in[i];
    if (byte == 0 || (asciiIdentity && byte < 0x80)) {
      staged.put(byte, 0);
      ++i;
      continue;
    }
    // Longer keys need the bytes to be there: two, then three, then four.
    uint32_t matched = 0;
    // These keys are tried before the single byte, so a byte that is both a character and a lead
    // is read as a lead if its pair is known. The first length that matches wins.
    for (uint32_t keyLength = 2; keyLength <= 4 && i + keyLength <= length; ++keyLength) {
      map.hcLookup(in + i, keyLength, value, valueLength);
      if (valueLength != 0) {
        matched = keyLength;
        break;
      }
    }
    if (matched != 0) {
      for (uint32_t k = 0; k < valueLength; ++k) staged.put(value[k]);
      i += matched;
      continue;
    }
    map.hcLookup(in + i, 1, value, valueLength);
    if (valueLength != 0) {
      for (uint32_t k = 0; k < valueLength; ++k) staged.put(value[k]);
      ++i;
      continue;
    }
    converted = false;
    if (errorAction == 0) {
      // Only the lead byte is dropped, and the next byte is tried afresh: after an unknown 81 41
      // on a page that keeps ASCII, 41 still comes out as 'A'.
      ++i;
      continue;
    }
    staged.flush();
    if (i + 1 == length) {
      handleUnmappableByte(in + i, out);
      ++i;
    } else {
      i += handleUnmappableMultiByte(in + i, length - i, out);
    }
  }
  return converted;
}

bool EncodingConvert::literalRunAt(const uint8_t* in, uint32_t position, uint32_t length, uint32_t& runLength) const {
  // Outside the second half of a two-step conversion, or with an error action that writes no runs,
  // FD EF is the ordinary unit U+EFFD. The subtraction cannot wrap, as the callers pass a position
  // below length.
  if (!markerInput_ || !writesLiteralRuns() || length - position < 3 || in[position] != 0xFD ||
      in[position + 1] != 0xEF)
    return false;
  uint32_t count = in[position + 2];
  // The padded run must fit in the input. A count of 2 takes (2 + 4) & ~1 = 6 bytes: three of
  // header, two of data and one of padding; a count of 5 takes 8. Anything else is read as text.
  if (count == 0 || count > 5 || position + literalRunSize(count) > length) return false;
  runLength = count;
  return true;
}

bool EncodingConvert::utf16ToPage(const HashConvert& map, const uint8_t* in, uint32_t length, DataBuffer& out) {
  if (in == nullptr || length == 0) return true;
  length &= ~1u;
  if (length == 0) return false;
  bool asciiIdentity = map.getTableFlag() == 1;
  bool converted = true;
  Staged staged(out);
  uint8_t value[256];
  uint32_t valueLength = 0;
  uint32_t k = 0;
  uint32_t runLength = 0;
  while (k < length) {
    if (literalRunAt(in, k, length, runLength)) {
      for (uint32_t r = 0; r < runLength; ++r) staged.put(in[k + 3 + r]);
      k += literalRunSize(runLength);
      continue;
    }
    if (asciiIdentity && in[k + 1] == 0 && in[k] < 0x80) {
      staged.put(in[k]);
      k += 2;
      continue;
    }
    // The key is the unit's two bytes in input order, low byte first. Each half of a surrogate
    // pair is looked up by itself.
    map.hcLookup(in + k, 2, value, valueLength);
    if (valueLength != 0) {
      for (uint32_t v = 0; v < valueLength; ++v) staged.put(value[v]);
    } else if (unitAt(in + k) == 0) {
      staged.put(0);
    } else {
      converted = false;
      if (errorAction != 0) {
        staged.flush();
        handleUnmappableUnit(in + k, out);
      }
    }
    k += 2;
  }
  return converted;
}

bool EncodingConvert::utf16ToUtf8(const uint8_t* in, uint32_t length, DataBuffer& out) {
  if (in == nullptr || length == 0) return true;
  // An odd last byte is not converted, but it makes the result false from the start.
  bool converted = (length & 1) == 0;
  Staged staged(out);
  uint32_t k = 0;
  uint32_t runLength = 0;
  while (k + 1 < length) {
    if (literalRunAt(in, k, length, runLength)) {
      for (uint32_t r = 0; r < runLength; ++r) staged.put(in[k + 3 + r]);
      k += literalRunSize(runLength);
      continue;
    }
    uint16_t unit = unitAt(in + k);
    if (unit == 0) {
      // Zero units write nothing here and leave the result alone, while utf16ToPage writes a zero
      // byte for one without a table entry.
      k += 2;
      continue;
    }
    if (isHighSurrogate(unit) && k + 3 < length && isLowSurrogate(unitAt(in + k + 2))) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      uint32_t codePoint = 0x10000 + ((unit - 0xD800u) << 10) + (unitAt(in + k + 2) - 0xDC00u);
      putUtf8(staged, codePoint);
      k += 4;
      continue;
    }
    if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      // Half a pair is no character: it has no UTF-8 form.
      converted = false;
      if (errorAction != 0) {
        staged.flush();
        handleUnmappableUnit(in + k, out);
      }
      k += 2;
      continue;
    }
    putUtf8(staged, unit);
    k += 2;
  }
  return converted;
}

bool EncodingConvert::utf8ToUtf16(const uint8_t* in, uint32_t length, DataBuffer& out) {
  if (in == nullptr || length == 0) return true;
  bool converted = true;
  Staged staged(out);
  uint32_t i = 0;
  while (i < length) {
    if (in[i] < 0x80) {
      putUnit(staged, in[i]);
      ++i;
      continue;
    }
    uint32_t codePoint = 0;
    int decoded = decodeUtf8Char(in + i, static_cast<int>(std::min<uint32_t>(length - i, 4)), codePoint);
    if (decoded > 0) {
      if (codePoint >= 0x10000) {
        // 0x1F600 less 0x10000 is 0xF600: its upper part 0x3D gives D83D and its lower ten bits
        // 0x200 give DE00.
        putUnit(staged, 0xD800 + ((codePoint - 0x10000) >> 10));
        putUnit(staged, 0xDC00 + ((codePoint - 0x10000) & 0x3FF));
      } else {
        putUnit(staged, codePoint);
      }
      i += static_cast<uint32_t>(decoded);
      continue;
    }
    converted = false;
    if (errorAction == 0) {
      // One byte is skipped, so leftover continuation bytes of a broken sequence fail one by one
      // and a good character after them is still found.
      ++i;
      continue;
    }
    staged.flush();
    // The loop moves on only by what the handler returns, so that count must not be zero.
    i += handleBadUtf8(in + i, length - i, out);
  }
  return converted;
}
