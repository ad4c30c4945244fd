#include "ui/controls/CDovoPropertySheet.h"

#include "ui/controls/CDovoPropertyPage.h"

BOOL CDovoPropertySheet::OnEraseBkgnd(CDC* pDC) { return CPropertySheet::OnEraseBkgnd(pDC); }

void CDovoPropertySheet::DrawNavigationFrame(CDC* /*pDC*/) {}

void CDovoPropertySheet::DrawWizardLine(CDC* /*pDC*/) {}

void CDovoPropertySheet::DrawHeaderStrip(CDC* /*pDC*/) {}

void CDovoPropertySheet::DrawPageImage(CDC* /*pDC*/, CWnd* /*target*/) {}

void CDovoPropertySheet::OnPaint() { Default(); }

void CDovoPropertySheet::OnNcPaint() {
  if (!m_Impl.OnNcPaint()) Default();
}

HBRUSH CDovoPropertySheet::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (IsVisualManagerStyle()) {
    if (HBRUSH brush = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor)) return brush;
  }
  return CPropertySheet::OnCtlColor(pDC, pWnd, nCtlColor);
}

LRESULT CDovoPropertySheet::OnSetText(WPARAM /*wParam*/, LPARAM /*lParam*/) { return Default(); }
