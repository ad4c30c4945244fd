/*
 * Keeps the active tab and the active page of the sheet in step. The sheet changes the page first,
 * and only then is the tab selected and the page fitted into the window area.
 */
#include "ui/controls/CDovoPropSheetTab.h"

#include "ui/controls/CDovoPropertySheet.h"

BOOL CDovoPropSheetTab::SetActiveTab(int iTab) {
  if (m_pSheet == nullptr) return CDovoTabWnd::SetActiveTab(iTab);
  if (iTab != m_pSheet->GetActiveIndex()) {
    // The sheet activates the tab once the animation brings the page in.
    if (m_pSheet->IsPageChangeAnimated()) return m_pSheet->SetActivePageAnimated(iTab);
    CWaitCursor wait;
    if (!m_pSheet->SetActivePage(iTab)) return FALSE;
  }
  if (!CDovoTabWnd::SetActiveTab(iTab)) return FALSE;
  // Also reached when the tab was already active, which is how a font change gets the page placed
  // anew.
  PlacePage(iTab);
  return TRUE;
}

void CDovoPropSheetTab::PlacePage(int iTab) {
  if (m_pSheet == nullptr || iTab < 0 || iTab >= m_pSheet->GetPageCount()) return;
  CPropertyPage* page = m_pSheet->GetPage(iTab);
  if (page->GetSafeHwnd() == nullptr) return;
  CRect area;
  GetWndArea(area);
  MapWindowPoints(m_pSheet, area);
  page->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
