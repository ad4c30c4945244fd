#pragma once

#include "mail/charset/EncodingConvert.h"
#include "mail/core/DataBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

// Checks the engine against another converter on random text. The other
// converter answers for one page at a time; it refuses what it cannot convert.
//
// Intended deviations, left out of the random text: the engine reads the
// three-byte forms of U+D800-U+DFFF in UTF-8 (older mail carries them), drops
// U+0000 when writing UTF-8, and a page's characters count only where both
// converters map them both ways alike (the tables themselves are checked on
// their own, and Windows' best-fit mappings are one-way).
class ReferenceConverter {
 public:
  virtual ~ReferenceConverter() = default;
  virtual bool toUtf16(int codePage, const std::vector<uint8_t>& in, std::vector<uint8_t>& out) = 0;
  virtual bool fromUtf16(int codePage, const std::vector<uint8_t>& in, std::vector<uint8_t>& out) = 0;
};

namespace differential {

using Bytes = std::vector<uint8_t>;

inline bool engineConvert(int from, int to, const Bytes& in, Bytes& out) {
  EncodingConvert converter;
  DataBuffer buffer;
  bool converted = converter.EncConvert(from, to, in.data(), static_cast<uint32_t>(in.size()), buffer);
  out.assign(buffer.getData(), buffer.getData() + buffer.getSize());
  return converted;
}

inline void appendUnit(Bytes& utf16, uint32_t unit) {
  utf16.push_back(static_cast<uint8_t>(unit));
  utf16.push_back(static_cast<uint8_t>(unit >> 8));
}

inline void appendCodePoint(Bytes& utf16, uint32_t codePoint) {
  if (codePoint < 0x10000) {
    appendUnit(utf16, codePoint);
    return;
  }
  appendUnit(utf16, 0xD800 + ((codePoint - 0x10000) >> 10));
  appendUnit(utf16, 0xDC00 + ((codePoint - 0x10000) & 0x3FF));
}

// Random characters of every UTF-8 length, no U+0000 and no surrogates.
inline Bytes randomUtf16(std::mt19937& random, size_t count) {
  std::uniform_int_distribution<uint32_t> kind(0, 3);
  Bytes utf16;
  for (size_t i = 0; i < count; ++i) {
    uint32_t codePoint = 0;
    switch (kind(random)) {
      case 0:
        codePoint = std::uniform_int_distribution<uint32_t>(1, 0x7F)(random);
        break;
      case 1:
        codePoint = std::uniform_int_distribution<uint32_t>(0x80, 0x7FF)(random);
        break;
      case 2:
        codePoint = std::uniform_int_distribution<uint32_t>(0x800, 0xFFFD)(random);
        break;
      default:
        codePoint = std::uniform_int_distribution<uint32_t>(0x10000, 0x10FFFF)(random);
        break;
    }
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) codePoint = 0xE000;
    appendCodePoint(utf16, codePoint);
  }
  return utf16;
}

inline bool containsEncodedSurrogate(const Bytes& utf8) {
  for (size_t i = 0; i + 1 < utf8.size(); ++i) {
    if (utf8[i] == 0xED && utf8[i + 1] >= 0xA0 && utf8[i + 1] <= 0xBF) return true;
  }
  return false;
}

inline void checkUtf8(ReferenceConverter& reference, std::mt19937& random) {
  for (int round = 0; round < 300; ++round) {
    Bytes utf16 = randomUtf16(random, round % 50 == 0 ? 3000 : round % 40);
    Bytes expected, actual;
    ASSERT_TRUE(reference.fromUtf16(65001, utf16, expected));
    EXPECT_TRUE(engineConvert(1200, 65001, utf16, actual));
    ASSERT_EQ(actual, expected) << "round " << round;
    Bytes back;
    EXPECT_TRUE(engineConvert(65001, 1200, expected, back));
    EXPECT_EQ(back, utf16) << "round " << round;
  }
  // Random bytes: both converters find the same inputs well-formed.
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 3000; ++round) {
    Bytes utf8(static_cast<size_t>(round % 7 + 1));
    for (uint8_t& b : utf8) b = static_cast<uint8_t>(byte(random) | (round % 3 == 0 ? 0x80 : 0));
    if (containsEncodedSurrogate(utf8) || std::find(utf8.begin(), utf8.end(), 0) != utf8.end()) continue;
    Bytes expected, actual;
    bool referenceAccepts = reference.toUtf16(65001, utf8, expected);
    bool engineAccepts = engineConvert(65001, 1200, utf8, actual);
    EXPECT_EQ(engineAccepts, referenceAccepts) << ::testing::PrintToString(utf8);
    if (referenceAccepts) {
      EXPECT_EQ(actual, expected) << ::testing::PrintToString(utf8);
    }
  }
}

