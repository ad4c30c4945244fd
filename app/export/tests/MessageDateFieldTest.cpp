/*
 * Checks that ReadMessageDate finds the Date field among a message's headers, whatever the case of
 * its name and also when it is folded, and gives the time in UTC.
 */
#include "app/export/MessageDateField.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/core/ZuradidSysTime.h"

namespace {

TEST(MessageDateField, TheHeaderDateIsReadAsUtc) {
  const struct {
    std::string message;
    bool found;
    // The hour after the zone is taken off: 10:11:12 +0200 is 8 o'clock UTC, and 10:11:12 -0100 is
    // 11.
    int hour;
  } cases[] = {
      {"Subject: a\r\nDate: Thu, 02 Jan 2003 10:11:12 +0200\r\n\r\nbody\r\n", true, 8},
      {"date: Thu, 02 Jan 2003 10:11:12 +0000\n\n", true, 10},
      {"Subject: folded\r\nDate: Thu, 02 Jan 2003\r\n 10:11:12 -0100\r\n\r\n", true, 11},
      {"Subject: no date\r\n\r\nDate: Thu, 02 Jan 2003 10:11:12 +0000\r\n", false, 0},
      {"X-Date: Thu, 02 Jan 2003 10:11:12 +0000\r\n\r\n", false, 0},
      {"Date: not a date at all\r\n\r\n", false, 0},
      {"Date: Thu, 02 Jan 2003 10:11:12 +0000", true, 10},
  };
  for (const auto& c : cases) {
    ZuradidSysTime date;
    EXPECT_EQ(c.found, ReadMessageDate(c.message, date)) << c.message;
    // When no date is found, nothing is expected of the date's contents.
    if (!c.found) continue;
    EXPECT_EQ(2003, date.year) << c.message;
    EXPECT_EQ(c.hour, date.hour) << c.message;
    EXPECT_FALSE(date.local) << c.message;
  }
}

}  // namespace
