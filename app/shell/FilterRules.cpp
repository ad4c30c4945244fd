/*
 * Makes date rules and turns a list of rules into four criteria strings, for sender, recipient,
 * subject and date. A text rule becomes its value between two equal tags that tell the condition,
 * a date rule its two days with a separator between. Fields and conditions are matched by their
 * exact text, so a changed spelling of a constant no longer matches rules that hold the old one.
 */
#include "app/shell/FilterRules.h"

const TCHAR kFilterFieldDate[] = _T("Date");
const TCHAR kConditionContains[] = _T("Contains");
const TCHAR kConditionDoesNotContain[] = _T("Does'nt contain");
const TCHAR kConditionInBetween[] = _T("In between");

namespace {

const TCHAR kContainsTag[] = _T("<CONTAINS>");
const TCHAR kDoesNotContainTag[] = _T("<DOESNT_CONTAINS>");
const TCHAR kOrSeparator[] = _T("<OR_CONDITION>");
const TCHAR kDateSeparator[] = _T("<ANOTHER_CONDITION>");
const TCHAR kRangeSeparator[] = _T("<TO_CONDITION>");

// Puts the year before the month and the month before the day, so numbers compare as days do: day
// 5 of month 3 in 2024 gives 20240305. The time of day is dropped.
long CalendarDay(const COleDateTime& date) { return date.GetYear() * 10000L + date.GetMonth() * 100L + date.GetDay(); }

CString TextRuleText(const FilterRule& rule) {
  if (rule.condition == kConditionContains) return kContainsTag + rule.value + kContainsTag;
  if (rule.condition == kConditionDoesNotContain) return kDoesNotContainTag + rule.value + kDoesNotContainTag;
  // Any other condition gives no text, yet the caller still adds the separator after it.
  return CString();
}

}  // namespace

CString FilterDateText(const COleDateTime& date, LCID locale) { return date.Format(VAR_DATEVALUEONLY, locale); }

FilterRule MakeDateRule(const COleDateTime& start, const COleDateTime& end, LCID locale) {
  FilterRule rule;
  rule.field = kFilterFieldDate;
  rule.condition = kConditionInBetween;
  // This text is not read when the criteria are built; they are made from the start and end stored
  // below.
  rule.value =
      _T("from    \"") + FilterDateText(start, locale) + _T("\"    to   \"") + FilterDateText(end, locale) + _T("\"");
  rule.start = start;
  rule.end = end;
  return rule;
}

// Two times on the same day never count as reversed, whatever their hours.
bool EndsBeforeStart(const COleDateTime& start, const COleDateTime& end) {
  return CalendarDay(end) < CalendarDay(start);
}

// Separators follow every row but the last of the whole list, so a field's
// string may end in one; the matcher skips empty pieces.
void BuildFilterCriteria(const std::vector<FilterRule>& rules, LCID locale, FilterCriteria& criteria) {
  CString from;
  CString to;
  CString subject;
  CString date;
  for (size_t i = 0; i < rules.size(); ++i) {
    const FilterRule& rule = rules[i];
    const bool last = i + 1 == rules.size();
    if (rule.field == kFilterFieldDate) {
      date += FilterDateText(rule.start, locale) + kRangeSeparator + FilterDateText(rule.end, locale);
      if (!last) date += kDateSeparator;
      continue;
    }
    CString* target = rule.field == _T("From")      ? &from
                      : rule.field == _T("To")      ? &to
                      : rule.field == _T("Subject") ? &subject
                                                    : nullptr;
    // A rule with another field or no condition is passed over, separator included.
    if (target == nullptr || rule.condition.IsEmpty()) continue;
    *target += TextRuleText(rule);
    // With From containing "a" and then To containing "b", the sender string is
    // "<CONTAINS>a<CONTAINS><OR_CONDITION>" and the recipient string "<CONTAINS>b<CONTAINS>".
    if (!last) *target += kOrSeparator;
  }
  criteria.fromRules = from;
  criteria.toRules = to;
  criteria.subjectRules = subject;
  criteria.dateRules = date;
}
