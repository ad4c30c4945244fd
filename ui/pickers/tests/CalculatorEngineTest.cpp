/*
 * Drives the calculator engine without any window: press() turns a line of words into key presses,
 * and ExpectShown() plays a case's steps on one engine and compares the shown text after each.
 * Tables of such cases pin down chained operations, repeated "=", memory, errors and signs. The
 * remaining tests cover number formats, values that are not finite, the integer power and keys
 * that the owner adds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "ui/pickers/DovoCalculatorEngine.h"
#include "ui/pickers/DovoCalculatorKeys.h"
#include "ui/pickers/DovoNumberFormat.h"

namespace {

// Presses the keys named in the text, one word each: a run of digits types
// them, any other word is the label of a key ("=", "M+", "+/-", "<-" ...).
void press(DovoCalculatorEngine& engine, const std::wstring& keys) {
  std::wistringstream words(keys);
  std::wstring word;
  while (words >> word) {
    // Only a word made wholly of digits is typed: "10^x" and "1/x" are looked up as labels, and a
    // decimal point needs a word of its own, as in "4 . 35".
    if (word.find_first_not_of(L"0123456789") == std::wstring::npos) {
      for (wchar_t digit : word) engine.PressDigit(digit - L'0');
      continue;
    }
    const unsigned keyId = DovoCalculatorKeyId(word.c_str());
    // A failed ASSERT returns from this helper only; the caller still goes on to its own check.
    ASSERT_NE(keyId, 0u) << "no key is labelled " << std::string(word.begin(), word.end());
    engine.PressKey(keyId);
  }
}

struct Step {
  const wchar_t* keys;
  const wchar_t* shown;
};

// Each case is a run of steps on one calculator.
struct SequenceCase {
  double start;
  std::initializer_list<Step> steps;
};

void ExpectShown(const SequenceCase& c);

TEST(CalculatorEngineTest, KeySequencesShowWhatAPocketCalculatorShows) {
  // Operations run in the order typed, without precedence: 5 + 3 is 8, times 2 is 16. A further
  // "=" repeats the last operation and number, so 10 - 3 gives 7, then 4. A percentage is taken of
  // the left operand: 10 % after 200 + is 20, and "=" adds it to make 220. An error outlasts
  // digits and operations until CE or C clears it, which is why "4 1/x" still shows Error before C
  // is pressed.
  const SequenceCase cases[] = {
      {0, {{L"5 + 3 * 2 =", L"16"}}},
      {0, {{L"5 + 3 =", L"8"}, {L"=", L"11"}}},
      {0, {{L"10 - 3 =", L"7"}, {L"=", L"4"}}},
      {0, {{L"100 / 5 =", L"20"}, {L"=", L"4"}}},
      {0, {{L"200 + 10 %", L"20"}, {L"=", L"220"}}},
      {0, {{L"5 + 3 M+", L"8"}, {L"=", L"13"}, {L"MR", L"8"}}},
      {0, {{L"1 / 0 =", L"Error"}, {L"7", L"Error"}, {L"+ 2 =", L"Error"}, {L"CE", L"0"}, {L"4", L"4"}}},
      {0, {{L"9 / 0 =", L"Error"}, {L"C", L"0"}, {L"5 + 1 =", L"6"}}},
      {0, {{L"0", L"0"}, {L"0 0", L"0"}, {L"007", L"7"}}},
      {0, {{L".", L"0."}, {L".", L"0."}, {L"5", L"0.5"}}},
      {0, {{L"12 . 5", L"12.5"}}},
      {0, {{L"4 +/-", L"-4"}, {L"7", L"7"}}},
      {0, {{L"12 <-", L"1"}, {L"<-", L"0"}}},
      {0, {{L"2 + 3 =", L"5"}, {L"<-", L"5"}}},
      {0, {{L"2 Sqrt", L"1.4142135623731"}}},
      {0, {{L"4 +/- Sqrt", L"Error"}}},
      {0, {{L"0 1/x", L"Error"}, {L"4 1/x", L"Error"}, {L"C 4 1/x", L"0.25"}}},
      {0, {{L"0 Ln", L"Error"}, {L"C 0 Log", L"Error"}, {L"C 1000 Log", L"3"}}},
      {0, {{L"1 +/- Ln", L"Error"}}},
      {0, {{L"3 X^2", L"9"}, {L"X^3", L"729"}, {L"Pi", L"3.14159265358979"}}},
      {0, {{L"0 Exp", L"1"}, {L"2 10^x", L"100"}, {L"0 Cos", L"1"}, {L"0 Sin", L"0"}, {L"0 Tan", L"0"}}},
      {0, {{L"7 M+ C", L"0"}, {L"MR", L"7"}, {L"MC MR", L"0"}}},
      {1.5, {{L"", L"1.5"}, {L"* 2 =", L"3"}}},
      {2, {{L"=", L"2"}}},
  };
  for (const SequenceCase& c : cases) ExpectShown(c);
}

// Results as a desk calculator shows them: no digits past those a double
// holds, and a number typed after "=" begins a new calculation.
TEST(CalculatorEngineTest, ResultsShowAsADeskCalculatorShowsThem) {
  // Changing the sign of a result keeps the operation for the next "=": 7 becomes -7, then -7 - 3
  // is -10. M+ finishes 5 + 3 and stores 8; a second M+ finds nothing pending and adds the shown
  // 8, so MR gives 16.
  const SequenceCase cases[] = {
      {0, {{L"4 . 35 +", L"4.35"}, {L"4 . 35 =", L"8.7"}}},
      {0, {{L"1 . 1 * 1 . 1 =", L"1.21"}}},
      {0, {{L"4 . 35 * 100 =", L"435"}}},
      {0, {{L"2 . 4 / 3 =", L"0.8"}}},
      {0, {{L"0 . 1 + 0 . 2 *", L"0.3"}, {L"10 =", L"3"}}},
      {0, {{L"10 - 3 =", L"7"}, {L"2 + 1 =", L"3"}}},
      {0, {{L"5 + 3 =", L"8"}, {L"2 * 4 =", L"8"}}},
      {0, {{L"2 + 3 =", L"5"}, {L". 5 + 1 =", L"1.5"}}},
      {0, {{L"10 - 3 = +/-", L"-7"}, {L"=", L"-10"}}},
      {0, {{L"100 / 5 = +/-", L"-20"}, {L"=", L"-4"}}},
      {0, {{L"5 + 3 = +/-", L"-8"}, {L"+ 1 =", L"-7"}}},
      {0, {{L"7 M+ C 3 MR", L"7"}, {L"5", L"5"}}},
      // M+ carries out an operation a number was typed for, once: a result
      // of "=" goes to the memory as shown.
      {0, {{L"5 + 3 = M+", L"8"}, {L"MR", L"8"}}},
      {0, {{L"5 + 3 M+ M+", L"8"}, {L"MR", L"16"}}},
      // A key that begins no calculation leaves a result the result: a
      // further "=" goes on from it with the same operation and number.
      {0, {{L"10 - 3 = <-", L"7"}, {L"=", L"4"}}},
      {0, {{L"100 / 5 = <- =", L"4"}}},
      {0, {{L"10 - 3 = MC =", L"4"}}},
      {0, {{L"10 - 1 = Sqrt", L"3"}, {L"=", L"2"}}},
      {0, {{L"20 / 2 = 1/x", L"0.1"}, {L"=", L"0.05"}}},
      // Zero has no sign, however it came about.
      {0, {{L"0 +/-", L"0"}, {L"C 5 +/- * 0 =", L"0"}, {L"C 3 * 0 = +/-", L"0"}, {L"C . 3 - . 1 - . 2 =", L"0"}}},
      // Digits are not limited: the text keeps every one typed.
      {0, {{L"12345678901234567890", L"12345678901234567890"}}},
  };
  for (const SequenceCase& c : cases) ExpectShown(c);
}

TEST(CalculatorEngineTest, APrecisionBeyondTheDoubleIsLimitedOnlyWhereItIsShown) {
  // Fifteen significant digits are shared out around the decimal point: 4.35 has one digit before
  // it and keeps 14 after, 123456.5 has six and keeps 9, and 1e20 has more than 15, which leaves
  // 0. %e has one digit before the point, %g counts them all, and a format that asks for fewer
  // stays as it is.
  const struct {
    const wchar_t* format;
    double value;
    const wchar_t* limited;
  } cases[] = {
      {L"%.16lf", 4.35, L"%.14lf"},     {L"%.16lf", 123456.5, L"%.9lf"}, {L"%.16lf", 0.25, L"%.15lf"},
      {L"%.2f EUR", 4.35, L"%.2f EUR"}, {L"%lf", 1e20, L"%.0lf"},        {L"%+20.18e", 1.0, L"%+20.14e"},
      {L"%%%.17g", 1.0, L"%%%.15g"},    {L"%.20a", 1.0, L"%.20a"},       {L"%.16lf", -4.35, L"%.14lf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DovoLimitPrecision(c.format, c.value, 15), c.limited) << c.value;
  }
}

void ExpectShown(const SequenceCase& c) {
  DovoCalculatorEngine engine(c.start);
  // The keys so far are collected, so a failure names the whole sequence that led to it.
  std::wstring pressed;
  for (const Step& step : c.steps) {
    pressed += std::wstring(L" | ") + step.keys;
    SCOPED_TRACE(std::string(pressed.begin(), pressed.end()));
    press(engine, step.keys);
    EXPECT_EQ(engine.GetShownText(), step.shown);
  }
}

TEST(CalculatorEngineTest, TheErrorShowsAsErrorWhileTheTextKeepsTheNumber) {
  DovoCalculatorEngine engine;
  press(engine, L"6 / 0 =");
  EXPECT_TRUE(engine.HasError());
  EXPECT_EQ(engine.GetShownText(), L"Error");
  EXPECT_NE(engine.GetDisplayText(), L"Error");
  press(engine, L"CE");
  EXPECT_FALSE(engine.HasError());
}

// Texts as the C runtime that the program is built with prints them: two
// exponent digits, halves rounded to even.
TEST(CalculatorEngineTest, ValuesAreFormattedWithTheDisplayFormatAndTrimmed) {
  // Zeros are trimmed only from a fraction that ends the text: 100.00 becomes 100, while
  // "1.500e+00" and "2.00 EUR" keep theirs. A null format here leaves the engine's default in
  // place.
  const struct {
    double value;
    const wchar_t* format;
    const wchar_t* shown;
  } cases[] = {
      {0.5, nullptr, L"0.5"},
      {2, nullptr, L"2"},
      {-2.5, nullptr, L"-2.5"},
      {100, L"%.0lf", L"100"},
      {100, L"%.2f", L"100"},
      {0.125, L"%.2f", L"0.12"},
      {1e22, nullptr, L"10000000000000000000000"},
      {1e23, nullptr, L"1.000000e+23"},
      {-1e23, nullptr, L"-1.000000e+23"},
      {1.5, L"%.3e", L"1.500e+00"},
      {2, L"%.2f EUR", L"2.00 EUR"},
      {2, L"%s%n", L"2"},
      {2, L"%d", L"2"},
      {2, L"", L"2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    DovoCalculatorEngine engine;
    if (c.format != nullptr) engine.SetDisplayFormat(c.format);
    engine.SetValue(c.value);
    EXPECT_EQ(engine.GetShownText(), c.shown);
    EXPECT_FALSE(engine.HasError());
  }
}

TEST(CalculatorEngineTest, AFormatFromOutsideThatIsNotForOneNumberFallsBack) {
  DovoCalculatorEngine engine(0.25);
  engine.SetDisplayFormat(L"%.2f");
  EXPECT_EQ(engine.GetDisplayFormat(), L"%.2f");
  // None of these takes exactly one floating-point number: %f%f wants two, %*f also a width, and
  // %n writes through a pointer. The fallback is the default, not the "%.2f" set before.
  for (const wchar_t* format : {L"%s%n", L"%n", L"%f%f", L"%*f", L""}) {
    engine.SetDisplayFormat(format);
    EXPECT_EQ(engine.GetDisplayFormat(), L"%.16lf");
    EXPECT_EQ(engine.GetShownText(), L"0.25");
  }
}

TEST(CalculatorEngineTest, AValueThatIsNotFiniteBeginsTheError) {
  for (double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(value);
    DovoCalculatorEngine engine;
    engine.SetValue(value);
    EXPECT_TRUE(engine.HasError());
    EXPECT_EQ(engine.GetShownText(), L"Error");
  }
  // The square, 1e400, is beyond the largest double, about 1.8e308, and so becomes infinite.
  DovoCalculatorEngine engine(1e200);
  press(engine, L"X^2");
  EXPECT_EQ(engine.GetShownText(), L"Error");
}

TEST(CalculatorEngineTest, AWideFormatGetsItsWholeText) {
  DovoCalculatorEngine engine(1);
  engine.SetDisplayFormat(L"%300.1f");
  // "1.0" is padded with 297 spaces to 300 characters; trimming then takes ".0" and leaves the
  // padding.
  EXPECT_EQ(engine.GetShownText(), std::wstring(297, L' ') + L"1");
}

TEST(CalculatorEngineTest, TheIntegerPowerSquaresAndInverts) {
  // Exact equality can be asked for, since 1e22 is the largest power of ten a double represents
  // exactly.
  EXPECT_EQ(DovoIntegerPower(10, 22), 1e22);
  EXPECT_EQ(DovoIntegerPower(2, 10), 1024);
  EXPECT_EQ(DovoIntegerPower(2, -2), 0.25);
  EXPECT_EQ(DovoIntegerPower(-3, 3), -27);
  EXPECT_EQ(DovoIntegerPower(5, 0), 1);
}

TEST(CalculatorEngineTest, KeysFromTheOwnersTextsCarryOutThePendingOperation) {
  DovoCalculatorEngine engine;
  press(engine, L"6 * 7");
  engine.PressKey(DovoCalculatorKey::kFirstText);
  EXPECT_EQ(engine.GetShownText(), L"42");
  engine.StartNewNumber();
  engine.PressDigit(3);
  EXPECT_EQ(engine.GetShownText(), L"3");
  // After "=" the operation is carried out already.
  press(engine, L"C 5 + 3 =");
  // Carrying out + 3 again would show 11 here.
  engine.PressKey(DovoCalculatorKey::kFirstText);
  EXPECT_EQ(engine.GetShownText(), L"8");
}

}  // namespace
