/*
 * Changes pages with an animation and completes the change when the animation ends.
 * SetActivePageAnimated collects the page windows, starts the transition and records the target in
 * m_pendingPage; OnPageTransitionFinished then activates that page. In between, the platform may
 * name another page as active, so a TRUE result can mean that the change has only begun.
 */
#include "ui/controls/CDovoPropertySheet.h"

#include <algorithm>
#include <vector>

BOOL CDovoPropertySheet::SetActivePageAnimated(int page) {
  CPropertyPage* active = GetActivePage();
  const int current = GetActiveIndex();
  // An unknown page or the page already shown is the platform's to answer.
  const BOOL animated = GetSafeHwnd() != nullptr && active != nullptr && active->GetSafeHwnd() != nullptr &&
                        m_effect != PageTransitionNone && IsVisualManagerStyle() && page >= 0 &&
                        page < GetPageCount() && page != current;
  if (!animated) return SetActivePage(page);

  int navigationWidth = 0;
  if (CWnd* navigation = GetSideNavigation()) {
    CRect rect;
    navigation->GetWindowRect(rect);
    navigationWidth = rect.Width();
  }
  SetRedraw(FALSE);
  // The pages are listed in ascending order whichever way the move goes, and the direction is
  // passed on separately as page < current. Going from 4 to 1 lists 1 and 4, or 1, 2, 3 and 4 for
  // the effects that slide through the pages between.
  const int first = std::min(current, page);
  const int last = std::max(current, page);
  const BOOL through = m_effect == PageTransitionSlideThrough || m_effect == PageTransitionSlideVertThrough;
  std::vector<int> indexes = {first, last};
  if (through) {
    indexes.clear();
    for (int index = first; index <= last; index++) indexes.push_back(index);
  }
  std::vector<HWND> pages;
  for (int index : indexes) {
    CPropertyPage* each = GetPage(index);
    // A page has no window until it is first activated, and the transition needs its handle.
    // Activating it also changes the active page, which is why the next step hides the result of a
    // fresh GetActivePage call.
    if (each->GetSafeHwnd() == nullptr) SetActivePage(each);
    pages.push_back(each->GetSafeHwnd());
  }
  GetActivePage()->ShowWindow(SW_HIDE);
  const CSize margin(m_effect == PageTransitionZoom ? 0 : navigationWidth, 0);
  if (!StartTransition(GetSafeHwnd(), pages, page < current, margin, CSize(0, 0))) {
    // If the transition cannot start, drawing must be switched on again before the plain page
    // change, or the new page would not appear.
    SetRedraw(TRUE);
    return SetActivePage(page);
  }
  if (m_wndTab.GetSafeHwnd() != nullptr) m_wndTab.RedrawWindow();
  m_pendingPage = page;
  return TRUE;
}

// Stepping off either end is not checked here. SetActivePageAnimated leaves an index out of range
// to the platform.
void CDovoPropertySheet::StepPage(CPropertyPage* pPage, BOOL forward) {
  SetActivePageAnimated(GetPageIndex(pPage) + (forward ? 1 : -1));
}

void CDovoPropertySheet::OnPageTransitionFinished() {
  if (m_pendingPage >= 0) {
    const int pending = m_pendingPage;
    // Cleared before the page is activated, so a nested call does not activate it a second time.
    m_pendingPage = -1;
    SetActivePage(pending);
  }
  // The page may already have been the platform's active one, hidden for the animation.
  CPropertyPage* active = GetActivePage();
  // The page's own WS_VISIBLE bit is tested because IsWindowVisible would also report FALSE when
  // only a parent is hidden.
  if (active != nullptr && active->GetSafeHwnd() != nullptr && (active->GetStyle() & WS_VISIBLE) == 0) {
    active->ShowWindow(SW_SHOWNOACTIVATE);
  }
  CWnd* navigation = m_wndTab.GetSafeHwnd() != nullptr ? &m_wndTab : GetSideNavigation();
  if (navigation != nullptr) navigation->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  if (IsWizard() && m_Impl.m_pLayout != nullptr) PostMessage(kFitToPageMessage);
}
