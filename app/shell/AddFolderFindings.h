#pragma once
#include <afx.h>

#include <vector>

// What Add Folder tells the user as its scan ends, or nothing: a folder
// where no mailbox was found, and the links the walk could not follow, so
// that neither passes for a folder of no mail in silence.
CString AddFolderFindings(const CString& folder, bool foundMailboxes, const std::vector<CString>& unfollowedLinks);
