#pragma once
#include <afxcmn.h>

// True when no row's first-column text equals text exactly (case counts),
// the test that keeps a path from being listed twice.
bool IsTextNotInList(const CString& text, const CListCtrl& list);
