/*
 * Runs the MFC command update for toolbar buttons, in bulk through OnUpdateCmdUI or for one button
 * through UpdateButton. Both fill a COldToolCmdUI with a button's index and ID, then let DoUpdate
 * ask the target. Both skip IDs without update handlers and keep user tools from being disabled
 * for lack of one.
 */
#include "ui/bars/COldToolCmdUI.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoUserToolsManager.h"

namespace {

// Separators, system commands and the reserved range have no update handlers.
BOOL IsUpdatable(UINT nID) { return nID != 0 && !(nID >= 0xF000 && nID <= 0xF1EF) && nID <= 0xFEFF; }

}  // namespace

BOOL CDovoToolBar::IsUserToolCommand(UINT nID) {
  const CDovoUserToolsManager* pTools = CDovoUserToolsManager::s_instance;
  return pTools != nullptr && nID >= pTools->GetFirstToolCmd() && nID <= pTools->GetLastToolCmd();
}

// The owner is the target unless there is none, or the bar asks for the frame and its owner is not
// a frame window. The result can be null.
CWnd* CDovoToolBar::GetCommandTarget() const {
  CWnd* pOwner = GetOwner();
  if (pOwner == nullptr) return GetParentFrame();
  if (m_bRouteToFrameIfOwnerNotFrame && dynamic_cast<CFrameWnd*>(pOwner) == nullptr) return GetParentFrame();
  return pOwner;
}

void CDovoToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  COldToolCmdUI state(*this);
  for (int iButton = 0; iButton < static_cast<int>(state.m_nIndexMax); ++iButton) {
    const CDovoToolbarButton* pButton = GetButton(iButton);
    if (pButton == nullptr) break;
    state.m_nIndex = static_cast<UINT>(iButton);
    state.m_nID = pButton->m_nID;
    if (pButton->IsSeparator() || !IsUpdatable(pButton->m_nID)) continue;
    // User tools run without handlers of their own: no handler does not disable them.
    state.DoUpdate(pTarget, IsUserToolCommand(pButton->m_nID) ? FALSE : bDisableIfNoHndler);
  }
  // Child controls are disabled for a missing handler only if both the caller and the bar's own
  // flag ask for it.
  UpdateDialogControls(pTarget, bDisableIfNoHndler && m_bUpdateDisabledNoHandler);
}

void CDovoToolBar::UpdateButton(int nIndex) {
  CWnd* pTarget = GetCommandTarget();
  const CDovoToolbarButton* pButton = GetButton(nIndex);
  if (pTarget == nullptr || pButton == nullptr || !IsUpdatable(pButton->m_nID)) return;
  auto* pFrame = dynamic_cast<CFrameWnd*>(pTarget);
  // A target that is not a frame window has no m_bAutoMenuEnable to consult, so its buttons are
  // not disabled for want of a handler.
  const BOOL bDisableIfNoHndler = pFrame != nullptr && pFrame->m_bAutoMenuEnable && !IsUserToolCommand(pButton->m_nID);
  COldToolCmdUI state(*this);
  state.m_nIndex = static_cast<UINT>(nIndex);
  state.m_nID = pButton->m_nID;
  state.DoUpdate(pTarget, bDisableIfNoHndler);
}
