#pragma once
#include "platform/mfc/CPropertyPage.h"
#include "platform/mfc/CPtrArray.h"
#include "platform/mfc/CTabCtrl.h"

#include <prsht.h>

// The system's property sheet, tabbed or as a wizard, over CPropertyPage
// objects that the caller owns. Modal sheets run as modeless ones under our
// own modal loop.
class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)

 public:
  CPropertySheet();
  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  // A wizard in the newer style, with a watermark and a header bitmap.
  CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                 HPALETTE hpalWatermark = nullptr, HBITMAP hbmHeader = nullptr);
  CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, HBITMAP hbmWatermark,
                 HPALETTE hpalWatermark = nullptr, HBITMAP hbmHeader = nullptr);

  void Construct(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

  // ID_WIZFINISH or IDOK when the user accepted, IDCANCEL otherwise, -1
  // when the sheet could not be made.
  virtual INT_PTR DoModal();
  // Modeless: the sheet stays until it is destroyed. A style of -1 keeps
  // the system's own; the extended style is added to it.
  virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);

  void AddPage(CPropertyPage* pPage);
  void RemovePage(CPropertyPage* pPage);
  void RemovePage(int nPage);
  int GetPageCount() const { return static_cast<int>(m_pages.GetSize()); }
  CPropertyPage* GetPage(int nPage) const { return static_cast<CPropertyPage*>(m_pages[nPage]); }
  int GetPageIndex(CPropertyPage* pPage) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);
  void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
  void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
  BOOL IsWizard() const { return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0; }
  void SetWizardButtons(DWORD dwFlags);
  void SetFinishText(LPCTSTR lpszText);
  BOOL PressButton(int nButton);
  void EndDialog(int nEndID);

  // Runs once, as the sheet's window is initialised: the base lets the
  // system lay out the sheet, tabs in a single scrolling row unless
  // stacked tabs are on (the default).
  virtual BOOL OnInitDialog();
  void EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }
  // The sheet's tab control (id AFX_IDC_TAB_CONTROL); NULL before the
  // window exists.
  CTabCtrl* GetTabControl() const;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL ContinueModal() override;

  PROPSHEETHEADER m_psh;

 protected:
  CPtrArray m_pages;   // the pages, not owned
  CWnd* m_pParentWnd;  // not owned
  CString m_strCaption;
  BOOL m_bStacked = TRUE;
  // Made by Create rather than DoModal: such a sheet, unless a child, is
  // centred over its owner as it opens.
  BOOL m_bModeless = TRUE;

  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
  void SetWizard97(HBITMAP hbmWatermark, HPALETTE hpalWatermark, HBITMAP hbmHeader);
  // What DoModal returns for a sheet the user has closed.
  int ClosedResult() const;
};
