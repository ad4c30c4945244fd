#pragma once
#include <afxwin.h>

// The string allocator of accessible texts; the system's unless a caller
// has to see how a failed allocation is answered.
using GridTextAllocator = BSTR(WINAPI*)(const OLECHAR* text, UINT length);

// A new copy of text for an accessibility client: S_OK, or E_OUTOFMEMORY
// with *result null when the copy cannot be made.
HRESULT GridAccessibleText(const CString& text, BSTR* result, GridTextAllocator allocate = ::SysAllocStringLen);
