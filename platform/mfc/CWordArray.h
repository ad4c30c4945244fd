#pragma once
#include "platform/mfc/CArray.h"

// An array of WORDs; stored as the count and the raw little-endian values.
class CWordArray : public CArray<WORD, WORD> {
  DECLARE_SERIAL(CWordArray)
};
