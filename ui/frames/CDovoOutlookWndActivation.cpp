#include <afxext.h>

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/frames/CDovoOutlookBar.h"
#include "ui/frames/CDovoOutlookWnd.h"
#include "ui/frames/CDovoTabInfo.h"

BOOL CDovoOutlookWnd::SetActiveTab(int iTab) {
  if (!IsTabIndex(iTab)) return FALSE;
  if (iTab == m_iActiveTab) return TRUE;
  // A page without a window cannot be shown: fail before anything changes.
  CWnd* wnd = m_arTabs[iTab]->m_pWnd;
  if (wnd == nullptr || wnd->GetSafeHwnd() == nullptr) return FALSE;
  if (FireChangingActiveTab(iTab)) return FALSE;

  CWnd* previous = GetActiveWnd();
  const BOOL firstActivation = m_iActiveTab == -1;
  m_iActiveTab = iTab;
  if (previous != nullptr && previous->GetSafeHwnd() != nullptr) previous->ShowWindow(SW_HIDE);
  RecalcLayout();
  wnd->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  RelayoutPage(iTab);
  ShowLabelInBarCaption(iTab);
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);

  if (firstActivation) return TRUE;
  CFrameWnd* frame = wnd->GetParentFrame();
  if (wnd->IsKindOf(RUNTIME_CLASS(CView)) && frame != nullptr) {
    frame->SetActiveView(static_cast<CView*>(wnd));
  } else {
    wnd->SetFocus();
  }
  return TRUE;
}

void CDovoOutlookWnd::ShowLabelInBarCaption(int iTab) {
  auto* bar = dynamic_cast<CDovoOutlookBar*>(GetParent());
  if (bar == nullptr || !bar->IsCaptionFromActiveTab()) return;
  CString label;
  GetTabLabel(iTab, label);
  bar->SetWindowText(label);
  // A bar floating in a mini frame has its caption drawn by that frame.
  CWnd* captioned = bar->GetParentMiniFrame();
  if (captioned == nullptr) captioned = bar;
  captioned->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

void CDovoOutlookWnd::RelayoutPage(int iTab) {
  // A page shown again keeps its old layout unless its size changes: one
  // pixel wider and back makes it lay out anew, with the docking layout held.
  const BOOL layoutSuspended = CDovoDockManager::m_bDisableRecalcLayout;
  CDovoDockManager::m_bDisableRecalcLayout = TRUE;
  CRect area;
  GetWndArea(area);
  const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  PlacePage(iTab, CRect(area.left, area.top, area.right + 1, area.bottom), flags);
  PlacePage(iTab, area, flags);
  CDovoDockManager::m_bDisableRecalcLayout = layoutSuspended;
}
