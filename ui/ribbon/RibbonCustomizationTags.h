#pragma once
#include <afxwin.h>

#include <cwchar>

#include "ui/foundation/CDovoTagManager.h"

// Small shared steps of the customization document's reader and writer.
namespace ribbon_customization_tags {

// Calls read with the text of each item of the tag in the text, in order.
template <typename Read>
void ForEachItem(const CString& text, LPCTSTR tag, Read read) {
  CDovoTagManager items(text);
  CString item;
  while (items.ExcludeTag(tag, item)) read(item);
}

// A number as the document holds it: wider numbers are cut to 32 bits, so
// that an unsigned value from 2^31 on (a negative command ID written as
// unsigned) reads back as written; text that is no number reads as 0.
inline UINT ParseNumber(CString text) { return static_cast<UINT>(wcstoll(text.Trim(), nullptr, 10)); }

// A missing or empty item leaves the value as it was (FALSE).
template <typename Value>
BOOL ReadNumber(CDovoTagManager& items, LPCTSTR tag, Value& value) {
  CString text;
  if (!items.ExcludeTag(tag, text) || text.Trim().IsEmpty()) return FALSE;
  value = static_cast<Value>(ParseNumber(text));
  return TRUE;
}

inline void AppendInt(CString& out, LPCTSTR tag, int value, int defaultValue) {
  CDovoTagManager::AppendItem(out, CDovoTagManager::WriteItem(tag, CDovoTagManager::WriteInt(value, defaultValue)));
}

inline void AppendUInt(CString& out, LPCTSTR tag, UINT value, UINT defaultValue) {
  CDovoTagManager::AppendItem(out, CDovoTagManager::WriteItem(tag, CDovoTagManager::WriteUInt(value, defaultValue)));
}

inline void AppendText(CString& out, LPCTSTR tag, const CString& value) {
  CDovoTagManager::AppendItem(out, CDovoTagManager::WriteEntityString(tag, value));
}

}  // namespace ribbon_customization_tags
