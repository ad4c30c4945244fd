#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

BOOL CDovoVisualManager::OnFillDialog(CDC* pDC, CWnd* pDlg, CRect rect) {
  pDC->FillRect(rect, &GetDlgBackBrush(pDlg));
  return TRUE;
}

void CDovoVisualManager::OnFillWhiteDialog(CDC* pDC, CWnd* /*pDlg*/, CRect rect) {
  CDovoGlobalData& data = dovoGlobalData;
  // White would vanish in a high-contrast scheme; its window colour is what the user chose.
  if (data.m_highContrastBlack || data.m_highContrastWhite) {
    pDC->FillRect(rect, &data.m_brushWindow);
  } else if (!IsWhiteBackgroundAllowed()) {
    pDC->FillRect(rect, &data.m_brushBarFace);
  } else {
    ::FillRect(pDC->GetSafeHdc(), rect, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  }
}

void CDovoVisualManager::OnDrawDialogSizeGrip(CDC* pDC, CWnd* /*pDlg*/, CRect rect) {
  OnDrawStatusBarSizeBox(pDC, nullptr, rect);
}
