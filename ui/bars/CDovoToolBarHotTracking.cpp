#include <vector>
#include <afxpriv.h>
#include <afxres.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoBaseTabWnd.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoToolbarSystemMenuButton.h"

namespace {

// The toolbar object of a window that still lives, or null.
CDovoToolBar* LiveToolBar(HWND hWnd) {
  auto* pBar = dynamic_cast<CDovoToolBar*>(CWnd::FromHandlePermanent(hWnd));
  return pBar != nullptr && ::IsWindow(hWnd) ? pBar : nullptr;
}

// A toolbar the hook remembered may be gone by the next move.
CDovoToolBar* StillLive(CDovoToolBar* pBar) {
  if (pBar == nullptr || CDovoToolBar::GetAllToolbars().Find(pBar) == nullptr) return nullptr;
  return ::IsWindow(pBar->GetSafeHwnd()) ? pBar : nullptr;
}

// `pBar` holds the items of a popup menu that a button of `pOwner` opened.
BOOL IsMenuOpenedBy(const CDovoToolBar* pBar, const CDovoToolBar* pOwner) {
  if (pBar == nullptr) return FALSE;
  const auto* pMenu = dynamic_cast<CDovoPopupMenu*>(CWnd::FromHandlePermanent(::GetParent(pBar->GetSafeHwnd())));
  return pMenu != nullptr && pMenu->m_pParentBtn != nullptr && pMenu->m_pParentBtn->m_pWndParent == pOwner;
}

}  // namespace

CDovoToolbarMenuButton* CDovoToolBar::GetDroppedDownMenu(int* pIndex) const {
  if (m_Buttons.IsEmpty()) return nullptr;
  int iButton = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++iButton) {
    auto* pMenuButton = dynamic_cast<CDovoToolbarMenuButton*>(m_Buttons.GetNext(position));
    if (pMenuButton == nullptr || !pMenuButton->IsDroppedDown()) continue;
    if (pIndex != nullptr) *pIndex = iButton;
    return pMenuButton;
  }
  if (pIndex != nullptr) *pIndex = -1;
  return nullptr;
}

void CDovoToolBar::SetPopupIndex(int iIndex) {
  // Asking for the tracked menu again lets it go.
  m_popupIndex = iIndex == m_popupIndex && iIndex != -1 ? -1 : iIndex;
  CDovoToolbarMenuButton* pOpen = GetDroppedDownMenu();
  if (pOpen == nullptr && !m_bCustomizeMode) {
    if (HasFocus()) NotifyPopupFocus();
    return;
  }
  if (m_popupIndex < 0 || m_popupIndex >= GetCount()) {
    m_popupIndex = -1;
    if (m_bCustomizeMode && !m_bAltCustomizeMode && pOpen != nullptr) pOpen->OnCancelMode();
    return;
  }
  auto* pNew = dynamic_cast<CDovoToolbarMenuButton*>(GetButton(m_popupIndex));
  if (pNew != pOpen) {
    if (pOpen != nullptr) {
      // The closing menu must not take the hot button with it.
      const int iHot = m_iHighlighted;
      if (!m_bCustomizeMode) m_iHighlighted = -1;
      pOpen->OnCancelMode();
      if (!m_bCustomizeMode) m_iHighlighted = iHot;
    }
    const BOOL bSystemMenu = dynamic_cast<CDovoToolbarSystemMenuButton*>(pNew) != nullptr;
    if (pNew != nullptr && !(m_bCustomizeMode && bSystemMenu)) {
      // Switching from one menu to the next shows the next at once.
      const MenuAnimationPause pause(pOpen != nullptr);
      pNew->OnClick(this, TRUE);
    }
  } else if (m_bCustomizeMode && pOpen != nullptr) {
    pOpen->OnCancelMode();
  }
  if (m_bCustomizeMode) {
    // The customize selection follows the menus the user opens.
    const int iOld = m_selectedIndex;
    m_selectedIndex = m_popupIndex;
    InvalidateButton(iOld);
    const CDovoToolbarButton* pSelected = GetButton(m_selectedIndex);
    if (pSelected == nullptr) return;
    if (pSelected->IsSeparator()) m_selectedIndex = -1;
  }
  if (m_popupIndex >= 0 && m_popupIndex != m_iHighlighted) {
    if (m_iHighlighted < 0) NotifyPopupFocus();
    InvalidateButton(m_iHighlighted);
    m_iHighlighted = m_popupIndex;
    InvalidateButton(m_iHighlighted);
    UpdateWindow();
  }
}

void CDovoToolBar::NotifyPopupFocus() const {
  if (!dovoGlobalData.m_accessibilitySupport || dynamic_cast<const CDovoMenuBar*>(this) == nullptr) return;
  const int nChild = GetAccChildIndex(m_popupIndex);
  if (nChild > 0) dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, nChild);
}

BOOL CDovoToolBar::HasFocus() const {
  const HWND hFocus = ::GetFocus();
  if (hFocus == nullptr) return FALSE;
  if (hFocus == m_hWnd) return TRUE;
  // A bar on a tab keeps its hot button while the tab window is focused.
  const CWnd* pTabs = dynamic_cast<const CDovoTabWnd*>(GetParent());
  return pTabs != nullptr && (hFocus == pTabs->GetSafeHwnd() || hFocus == ::GetParent(pTabs->GetSafeHwnd()));
}

