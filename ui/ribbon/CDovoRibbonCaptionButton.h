#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// A system button the ribbon shows in the caption it draws, or beside its
// tabs for a maximized MDI child.
class CDovoRibbonCaptionButton : public CDovoRibbonButton {
 public:
  // uiCmd: SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE or SC_RESTORE.
  explicit CDovoRibbonCaptionButton(UINT uiCmd, HWND hwndMDIChild = nullptr) : m_hwndMDIChild(hwndMDIChild) {
    m_nID = uiCmd;
  }

  // NULL for the frame's own buttons.
  HWND GetMDIChild() const { return m_hwndMDIChild; }

 protected:
  HWND m_hwndMDIChild;
};
