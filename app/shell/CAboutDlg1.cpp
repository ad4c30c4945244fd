/*
 * Sets up the about box and answers its clicks, which take two routes. Four link controls are
 * given their own targets through SetURL, while clicks on the other texts and the products button
 * come to the dialog through the message map and open the web page or a new mail. The controls
 * have to be attached by DoDataExchange before OnInitDialog can give them targets and fonts.
 */
#include "app/shell/CAboutDlg1.h"

#include <shellapi.h>

#include "app/shell/ProgramWebPage.h"
#include "app/shell/ShellMessages.h"
#include "resources/app/DialogResourceIds.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

constexpr LPCTSTR kSalesMail = _T("mailto:sales@tavrel.example");
constexpr LPCTSTR kSupportMail = _T("mailto:support@tavrel.example");
constexpr LPCTSTR kProductList = _T("https://www.tavrel.example/products/");

// The shell hands a mailto: address to the user's default mail program.
void OpenMail(LPCTSTR address) { ::ShellExecute(nullptr, _T("open"), address, nullptr, nullptr, SW_SHOWMAXIMIZED); }

}  // namespace

// The other-tools label is a static control, which reports clicks only while it has the SS_NOTIFY
// style.
BEGIN_MESSAGE_MAP(CAboutDlg1, CDovoDialog)
ON_BN_CLICKED(IDC_ABOUT_WEB_SITE_TEXT, OnWebSite)
ON_BN_CLICKED(IDC_ABOUT_OTHER_PRODUCTS, OnWebSite)
ON_STN_CLICKED(IDC_ABOUT_OTHER_TOOLS_LABEL, OnMailSales)
ON_BN_CLICKED(IDC_ABOUT_SUPPORT_TEXT, OnMailSupport)
END_MESSAGE_MAP()

CAboutDlg1::CAboutDlg1(CWnd* pParent) : CDovoDialog(IDD_ABOUT, pParent) { EnableVisualManagerStyle(TRUE, FALSE); }

// Only attaches controls, so no values are read back on OK. Each ID must exist in the IDD_ABOUT
// template, or DDX_Control throws.
void CAboutDlg1::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDC_ABOUT_HOME_PAGE, m_btnHomePage);
  DDX_Control(pDX, IDC_ABOUT_OTHER_PRODUCTS, m_btnOtherProducts);
  DDX_Control(pDX, IDC_ABOUT_BANNER, m_wndBanner);
  DDX_Control(pDX, IDC_ABOUT_TOP_RULE, m_wndTopRule);
  DDX_Control(pDX, IDC_ABOUT_BOTTOM_RULE, m_wndBottomRule);
  DDX_Control(pDX, IDC_ABOUT_WEB_SITE_TEXT, m_linkWebSiteText);
  DDX_Control(pDX, IDC_ABOUT_SUPPORT_TEXT, m_linkSupportText);
  DDX_Control(pDX, IDC_ABOUT_OTHER_TOOLS_LABEL, m_wndOtherToolsLabel);
  DDX_Control(pDX, IDC_ABOUT_WEB_SITE_LABEL, m_wndWebSiteLabel);
  DDX_Control(pDX, IDC_ABOUT_SUPPORT_LABEL, m_wndSupportLabel);
  DDX_Control(pDX, IDC_ABOUT_SALES_LABEL, m_wndSalesLabel);
  DDX_Control(pDX, IDC_ABOUT_WEB_SITE_LINK, m_linkWebSite);
  DDX_Control(pDX, IDC_ABOUT_SUPPORT_LINK, m_linkSupport);
  DDX_Control(pDX, IDC_ABOUT_SALES_LINK, m_linkSales);
  DDX_Control(pDX, IDC_ABOUT_PRODUCT_LIST_LINK, m_linkProductList);
}

BOOL CAboutDlg1::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  m_linkWebSite.SetURL(kProgramWebPage);
  m_linkSales.SetURL(kSalesMail);
  m_linkSupport.SetURL(kSupportMail);
  m_linkProductList.SetURL(kProductList);
  // These two leave their clicks to the dialog, which opens the site and the support mail.
  m_linkWebSiteText.m_bDefaultClickProcess = TRUE;
  m_linkSupportText.m_bDefaultClickProcess = TRUE;
  SetWindowText(kMessageCaption);
  // The labels borrow the shared bold font without owning it, so it must outlive them.
  for (CDovoStatic* label : {&m_wndWebSiteLabel, &m_wndOtherToolsLabel, &m_wndSupportLabel, &m_wndSalesLabel})
    label->SetFont(&dovoGlobalData.m_fontMainBold, TRUE);
  // TRUE lets Windows set the first focus, as nothing here has moved it.
  return TRUE;
}

void CAboutDlg1::OnWebSite() { OpenProgramWebPage(); }

void CAboutDlg1::OnMailSales() { OpenMail(kSalesMail); }

void CAboutDlg1::OnMailSupport() { OpenMail(kSupportMail); }
