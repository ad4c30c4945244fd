#pragma once

#include <cstddef>
#include <ctime>

// English names, whatever the system's locale: mail headers are always written in English.
namespace EnglishDateNames {
constexpr const char* abbreviatedDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* fullDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* abbreviatedMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* fullMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
}  // namespace EnglishDateNames

// Formats a broken-down time with strftime's conversions and English names into size characters. Returns
// the length written before the terminating zero, or 0 when the text filled the whole buffer (which then
// holds no terminator). A null format means "%c".
size_t formatTime(char* buffer, size_t size, const char* format, const std::tm& time);

// The formatter proper: writes from position, never at or past end, and returns the position after the
// last character written.
char* formatTimeInto(const char* format, const std::tm& time, char* position, const char* end);
