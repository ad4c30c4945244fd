#pragma once
#include <afxwin.h>

// What the child argument of an accessibility call designates: the object
// itself (VT_I4 0), one of its elements (VT_I4 k > 0), or anything else
// (a negative id, or a variant of another type).
enum class DovoAccessibleChild { kSelf, kElement, kOther };

DovoAccessibleChild DovoAccessibleChildOf(const VARIANT& child);

// A variant of another type whose number slot (the 32 bits where a VT_I4
// keeps its value) is not 0.
bool DovoIsForeignAccessibleChild(const VARIANT& child);

// Writes a VT_I4 answer; S_OK.
HRESULT DovoSetAccessibleNumber(VARIANT* result, long value);

// Writes a new copy of text, also when empty; S_OK.
HRESULT DovoSetAccessibleText(const CString& text, BSTR* result);

// An empty text is S_FALSE with nothing written; otherwise as above.
HRESULT DovoSetAccessibleTextIfAny(const CString& text, BSTR* result);
