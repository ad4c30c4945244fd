#pragma once
#include "platform/mfc/CArray.h"

// An array of untyped pointers it does not own.
class CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)

 public:
  // Addresses mean nothing in another process: this collection is never stored.
  void Serialize(CArchive& ar) override;
};
