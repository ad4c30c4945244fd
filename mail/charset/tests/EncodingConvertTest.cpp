/*
 * Converts short byte strings between numbered code pages and compares both the bytes written and
 * the returned flag with expected values. Table-driven tests pass hexadecimal text through
 * convert, which builds a new converter for each case, so no setting leaks from one case to the
 * next. Tests that need replacement bytes, an alternate page, charset names or a buffer kept
 * across calls build their own converter. A false flag does not mean empty output: convertible
 * characters around a bad one are still expected, and the error action decides what stands in the
 * gap.
 */
#include "mail/charset/EncodingConvert.h"
#include "mail/charset/UnicodeLookup.h"
#include "mail/charset/tests/HexBytes.h"
#include "mail/core/tests/FakeServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Outcome {
  std::string output;
  bool converted;
};

// Output starts in an empty buffer, so the returned text is exactly what this one call wrote. The
// default errorAction of 0 leaves nothing in place of a character that cannot be converted.
Outcome convert(int from, int to, const std::string& inputHex, int errorAction = 0) {
  EncodingConvert converter;
  converter.errorAction = errorAction;
  std::vector<uint8_t> input = hexBytes(inputHex);
  DataBuffer out;
  bool converted = converter.EncConvert(from, to, input.data(), static_cast<uint32_t>(input.size()), out);
  return {hexText(out), converted};
}

struct Case {
  int from;
  int to;
  const char* input;
  const char* output;
  bool converted;
};

// Takes a pointer range so that tables of different lengths share one loop. The checks do not stop
// the loop, and the message names both pages and the input, because a failure here cannot point at
// the table row.
void expectCases(const Case* begin, const Case* end, int errorAction = 0) {
  for (const Case* c = begin; c != end; ++c) {
    Outcome outcome = convert(c->from, c->to, c->input, errorAction);
    EXPECT_EQ(outcome.output, c->output) << c->from << " -> " << c->to << ": " << c->input;
    EXPECT_EQ(outcome.converted, c->converted) << c->from << " -> " << c->to << ": " << c->input;
  }
}

