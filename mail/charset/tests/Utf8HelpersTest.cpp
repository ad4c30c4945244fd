/*
 * Checks the UTF-8 helpers and the table of Japanese extension codes. The helpers are tested from
 * the single sequence upwards: validity, length and decoding of one character, then whole buffers
 * to and from UTF-32. Bytes are written as hex text, turned into vectors or DataBuffers, and
 * results are turned back into hex for comparison. The table is checked for chosen entries, for
 * its order, and for being one shared object across threads.
 */
#include "mail/charset/IbmExtensionTable.h"
#include "mail/charset/Utf8Helpers.h"
#include "mail/charset/tests/HexBytes.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(Utf8Sequence, Validity) {
  // Surrogates such as ED A0 80 count as valid, unlike in strict UTF-8. Refused are overlong forms
  // (C0 80, E0 80 80, F0 80 80 80), values above U+10FFFF (F4 90 80 80), lone continuation bytes,
  // and sequences with a wrong continuation byte.
  const struct {
    const char* bytes;
    bool valid;
  } cases[] = {
      {"41", true},           {"C3 A9", true},       {"E2 82 AC", true},  {"ED A0 80", true},
      {"F0 9F 98 80", true},  {"F4 8F BF BF", true}, {"E0 80 80", false}, {"F0 80 80 80", false},
      {"F4 90 80 80", false}, {"C0 80", false},      {"C1 BF", false},    {"F5 80 80 80", false},
      {"80", false},          {"C3 41", false},      {"E2 82 41", false}, {"F0 9F 98 41", false},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes = hexBytes(c.bytes);
    EXPECT_EQ(isValidUtf8Sequence(bytes.data(), static_cast<int>(bytes.size())), c.valid) << c.bytes;
  }
  // Neither five bytes nor zero bytes can be a sequence, whatever the lead byte says.
  uint8_t five[] = {0xF8, 0x80, 0x80, 0x80, 0x80};
  EXPECT_FALSE(isValidUtf8Sequence(five, 5));
  EXPECT_FALSE(isValidUtf8Sequence(five, 0));
}

TEST(Utf8Sequence, Length) {
  // An invalid start counts as one byte, so a caller can step over it and always moves on. The
  // truncated E2 82 gives 2, the bytes at hand, although its lead byte asks for three. Bytes after
  // a complete sequence do not matter, as the first row shows.
  const struct {
    const char* bytes;
    int available;
    int length;
  } cases[] = {
      {"C3 A9 41 41 41", 5, 2}, {"C3 41", 2, 1},       {"80", 1, 1},    {"C3", 1, 1},
      {"E2 82", 2, 2},          {"F0 9F 98 80", 4, 4}, {"41 42", 2, 1}, {"E0 80 80", 3, 1},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes = hexBytes(c.bytes);
    EXPECT_EQ(utf8SequenceLength(bytes.data(), c.available), c.length) << c.bytes;
  }
  // Zero is the answer only when there is nothing to read: a null pointer or no available bytes.
  EXPECT_EQ(utf8SequenceLength(nullptr, 3), 0);
  uint8_t byte = 0x41;
  EXPECT_EQ(utf8SequenceLength(&byte, 0), 0);
}

TEST(Utf8ToUtf32, BothByteOrders) {
  // On a bad or truncated sequence the conversion stops and returns false, but keeps the
  // characters before it: 41 80 42 gives only the 'A', and the 'B' is never reached.
  const struct {
    const char* utf8;
    bool bigEndian;
    const char* utf32;
    bool result;
  } cases[] = {
      {"61 62 63", false, "61 00 00 00 62 00 00 00 63 00 00 00", true},
      {"F0 9F 98 80", false, "00 F6 01 00", true},
      {"F0 9F 98 80", true, "00 01 F6 00", true},
      {"C3 A9 E2 82 AC", true, "00 00 00 E9 00 00 20 AC", true},
      {"ED A0 80", false, "00 D8 00 00", true},
      {"41 C3", false, "41 00 00 00", false},
      {"41 80 42", false, "41 00 00 00", false},
      {"", false, "", true},
  };
  for (const auto& c : cases) {
    DataBuffer in;
    fillBuffer(in, hexBytes(c.utf8));
    DataBuffer out;
    // The byte put in first must survive, which shows that the converters append to the output and
    // do not replace it.
    out.appendChar(0x99);
    bool result = c.bigEndian ? utf8ToUtf32BE(in, out) : utf8ToUtf32LE(in, out);
    EXPECT_EQ(result, c.result) << c.utf8;
    // The separating space is added only when output is expected, otherwise the empty row would
    // compare against "99 " and fail.
    std::string expected = std::string("99") + (*c.utf32 ? " " : "") + c.utf32;
    EXPECT_EQ(hexText(out), expected) << c.utf8;
  }
}

