/*
 * Compares the conversions between OLE dates and calendar fields with those of Windows, one test
 * for each direction. Milliseconds are not compared.
 */
#include "mail/core/DateCalendar.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include "mail/core/ZuradidSysTime.h"

namespace {

// The system's own variant-time conversion is the reference for OLE dates.
TEST(OleDateWindows, AgreesWithTheSystemsVariantTimeConversion) {
  // Below zero the whole part counts days back from 30 December 1899, but the fraction still runs
  // forward through the day: -1.25 is 29 December, 06:00. 59.999988 lies about a second before
  // midnight and catches rounding into the next day.
  const double values[] = {0.0,      2.5,       -1.25,     -0.5,       -2.75, 1.0 / 3, 41338.2973263889,
                           36526.75, -36522.99, 2958464.5, -657433.25, 60.0,  61.0,    59.999988};
  for (double value : values) {
    SYSTEMTIME expected{};
    ASSERT_TRUE(VariantTimeToSystemTime(value, &expected)) << value;
    ZuradidSysTime actual;
    oleDateToSysTime(value, actual);
    EXPECT_EQ(actual.year, expected.wYear) << value;
    EXPECT_EQ(actual.month, expected.wMonth) << value;
    EXPECT_EQ(actual.day, expected.wDay) << value;
    EXPECT_EQ(actual.dayOfWeek, expected.wDayOfWeek) << value;
    EXPECT_EQ(actual.hour, expected.wHour) << value;
    EXPECT_EQ(actual.minute, expected.wMinute) << value;
    EXPECT_EQ(actual.second, expected.wSecond) << value;
  }
}

TEST(OleDateWindows, FieldsConvertAsTheSystemConvertsThem) {
  // The third field is the day of the week, left at 0. The years 100 and 9999 are the ends of the
  // OLE range.
  const SYSTEMTIME dates[] = {
      {1899, 12, 0, 30, 0, 0, 0, 0},   {1900, 1, 0, 1, 12, 0, 0, 0},   {1899, 12, 0, 29, 6, 0, 0, 0},
      {2013, 3, 0, 5, 7, 8, 9, 0},     {100, 1, 0, 1, 0, 0, 0, 0},     {9999, 12, 0, 31, 0, 0, 0, 0},
      {1600, 2, 0, 29, 23, 59, 59, 0}, {1800, 6, 0, 15, 18, 30, 0, 0}, {2000, 2, 0, 29, 0, 0, 1, 0},
  };
  for (SYSTEMTIME date : dates) {
    double expected = 0;
    ASSERT_TRUE(SystemTimeToVariantTime(&date, &expected)) << date.wYear;
    double actual = 0;
    ASSERT_TRUE(fieldsToOleDate(date.wYear, date.wMonth, date.wDay, date.wHour, date.wMinute, date.wSecond, actual));
    // 1e-9 of a day is under a tenth of a millisecond, far less than the one second the fields
    // resolve.
    EXPECT_NEAR(actual, expected, 1e-9) << date.wYear << "-" << date.wMonth << "-" << date.wDay;
  }
}

}  // namespace
