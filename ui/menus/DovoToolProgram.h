#pragma once
#include <afx.h>

// How a user tool's command names what it opens.
namespace DovoToolProgram {

// "http://", "https://", "ftp://" or "mailto:", in any case.
BOOL IsUrl(const CString& command);
// A file that starts as a process of its own (.exe, .com).
BOOL IsProgram(const CString& path);
// The command without the spaces around it and without one pair of double
// quotes around the whole, as users paste paths.
CString Unquote(const CString& command);
// A command with a folder, drive or URL part stands as it is; a bare name
// becomes the full path found in the system folders or the absolute folders
// of PATH ("" when none holds it), so that a file planted in the current
// folder is never picked up.
CString Resolve(const CString& command);  // unquoted first
// The folders a bare name is looked for in, separated by ";".
CString SearchFolders();

}  // namespace DovoToolProgram