TEST(Utf32ToUtf8, ValuesAndLimits) {
  // Input is little-endian. Values that fit the four-byte form are encoded even above U+10FFFF, so
  // 0x110000 gives F4 90 80 80, while 0x200000 and more become the replacement character EF BF BD.
  // Leftover bytes after a whole unit are ignored, but input with bytes and no whole unit returns
  // false.
  const struct {
    const char* utf32;
    const char* utf8;
    bool result;
  } cases[] = {
      {"41 00 00 00", "41", true},
      {"E9 00 00 00 AC 20 00 00", "C3 A9 E2 82 AC", true},
      {"00 F6 01 00", "F0 9F 98 80", true},
      {"00 D8 00 00", "ED A0 80", true},
      {"00 00 11 00", "F4 90 80 80", true},
      {"00 00 20 00", "EF BF BD", true},
      {"FF FF FF FF", "EF BF BD", true},
      {"41 00 00 00 42", "41", true},
      {"41 00 00", "", false},
      {"", "", true},
  };
  for (const auto& c : cases) {
    DataBuffer in;
    fillBuffer(in, hexBytes(c.utf32));
    DataBuffer out;
    EXPECT_EQ(utf32ToUtf8(in, out), c.result) << c.utf32;
    EXPECT_EQ(hexText(out), c.utf8) << c.utf32;
  }
}

TEST(Utf32ToUtf8, RoundTripsEveryPlane) {
  DataBuffer utf32;
  // The values lie on both sides of each change in UTF-8 length: 0x7F and 0x80, 0x7FF and 0x800,
  // 0xFFFF and 0x10000.
  for (uint32_t value : {0x1u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
    uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                        static_cast<uint8_t>(value >> 16), 0};
    utf32.appendBytes(bytes, 4);
  }
  DataBuffer utf8;
  ASSERT_TRUE(utf32ToUtf8(utf32, utf8));
  DataBuffer back;
  ASSERT_TRUE(utf8ToUtf32LE(utf8, back));
  EXPECT_EQ(hexText(back), hexText(utf32));
}

TEST(DecodeUtf8Char, OneCharacter) {
  // A negative length tells the two failures apart: -1 for bytes that can never become valid, -2
  // for a good start that lacks bytes, such as E2 82.
  const struct {
    const char* bytes;
    int length;
    uint32_t codePoint;
  } cases[] = {
      {"41", 1, 0x41},
      {"C3 A9", 2, 0xE9},
      {"E2 82 AC", 3, 0x20AC},
      {"ED A0 80", 3, 0xD800},
      {"F0 9F 98 80", 4, 0x1F600},
      {"F4 8F BF BF", 4, 0x10FFFF},
      {"C0 80", -1, 0},
      {"80", -1, 0},
      {"E0 9F 80", -1, 0},
      {"F0 8F BF BF", -1, 0},
      {"F4 90 80 80", -1, 0},
      {"F5 80 80 80", -1, 0},
      {"C3 41", -1, 0},
      {"E2 82", -2, 0},
      {"F0 9F 98", -2, 0},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes = hexBytes(c.bytes);
    uint32_t codePoint = 0;
    EXPECT_EQ(decodeUtf8Char(bytes.data(), static_cast<int>(bytes.size()), codePoint), c.length) << c.bytes;
    // The code point is compared only after success; the zeros in the failing rows are fillers,
    // not promises.
    if (c.length > 0) {
      EXPECT_EQ(codePoint, c.codePoint) << c.bytes;
    }
  }
}

TEST(IbmExtensionTable, EntriesAndIdentity) {
  const uint8_t* table = getJapaneseTable();
  ASSERT_NE(table, nullptr);
  const struct {
    int index;
    uint16_t code;
  } cases[] = {{0, 0xFA5C},   {34, 0xFA7E},  {35, 0xFA80},  {359, 0xFC4B}, {360, 0x8145},
               {361, 0x8145}, {362, 0xFA40}, {371, 0xFA49}, {372, 0x81CA}, {375, 0xFA57}};
  // Each entry takes two bytes, high byte first, so entry 34 is at offsets 68 and 69 and reads FA
  // 7E.
  for (const auto& c : cases) EXPECT_EQ(table[2 * c.index] << 8 | table[2 * c.index + 1], c.code) << c.index;
  // The first 360 entries ascend through the valid second bytes only.
  for (int i = 1; i < 360; ++i) {
    // The step from entry 34 (FA7E) to entry 35 (FA80) shows the gap at 7F that the check on the
    // second byte guards.
    int previous = table[2 * i - 2] << 8 | table[2 * i - 1];
    int current = table[2 * i] << 8 | table[2 * i + 1];
    int trail = current & 0xFF;
    EXPECT_GT(current, previous);
    EXPECT_TRUE((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC)) << i;
  }
}

TEST(IbmExtensionTable, BuiltOnceForConcurrentCallers) {
  std::vector<const uint8_t*> seen(8);
  std::vector<std::thread> threads;
  // Each thread writes only its own element and the vector is not resized, so no lock is needed;
  // the joins below come before the results are read.
  for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = getJapaneseTable(); });
  for (std::thread& thread : threads) thread.join();
  for (const uint8_t* table : seen) EXPECT_EQ(table, getJapaneseTable());
}

}  // namespace
