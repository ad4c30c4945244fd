/*
 * Copies by length, so embedded nulls survive; the receiver frees the BSTR.
 */
#include "ui/grid/GridAccessibleText.h"

HRESULT GridAccessibleText(const CString& text, BSTR* result, GridTextAllocator allocate) {
  *result = allocate(text.GetString(), static_cast<UINT>(text.GetLength()));
  return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}
