#include "app/shell/CDlgLogoTop.h"

#include "resources/app/ShellResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgLogoTop, CDialog)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CDlgLogoTop::CDlgLogoTop(CWnd* pParent) : CDialog(IDD_LOGO_TOP, pParent) {}

BOOL CDlgLogoTop::OnEraseBkgnd(CDC*) { return TRUE; }
