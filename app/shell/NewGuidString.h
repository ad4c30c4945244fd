#pragma once
#include <afx.h>

// A new GUID in registry form: braces around 8-4-4-4-12 upper-case hex
// digits, 38 characters; empty when the system makes none.
CString NewGuidString();
