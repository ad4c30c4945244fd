#pragma once
#include "platform/mfc/CDialog.h"

#include <prsht.h>

class CPropertySheet;

// One page of a property sheet or wizard, made by the sheet from the page's
// template. The sheet's notifications arrive as the virtual members below.
class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
  CPropertyPage();
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGE));
  explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGE));
  // A wizard page with a header title and subtitle.
  CPropertyPage(UINT nIDTemplate, UINT nIDCaption, UINT nIDHeaderTitle, UINT nIDHeaderSubTitle = 0,
                DWORD dwSize = sizeof(PROPSHEETPAGE));

  void Construct(UINT nIDTemplate, UINT nIDCaption = 0, UINT nIDHeaderTitle = 0, UINT nIDHeaderSubTitle = 0);
  void Construct(LPCTSTR lpszTemplateName, UINT nIDCaption = 0, UINT nIDHeaderTitle = 0, UINT nIDHeaderSubTitle = 0);

  // Marks the page changed (enabling Apply) or unchanged.
  void SetModified(BOOL bChanged = TRUE);
  // Asks the other pages (PSM_QUERYSIBLINGS); the first non-zero answer.
  LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
  void CancelToClose();

  // Sheet notifications. OnSetActive refreshes the controls (after the
  // first time) and OnKillActive moves the controls into the members;
  // either refuses the change of page by returning FALSE.
  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  virtual BOOL OnApply();
  virtual void OnReset();
  void OnOK() override;
  void OnCancel() override;
  virtual BOOL OnQueryCancel();
  // 0 goes to the next (previous) page, -1 stays, a template id goes there.
  virtual LRESULT OnWizardNext();
  virtual LRESULT OnWizardBack();
  // FALSE keeps the wizard open.
  virtual BOOL OnWizardFinish();

  // The sheet translates the keys of all its pages.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  PROPSHEETPAGE m_psp;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  CPropertySheet* GetParentSheet() const;

 private:
  friend class CPropertySheet;
  static UINT CALLBACK PageCallback(HWND hWnd, UINT message, LPPROPSHEETPAGE ppsp);
  void CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption, UINT nIDHeaderTitle, UINT nIDHeaderSubTitle);
  LRESULT Notify(const NMHDR* pNMHDR);

  CString m_strCaption;
  CString m_strHeaderTitle;
  CString m_strHeaderSubTitle;
  BOOL m_bFirstSetActive;
};
