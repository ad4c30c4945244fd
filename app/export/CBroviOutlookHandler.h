#pragma once
#include <afx.h>
#include <afxcoll.h>
#include <afxdisp.h>

#include "app/export/FilterCriteria.h"

// The writer into Outlook's messaging layer; for now only the save filter's
// decision, which every destination shares.
class CBroviOutlookHandler {
 public:
  // 1 when the message passes the filter, 0 when it fails. A message passes
  // when every field with rules passes (one of its "contains" values occurs
  // and none of its "does not contain" values does, ignoring case, in either
  // of the field's texts), its calendar day lies in one of the date ranges
  // when there are any, and it has an attachment when the attachments-only
  // flag is set. With no rules at all every message passes.
  int MatchFilterCriteria(const FilterCriteria& criteria, const CString& from1, const CString& from2,
                          const CString& to1, const CString& to2, const CString& subject,
                          const COleDateTime& date, int attachmentCount) const;

  // The non-empty alternatives of a text rule.
  static void ParseFilterAlternatives(const CString& rules, CStringArray& alternatives);
  // Every range piece of a date rule, empty ones included.
  static void ParseFilterDateRanges(const CString& rules, CStringArray& ranges);
  // Puts the value of an alternative into the list its tag names.
  static void SortFilterValue(const CString& alternative, CStringArray& contains, CStringArray& doesNotContain);
  // A piece without "<TO_CONDITION>" leaves both ends at the zero date; an
  // end that does not parse comes back invalid.
  static void ParseFilterDateRange(const CString& range, COleDateTime& start, COleDateTime& end);
};
