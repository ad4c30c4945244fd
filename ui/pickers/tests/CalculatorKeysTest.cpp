/*
 * Checks the tables and functions behind the calculator's keys: labels against ids, the order of
 * the pad, extra keys, the lookup by keyboard code and the rectangles the keys get. Key lists run
 * in one order throughout, with backspace at index 0, the pad at 1 to 25 and extras from 26, and
 * the tests index by it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/pickers/DovoCalculatorKeys.h"

namespace {

using namespace DovoCalculatorKey;

TEST(CalculatorKeysTest, LabelsAndKeyIdsLookEachOtherUp) {
  const struct {
    unsigned keyId;
    const wchar_t* label;
  } table[] = {
      {1, L"CE"},   {2, L"C"},     {3, L"MC"},   {4, L"MR"},   {5, L"M+"},    {6, L"+"},    {7, L"-"},
      {8, L"*"},    {9, L"/"},     {10, L"+/-"}, {11, L"."},   {12, L"Sqrt"}, {13, L"%"},   {14, L"="},
      {15, L"1/x"}, {16, L"<-"},   {50, L"Sin"}, {51, L"Cos"}, {52, L"Tan"},  {53, L"X^2"}, {54, L"X^3"},
      {55, L"Exp"}, {56, L"10^x"}, {57, L"Ln"},  {58, L"Log"}, {59, L"Pi"},
  };
  for (const auto& key : table) {
    EXPECT_EQ(DovoCalculatorKeyLabel(key.keyId), key.label);
    EXPECT_EQ(DovoCalculatorKeyId(key.label), key.keyId);
  }
  // Letter case is ignored, but a label must match whole: a prefix, a trailing space or a null
  // pointer gives 0.
  EXPECT_EQ(DovoCalculatorKeyId(L"sqrt"), kSqrt);
  EXPECT_EQ(DovoCalculatorKeyId(L"x^2"), kSquare);
  // Apart from 0 and 100, these sit just outside the id ranges 1 to 16 and 50 to 59; 100 is where
  // the owner's texts begin, which have no fixed label.
  for (unsigned unknown : {0u, 17u, 49u, 60u, 100u}) EXPECT_EQ(DovoCalculatorKeyLabel(unknown), L"");
  for (const wchar_t* unknown : {L"", L"Sq", L"Sqrt ", L"Cosine", static_cast<const wchar_t*>(nullptr)}) {
    EXPECT_EQ(DovoCalculatorKeyId(unknown), 0u);
  }
}

std::wstring labels(const std::vector<DovoCalculatorKeyDef>& keys) {
  std::wstring text;
  for (const DovoCalculatorKeyDef& key : keys) text += key.label + L" ";
  return text;
}

TEST(CalculatorKeysTest, ThePadIsFiveByFiveUnderTheBackspaceKey) {
  const std::vector<DovoCalculatorKeyDef> keys = DovoCalculatorKeys({}, {});
  ASSERT_EQ(keys.size(), 26u);
  EXPECT_EQ(labels(keys), L"<- MC MR M+ C CE 7 8 9 / * 4 5 6 +/- - 1 2 3 Sqrt + 0 . = % 1/x ");
  // Backspace stands beside the display, so 25 of the 26 keys fill rows: 25 / 5 is 5.
  EXPECT_EQ(DovoCalculatorRows(keys.size(), false), 5);
  // Thirteen keys come before it: backspace, five memory and clear keys, the five from 7 to *,
  // then 4 and 5.
  const DovoCalculatorKeyDef& six = keys[13];
  EXPECT_EQ(six.digit, 6);
  EXPECT_EQ(six.keyId, kDigit);
  EXPECT_EQ(six.firstCode, unsigned{'6'});
  EXPECT_EQ(six.image, 6);
  EXPECT_EQ(keys[0].image, 25);
  EXPECT_EQ(keys[5].image, 10);
}

TEST(CalculatorKeysTest, ExtraKeysFollowThePadAndAddRows) {
  const std::vector<DovoCalculatorKeyDef> keys = DovoCalculatorKeys({kSin, kCos}, {});
  ASSERT_EQ(keys.size(), 28u);
  EXPECT_EQ(keys[26].label, L"Sin");
  EXPECT_EQ(keys[26].image, 26);
  EXPECT_EQ(keys[27].keyId, kCos);
  EXPECT_EQ(keys[27].firstCode, 0u);
  // Without backspace 27 keys remain, which need a sixth row for the last two.
  EXPECT_EQ(DovoCalculatorRows(keys.size(), true), 6);

  // An id without a label still gets a key, blank and with -1 for its image.
  const std::vector<DovoCalculatorKeyDef> unknown = DovoCalculatorKeys({77}, {});
  EXPECT_EQ(unknown.back().label, L"");
  EXPECT_EQ(unknown.back().image, -1);
}

TEST(CalculatorKeysTest, ExtraTextsAreNumberedFromOneHundredAndAnswerToTheirMarkedLetter) {
  const std::vector<DovoCalculatorKeyDef> keys = DovoCalculatorKeys({}, {L"Sum&X", L"Tax&", L"Net"});
  ASSERT_EQ(keys.size(), 29u);
  const DovoCalculatorKeyDef& sum = keys[26];
  EXPECT_EQ(sum.keyId, 100u);
  EXPECT_EQ(sum.label, L"Sum&X");
  // The letter after the ampersand counts, in lower case; "Tax&" has none after it and so gets
  // code 0.
  EXPECT_EQ(sum.firstCode, unsigned{'x'});
  EXPECT_FALSE(sum.virtualKey);
  EXPECT_TRUE(sum.extraText);
  EXPECT_EQ(keys[27].keyId, 101u);
  EXPECT_EQ(keys[27].firstCode, 0u);
  EXPECT_EQ(keys[28].keyId, 102u);
  EXPECT_EQ(DovoFindCalculatorKey(keys, 'x', false, false), 26);
  EXPECT_EQ(DovoFindCalculatorKey(keys, 'X', false, false), -1);
}

TEST(CalculatorKeysTest, KeyboardCodesPressTheirKeys) {
  const std::vector<DovoCalculatorKeyDef> keys = DovoCalculatorKeys({}, {});
  // The same number can mean two keys: 0x2E is CE as a virtual key and the point as a character,
  // and R is MR with Ctrl but 1/x when typed.
  const struct {
    unsigned code;
    bool virtualKey;
    bool ctrl;
    const wchar_t* label;
  } cases[] = {
      {'R', true, true, L"MR"},   {'r', true, true, L"MR"},  {'R', false, false, L"1/x"}, {'r', false, false, L"1/x"},
      {'L', true, true, L"MC"},   {'P', true, true, L"M+"},  {8, true, false, L"<-"},     {27, true, false, L"C"},
      {0x2E, true, false, L"CE"}, {13, true, false, L"="},   {0x78, true, false, L"+/-"}, {'@', false, false, L"Sqrt"},
      {',', false, false, L"."},  {'.', false, false, L"."}, {'%', false, false, L"%"},   {'6', false, false, L"6"},
      {'*', false, true, L"*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const int found = DovoFindCalculatorKey(keys, c.code, c.virtualKey, c.ctrl);
    // Stops before an index of -1 is used below.
    ASSERT_GE(found, 0);
    EXPECT_EQ(keys[found].label, c.label);
  }
  // Without Ctrl the letters of the memory keys press nothing.
  EXPECT_EQ(DovoFindCalculatorKey(keys, 'R', true, false), -1);
  EXPECT_EQ(DovoFindCalculatorKey(keys, 'P', true, false), -1);
  // A character is not the virtual key of the same number.
  EXPECT_EQ(DovoFindCalculatorKey(keys, 13, false, false), -1);
  EXPECT_EQ(DovoFindCalculatorKey(keys, '6', true, false), -1);
  // 0 stands for having no keyboard code, so it must not find a key.
  EXPECT_EQ(DovoFindCalculatorKey(keys, 0, false, false), -1);
}

TEST(CalculatorKeysTest, SmallClientsUseNarrowMargins) {
  // A width or a height below 150 is enough for the margin of 1.
  EXPECT_EQ(DovoCalculatorMargin(140, 300), 1);
  EXPECT_EQ(DovoCalculatorMargin(300, 149), 1);
  EXPECT_EQ(DovoCalculatorMargin(150, 150), 3);
}

}  // namespace

namespace {

TEST(CalculatorKeysTest, ThePadFillsTheClientUnderTheDisplayRow) {
  const std::vector<DovoCalculatorKeyDef> keys = DovoCalculatorKeys({}, {});
  const DovoCalculatorPlaces places = DovoPlaceCalculatorKeys({0, 0, 203, 203}, keys.size(), 5, 5, 16);
  EXPECT_EQ(places.margin, 3);
  // Width 197 in 5 columns of 39; the display row is 16 + 12 + 2 high.
  const DovoCalculatorRect& back = places.keys[0];
  // The fifth column runs from 3 + 156 = 159 to 198; less the margin on either side, the key spans
  // 162 to 195.
  EXPECT_EQ(back.left, 3 + 4 * 39 + 3);
  EXPECT_EQ(back.right, 3 + 5 * 39 - 3);
  EXPECT_EQ(back.top, 6);
  EXPECT_EQ(back.bottom, 3 + 30 - 3);
  EXPECT_EQ(places.display.left, 6);
  EXPECT_EQ(places.display.right, back.left - 6);
  // Rows of (200 - 33) / 5 = 33 from the display's bottom plus a margin.
  const DovoCalculatorRect& memoryClear = places.keys[1];
  EXPECT_EQ(memoryClear.left, 6);
  EXPECT_EQ(memoryClear.top, 33 + 3);
  EXPECT_EQ(memoryClear.bottom, 33 + 33 - 3);
  const DovoCalculatorRect& seven = places.keys[6];
  EXPECT_EQ(seven.left, 6);
  EXPECT_EQ(seven.top, 33 + 33 + 3);
  const DovoCalculatorRect& reciprocal = places.keys[25];
  EXPECT_EQ(reciprocal.left, back.left);
  // The fifth row ends at 33 + 165 = 198, which leaves 195 after the margin.
  EXPECT_EQ(reciprocal.bottom, 33 + 5 * 33 - 3);
}

TEST(CalculatorKeysTest, KeysKeepTheirSmallestSizeInATinyClient) {
  const std::vector<DovoCalculatorKeyDef> keys = DovoCalculatorKeys({kSin, kCos}, {});
  const DovoCalculatorPlaces places = DovoPlaceCalculatorKeys({0, 0, 140, 300}, keys.size(), 5, 6, 16);
  EXPECT_EQ(places.margin, 1);
  const DovoCalculatorRect& sin = places.keys[26];
  // 140 less two margins of 1 is 138, and a fifth of that is 27 a column.
  EXPECT_EQ(sin.right - sin.left, 27 - 2) << "keys are 25 wide at least, less the margins";
  // Sin opens the sixth row under 0, index 21: one key's height and two margins further down.
  EXPECT_EQ(sin.top, places.keys[21].top + (places.keys[21].bottom - places.keys[21].top) + 2);
}

}  // namespace
