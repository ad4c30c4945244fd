#pragma once
#include "platform/mfc/CArray.h"

// An array of objects it does not own; stored as the count and each object
// with its class.
class CObArray : public CArray<CObject*, CObject*> {
  DECLARE_SERIAL(CObArray)

 public:
  void Serialize(CArchive& ar) override;
};
