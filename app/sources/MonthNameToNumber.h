#pragma once
#include <afx.h>

// Lower-cases the word in place; an English month name or its three-letter
// abbreviation becomes "1" to "12" and the answer is true.
bool MonthNameToNumber(CString& word);
