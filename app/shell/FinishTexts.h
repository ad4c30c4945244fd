#pragma once
#include <afx.h>

#include "app/export/SaveJob.h"

// What a finish dialog says of a save: "successfully" only when something
// was saved and nothing was stopped, failed or left unread.
enum class SavedFormat { Pst, Msg, Eml };

CString FinishHeadline(SavedFormat format, const SaveOutcome& outcome);
// "Saved: n   Filtered out: n   Failed: n", and on a line of its own the
// sources that could not be read.
CString FinishCounts(const SaveOutcome& outcome);
// The part of the path before its last backslash, in capitals.
CString FinishFolder(const CString& path);
// The folder the files of an MSG or EML save went to, as the save reported
// it (a folder, with or without its trailing backslashes), in upper case;
// from the destination path when the save reported none.
CString SavedFilesFolder(const CString& reportedFolder, const CString& destinationPath);
