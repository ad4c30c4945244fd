#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoUserTool.h"

// A user tool that notes that it ran instead of starting a program, and
// answers as a tool whose program did or did not start.
class RecordingUserTool : public CDovoUserTool {
  DECLARE_DYNCREATE(RecordingUserTool)

 public:
  BOOL Invoke() override {
    ++s_runs;
    return s_starts;
  }
  static inline int s_runs = 0;
  static inline BOOL s_starts = TRUE;
};
