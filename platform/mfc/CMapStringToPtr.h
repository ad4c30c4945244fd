#pragma once
#include "platform/mfc/CMap.h"

// Strings to untyped pointers it does not own.
class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {
  DECLARE_DYNAMIC(CMapStringToPtr)

 public:
  // Addresses mean nothing in another process: this collection is never stored.
  void Serialize(CArchive& ar) override;
};
