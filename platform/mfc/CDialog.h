#pragma once
#include "platform/mfc/CWnd.h"

// A dialog box made from a dialog template, modal (DoModal) or modeless
// (Create). Its window runs through the window layer like any other, with
// the system's dialog procedure underneath.
class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog();
  explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

  // Modal: shows the dialog and returns the EndDialog result, or -1 when
  // the template cannot be found or the window not made.
  virtual INT_PTR DoModal();
  BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);

  // Modeless.
  virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  virtual BOOL CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = nullptr);

  void EndDialog(int nResult);
  void MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }
  void NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
  void PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
  void GotoDlgCtrl(CWnd* pWndCtrl) {
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), 1);
  }
  void SetDefID(UINT nID) { ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0); }
  DWORD GetDefID() const { return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)); }

  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Keeps the template's OLE controls, made at WM_INITDIALOG.
  BOOL SetOccDialogInfo(_AFX_OCC_DIALOG_INFO* pOccDialogInfo) override;

  // Default handlers: OnInitDialog moves the members into the controls,
  // OnOK moves them back and ends the dialog when that succeeds.
  virtual BOOL OnInitDialog();
  // FALSE when the dialog's template gives it a position of its own.
  BOOL CheckAutoCenter() override;
  virtual void OnOK();
  virtual void OnCancel();

  // The dialog's help id: F1 and the Help button (ID_HELP) ask for help
  // topic HID_BASE_RESOURCE + m_nIDHelp through WM_COMMANDHELP. Without
  // one (0), F1 goes on to the parent.
  UINT m_nIDHelp = 0;

 protected:
  // Called before the dialog's controls get their data.
  virtual void PreInitDialog();
  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  // WM_COMMANDHELP: the topic in lParam, or the dialog's own when 0, goes
  // to the application's help; TRUE when there was one.
  afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  afx_msg void OnHelp();

  LPCTSTR m_lpszTemplateName;  // a resource id or a name we keep a copy of
  LPCDLGTEMPLATE m_lpDialogTemplate;
  CWnd* m_pParentWnd;  // not owned
  CString m_strTemplateName;
  _AFX_OCC_DIALOG_INFO* m_pOccDialogInfo = nullptr;  // not owned; only while the window is made

  DECLARE_MESSAGE_MAP()
};

// The dialog procedure under every dialog and property page: everything
// goes through the window layer, so it only starts OnInitDialog.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
