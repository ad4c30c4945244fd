#pragma once
#include <afxwin.h>

// The command update of a colour bar: it only learns whether the bar's
// command is enabled.
class CDovoColorCCmdUI : public CCmdUI {
 public:
  void Enable(BOOL bOn = TRUE) override {
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
  }

  BOOL m_bEnabled = TRUE;
};
