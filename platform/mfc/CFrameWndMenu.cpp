/*
 * Switches the frame's menu, at once or at the next idle update, and negotiates the border space
 * taken from the client area.
 */
#include "afxpriv.h"
#include "platform/mfc/CFrameWnd.h"

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
  HMENU hMenu = hMenuAlt != nullptr ? hMenuAlt : m_hMenuDefault;
  if (hMenu != nullptr && ::GetMenu(m_hWnd) != hMenu) ::SetMenu(m_hWnd, hMenu);
}

void CFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt) {
  m_hMenuAlt = hMenuAlt;
  m_bMenuUpdatePending = TRUE;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
  if (m_bMenuUpdatePending) {
    // Cleared before the update, so a request made while it runs stays pending for the next idle
    // pass.
    m_bMenuUpdatePending = FALSE;
    OnUpdateFrameMenu(m_hMenuAlt);
  }
  return 0;
}

BOOL CFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder) {
  CRect available;
  RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &available);
  switch (nBorderCmd) {
    case borderGet:
      *lpRectBorder = available;
      return TRUE;
    case borderRequest:
      // The members are widths, not coordinates: left 10 and right 20 need at least 30 available.
      return lpRectBorder->left + lpRectBorder->right <= available.Width() &&
             lpRectBorder->top + lpRectBorder->bottom <= available.Height();
    case borderSet: {
      // A null rectangle gives the border back as zero widths.
      const CRect border = lpRectBorder != nullptr ? CRect(*lpRectBorder) : CRect(0, 0, 0, 0);
      if (border != m_rectBorder) {
        m_rectBorder = border;
        RecalcLayout();
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}
