#pragma once
#include "platform/mfc/CMap.h"

// Untyped pointers to untyped pointers, neither owned.
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
  DECLARE_DYNAMIC(CMapPtrToPtr)

 public:
  // Addresses mean nothing in another process: this collection is never stored.
  void Serialize(CArchive& ar) override;
};