void CDovoToolBar::OnSetFocus(CWnd* pOldWnd) {
  CDovoBaseToolBar::OnSetFocus(pOldWnd);
  const HWND hOld = pOldWnd != nullptr ? pOldWnd->GetSafeHwnd() : nullptr;
  if (!m_bKeepHotWhileFocused || hOld == nullptr || !::IsWindow(hOld)) return;
  // A bar on a tab hands the focus back through its tab window.
  if (dynamic_cast<CDovoBaseTabWnd*>(GetParent()) != nullptr) return;
  // Focus moving between bars is not where the user came from.
  if (LiveToolBar(hOld) != nullptr || LiveToolBar(::GetParent(hOld)) != nullptr) return;
  m_prevFocus = hOld;
}

void CDovoToolBar::RestoreFocus() {
  if (m_prevFocus != nullptr && ::IsWindow(m_prevFocus)) ::SetFocus(m_prevFocus);
  m_prevFocus = nullptr;
  // Underlines the keyboard brought up go with the focus.
  if (dovoGlobalData.m_showKeyboardCues && !dovoGlobalData.m_keyboardCuesAlways && !m_bCustomizeMode) {
    dovoGlobalData.m_showKeyboardCues = FALSE;
    RedrawMnemonicButtons();
  }
}

void CDovoToolBar::RedrawMnemonicButtons() {
  CList<CDovoToolBar*, CDovoToolBar*>& bars = GetAllToolbars();
  for (POSITION barPosition = bars.GetHeadPosition(); barPosition != nullptr;) {
    CDovoToolBar* pBar = bars.GetNext(barPosition);
    if (!::IsWindow(pBar->GetSafeHwnd())) continue;
    BOOL bInvalidated = FALSE;
    for (POSITION position = pBar->m_Buttons.GetHeadPosition(); position != nullptr;) {
      const CDovoToolbarButton* pButton = pBar->m_Buttons.GetNext(position);
      if (pButton == nullptr) break;
      if (pButton->IsSeparator() || !pButton->m_bText || pButton->m_strText.Find(L'&') < 0) continue;
      pBar->InvalidateRect(pButton->m_rect);
      bInvalidated = TRUE;
    }
    if (bInvalidated) pBar->UpdateWindow();
  }
}

void CDovoToolBar::OnMouseLeave() {
  if (IsMouseHookInstalled()) return;
  if (m_menuMode && !m_bCustomizeMode && GetDroppedDownMenu() != nullptr) return;
  m_bTrackingMouseLeave = FALSE;
  m_ptLastMouse = CPoint(-1, -1);
  if (m_iHighlighted < 0) {
    ShowCommandPrompt(static_cast<UINT>(-1));
    return;
  }
  if (HasFocus()) return;
  const int iHot = m_iHighlighted;
  m_iHighlighted = -1;
  SetPopupIndex(-1);
  const CDovoToolbarButton* pHot = InvalidateButton(iHot);
  UpdateWindow();
  if (pHot == nullptr || !pHot->IsDroppedDown()) ShowIdlePrompt();
}

void CDovoToolBar::SetMouseHook(BOOL bInstall) {
  if (bInstall) {
    if (m_hookMouse == nullptr) {
      m_hookMouse = ::SetWindowsHookEx(WH_MOUSE, ToolBarMouseHookProc, nullptr, ::GetCurrentThreadId());
    }
    return;
  }
  if (m_hookMouse == nullptr) return;
  ::UnhookWindowsHookEx(m_hookMouse);
  m_hookMouse = nullptr;
  m_pLastHookedToolBar = nullptr;
  // Cancelling a bar can close menus and destroy their bars, so the list is
  // walked from a copy and a bar is cancelled only while it still lives.
  CList<CDovoToolBar*, CDovoToolBar*>& bars = GetAllToolbars();
  std::vector<CDovoToolBar*> snapshot;
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) snapshot.push_back(bars.GetNext(position));
  for (CDovoToolBar* pBar : snapshot) {
    if (bars.Find(pBar) != nullptr && ::IsWindow(pBar->GetSafeHwnd())) pBar->OnCancelMode();
  }
}

// In context help the frame holds the capture, so no toolbar sees the mouse;
// the hook hands every move to the toolbar under it. Hooks installed before
// ours still see every message.
LRESULT CALLBACK CDovoToolBar::ToolBarMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION && wParam == WM_MOUSEMOVE) TrackHookedMove(*reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam));
  return ::CallNextHookEx(m_hookMouse, nCode, wParam, lParam);
}

void CDovoToolBar::TrackHookedMove(const MOUSEHOOKSTRUCT& move) {
  CDovoToolBar* pBar = LiveToolBar(::WindowFromPoint(move.pt));
  if (pBar != nullptr) {
    CPoint point = move.pt;
    pBar->ScreenToClient(&point);
    pBar->OnMouseMove(0, point);
  }
  CDovoToolBar* pLast = StillLive(m_pLastHookedToolBar);
  if (pLast != nullptr && pLast != pBar) {
    pLast->m_bTrackingMouseLeave = FALSE;
    pLast->m_ptLastMouse = CPoint(-1, -1);
    const int iHot = pLast->m_iHighlighted;
    if (iHot >= 0) {
      pLast->m_iHighlighted = -1;
      // Moving into its own menu, the bar keeps that menu open.
      if (!IsMenuOpenedBy(pBar, pLast)) {
        pLast->SetPopupIndex(-1);
        pLast->InvalidateButton(iHot);
        pLast->UpdateWindow();
      }
    }
  }
  m_pLastHookedToolBar = pBar;
}
