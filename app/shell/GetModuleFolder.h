#pragma once
#include <afx.h>

// The folder of the running program file, ending in a backslash: where the
// program's status pages and its helper library lie.
CString GetModuleFolder();
