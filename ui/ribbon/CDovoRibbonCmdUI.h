#pragma once
#include <afxwin.h>

class CDovoBaseRibbonElement;

// The command-UI object a ribbon element is updated through: what the
// frame's update handlers decide is written back to the element.
class CDovoRibbonCmdUI : public CCmdUI {
 public:
  void Enable(BOOL bOn = TRUE) override;
  void SetCheck(int nCheck = 1) override;
  void SetRadio(BOOL bOn = TRUE) override;
  void SetText(LPCTSTR lpszText) override;

  // The element being updated; null between updates. Not owned.
  CDovoBaseRibbonElement* m_pUpdated = nullptr;
};