// One character of a page: its bytes and its UTF-16.
struct PageCharacter {
  Bytes bytes;
  Bytes utf16;
};

inline bool agreeOn(ReferenceConverter& reference, int codePage, const Bytes& bytes, Bytes& utf16) {
  Bytes engineUtf16, engineBytes, referenceBytes;
  return reference.toUtf16(codePage, bytes, utf16) && !utf16.empty() &&
         engineConvert(codePage, 1200, bytes, engineUtf16) && engineUtf16 == utf16 &&
         reference.fromUtf16(codePage, utf16, referenceBytes) && referenceBytes == bytes &&
         engineConvert(1200, codePage, utf16, engineBytes) && engineBytes == bytes;
}

// The characters both converters map alike: every byte of a single-byte
// page, or a sample of the Basic Multilingual Plane of a multibyte one.
inline std::vector<PageCharacter> sharedCharacters(ReferenceConverter& reference, int codePage, bool multiByte) {
  std::vector<PageCharacter> characters;
  if (!multiByte) {
    for (int b = 1; b < 256; ++b) {
      Bytes bytes{static_cast<uint8_t>(b)}, utf16;
      if (agreeOn(reference, codePage, bytes, utf16)) characters.push_back({bytes, utf16});
    }
    return characters;
  }
  for (uint32_t unit = 1; unit < 0xFFFE; unit += unit < 0x80 ? 1 : 7) {
    if (unit >= 0xD800 && unit <= 0xDFFF) continue;
    Bytes utf16, bytes;
    appendUnit(utf16, unit);
    Bytes decoded;
    if (reference.fromUtf16(codePage, utf16, bytes) && agreeOn(reference, codePage, bytes, decoded) && decoded == utf16)
      characters.push_back({bytes, utf16});
  }
  return characters;
}

inline void checkPage(ReferenceConverter& reference, int codePage, bool multiByte, std::mt19937& random) {
  std::vector<PageCharacter> characters = sharedCharacters(reference, codePage, multiByte);
  ASSERT_GT(characters.size(), 60u) << "page " << codePage;
  std::uniform_int_distribution<size_t> pick(0, characters.size() - 1);
  for (int round = 0; round < 40; ++round) {
    size_t count = round % 10 == 0 ? 2000 : static_cast<size_t>(round);
    Bytes text, utf16;
    for (size_t i = 0; i < count; ++i) {
      const PageCharacter& c = characters[pick(random)];
      text.insert(text.end(), c.bytes.begin(), c.bytes.end());
      utf16.insert(utf16.end(), c.utf16.begin(), c.utf16.end());
    }
    Bytes expectedUtf16, actualUtf16, expectedText, actualText, expectedUtf8, actualUtf8, backText;
    ASSERT_TRUE(reference.toUtf16(codePage, text, expectedUtf16));
    ASSERT_EQ(expectedUtf16, utf16);
    EXPECT_TRUE(engineConvert(codePage, 1200, text, actualUtf16));
    EXPECT_EQ(actualUtf16, expectedUtf16) << "page " << codePage << " round " << round;
    ASSERT_TRUE(reference.fromUtf16(codePage, utf16, expectedText));
    EXPECT_TRUE(engineConvert(1200, codePage, utf16, actualText));
    EXPECT_EQ(actualText, expectedText) << "page " << codePage << " round " << round;
    // Two steps through UTF-16.
    ASSERT_TRUE(reference.fromUtf16(65001, utf16, expectedUtf8));
    EXPECT_TRUE(engineConvert(codePage, 65001, text, actualUtf8));
    EXPECT_EQ(actualUtf8, expectedUtf8) << "page " << codePage << " round " << round;
    EXPECT_TRUE(engineConvert(65001, codePage, expectedUtf8, backText));
    EXPECT_EQ(backText, text) << "page " << codePage << " round " << round;
  }
}

// A character of another script that the page lacks is dropped, and only it.
inline void checkUnmappable(ReferenceConverter& reference, int codePage, uint32_t missing, std::mt19937& random) {
  Bytes lone, refused;
  appendUnit(lone, missing);
  ASSERT_FALSE(reference.fromUtf16(codePage, lone, refused)) << "page " << codePage;
  std::uniform_int_distribution<uint32_t> letter('a', 'z');
  Bytes utf16, withoutMissing;
  for (int i = 0; i < 700; ++i) {
    uint32_t unit = i % 97 == 5 ? missing : letter(random);
    appendUnit(utf16, unit);
    if (unit != missing) appendUnit(withoutMissing, unit);
  }
  Bytes expected, actual;
  ASSERT_TRUE(reference.fromUtf16(codePage, withoutMissing, expected));
  EXPECT_FALSE(engineConvert(1200, codePage, utf16, actual));
  EXPECT_EQ(actual, expected) << "page " << codePage;
}

}  // namespace differential
