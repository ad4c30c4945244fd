#pragma once
#include "platform/mfc/CList.h"

// A list of strings.
class CStringList : public CList<CString, LPCTSTR> {
  DECLARE_SERIAL(CStringList)
};
