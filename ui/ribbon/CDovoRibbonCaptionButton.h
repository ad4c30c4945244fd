#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// A system button the ribbon shows in the caption it draws, or beside its
// tabs for a maximized MDI child.
class CDovoRibbonCaptionButton : public CDovoRibbonButton {
 public:
  explicit CDovoRibbonCaptionButton(UINT uiCmd, HWND hwndMDIChild = nullptr)
      : m_nID(uiCmd), m_hwndMDIChild(hwndMDIChild) {}

  // SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE or SC_RESTORE.
  UINT GetID() const { return m_nID; }
  // NULL for the frame's own buttons.
  HWND GetMDIChild() const { return m_hwndMDIChild; }

 protected:
  UINT m_nID;
  HWND m_hwndMDIChild;
};
