#pragma once
#include "platform/mfc/CList.h"

// A list of objects it does not own; stored with each object's class.
class CObList : public CList<CObject*, CObject*> {
  DECLARE_SERIAL(CObList)
};
