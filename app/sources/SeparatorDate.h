#pragma once
#include <afx.h>

// Readers of the date at the end of a mailbox separator line. Each takes
// words off the end of the text, assembles "month/day/year h:m:s" and answers
// whether that is a real date and time. They read fixed fields in English,
// so a split never depends on the user's locale.

// weekday month day hh:mm:ss year
bool ParseHeaderDate(CString text);
// weekday[,] day month year hh:mm:ss, else as ParseHeaderDate
bool ParseDateTimeLast(CString text);
// as ParseHeaderDate on the text before its first "+"
bool ParseDateBeforePlus(CString text);
// as ParseHeaderDate on the text without its last word
bool ParseDateBeforeLastWord(CString text);
// as ParseHeaderDate, else as ParseDateBeforeLastWord
bool ParseDateAllowTrailer(CString text);

// As ParseHeaderDate on the text without a final time-zone word of either
// sign ("+0100", "-0800").
bool ParseDateBeforeZone(CString text);
// month day hh:mm:ss year, and nothing else
bool ParseMonthDayTimeYear(CString text);

// The date conversion the readers share: "h:m:s" alone or after
// "month/day/year", fields in range, white space (line ends included) as the
// only separator.
bool IsDateTimeText(const CString& text);
