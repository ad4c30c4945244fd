#pragma once
#include <afx.h>

// Starts a listing of every entry in folder, which may or may not end in a
// backslash (a drive root does); false when there is nothing to list.
BOOL FindFolderEntries(CFileFind& finder, const CString& folder);
