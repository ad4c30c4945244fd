#pragma once
#include "platform/mfc/CArray.h"

// An array of UINTs.
class CUIntArray : public CArray<UINT, UINT> {
  DECLARE_DYNAMIC(CUIntArray)
};
