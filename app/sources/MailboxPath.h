#pragma once
#include <afx.h>

// The text after the path's last backslash (all of it when it has none).
CString GetFileNamePart(const CString& path);
// The text before the path's last backslash; empty when it has none.
CString GetParentFolder(const CString& path);
// The lower-cased text from the last "." on, or the whole lower-cased text
// when it has no dot.
CString GetExtensionToken(const CString& name);
