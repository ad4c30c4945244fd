/*
 * Checks the pair that turns a grid colour into hex text and back: GridColorText writes it,
 * ParseGridColorText reads it, and COLORREF -1 is the automatic colour, written as an empty
 * string.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/GridColorText.h"

namespace {

const COLORREF kAutomatic = static_cast<COLORREF>(-1);
// Seeds the output before each parse, so a rejected text must leave exactly this value behind.
const COLORREF kUntouched = RGB(1, 2, 3);

TEST(GridColorTextTest, AColourShowsAsSixLowerCaseDigitsRedFirst) {
  EXPECT_EQ(GridColorText(RGB(255, 0, 16)), CString(L"ff0010"));
  EXPECT_EQ(GridColorText(RGB(0, 0, 0)), CString(L"000000"));
  EXPECT_EQ(GridColorText(kAutomatic), CString());
}

// Five digits pair up from the left, so "abcde" gives ab, cd and a lone e read as 0x0e.
TEST(GridColorTextTest, TypedTextGivesAColourTheAutomaticOneOrNothing) {
  const struct {
    const wchar_t* text;
    BOOL accepted;
    COLORREF color;
  } cases[] = {
      {L"00ff00", TRUE, RGB(0, 255, 0)},
      {L"FF0010", TRUE, RGB(255, 0, 16)},
      {L"abcde", TRUE, RGB(0xab, 0xcd, 0x0e)},
      {L"00ff00  ", TRUE, RGB(0, 255, 0)},
      {L"12", TRUE, kAutomatic},
      {L"1234", TRUE, kAutomatic},
      {L"", TRUE, kAutomatic},
      {L"      ", TRUE, kAutomatic},
      {L"zz", FALSE, kUntouched},
      {L"#12", FALSE, kUntouched},
      {L"12 34 56", FALSE, kUntouched},
      {L"-1", FALSE, kUntouched},
      {L"00ff0011", FALSE, kUntouched},
      {L"0x00ff", FALSE, kUntouched},
  };
  for (const auto& c : cases) {
    COLORREF color = kUntouched;
    EXPECT_EQ(ParseGridColorText(c.text, color), c.accepted) << c.text;
    EXPECT_EQ(color, c.color) << c.text;
  }
}

}  // namespace
