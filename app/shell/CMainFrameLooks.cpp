/*
 * Changes the frame's drawing style on a menu command. OnApplicationLook records the command id,
 * lets SwitchLook install the matching visual manager class, then refreshes borders, tabs and
 * layout so that the open windows take on the new look. The recorded id also drives the menu's
 * radio mark and is written to the workspace.
 */
#include "app/shell/CBroviDOVOVisualManager2007.h"
#include "app/shell/CMainFrame.h"
#include "resources/app/ShellResourceIds.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

constexpr int kDockMode = 128;

}  // namespace

void CMainFrame::OnApplicationLook(UINT id) {
  // Set for every look before the switch; the 2003, VS2005 and VS2008 cases set it again after
  // installing their manager.
  CDovoDockManager::SetDockMode(kDockMode, 0);
  m_nCurrentLook = id;
  CDovoTabbedControlBar::m_tabStyle = 0;
  SwitchLook(id);
  if (m_pLogoBanner != nullptr && m_pLogoBanner->GetSafeHwnd() != nullptr) m_pLogoBanner->ShowLookPicture();
  // The bars' borders are drawn by the look too.
  GetDockManager()->RefreshNonClientAreas();
  CDovoTabbedControlBar::ResetTabs();
  RecalcLayout();
  // RDW_UPDATENOW repaints the frame and its child windows before this call returns, rather than
  // at the next paint message.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // With no current workspace the look still changes but is not stored.
  if (CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent()) {
    workspace->WriteInt(_T("ApplicationLook"), static_cast<int>(m_nCurrentLook));
  }
}

// The four 2007 commands all give the silver colours.
void CMainFrame::SwitchLook(UINT id) {
  switch (id) {
    case ID_VIEW_APPLOOK_2000:
      CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager));
      break;
    case ID_VIEW_APPLOOK_XP:
      CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManagerXP));
      break;
    case ID_VIEW_APPLOOK_2003:
      CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager2003));
      CDovoDockManager::SetDockMode(kDockMode, 0);
      break;
    case ID_VIEW_APPLOOK_WIN_XP:
      CDovoWinXPVisualManager::m_bThemed3DTabs = TRUE;
      CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoWinXPVisualManager));
      break;
    case ID_VIEW_APPLOOK_VS2005:
      CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManagerVS2005));
      CDovoDockManager::SetDockMode(kDockMode, 0);
      break;
    case ID_VIEW_APPLOOK_VS2008:
      CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManagerVS2008));
      CDovoDockManager::SetDockMode(kDockMode, 0);
      break;
    // Any id without a case of its own ends here too, so an unknown value still gets a manager.
    default:
      CDovoVisualManager2007::SetStyle(CDovoVisualManager2007::kSilver);
      CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CBroviDOVOVisualManager2007));
      break;
  }
}

// After ID_VIEW_APPLOOK_XP, for example, the XP command alone compares equal and is marked.
void CMainFrame::OnUpdateApplicationLook(CCmdUI* pCmdUI) { pCmdUI->SetRadio(m_nCurrentLook == pCmdUI->m_nID); }
