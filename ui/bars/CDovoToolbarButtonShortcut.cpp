#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoKeyboardManager.h"

BOOL CDovoToolbarButton::GetKeyboardShortcutText(CString& strLabel) const {
  strLabel.Empty();
  if (m_nID == 0 || m_nID == static_cast<UINT>(-1)) return FALSE;
  CFrameWnd* pTop = m_pWndParent != nullptr ? m_pWndParent->GetTopLevelFrame() : nullptr;
  if (pTop == nullptr) pTop = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
  if (pTop == nullptr) return FALSE;
  // The active child's own table speaks first.
  CFrameWnd* pActive = pTop->GetActiveFrame();
  if (pActive != nullptr && pActive != pTop &&
      CDovoKeyboardManager::FindDefaultAccelerator(m_nID, strLabel, pActive, FALSE)) {
    return TRUE;
  }
  return CDovoKeyboardManager::FindDefaultAccelerator(m_nID, strLabel, pTop, TRUE);
}
