#include <gtest/gtest.h>

#include <string>

#include "ui/pickers/DovoCalculatorEngine.h"

namespace {

// Presses the keys one by one: digits, '.', '+', '-', '*', '/', '=' for the
// result, 's' for the sign, 'b' for backspace and 'c' for clear.
void press(DovoCalculatorEngine& engine, const char* keys) {
  using Operation = DovoCalculatorEngine::Operation;
  for (const char* key = keys; *key != '\0'; ++key) {
    switch (*key) {
      case '.':
        engine.PressPoint();
        break;
      case '+':
        engine.PressOperation(Operation::add);
        break;
      case '-':
        engine.PressOperation(Operation::subtract);
        break;
      case '*':
        engine.PressOperation(Operation::multiply);
        break;
      case '/':
        engine.PressOperation(Operation::divide);
        break;
      case '=':
        engine.PressResult();
        break;
      case 's':
        engine.PressSign();
        break;
      case 'b':
        engine.PressBackspace();
        break;
      case 'c':
        engine.Clear();
        break;
      default:
        engine.PressDigit(*key - '0');
        break;
    }
  }
}

struct EngineCase {
  double start;
  const char* keys;
  const wchar_t* display;
  bool error;
};

TEST(CalculatorEngineTest, KeysGiveTheDisplayOfAPocketCalculator) {
  const EngineCase cases[] = {
      {1.5, "", L"1.5", false},
      {0.0, "", L"0", false},
      {1.5, "*2=", L"3", false},
      {0.0, "12+3=", L"15", false},
      {0.0, "2+3*4=", L"20", false},
      {0.0, "7-+2=", L"9", false},
      {0.0, "1.2.5", L"1.25", false},
      {0.0, ".5", L"0.5", false},
      {0.0, "007", L"7", false},
      {0.0, "12b", L"1", false},
      {0.0, "1b", L"0", false},
      {0.0, "5s", L"-5", false},
      {4.0, "s", L"-4", false},
      {0.0, "5s+8=", L"3", false},
      {0.0, "1/3=", L"0.333333333333", false},
      {9.0, "/0=", L"E", true},
      {9.0, "/0=5+", L"E", true},
      {9.0, "/0=c5", L"5", false},
      {0.0, "1234567890123456789", L"123456789012345", false},
      {2.0, "=", L"2", false},
  };
  for (const EngineCase& c : cases) {
    SCOPED_TRACE(c.keys);
    DovoCalculatorEngine engine(c.start);
    press(engine, c.keys);
    EXPECT_EQ(engine.GetDisplayText(L"%.12g"), c.display);
    EXPECT_EQ(engine.HasError(), c.error);
  }
}

TEST(CalculatorEngineTest, TheValueIsWhatTheDisplayShows) {
  DovoCalculatorEngine engine(1.5);
  EXPECT_DOUBLE_EQ(engine.GetValue(), 1.5);
  press(engine, "2.25");
  EXPECT_DOUBLE_EQ(engine.GetValue(), 2.25);
  press(engine, "+1=");
  EXPECT_DOUBLE_EQ(engine.GetValue(), 3.25);
  EXPECT_EQ(engine.GetDisplayText(L"%.2f"), L"3.25");
  EXPECT_EQ(engine.GetDisplayText(L"%.3f"), L"3.250");
}

}  // namespace
