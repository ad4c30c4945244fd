/*
 * Sets the defaults of the classic look and keeps track of the current manager and of which
 * windows are active. A permanent instance takes the place of current manager if it is free and
 * gives it up when destroyed; a temporary one leaves that place alone. Active states are stored by
 * window handle, written by SetWindowActive and read by IsWindowActive.
 */
#include "ui/looks/core/CDovoVisualManager.h"

#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNCREATE(CDovoVisualManager, CObject)

CDovoVisualManager* CDovoVisualManager::m_pCurrentManager = nullptr;
CRuntimeClass* CDovoVisualManager::m_pDefaultManagerClass = nullptr;

CDovoVisualManager::CDovoVisualManager(BOOL bTemporary) : m_ActivateFlags(10) {
  m_ActivateFlags.InitHashTable(10);
  m_bAutoDestroy = FALSE;
  m_bTemporary = bTemporary;
  // The first permanent instance wins; a later one does not push it out.
  if (!m_bTemporary && m_pCurrentManager == nullptr) m_pCurrentManager = this;

  m_bLook2000 = FALSE;
  m_nMenuShadowDepth = 6;
  m_bMenuFlatLook = FALSE;
  m_bShadowHighlightedImage = FALSE;
  m_bEmbossDisabledImage = TRUE;
  m_bFadeInactiveImage = FALSE;
  m_bShadeCheckedButtons = TRUE;
  m_bMenuImageGutterOff = FALSE;
  SetClassicTasksPaneMetrics();
  m_nTasksHorzOffset = 0;
  m_nTasksVertOffset = 0;
  m_bConnectMenuToParent = FALSE;
  m_nMenuImageMargin = 2;
  m_bAlwaysFillTab = FALSE;
  m_bTab3DEdges = TRUE;
  m_bTasksGroupCaptionOption = FALSE;
  m_clrPopupShadow = static_cast<COLORREF>(-1);
  m_clrShadowActive = static_cast<COLORREF>(-1);
  m_clrShadowInactive = static_cast<COLORREF>(-1);
  m_nCurrDrawnTab = -1;

  // These settings are shared by the whole program, so a temporary look must not change them.
  if (!m_bTemporary) {
    CDovoDockManager::m_refreshSmartDocking = TRUE;
    CDovoDockingControlBar::m_captionMenuButton = FALSE;
    CDovoAutoHideButton::m_showText = TRUE;
    dovoGlobalData.UpdateSysColors();
  }

  m_bPlannerBackItemToday = FALSE;
  m_bPlannerBackItemSelected = FALSE;
  m_bPlannerOption = FALSE;
  m_ptRibbonImageOffset = CPoint(0, 0);
  m_clrMainButton = static_cast<COLORREF>(-1);
  m_bRibbonTabsSquare = FALSE;
  m_dblLightImageRatio = 1.0;

  ClassicUpdateSystemColors();
}

CDovoVisualManager::~CDovoVisualManager() {
  // Another instance may have become current meanwhile; only this one's
  // place is given up.
  if (!m_bTemporary && m_pCurrentManager == this) m_pCurrentManager = nullptr;
}

void CDovoVisualManager::SetClassicTasksPaneMetrics() {
  m_nTasksPaneVertMargin = 12;
  m_nTasksPaneHorzMargin = 12;
  m_nTasksGroupVertOffset = 15;
  m_nTasksGroupCaptionHeight = 25;
  m_nTasksGroupCaptionHorzOffset = 13;
  m_nTasksGroupCaptionVertOffset = 7;
  m_nTasksGroupHorzMargin = 12;
  m_nTasksIconHorzOffset = 5;
  m_nTasksIconVertOffset = 4;
  m_bTasksPaneOption = TRUE;
}

void CDovoVisualManager::Serialize(CArchive&) {}

BOOL CDovoVisualManager::IsDwmCompositionEnabled() { return dovoGlobalData.DwmIsCompositionEnabled(); }

void CDovoVisualManager::SetLook2000(BOOL bLook2000) {
  m_bLook2000 = bLook2000;
  CWnd* mainWnd = AfxGetMainWnd();
  // There may be no main window yet, or one without a handle; then only RedrawAll runs.
  if (mainWnd != nullptr && mainWnd->GetSafeHwnd() != nullptr) {
    mainWnd->RedrawWindow(nullptr, nullptr,
                          RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW | RDW_FRAME);
  }
  RedrawAll();
}

BOOL CDovoVisualManager::OnNcActivate(CWnd*, BOOL) { return FALSE; }

void CDovoVisualManager::OnActivateApp(CWnd*, BOOL) {}

BOOL CDovoVisualManager::IsWindowActive(CWnd* pWnd) const {
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return FALSE;
  // Lookup leaves the variable as it is when the handle is not in the map, so a window never
  // reported counts as active.
  BOOL active = TRUE;
  m_ActivateFlags.Lookup(pWnd->GetSafeHwnd(), active);
  return active;
}

void CDovoVisualManager::SetWindowActive(CWnd* pWnd, BOOL bActive) {
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return;
  // Entries of destroyed windows are cleared on each call, so the map does not keep growing. They
  // are collected first and removed afterwards, so that the map is not changed while it is being
  // walked.
  CList<HWND, HWND> gone;
  for (POSITION position = m_ActivateFlags.GetStartPosition(); position != nullptr;) {
    HWND window = nullptr;
    BOOL active = FALSE;
    m_ActivateFlags.GetNextAssoc(position, window, active);
    if (!::IsWindow(window)) gone.AddTail(window);
  }
  for (POSITION position = gone.GetHeadPosition(); position != nullptr;)
    m_ActivateFlags.RemoveKey(gone.GetNext(position));
  // An existing entry is overwritten, so a window has one state at a time.
  m_ActivateFlags.SetAt(pWnd->GetSafeHwnd(), bActive);
}
