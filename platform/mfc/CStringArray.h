#pragma once
#include "platform/mfc/CArray.h"

// An array of strings.
class CStringArray : public CArray<CString, LPCTSTR> {
  DECLARE_SERIAL(CStringArray)
};
