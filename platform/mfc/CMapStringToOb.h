#pragma once
#include "platform/mfc/CMap.h"

// Strings to objects it does not own; stored with each object's class.
class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {
  DECLARE_SERIAL(CMapStringToOb)
};
