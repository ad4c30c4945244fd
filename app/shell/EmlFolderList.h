#pragma once
#include <afx.h>
#include <afxcoll.h>

#include "app/shell/WorkerControl.h"

class ListLayoutThrottle;
class TemporaryFileList;

// Lists the message files lying directly inside a folder: one row for each
// ".eml" file, read where it lies, and for each ".emlx" file, read from its
// message copied into the temporary folder. Runs on the user-interface
// thread and lets its messages run before every file, so a stop or a newer
// request handled meanwhile ends it; it never waits on a gate. The rows
// that joined after the throttle's last layout are the caller's to show.
void LoadEmlFolderMessages(const CString& folder, const CString& tempFolder, bool collectingForSave,
                           const WorkerControl& workers, ListLayoutThrottle& rows, TemporaryFileList& tempFiles);
