#pragma once
#include <afxwin.h>

// TRUE when no item of the tag text opens inside more than nMaxDepth open
// items. One pass, no copies: a reader that descends item by item can check
// a text first and refuse it whole before the descent could run deep.
BOOL IsTagNestingWithin(const CString& strText, int nMaxDepth);
