#pragma once
#include <afx.h>
#include <afxdisp.h>

#include <vector>

#include "app/export/FilterCriteria.h"

// One row of the filter page's rule list. Date rows keep the two dates the
// pickers held, so the criteria are written from dates and never from the
// text the list shows.
struct FilterRule {
  CString field;      // "From", "To", "Subject" or "Date"
  CString condition;  // "Contains", "Does'nt contain" or, for dates, "In between"
  CString value;      // what the list shows
  COleDateTime start;
  COleDateTime end;
};

extern const TCHAR kFilterFieldDate[];
extern const TCHAR kConditionContains[];
extern const TCHAR kConditionDoesNotContain[];
extern const TCHAR kConditionInBetween[];

// A Date row from the two dates, as the list shows it.
FilterRule MakeDateRule(const COleDateTime& start, const COleDateTime& end, LCID locale);
// The date as the save's matcher reads it back: the locale's short date.
CString FilterDateText(const COleDateTime& date, LCID locale);
// Whether the end lies on a day before the start; times of day do not count.
bool EndsBeforeStart(const COleDateTime& start, const COleDateTime& end);

// The four criteria strings of the rows, in list order; fields without rows
// get empty strings. Only the strings change.
void BuildFilterCriteria(const std::vector<FilterRule>& rules, LCID locale, FilterCriteria& criteria);
