#pragma once

#include <cstdint>

struct ZuradidSysTime;

// Proleptic Gregorian calendar arithmetic and OLE Automation dates (days since 30 December 1899, the
// fraction the time of day, counted away from zero before that day).
// Division rounding toward minus infinity, for counts before 1970.
int64_t floorDiv(int64_t value, int64_t divisor);

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// 0..6, 0 = Sunday.
int dayOfWeek(int year, int month, int day);

// Days since 1970-01-01 of a date, and back; months outside 1..12 carry into the year.
int64_t daysFromCivil(int64_t year, int month, int day);
void civilFromDays(int64_t days, int64_t& year, int& month, int& day);

// False with 2.0 for a year above 9999, a month outside 1..12 or a day outside the month; hour, minute
// and second out of range count as 0.
bool fieldsToOleDate(int year, int month, int day, int hour, int minute, int second, double& out);
double sysTimeToOleDate(const ZuradidSysTime& time);
// A value outside 1 Jan 100 .. 31 Dec 9999 gives the current UTC time; otherwise the local flag is kept.
void oleDateToSysTime(double value, ZuradidSysTime& time);
