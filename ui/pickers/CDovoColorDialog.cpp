#include "ui/pickers/CDovoColorDialog.h"

#include <afxdlgs.h>

CDovoColorDialog::CDovoColorDialog(COLORREF clrInit, DWORD /*dwFlags*/, CWnd* pParentWnd, CPalette* pPalette)
    : CDovoDialog(IDD, pParentWnd), m_CurrentColor(clrInit), m_NewColor(clrInit), m_pPalette(pPalette) {
  m_bLibraryTemplate = TRUE;
}

BOOL CDovoColorDialog::OnInitDialog() {
  CDovoDialog::OnInitDialog();
  CWnd* mainWnd = AfxGetMainWnd();
  if (mainWnd != nullptr && (mainWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0) ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  // The system dialog's colour is taken whichever button closed it: on
  // Cancel that is the colour it was opened with.
  CColorDialog systemDialog(m_CurrentColor, CC_FULLOPEN | CC_ANYCOLOR);
  const INT_PTR result = systemDialog.DoModal();
  m_NewColor = systemDialog.GetColor();
  EndDialog(static_cast<int>(result));
  return TRUE;
}
