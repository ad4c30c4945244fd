/*
 * Compares FormatMailDate with fixed texts: English day and month names, two-digit day and time
 * fields even for 5 or 9, and an empty text for a zero date.
 */
#include "app/sources/FormatMailDate.h"

#include <afxdisp.h>
#include <gtest/gtest.h>

namespace {

TEST(FormatMailDate, EnglishNamesAndTwoDigitFields) {
  EXPECT_EQ(FormatMailDate(COleDateTime(2015, 1, 5, 10, 11, 12)), CString(L"Mon, 05 Jan 2015 10:11:12"));
  EXPECT_EQ(FormatMailDate(COleDateTime(1999, 12, 31, 23, 59, 9)), CString(L"Fri, 31 Dec 1999 23:59:09"));
  EXPECT_EQ(FormatMailDate(COleDateTime(2024, 2, 29, 0, 0, 0)), CString(L"Thu, 29 Feb 2024 00:00:00"));
}

TEST(FormatMailDate, NoDateGivesAnEmptyText) { EXPECT_TRUE(FormatMailDate(0).IsEmpty()); }

}  // namespace