// A mark at the start of the source is dropped and outranks the byte order of the stated page: FF
// FE 41 00 given as 1201 is still read little-endian and yields 41. No mark is added to the
// output. The first case differs because equal pages copy the bytes, mark included. The 65006
// input with two bytes left after its last full unit loses those two and still counts as
// converted.
TEST(EncodingConvert, ByteOrderMarks) {
  const Case cases[] = {
      {65001, 65001, "EF BB BF 41", "EF BB BF 41", true},
      {65001, 1200, "EF BB BF 41", "41 00", true},
      {65001, 1252, "EF BB BF 41", "41", true},
      {1200, 65001, "FF FE", "", true},
      {1200, 65001, "FF FE 41 00", "41", true},
      {1201, 65001, "FF FE 41 00", "41", true},
      {1201, 65001, "00 41", "41", true},
      {1200, 1201, "FE FF 00 41", "00 41", true},
      {1200, 1201, "41 00", "00 41", true},
      {65001, 1201, "41", "00 41", true},
      {65006, 65001, "00 00 FE FF 00 00 00 41", "41", true},
      {65005, 65001, "41 00 00 00", "41", true},
      {65005, 65001, "FF FE 00 00 41 00 00 00", "41", true},
      {65006, 65001, "00 00 00 41 00 00", "41", true},
      {65001, 65005, "41 C3 A9", "41 00 00 00 E9 00 00 00", true},
      {65001, 65006, "41", "00 00 00 41", true},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// Page 0 behaves like 1252 here. A byte without a mapping, such as 81 in 1252, is left out and
// turns the flag false while its neighbours survive. An odd last byte of UTF-16 is ignored with a
// true flag, but a lead byte without its trail in 932 gives false. Arabic targets fold
// Arabic-Indic digits to ASCII, so U+0660 becomes 30 for 1256 but fails for 1252. Pages such as
// 28600 and 52936 refuse even 41, in either direction, unless source and target are equal, which
// is a plain copy.
TEST(EncodingConvert, PagesAndDispatch) {
  const Case cases[] = {
      {0, 1252, "41 80", "41 80", true},
      {1252, 0, "41 80", "41 80", true},
      {1252, 1200, "41 80 00", "41 00 AC 20 00 00", true},
      {1252, 65001, "41 81 42", "41 42", false},
      {1252, 65001, "E9", "C3 A9", true},
      {1200, 1252, "41 00 AC 20", "41 80", true},
      {1200, 1252, "00 4E", "", false},
      {1200, 1252, "41 00 42", "41", true},
      {1200, 1256, "60 06 F5 06", "30 35", true},
      {1200, 28596, "69 06", "39", true},
      {1200, 1252, "60 06", "", false},
      {932, 1200, "82 A0", "42 30", true},
      {51932, 1200, "0B B4 A2", "0B 00 08 52", true},
      {932, 1200, "41 82", "41 00", false},
      {932, 65001, "93 FA 96 7B", "E6 97 A5 E6 9C AC", true},
      {65001, 932, "E6 97 A5 E6 9C AC", "93 FA 96 7B", true},
      {1251, 1252, "C0 41", "41", false},
      {20127, 65001, "41 7E", "41 7E", true},
      {1252, 65000, "41 E9", "41 2B 41 4F 6B 2D", true},
      {65000, 1252, "41 2B 41 4F 6B 2D", "41 E9", true},
      {50220, 65001, "1B 24 42 1B 28 42", "", true},
      {50220, 65001, "1B 24 42 46 7C 1B 28 42", "E6 97 A5", true},
      {65001, 50220, "E6 97 A5", "1B 24 42 46 7C 1B 28 42", true},
      {28600, 65001, "41", "", false},
      {28601, 65001, "41", "", false},
      {52936, 65001, "41", "", false},
      {20932, 65001, "41", "", false},
      {65001, 28600, "41", "", false},
      {65001, 28601, "41", "", false},
      {65001, 52936, "41", "", false},
      {1200, 20932, "41 00", "", false},
      {28600, 28600, "41", "41", true},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// Characters outside the Basic Multilingual Plane travel as surrogate pairs
// in UTF-16 and as four-byte sequences in UTF-8 and never otherwise.
TEST(EncodingConvert, SupplementaryCharacters) {
  // U+1F600 less 0x10000 is 0xF600; its upper ten bits 0x3D give D83D and its lower ten 0x200 give
  // DE00, stored as 3D D8 00 DE. Half a pair in UTF-16 is dropped and reported, and the unit after
  // it is kept, as the 42 in 41 00 3D D8 42 00 shows. A single surrogate written as three UTF-8
  // bytes, ED A0 BD, does pass to UTF-16 as D83D.
  const Case cases[] = {
      {65001, 1200, "F0 9F 98 80", "3D D8 00 DE", true},
      {1200, 65001, "3D D8 00 DE", "F0 9F 98 80", true},
      {65001, 65005, "F0 9F 98 80", "00 F6 01 00", true},
      {65005, 1200, "00 F6 01 00", "3D D8 00 DE", true},
      {1200, 65006, "3D D8 00 DE", "00 01 F6 00", true},
      {1201, 65001, "D8 3D DE 00", "F0 9F 98 80", true},
      {65001, 1200, "F4 8F BF BF", "FF DB FF DF", true},
      {1200, 65001, "41 00 3D D8 42 00", "41 42", false},
      {1200, 65001, "00 DE 41 00", "41", false},
      {1200, 65001, "41 00 3D D8", "41", false},
      {65001, 1200, "ED A0 BD", "3D D8", true},
      {65001, 1252, "F0 9F 98 80 41", "41", false},
      {1200, 65000, "3D D8 00 DE", "2B 32 44 33 65 41 41 2D", true},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// Stray bytes, sequences cut off by the end, overlong forms such as C0 80 and leads above F4 write
// nothing and make the result false. A byte that breaks a sequence is not swallowed with it: in E2
// 82 41 the 41 is read again as a character of its own.
TEST(EncodingConvert, MalformedUtf8IsReported) {
  const Case cases[] = {
      {65001, 1200, "C3 A9", "E9 00", true},     {65001, 1200, "E2 82 AC", "AC 20", true},
      {65001, 1200, "00", "00 00", true},        {65001, 1200, "41 FF 42", "41 00 42 00", false},
      {65001, 1200, "41 E2 82", "41 00", false}, {65001, 1200, "C0 80", "", false},
      {65001, 1200, "F5 80 80 80", "", false},   {65001, 1252, "E2 82 41", "41", false},
  };
  expectCases(std::begin(cases), std::end(cases));
}

// The gap is tried in the middle and at the start, and for targets with their own writers, since
// each must carry on after a failed character. For 50225 the designator 1B 24 29 43 is still
// written although the first character, U+05D0, has no place there.
TEST(EncodingConvert, UnmappedCharacterOnlyCostsItself) {
  const Case cases[] = {
      {1252, 65000, "41 81 E9", "41 2B 41 4F 6B 2D", false},
      {1252, 65005, "41 81 42", "41 00 00 00 42 00 00 00", false},
      {1252, 65006, "81 42", "00 00 00 42", false},
      {1252, 1201, "41 81 42", "00 41 00 42", false},
      {65001, 50220, "41 F0 9F 98 80 42", "41 42", false},
      {1200, 50225, "D0 05 41 00", "1B 24 29 43 41", false},
  };
  expectCases(std::begin(cases), std::end(cases));
}

TEST(EncodingConvert, MacArabicFolding) {
  // Neutral bytes from the upper half fold to ASCII by losing their high bit: A8 B1 B2 A9 becomes
  // ( 1 2 ), and the reversal then writes ) 2 1 (. A run ends at a byte that is not neutral, so in
  // C7 B1 B2 the letter stays first and only the two digits swap.
  const Case cases[] = {
      // A run of neutral bytes is folded, then reversed.
      {10004, 1200, "A8 B1 B2 A9", "29 00 32 00 31 00 28 00", true},
      {10004, 1200, "41 B1 B2 42", "41 00 32 00 31 00 42 00", true},
      {10004, 1200, "B1", "31 00", true},
      {10004, 1200, "C7 B1 B2", "27 06 32 00 31 00", true},
  };
  expectCases(std::begin(cases), std::end(cases));

  // 0x81 is read as the byte 0xA0 of the table.
  EncodingConvert::loadToUnicodeTable(10004);
  // The expected unit is read from the loaded table instead of being spelled out, so the check
  // concerns which entry is used and not which character that entry holds.
  uint16_t unit = EncodingConvert::toUnicodeLookup(10004)->units[0xA0];
  EXPECT_EQ(convert(10004, 1200, "81").output, hexText(utf16Bytes({unit}).data(), 2));
}

// The flag stays false in these cases even when the action writes something. Action 7 writes the
// source bytes as they stand. Action 2 writes a hexadecimal reference built from those bytes in
// their stored order, so U+4E00, held as 00 4E, gives &#x004E; and not &#x4E00;. Action 8 turns
// the byte 81 into the unit 0081, which is C2 81 in UTF-8, but writes nothing for a UTF-16 source.
// Action 6 without an alternate page writes nothing either.
TEST(EncodingConvert, ErrorActions) {
  const struct {
    int errorAction;
    Case c;
  } cases[] = {
      {7, {1200, 28591, "00 4E", "00 4E", false}},
      {2, {1200, 28591, "00 4E", "26 23 78 30 30 34 45 3B", false}},
      {2, {1200, 28591, "41 00 00 4E 42 00", "41 26 23 78 30 30 34 45 3B 42", false}},
      {8, {1252, 1200, "81", "81 00", false}},
      {8, {1200, 1252, "00 4E", "", false}},
      // Through UTF-16: the unconverted byte crosses as a literal run.
      {7, {1252, 28591, "41 81 42", "41 81 42", false}},
      {7, {1252, 65001, "81", "81", false}},
      {2, {1252, 65001, "41 81", "41 26 23 78 38 31 3B", false}},
      {2, {65001, 1252, "41 FF", "41 26 23 78 46 46 3B", false}},
      {8, {1252, 65001, "81", "C2 81", false}},
      // A character the target lacks is written back in the source page.
      {7, {1251, 1252, "41 C0", "41 C0", false}},
      {6, {1200, 1252, "00 4E", "", false}},
  };
  // The action changes from row to row, so this loop replaces expectCases, which applies one
  // action to a whole table.
  for (const auto& item : cases) {
    Outcome outcome = convert(item.c.from, item.c.to, item.c.input, item.errorAction);
    EXPECT_EQ(outcome.output, item.c.output) << item.errorAction << ": " << item.c.input;
    EXPECT_EQ(outcome.converted, item.c.converted) << item.errorAction << ": " << item.c.input;
  }
}

TEST(EncodingConvert, ReplacementAndAlternatePage) {
  EncodingConvert converter;
  converter.errorAction = 1;
  // The array has ten elements because of the terminating zero; nine are copied and counted, so no
  // zero byte reaches the output.
  const uint8_t replacement[] = "<missing>";
  std::copy(replacement, replacement + 9, converter.replacementBytes);
  converter.replacementCount = 9;
  const std::vector<uint8_t> input = hexBytes("41 81 42");
  DataBuffer out;
  EXPECT_FALSE(converter.EncConvert(1252, 65001, input.data(), 3, out));
  EXPECT_EQ(hexText(out), "41 3C 6D 69 73 73 69 6E 67 3E 42");

  // Action 6 writes the failed character in another page: C0 in 1251 is U+0410, which 1252 lacks,
  // so it appears as its UTF-8 form D0 90 in the middle of 1252 output.
  EncodingConvert alternate;
  alternate.errorAction = 6;
  alternate.alternateCodePage = 65001;
  const std::vector<uint8_t> cyrillic = hexBytes("41 C0");
  DataBuffer written;
  EXPECT_FALSE(alternate.EncConvert(1251, 1252, cyrillic.data(), 2, written));
  EXPECT_EQ(hexText(written), "41 D0 90");
}

// U+EFFD is an ordinary character unless the error action writes literal runs.
TEST(EncodingConvert, GenuineLiteralRunMarkerIsText) {
  // EE BF BD is U+EFFD in UTF-8. The 01 behind it must come out as a separate character and not be
  // taken as part of a run. The later checks repeat this with UTF-16 as the source and with UTF-32
  // as the target.
  EXPECT_EQ(convert(65001, 1200, "EE BF BD 01", 0).output, "FD EF 01 00");
  Outcome toUtf8 = convert(1252, 65001, "41", 0);
  EXPECT_EQ(toUtf8.output, "41");
  EncodingConvert converter;
  const std::vector<uint8_t> input = hexBytes("FD EF 01 00 41 00");
  DataBuffer out;
  EXPECT_TRUE(converter.EncConvert(1200, 65001, input.data(), 6, out));
  EXPECT_EQ(hexText(out), "EE BF BD 01 41");
  Outcome secondStep = convert(65001, 65005, "EE BF BD 01", 0);
  EXPECT_EQ(secondStep.output, "FD EF 00 00 01 00 00 00");
}

// An unknown name on either side fails before anything is written. Names match without regard to
// case, as ISO-8859-1 shows.
TEST(EncodingConvert, CharsetNames) {
  EncodingConvert converter;
  const uint8_t text[] = {0xE9};
  DataBuffer out;
  EXPECT_FALSE(converter.ChConvert2("no-such-charset", "utf-8", text, 1, out));
  EXPECT_FALSE(converter.ChConvert2("iso-8859-1", "no-such-charset", text, 1, out));
  EXPECT_EQ(out.getSize(), 0u);
  EXPECT_TRUE(converter.ChConvert2("ISO-8859-1", "utf-8", text, 1, out));
  EXPECT_EQ(hexText(out), "C3 A9");
  EXPECT_TRUE(converter.ChConvert3("windows-1252", 1200, text, 1, out));
  // The buffer still holds C3 A9 from the previous call, and the new E9 00 follows it.
  EXPECT_EQ(hexText(out), "C3 A9 E9 00");
}

TEST(EncodingConvert, AnsiPage) {
  // The fake is declared before the scope that installs it, so it is destroyed after that scope
  // ends. Its ANSI page reads 80 as U+20AC, the way 1252 does, which gives E2 82 AC and then 80
  // again on the way back.
  FakeCodePages codePages;
  ScopedService<SystemCodePages> installed(codePages);
  EncodingConvert converter;
  const uint8_t ansi[] = {0x80};
  DataBuffer utf8;
  EXPECT_TRUE(converter.AnsiToCodePage(65001, ansi, 1, utf8));
  EXPECT_EQ(hexText(utf8), "E2 82 AC");
  DataBuffer back;
  EXPECT_TRUE(converter.CodePageToAnsi(65001, utf8.getData(), utf8.getSize(), back));
  EXPECT_EQ(hexText(back), "80");
}

// An Arabic page folds digits but not the bytes a literal run carries.
TEST(EncodingConvert, DigitFoldingLeavesLiteralRunsAlone) {
  // Under action 7 the unmapped 81 and the malformed FF travel as literal bytes next to real text.
  // D9 A0 is U+0660 and folds to 30, while FF has to stay as it was.
  const Case cases[] = {
      {1252, 1256, "81 31", "81 31", false},
      {65001, 1256, "D9 A0 FF", "30 FF", false},
  };
  expectCases(std::begin(cases), std::end(cases), 7);

  // A replacement whose bytes read like U+0660 inside the run.
  EncodingConvert converter;
  converter.errorAction = 1;
  // In little-endian order 60 06 is U+0660, which folding would shrink to 30. All three bytes must
  // arrive unchanged.
  const uint8_t replacement[] = {0x41, 0x60, 0x06};
  std::copy(replacement, replacement + 3, converter.replacementBytes);
  converter.replacementCount = 3;
  const uint8_t input[] = {0x81};
  DataBuffer out;
  EXPECT_FALSE(converter.EncConvert(1252, 1256, input, 1, out));
  EXPECT_EQ(hexText(out), "41 60 06");
}

// The x written beforehand has to stay in front. A null pointer with a count of zero is valid
// input and succeeds without adding bytes, both for equal pages and for a real conversion.
TEST(EncodingConvert, OutputIsAppended) {
  EncodingConvert converter;
  DataBuffer out;
  out.appendStr("x");
  const uint8_t text[] = {'a', 'b'};
  EXPECT_TRUE(converter.EncConvert(1252, 1200, text, 2, out));
  EXPECT_TRUE(converter.EncConvert(1252, 1252, nullptr, 0, out));
  EXPECT_TRUE(converter.EncConvert(1252, 65001, nullptr, 0, out));
  EXPECT_EQ(hexText(out), "78 61 00 62 00");
}

}  // namespace
