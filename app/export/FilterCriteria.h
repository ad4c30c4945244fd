#pragma once
#include <afx.h>

// The save filter as the filter page writes it. Text rules are alternatives
// joined by "<OR_CONDITION>", each "<CONTAINS>value<CONTAINS>" or
// "<DOESNT_CONTAINS>value<DOESNT_CONTAINS>"; date rules are ranges
// "start<TO_CONDITION>end" joined by "<ANOTHER_CONDITION>".
struct FilterCriteria {
  CString fromRules;
  CString toRules;
  CString subjectRules;
  CString dateRules;
  // Non-zero: every message is saved unfiltered.
  int convertAll = 1;
  // Non-zero: only messages with attachments pass.
  int attachmentsOnly = 0;
};
