#pragma once
#include "platform/mfc/CMap.h"

// Strings to strings; stored as the count and each key and value.
class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {
  DECLARE_SERIAL(CMapStringToString)
};
