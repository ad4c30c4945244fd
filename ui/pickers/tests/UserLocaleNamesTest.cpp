/*
 * Checks month and day names taken either from the user's locale or from the C locale, by the flag
 * given to the constructor. A seam object stands in for the user's locale while it lives, so each
 * test makes it first, confirms that it took hold and then builds the names.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/UserLocaleSeam.h"
#include "ui/pickers/UserLocaleNames.h"

namespace {

std::wstring Wide(const CString& text) { return std::wstring(text.GetString()); }

TEST(UserLocaleNamesTest, NamesComeFromTheUserLocaleByItsName) {
  const struct {
    const wchar_t* locale;
    const wchar_t* january;
    const wchar_t* fullJanuary;
    const wchar_t* july;
  } cases[] = {
      {L"fr-FR", L"janv.", L"janvier", L"juil."},
      {L"de-DE", L"Jan", L"Januar", L"Jul"},
      {L"en-US", L"Jan", L"January", L"Jul"},
  };
  for (const auto& c : cases) {
    // Lives for one pass of the loop, so each locale is gone before the next is put in.
    const wintest::UserLocaleSeam seam(c.locale);
    ASSERT_TRUE(seam.installed());
    EXPECT_EQ(Wide(UserLocaleNames::UserLocaleName()), c.locale);
    const UserLocaleNames names(FALSE);
    EXPECT_EQ(Wide(names.MonthName(1, FALSE)), c.january);
    EXPECT_EQ(Wide(names.MonthName(1, TRUE)), c.fullJanuary);
    EXPECT_EQ(Wide(names.MonthName(7, FALSE)), c.july);
    EXPECT_EQ(Wide(names.MonthName(13, FALSE)), L"");
  }
}

TEST(UserLocaleNamesTest, DaysAreCountedFromSunday) {
  const wintest::UserLocaleSeam seam(L"fr-FR");
  ASSERT_TRUE(seam.installed());
  const UserLocaleNames names(FALSE);
  EXPECT_EQ(Wide(names.DayName(1)), L"dim.");
  EXPECT_EQ(Wide(names.DayName(2)), L"lun.");
  EXPECT_EQ(Wide(names.DayName(7)), L"sam.");
}

TEST(UserLocaleNamesTest, AKeptCLocaleNamesThem) {
  const wintest::UserLocaleSeam seam(L"fr-FR");
  ASSERT_TRUE(seam.installed());
  // TRUE keeps the C locale, so the names are English though the user's locale is French.
  const UserLocaleNames names(TRUE);
  EXPECT_EQ(Wide(names.MonthName(1, FALSE)), L"Jan");
  EXPECT_EQ(Wide(names.MonthName(1, TRUE)), L"January");
  EXPECT_EQ(Wide(names.DayName(1)), L"Sun");
  EXPECT_EQ(Wide(names.DayName(7)), L"Sat");
}

}  // namespace
