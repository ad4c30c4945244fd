#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

// A system button the ribbon shows in the caption it draws, or beside its
// tabs for a maximized MDI child.
class CDovoRibbonCaptionButton : public CDovoRibbonButton {
  DECLARE_DYNCREATE(CDovoRibbonCaptionButton)

 public:
  // uiCmd: SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE or SC_RESTORE.
  explicit CDovoRibbonCaptionButton(UINT uiCmd = 0, HWND hwndMDIChild = nullptr) : m_hwndMDIChild(hwndMDIChild) {
    m_nID = uiCmd;
  }

  // NULL for the frame's own buttons.
  HWND GetMDIChild() const { return m_hwndMDIChild; }
  void SetMDIChild(HWND hwndMDIChild) { m_hwndMDIChild = hwndMDIChild; }

  CSize GetRegularSize(CDC* pDC) override;
  // System commands are never offered in command lists.
  int AddToListBox(CDovoRibbonCommandsListBox* /*pWndListBox*/, BOOL /*bDeep*/) override { return -1; }
  void OnDraw(CDC* pDC) override;
  void OnLButtonUp(CPoint point) override;

 protected:
  HWND m_hwndMDIChild;
};
