#pragma once
#include "platform/mfc/CArray.h"

// An array of bytes; stored as the count and the raw bytes.
class CByteArray : public CArray<BYTE, BYTE> {
  DECLARE_SERIAL(CByteArray)
};
