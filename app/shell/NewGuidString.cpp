/*
 * Asks COM for a fresh GUID and formats it, giving an empty string when either step fails.
 */
#include "app/shell/NewGuidString.h"

#include <objbase.h>

CString NewGuidString() {
  GUID guid = {};
  if (FAILED(::CoCreateGuid(&guid))) return CString();
  // 38 characters plus the closing null.
  wchar_t text[39] = {};
  if (::StringFromGUID2(guid, text, 39) == 0) return CString();
  return CString(text);
}
