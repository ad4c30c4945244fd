#include "ui/frames/CDovoTabWnd.h"

namespace {

// One forwarding at a time: the active window may scroll the shared bar back.
BOOL g_forwardingHScroll = FALSE;

const UINT kOnHScrollMessage = ::RegisterWindowMessage(_T("ZURE_ON_HSCROLL"));

}  // namespace

// The active window keeps scrolling its content; only its own bar gives way to the strip's.
void CDovoTabWnd::HideActiveWndScrollBar() {
  CWnd* active = GetActiveWnd();
  if (active == nullptr || active->GetSafeHwnd() == nullptr) return;
  active->ShowScrollBar(SB_HORZ, FALSE);
  active->ModifyStyle(WS_HSCROLL, 0, SWP_DRAWFRAME);
}

BOOL CDovoTabWnd::UpdateSharedScrollBar(LPSCROLLINFO lpScrollInfo) {
  if (!m_sharedScrollBar || m_scrollBar.GetSafeHwnd() == nullptr) return FALSE;
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  if (lpScrollInfo != nullptr) {
    info = *lpScrollInfo;
  } else {
    CWnd* active = GetActiveWnd();
    info.fMask = SIF_ALL;
    const BOOL read = active != nullptr && active->GetSafeHwnd() != nullptr && active->GetScrollInfo(SB_HORZ, &info);
    if (!read || info.nMax <= info.nMin + static_cast<int>(info.nPage)) {
      m_scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
      return TRUE;
    }
  }
  m_scrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
  m_scrollBar.SetScrollInfo(&info, TRUE);
  HideActiveWndScrollBar();
  return TRUE;
}

void CDovoTabWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (!m_flat || pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != m_scrollBar.GetSafeHwnd()) {
    CDovoBaseTabWnd::OnHScroll(nSBCode, nPos, pScrollBar);
    return;
  }
  CWnd* active = GetActiveWnd();
  if (active == nullptr || g_forwardingHScroll) return;
  g_forwardingHScroll = TRUE;
  if (m_arTabs[m_iActiveTab]->m_bIsListView && (nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK)) {
    // A list view scrolls by pixels, not by the positions of the message.
    const int delta = static_cast<int>(nPos) - m_scrollBar.GetScrollPos();
    active->SendMessage(LVM_SCROLL, static_cast<WPARAM>(delta), 0);
  }
  active->SendMessage(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), 0);
  g_forwardingHScroll = FALSE;
  m_scrollBar.SetScrollPos(active->GetScrollPos(SB_HORZ), TRUE);
  HideActiveWndScrollBar();
  CWnd* parent = GetParent();
  if (parent != nullptr) parent->SendMessage(kOnHScrollMessage, MAKEWPARAM(nSBCode, nPos), 0);
}

BOOL CDovoTabWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->code == TTN_SHOW) {
    // Tooltips of a tab window in a floating pane would show behind it.
    if (m_pToolTip->GetSafeHwnd() != nullptr) {
      m_pToolTip->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (m_pToolTipClose->GetSafeHwnd() != nullptr && header->hwndFrom == m_pToolTipClose->GetSafeHwnd()) {
      m_pToolTipClose->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  } else if (header->code == HDN_ITEMCHANGEDA || header->code == HDN_ITEMCHANGEDW) {
    UpdateSharedScrollBar();
  }
  return CDovoBaseTabWnd::OnNotify(wParam, lParam, pResult);
}
