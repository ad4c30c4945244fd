/*
 * Checks which printf-style formats are accepted for showing one floating number, and that the
 * calculator goes back to its standard format when given one that is refused.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/DovoNumberFormat.h"

namespace {

TEST(NumberFormatTest, OnlyOneFloatingConversionAndLiteralPercentsPass) {
  // A star as width or precision would read a further argument, and %% prints a sign without
  // reading the number, so exactly one real conversion has to be there beside it.
  const struct {
    const wchar_t* format;
    bool accepted;
  } cases[] = {
      {L"%.16lf", true},     {L"%g", true},   {L"%-+ #012.3e", true}, {L"Sum: %.2f %%", true}, {L"%le", true},
      {L"%s%n", false},      {L"%n", false},  {L"%d", false},         {L"%f%f", false},        {L"%*f", false},
      {L"%.*f", false},      {L"%ls", false}, {L"%Lf", false},        {L"100%", false},        {L"", false},
      {L"no number", false}, {L"%%", false},  {L"%hf", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DovoIsSingleNumberFormat(c.format), c.accepted) << "\"" << CStringA(c.format).GetString() << "\"";
  }
  EXPECT_FALSE(DovoIsSingleNumberFormat(nullptr));
}

// A format from a ribbon description that would read a string falls back to
// the calculator's own.
TEST(NumberFormatTest, TheCalculatorShowsItsOwnFormatInPlaceOfAnUnsafeOne) {
  CDovoCalculator calculator(1.5);
  const CString standard = calculator.GetDisplayText();
  calculator.SetDisplayFormat(L"%s%n");
  EXPECT_EQ(calculator.GetDisplayText(), standard);
  calculator.SetDisplayFormat(L"%.0lf");
  EXPECT_EQ(calculator.GetDisplayText(), CString(L"2"));
  // After an accepted format, a refused one brings back the standard text, not the "2" of the
  // format before it.
  calculator.SetDisplayFormat(L"%d");
  EXPECT_EQ(calculator.GetDisplayText(), standard);
}

}  // namespace
