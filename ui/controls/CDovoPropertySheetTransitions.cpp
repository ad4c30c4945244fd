#include "ui/controls/CDovoPropertySheet.h"

#include "ui/controls/CDovoPropertyPage.h"

BOOL CDovoPropertySheet::SetActivePageAnimated(int page) { return SetActivePage(page); }

void CDovoPropertySheet::StepPage(CPropertyPage* pPage, BOOL forward) {
  SetActivePageAnimated(GetPageIndex(pPage) + (forward ? 1 : -1));
}

void CDovoPropertySheet::OnPageTransitionFinished() {}
