#pragma once
#include "platform/mfc/CList.h"

// A list of untyped pointers it does not own.
class CPtrList : public CList<void*, void*> {
  DECLARE_DYNAMIC(CPtrList)

 public:
  // Addresses mean nothing in another process: this collection is never stored.
  void Serialize(CArchive& ar) override;
};
