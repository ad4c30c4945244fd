#pragma once
#include "platform/mfc/CScrollView.h"
#include "platform/mfc/CString.h"

// A view that is a dialog template's controls: the template is made as a
// child dialog in the view's place, with the list and combo box items of
// its initialisation data, scrolls when the view is smaller than it,
// exchanges its data on the first update and takes dialog keys (Tab,
// arrows, mnemonics) after its frames' accelerators.
class CFormView : public CScrollView {
  DECLARE_DYNAMIC(CFormView)

 public:
  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, CCreateContext* pContext = nullptr) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnInitialUpdate() override;
  // Keeps the template's OLE controls, made at WM_INITDIALOG.
  BOOL SetOccDialogInfo(_AFX_OCC_DIALOG_INFO* pOccDialogInfo) override;

 protected:
  explicit CFormView(UINT nIDTemplate);
  explicit CFormView(LPCTSTR lpszTemplateName);

  void OnDraw(CDC* pDC) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

  LPCTSTR m_lpszTemplateName;  // a resource id or m_strTemplateName

 private:
  CString m_strTemplateName;
  // The dialog functions pass no creation data of ours through to
  // WM_CREATE; this carries it there.
  CCreateContext* m_pCreateContext;
  _AFX_OCC_DIALOG_INFO* m_pOccDialogInfo = nullptr;  // not owned; only while the window is made

  DECLARE_MESSAGE_MAP()
};
