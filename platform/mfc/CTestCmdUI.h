#pragma once
#include "platform/mfc/CCmdUI.h"

// Collects the state update handlers give a command without showing it;
// used to drop a command that became disabled before it was carried out.
class CTestCmdUI : public CCmdUI {
 public:
  CTestCmdUI() : m_bEnabled(TRUE) {}

  void Enable(BOOL bOn = TRUE) override {
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int) override {}
  void SetRadio(BOOL) override {}
  void SetText(LPCTSTR) override {}

  BOOL m_bEnabled;
};
