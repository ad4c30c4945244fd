#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoCaptionButton.h"

// A caption button that drops a popup menu below its lower-right corner and
// keeps the command chosen from it.
class CDovoCaptionMenuButton : public CDovoCaptionButton {
 public:
  CDovoCaptionMenuButton() = default;
  CDovoCaptionMenuButton(UINT hit, BOOL leftAlign) : CDovoCaptionButton(hit, leftAlign) {}

  // Draws as its owner says, disabled or not.
  void OnDraw(CDC* pDC, BOOL bActive, BOOL bHorz = TRUE, BOOL bMaximized = TRUE, BOOL bDisabled = FALSE) override {
    if (m_bHidden) return;
    CDovoVisualManager::GetInstance()->OnDrawCaptionButton(pDC, this, bActive, bHorz, bMaximized, bDisabled);
  }

  // Tracks the menu until it closes; the chosen command, 0 for none, is
  // left in m_nMenuResult.
  void ShowMenu(HMENU hMenu, CWnd* pWndOwner);

  int m_nMenuResult = 0;
  // The system's menu tracking rather than the library's popup menus.
  BOOL m_bOSMenu = TRUE;
  BOOL m_bMenuIsActive = FALSE;

 private:
  void RepaintInOwner(CWnd& owner) const;
};
