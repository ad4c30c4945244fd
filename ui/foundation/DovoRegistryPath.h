#pragma once
#include <afx.h>

// The key path of a UI state section below the user's root:
// "SOFTWARE\<registry key>\<profile>\<section>\", or explicitPath when one is
// given; empty when the application has no registry key or profile.
CString MakeRegistryPath(LPCTSTR section, LPCTSTR explicitPath = nullptr);
