#pragma once
#include "ui/foundation/CDovoGlobalData.h"

// Makes the global data report Windows 7 or later, or not, while in scope.
class Win7Plus {
 public:
  explicit Win7Plus(BOOL value) : saved_(dovoGlobalData.m_isWin7Plus) { dovoGlobalData.m_isWin7Plus = value; }
  ~Win7Plus() { dovoGlobalData.m_isWin7Plus = saved_; }
  Win7Plus(const Win7Plus&) = delete;
  Win7Plus& operator=(const Win7Plus&) = delete;

 private:
  BOOL saved_;
};
