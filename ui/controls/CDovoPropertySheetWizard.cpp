#include "ui/controls/CDovoPropertySheet.h"

#include "ui/controls/CDovoPropertyPage.h"

void CDovoPropertySheet::PlaceWithoutNavigation() {}

void CDovoPropertySheet::AdjustWizardPage(CPropertyPage* /*pPage*/) {}

void CDovoPropertySheet::RepositionButtons(BOOL /*redraw*/) {}

LRESULT CDovoPropertySheet::OnRedrawButtons(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

LRESULT CDovoPropertySheet::OnFitToPage(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

BOOL CDovoPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  return m_Impl.OnCommand(wParam, lParam) || CPropertySheet::OnCommand(wParam, lParam);
}

BOOL CDovoPropertySheet::PreTranslateMessage(MSG* pMsg) {
  return m_Impl.PreTranslateMessage(pMsg) || CPropertySheet::PreTranslateMessage(pMsg);
}

void CDovoPropertySheet::OnLButtonDown(UINT nFlags, CPoint point) {
  m_Impl.OnLButtonDown(point);
  CPropertySheet::OnLButtonDown(nFlags, point);
}
