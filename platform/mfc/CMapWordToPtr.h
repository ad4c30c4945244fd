#pragma once
#include "platform/mfc/CMap.h"

// WORDs to untyped pointers it does not own.
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
  DECLARE_DYNAMIC(CMapWordToPtr)

 public:
  // Addresses mean nothing in another process: this collection is never stored.
  void Serialize(CArchive& ar) override;
};
