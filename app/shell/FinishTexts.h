#pragma once
#include <afx.h>

#include "app/export/SaveJob.h"

// What a finish dialog says of a save: "successfully" only when nothing was
// stopped and nothing failed.
enum class SavedFormat { Pst, Msg, Eml };

CString FinishHeadline(SavedFormat format, const SaveOutcome& outcome);
// "Saved: n   Filtered out: n   Failed: n".
CString FinishCounts(const SaveOutcome& outcome);
// The part of the path before its last backslash, in capitals.
CString FinishFolder(const CString& path);
