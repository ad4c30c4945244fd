#pragma once
#include <afx.h>

// Formats the string resource `stringId` with the arguments, by printf
// rules, into `text`; the format comes from the resource module.
// `text` is empty when there is no such string.
void FormatResourceMessage(CString& text, UINT stringId, ...);
