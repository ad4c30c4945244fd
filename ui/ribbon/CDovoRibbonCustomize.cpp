/*
 * Puts the customize sheet together in its constructor: title and buttons first, then the pages
 * that the bar and the application call for. The sheet owns the pages, and AddPage gets plain
 * pointers to them.
 */
#include "ui/ribbon/CDovoRibbonCustomize.h"

#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCustomizeQATPage.h"
#include "ui/ribbon/CDovoRibbonCustomizeRibbonPage.h"
#include "ui/ribbon/CDovoRibbonToolsPage.h"

namespace {

constexpr int kNavigationWidth = 150;

}  // namespace

IMPLEMENT_DYNAMIC(CDovoRibbonCustomize, CDovoPropertySheet)

CDovoRibbonCustomize::CDovoRibbonCustomize(CWnd* pWndParent, CDovoRibbonBar* pRibbonBar, BOOL bQATPage)
    : CDovoPropertySheet(_T(""), pWndParent), m_pRibbonBar(pRibbonBar), m_bQATPage(bQATPage) {
  const CWinApp* app = AfxGetApp();
  m_strCaption = app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : _T("");
  SetTitle(m_strCaption);
  m_psh.dwFlags |= PSH_NOAPPLYNOW;

  m_pPageQAT = std::make_unique<CDovoRibbonCustomizeQATPage>(pRibbonBar);
  AddPage(m_pPageQAT.get());
  if (pRibbonBar != nullptr && pRibbonBar->IsCustomizationEnabled()) {
    m_pPageRibbon = std::make_unique<CDovoRibbonCustomizeRibbonPage>(pRibbonBar, FALSE);
    AddPage(m_pPageRibbon.get());
    // The numbers follow the order of the AddPage calls: 0 is the toolbar's page, 1 the ribbon's.
    SetActivePage(bQATPage ? 0 : 1);
  }
  if (CDovoUserToolsManager::s_instance != nullptr) {
    m_pPageTools = std::make_unique<CDovoRibbonToolsPage>(pRibbonBar);
    AddPage(m_pPageTools.get());
  }
  SetLook(PropSheetLook_List, kNavigationWidth, TRUE);
}

// Defined here because deleting the pages through unique_ptr needs their complete types, which the
// header only declares.
CDovoRibbonCustomize::~CDovoRibbonCustomize() = default;
