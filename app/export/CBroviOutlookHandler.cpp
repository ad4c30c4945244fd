/*
 * Decides whether one message passes the save filter, from texts, a date and an attachment count
 * alone, with no session and no stored state. MatchFilterCriteria checks one field after another
 * and stops at the first that fails. The rule strings are split at their tags again on each call:
 * text rules into wanted and unwanted values, date rules into ranges of calendar days.
 */
#include "app/export/CBroviOutlookHandler.h"

namespace {

const wchar_t kOr[] = L"<OR_CONDITION>";
const wchar_t kAnother[] = L"<ANOTHER_CONDITION>";
const wchar_t kTo[] = L"<TO_CONDITION>";
const wchar_t kContains[] = L"<CONTAINS>";
const wchar_t kDoesNotContain[] = L"<DOESNT_CONTAINS>";

// Splitting "a<OR_CONDITION>" gives "a" and an empty piece, and only keepEmpty lets the second
// through. A text without the separator comes back whole as one piece.
void SplitAt(const CString& text, const wchar_t* separator, bool keepEmpty, CStringArray& pieces) {
  const int separatorLength = static_cast<int>(wcslen(separator));
  int start = 0;
  for (;;) {
    const int at = text.Find(separator, start);
    const CString piece = at < 0 ? text.Mid(start) : text.Mid(start, at - start);
    if (keepEmpty || !piece.IsEmpty()) pieces.Add(piece);
    if (at < 0) return;
    start = at + separatorLength;
  }
}

bool OccursIn(CString value, const CString* texts, int textCount) {
  value.MakeLower();
  for (int i = 0; i < textCount; ++i) {
    CString text = texts[i];
    if (text.MakeLower().Find(value) >= 0) return true;
  }
  return false;
}

bool AnyOccursIn(const CStringArray& values, const CString* texts, int textCount) {
  for (INT_PTR i = 0; i < values.GetSize(); ++i) {
    if (OccursIn(values[i], texts, textCount)) return true;
  }
  return false;
}

// A field without rules passes; otherwise one "contains" value must occur
// (when there are any) and no "does not contain" value may.
bool FieldPasses(const CString& rules, const CString* texts, int textCount) {
  CStringArray alternatives;
  CBroviOutlookHandler::ParseFilterAlternatives(rules, alternatives);
  CStringArray contains;
  CStringArray doesNotContain;
  for (INT_PTR i = 0; i < alternatives.GetSize(); ++i) {
    CBroviOutlookHandler::SortFilterValue(alternatives[i], contains, doesNotContain);
  }
  // With "sale" wanted and "spam" unwanted, a field whose texts are "Sale" and "spam@x" gets past
  // this line but fails the next: an unwanted value outweighs a wanted one, whichever of the texts
  // holds it.
  if (contains.GetSize() > 0 && !AnyOccursIn(contains, texts, textCount)) return false;
  return !AnyOccursIn(doesNotContain, texts, textCount);
}

// Year, month and day as one ordered number; -1 for a date without a day.
long CalendarDay(const COleDateTime& date) {
  if (date.GetStatus() != COleDateTime::valid || date.GetYear() < 0) return -1;
  // 9 March 2014 gives 20140309. The time of day is dropped, so a message sent late on the last
  // day of a range still lies within it.
  return date.GetYear() * 10000L + date.GetMonth() * 100L + date.GetDay();
}

bool DatePasses(const CString& rules, const COleDateTime& date) {
  CStringArray ranges;
  CBroviOutlookHandler::ParseFilterDateRanges(rules, ranges);
  if (ranges.GetSize() == 0) return true;
  const long day = CalendarDay(date);
  // Once there are ranges, a message without a valid date cannot pass.
  if (day < 0) return false;
  for (INT_PTR i = 0; i < ranges.GetSize(); ++i) {
    COleDateTime start;
    COleDateTime end;
    CBroviOutlookHandler::ParseFilterDateRange(ranges[i], start, end);
    const long first = CalendarDay(start);
    const long last = CalendarDay(end);
    // Both ends belong to the range. A piece without "<TO_CONDITION>" has 18991230 at both ends,
    // so no later day matches it.
    if (first >= 0 && last >= 0 && first <= day && day <= last) return true;
  }
  return false;
}

}  // namespace

int CBroviOutlookHandler::MatchFilterCriteria(const FilterCriteria& criteria, const CString& from1,
                                              const CString& from2, const CString& to1, const CString& to2,
                                              const CString& subject, const COleDateTime& date,
                                              int attachmentCount) const {
  const CString fromTexts[] = {from2, from1};
  const CString toTexts[] = {to1, to2};
  if (!FieldPasses(criteria.fromRules, fromTexts, 2)) return 0;
  if (!FieldPasses(criteria.toRules, toTexts, 2)) return 0;
  if (!FieldPasses(criteria.subjectRules, &subject, 1)) return 0;
  if (!DatePasses(criteria.dateRules, date)) return 0;
  if (criteria.attachmentsOnly != 0 && attachmentCount <= 0) return 0;
  return 1;
}

void CBroviOutlookHandler::ParseFilterAlternatives(const CString& rules, CStringArray& alternatives) {
  SplitAt(rules, kOr, false, alternatives);
}

void CBroviOutlookHandler::ParseFilterDateRanges(const CString& rules, CStringArray& ranges) {
  // SplitAt would give one empty piece for an empty rule, and DatePasses would then take the field
  // as restricted instead of letting the message through.
  if (rules.IsEmpty()) return;
  SplitAt(rules, kAnother, true, ranges);
}

void CBroviOutlookHandler::SortFilterValue(const CString& alternative, CStringArray& contains,
                                           CStringArray& doesNotContain) {
  CString value = alternative;
  // "<DOESNT_CONTAINS>" has "_" and not "<" before "CONTAINS>", so this test does not catch it. An
  // alternative with neither tag joins no list and has no effect.
  if (value.Find(kContains) >= 0) {
    value.Replace(kContains, L"");
    contains.Add(value);
  } else if (value.Find(kDoesNotContain) >= 0) {
    value.Replace(kDoesNotContain, L"");
    doesNotContain.Add(value);
  }
}

void CBroviOutlookHandler::ParseFilterDateRange(const CString& range, COleDateTime& start, COleDateTime& end) {
  start = COleDateTime(0.0);
  end = COleDateTime(0.0);
  const int to = range.Find(kTo);
  if (to < 0) return;
  // The text is read in the user's default locale, without its time part. The results need no
  // check here: CalendarDay turns an invalid date into -1, and DatePasses skips such a range.
  start.ParseDateTime(range.Left(to), VAR_DATEVALUEONLY);
  end.ParseDateTime(range.Mid(to + static_cast<int>(wcslen(kTo))), VAR_DATEVALUEONLY);
}
