#include "ui/ribbon/CDovoRibbonCustomize.h"

IMPLEMENT_DYNAMIC(CDovoRibbonCustomize, CDovoPropertySheet)

CDovoRibbonCustomize::CDovoRibbonCustomize(CWnd* pWndParent, CDovoRibbonBar* pRibbonBar, BOOL bQATPage)
    : CDovoPropertySheet(_T(""), pWndParent), m_pRibbonBar(pRibbonBar), m_bQATPage(bQATPage) {}
