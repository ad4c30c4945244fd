/*
 * Checks the conversion between ISO-2022-JP and Shift-JIS in both directions, and the widening of
 * half-width katakana that encoding relies on. Fixed cases cover escapes, line breaks and cut
 * input. Two loops then send the IBM extension table and a sample of the kanji rows through
 * decoder and encoder, so an error in the row arithmetic of one side shows up as a mismatch.
 */
#include "mail/charset/Japanese.h"
#include "mail/charset/IbmExtensionTable.h"
#include "mail/charset/tests/HexBytes.h"

#include <gtest/gtest.h>

namespace {

std::string decoded(const std::string& iso2022) {
  std::vector<uint8_t> in = hexBytes(iso2022);
  DataBuffer out;
  Japanese().decodeIso2022Jp(in.data(), static_cast<uint32_t>(in.size()), out);
  return hexText(out);
}

std::string encoded(const std::string& shiftJis) {
  std::vector<uint8_t> in = hexBytes(shiftJis);
  DataBuffer out;
  Japanese().encodeIso2022Jp(in.data(), static_cast<uint32_t>(in.size()), out);
  return hexText(out);
}

// A line break ends two-byte mode, so the 41 after 0D is plain text, while half-width katakana
// mode continues past it. Rows 79 to 7C are taken from the extension table, as 79 21 giving FA 5C;
// 7C 7F lies beyond the last cell of its row and comes out of the ordinary row formula as EE FD.
// An unknown or cut escape leaves no bytes, and half a pair at the end is dropped.
TEST(Iso2022Jp, Decoding) {
  const struct {
    const char* iso2022;
    const char* shiftJis;
  } cases[] = {
      {"1B 24 42 30 21 1B 28 42 41", "88 9F 41"},
      {"1B 24 40 30 21", "88 9F"},
      {"1B 24 42 79 21", "FA 5C"},
      {"1B 24 42 7C 71", "FA 40"},
      {"1B 24 42 7C 7E", "FA 57"},
      {"1B 24 42 7C 7F", "EE FD"},
      {"1B 28 49 31", "B1"},
      {"1B 28 49 31 0D 31", "B1 0D B1"},
      {"1B 24 42 30 21 0D 41", "88 9F 0D 41"},
      {"1B 24 42 30 21 0A 1B 28 49 31 1B 28 4A 41", "88 9F 0A B1 41"},
      {"1B 24 42 30", ""},
      {"1B 2E 41", "41"},
      {"1B 24", ""},
      {"41 1B", "41"},
  };
  for (const auto& c : cases) EXPECT_EQ(decoded(c.iso2022), c.shiftJis) << c.iso2022;
}

// Output returns to ASCII before a line break and at the end of the text. Half-width katakana is
// widened, and a following voicing mark is merged where a combined form exists: B6 DE becomes 25
// 2C, but B1 DE stays two characters. Extension codes count from FA 5C in rows of 94, skipping the
// trail 7F, so FB 40 is number 160, or 94 + 66, which gives row 7A and cell 21 + 42 hexadecimal,
// 63.
TEST(Iso2022Jp, Encoding) {
  const struct {
    const char* shiftJis;
    const char* iso2022;
  } cases[] = {
      {"88 9F 41", "1B 24 42 30 21 1B 28 42 41"},
      {"FA 5C", "1B 24 42 79 21 1B 28 42"},
      {"FA 80", "1B 24 42 79 44 1B 28 42"},
      {"FC 40", "1B 24 42 7C 63 1B 28 42"},
      {"FB 40", "1B 24 42 7A 63 1B 28 42"},
      {"FA 40", "1B 24 42 7C 71 1B 28 42"},
      {"B6 DE", "1B 24 42 25 2C 1B 28 42"},
      {"B1", "1B 24 42 25 22 1B 28 42"},
      {"CA DF 41", "1B 24 42 25 51 1B 28 42 41"},
      {"B3 DE", "1B 24 42 25 74 1B 28 42"},
      {"B1 DE", "1B 24 42 25 22 21 2B 1B 28 42"},
      {"88 9F 0D 0A 88 9F", "1B 24 42 30 21 1B 28 42 0D 0A 1B 24 42 30 21 1B 28 42"},
      {"88 3F", "88 3F"},
      {"88", ""},
      {"41 42", "41 42"},
  };
  for (const auto& c : cases) EXPECT_EQ(encoded(c.shiftJis), c.iso2022) << c.shiftJis;
}

// FA4A-FA54 and FA58-FA5B repeat characters of JIS rows 2 and 13; they are
// written as those characters, and codes without any place are left out.
TEST(Iso2022Jp, IbmDuplicatesAndUnplacedCodes) {
  const struct {
    const char* shiftJis;
    const char* iso2022;
  } cases[] = {
      {"FA 4A", "1B 24 42 2D 35 1B 28 42"},
      {"FA 54", "1B 24 42 22 4C 1B 28 42"},
      {"FA 58", "1B 24 42 2D 6A 1B 28 42"},
      {"FA 5B", "1B 24 42 22 68 1B 28 42"},
      {"FC 4C 41", "41"},
      {"FB 30 41", "41"},
  };
  for (const auto& c : cases) EXPECT_EQ(encoded(c.shiftJis), c.iso2022) << c.shiftJis;
}

TEST(Iso2022Jp, EveryIbmExtensionRoundTrips) {
  const uint8_t* table = getJapaneseTable();
  for (int i = 0; i < japaneseTableEntries; ++i) {
    // The index runs through the cells row by row from 79 21, so entry 95 is 7A 22.
    uint8_t jis[2] = {static_cast<uint8_t>(0x79 + i / 94), static_cast<uint8_t>(0x21 + i % 94)};
    std::string shiftJis = hexText(table + 2 * i, 2);
    std::string iso2022 = "1B 24 42 " + hexText(jis, 2);
    EXPECT_EQ(decoded(iso2022), shiftJis) << i;
    // Entries with a lower lead byte are checked in the decoding direction alone. For the others
    // the encoder adds the return to ASCII that the decoder's input lacked.
    if (table[2 * i] >= 0xFA) {
      EXPECT_EQ(encoded(shiftJis), iso2022 + " 1B 28 42") << i;
    }
  }
}

TEST(Iso2022Jp, KanjiRowsRoundTrip) {
  std::vector<uint8_t> jis = {0x1B, 0x24, 0x42};
  // A step of five visits odd and even rows in turn, which Shift-JIS places in different halves of
  // the trail byte range. One escape opens the whole run, so the comparison also fails if the
  // encoder repeats escapes between characters.
  for (int first = 0x21; first <= 0x74; first += 5) {
    for (int second = 0x21; second <= 0x7E; second += 3) {
      jis.push_back(static_cast<uint8_t>(first));
      jis.push_back(static_cast<uint8_t>(second));
    }
  }
  jis.insert(jis.end(), {0x1B, 0x28, 0x42});
  std::string text = hexText(jis.data(), jis.size());
  EXPECT_EQ(encoded(decoded(text)), text);
}

TEST(HalfWidthKana, Widening) {
  const struct {
    uint8_t kana;
    const char* following;
    Japanese::KanaForm form;
    int consumed;
    uint16_t fullWidth;
  } cases[] = {
      {0xB1, "", Japanese::KanaForm::shiftJis, 0, 0x8341},   {0xB6, "DE", Japanese::KanaForm::shiftJis, 1, 0x834B},
      {0xCA, "DF", Japanese::KanaForm::shiftJis, 1, 0x8370}, {0xCA, "DE", Japanese::KanaForm::shiftJis, 1, 0x836F},
      {0xB3, "DE", Japanese::KanaForm::shiftJis, 1, 0x8394}, {0xB1, "DE", Japanese::KanaForm::shiftJis, 0, 0x8341},
      {0xB6, "DF", Japanese::KanaForm::shiftJis, 0, 0x834A}, {0xDE, "", Japanese::KanaForm::shiftJis, 0, 0x814A},
      {0xB6, "8E DE", Japanese::KanaForm::eucJp, 2, 0x834B}, {0xB6, "DE", Japanese::KanaForm::eucJp, 0, 0x834A},
      {0xCE, "8E DF", Japanese::KanaForm::eucJp, 2, 0x837C}, {0xCE, "8E", Japanese::KanaForm::eucJp, 0, 0x837A},
  };
  // The kana goes in through first, which also receives the lead byte of the result. In EUC-JP
  // form the mark carries its own 8E prefix, so merging consumes two bytes instead of one. A mark
  // that does not combine, or a prefix without its mark, consumes nothing and is left to the
  // caller.
  for (const auto& c : cases) {
    std::vector<uint8_t> following = hexBytes(c.following);
    uint8_t first = c.kana;
    uint8_t second = 0;
    int consumed = Japanese().halfWidthToFullWidth(following.data(), static_cast<uint32_t>(following.size()), first,
                                                   second, c.form);
    EXPECT_EQ(consumed, c.consumed) << std::hex << int(c.kana) << " " << c.following;
    EXPECT_EQ(first << 8 | second, c.fullWidth) << std::hex << int(c.kana) << " " << c.following;
  }
}

}  // namespace
