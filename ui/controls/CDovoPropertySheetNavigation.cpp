#include "ui/controls/CDovoPropertySheet.h"

#include "ui/controls/CDovoPropertyPage.h"

CWnd* CDovoPropertySheet::CreateNavigationControl() { return nullptr; }

void CDovoPropertySheet::AddNavigationItem(int /*index*/) {}

void CDovoPropertySheet::PlaceNavigationControl() {}

int CDovoPropertySheet::CalcNavigationWidth() { return 0; }

void CDovoPropertySheet::SyncNavigation(CPropertyPage* /*pPage*/) {}

void CDovoPropertySheet::PlaceChildSheetPage(CPropertyPage* /*pPage*/) {}

void CDovoPropertySheet::Relayout() {}

BOOL CDovoPropertySheet::IsEmptyNavigationPoint(const MSG& /*msg*/) const { return FALSE; }

BOOL CDovoPropertySheet::OnRemoveTreePage(CPropertyPage* /*pPage*/) { return FALSE; }

void CDovoPropertySheet::OnShowWindow(BOOL bShow, UINT nStatus) {
  m_Impl.LoadPlacement();
  CPropertySheet::OnShowWindow(bShow, nStatus);
}

LRESULT CDovoPropertySheet::OnAfterActivate(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

void CDovoPropertySheet::OnTreeSelChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult) { *pResult = 0; }

void CDovoPropertySheet::OnTreeGetDispInfo(NMHDR* /*pNMHDR*/, LRESULT* pResult) { *pResult = 0; }

void CDovoPropertySheet::OnListSelChange() {}

LRESULT CDovoPropertySheet::OnSetBackstageMode(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }
