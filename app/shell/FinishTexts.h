#pragma once
#include <afx.h>

#include "app/export/SaveSummary.h"

// What a finish dialog says of a save: "successfully" only when nothing was
// stopped and nothing failed.
enum class SavedFormat { Pst, Msg, Eml };

CString FinishHeadline(SavedFormat format, const SaveSummary& summary);
// "Saved: n   Filtered out: n   Failed: n".
CString FinishCounts(const SaveSummary& summary);
// The part of the path before its last backslash, in capitals.
CString FinishFolder(const CString& path);
