#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoDlgPopupMenuBar.h"

class CDovoDialog;
class CDovoEdit;
class CDovoParentEditPtr;

// A popup that shows a modeless dialog under the edit that opened it, made
// from a dialog class and a template. The dialog fills the popup: its
// height is the popup's bottom band and its width the hidden bar's least.
// Once created, the popup deletes itself when its window goes.
class CDovoDlgPopupMenu : public CDovoPopupMenu {
 public:
  // A class that makes no CDovoDialog leaves the popup without a dialog,
  // and its window then cannot be made. The edit is not owned.
  CDovoDlgPopupMenu(CDovoEdit* pParentEdit, CRuntimeClass* pDlgClass, UINT nIDTemplate);
  ~CDovoDlgPopupMenu() override;

  BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE) override;
  CDovoPopupMenuBar* GetMenuBar() override { return &m_wndBar; }
  // The edit's area, which the popup does not cover.
  CWnd* GetParentArea(CRect& rectParentBtn) override;
  void RecalcLayout(BOOL bNotify = TRUE) override;

  // Null without a usable dialog class.
  CDovoDialog* GetDialog() const { return m_pDlg.get(); }
  CDovoDlgPopupMenuBar& GetBar() { return m_wndBar; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  void PostNcDestroy() override;
  DECLARE_MESSAGE_MAP()

 private:
  // The way back to the edit; told when the popup goes.
  std::unique_ptr<CDovoParentEditPtr> m_pCloseLink;
  CDovoDlgPopupMenuBar m_wndBar;
  std::unique_ptr<CDovoDialog> m_pDlg;
  UINT m_nIDTemplate;
  BOOL m_bDeleteOnDestroy = FALSE;
};
