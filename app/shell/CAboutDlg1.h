/*
 * Declares the about box as members for the controls of its template, together with the handlers
 * for clicks that reach the dialog itself.
 */
#pragma once
#include <afxwin.h>

#include "app/shell/CTavrelHyperLink.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoStatic.h"

// The program's about box: its name, web site, support and sales
// addresses, and a way to the maker's other products.
class CAboutDlg1 : public CDovoDialog {
 public:
  explicit CAboutDlg1(CWnd* pParent);
  ~CAboutDlg1() override = default;

  // The control members have no window until DoDataExchange attaches them, so they can be used
  // only once the dialog is being initialised.
  CDovoButton m_btnOK;
  CDovoButton m_btnHomePage;
  CDovoButton m_btnOtherProducts;
  CStatic m_wndBanner;
  CStatic m_wndTopRule;
  CStatic m_wndBottomRule;
  // These two pass their clicks on to OnWebSite and OnMailSupport, unlike the links further down,
  // which get URLs.
  CTavrelHyperLink m_linkWebSiteText;
  CTavrelHyperLink m_linkSupportText;
  CDovoStatic m_wndOtherToolsLabel;
  CDovoStatic m_wndWebSiteLabel;
  CDovoStatic m_wndSupportLabel;
  CDovoStatic m_wndSalesLabel;
  CTavrelHyperLink m_linkWebSite;
  CTavrelHyperLink m_linkSupport;
  CTavrelHyperLink m_linkSales;
  CTavrelHyperLink m_linkProductList;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnWebSite();
  afx_msg void OnMailSales();
  afx_msg void OnMailSupport();
  DECLARE_MESSAGE_MAP()
};
