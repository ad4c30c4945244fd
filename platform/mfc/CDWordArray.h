#pragma once
#include "platform/mfc/CArray.h"

// An array of DWORDs; stored as the count and the raw little-endian values.
class CDWordArray : public CArray<DWORD, DWORD> {
  DECLARE_SERIAL(CDWordArray)
};
