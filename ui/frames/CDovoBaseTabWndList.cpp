/*
 * Keeps the ordered array of tab records together with what hangs on it: the count, the active and
 * previous indexes, the tooltips and the order shown by an MDI strip. Indexes shift when tabs
 * come, go or move, so those operations also correct the stored ones, while m_iTabID stays with
 * its record and names it to the tooltips. After a change the strip is laid out, and changes of
 * the active tab reach the parent and the top-level frame through SendToParentAndFrame.
 */
#include <algorithm>
#include <vector>

#include "ui/docking/CDovoDockingCBWrapper.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoBaseTabWnd.h"

// Frees the records directly and not through DeleteTabRecord, so this loop removes no tooltip and
// destroys no page window.
CDovoBaseTabWnd::~CDovoBaseTabWnd() {
  for (int i = 0; i < m_arTabs.GetSize(); i++) delete m_arTabs[i];
}

int CDovoBaseTabWnd::AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId, BOOL bDetachable) {
  // A window that exists already must have a control ID other than -1; CreateWrapper gives that ID
  // to the wrapper. A window not yet created passes.
  if (pTabWnd != nullptr && pTabWnd->GetSafeHwnd() != nullptr && pTabWnd->GetDlgCtrlID() == -1) return -1;
  return InsertTab(pTabWnd, lpszTabLabel, -1, uiImageId, bDetachable);
}

int CDovoBaseTabWnd::InsertTab(CWnd* pNewWnd, LPCTSTR lpszTabLabel, int nInsertBefore, UINT uiImageId,
                               BOOL bDetachable) {
  if (GetSafeHwnd() != nullptr && !IsWindowVisible()) ShowWindow(SW_SHOWNOACTIVATE);
  // From here on pNewWnd may be the wrapper, and it is the wrapper that the record holds.
  pNewWnd = pNewWnd != nullptr ? CreateWrapper(pNewWnd, lpszTabLabel, bDetachable) : nullptr;
  // A negative or too large place means the end, but the new-tab placeholder stays last: with
  // three tabs, the last being the placeholder, -1 becomes 3 and then 2. The place really used is
  // returned.
  if (nInsertBefore < 0 || nInsertBefore > m_iTabsNum) nInsertBefore = m_iTabsNum;
  if (IsNewTabEnabled() && m_iTabsNum > 0 && nInsertBefore == m_iTabsNum && m_arTabs[m_iTabsNum - 1]->m_bIsNewTab) {
    nInsertBefore--;
  }
  // Fetched before the array changes, while m_iActiveTab still names the right record.
  CWnd* activeBefore = GetActiveWnd();
  // Only a docking pane can be dragged out to float on its own.
  const BOOL detachable = bDetachable && dynamic_cast<CDovoDockingControlBar*>(pNewWnd) != nullptr;
  auto* tab =
      new CDovoTabInfo(lpszTabLabel != nullptr ? lpszTabLabel : _T(""), uiImageId, pNewWnd, m_nNextTabID, detachable);
  m_arTabs.InsertAt(nInsertBefore, tab);
  m_iTabsNum++;
  const CRect noRect(0, 0, 0, 0);
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) {
    // With custom tooltips the text is asked for when the tip is shown; otherwise the label is
    // handed over now. The rectangle is empty because the tab has not been laid out yet.
    m_pToolTip->AddTool(this, m_bCustomToolTips ? LPSTR_TEXTCALLBACK : tab->m_strText.GetString(), noRect,
                        tab->m_iTabID);
  }
  if (m_pToolTipClose != nullptr && m_pToolTipClose->GetSafeHwnd() != nullptr) {
    m_pToolTipClose->AddTool(this, LPSTR_TEXTCALLBACK, noRect, tab->m_iTabID);
  }
  // IDs are not used again until RemoveAllTabs starts over at 1, so a tooltip cannot be taken for
  // that of a removed tab.
  m_nNextTabID++;
  m_arTabIndexes.RemoveAll();
  OnChangeTabs();
  RecalcLayout();

  HWND newWindow = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
  if (m_iTabsNum == 1) {
    if (!m_bIsMDITab) SetActiveTab(0);
  } else {
    // The shown tab stays the active one: a tab put at or in front of its
    // place moves it one on, and its index follows it. The parent heard of
    // no change, and none happened.
    if (nInsertBefore <= m_iActiveTab) m_iActiveTab++;
    // The previous index may have been shifted by the insert, so it is set to the active tab. With
    // tab 2 active, an insert at 1 or 2 makes both 3, and an insert at 3 makes both 2.
    m_iPrevActiveTab = m_iActiveTab;
    if (m_bHideInactiveWindow && newWindow != nullptr) ::ShowWindow(newWindow, SW_HIDE);
  }
  // Where inactive windows are not hidden, the stacking order decides which one is seen, so the
  // active window goes back on top of the new one.
  if (!m_bHideInactiveWindow && !m_bIsMDITab && activeBefore != nullptr && activeBefore->GetSafeHwnd() != nullptr) {
    activeBefore->BringWindowToTop();
  }
  return nInsertBefore;
}

// Takes out one record without correcting the active or previous index, which is left to the
// caller. The record leaves the array before its window is destroyed: DestroyWindow sends messages
// at once, and code that they run must not find the dying tab.
void CDovoBaseTabWnd::DeleteTabRecord(int iTab) {
  CDovoTabInfo* tab = m_arTabs[iTab];
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->DelTool(this, tab->m_iTabID);
  if (m_pToolTipClose != nullptr && m_pToolTipClose->GetSafeHwnd() != nullptr) {
    m_pToolTipClose->DelTool(this, tab->m_iTabID);
  }
  m_arTabs.RemoveAt(iTab);
  m_iTabsNum--;
  if (m_bAutoDestroyWindow && tab->m_pWnd != nullptr && tab->m_pWnd->GetSafeHwnd() != nullptr) {
    tab->m_pWnd->DestroyWindow();
  }
  delete tab;
}

// Looks forward from iTab first and then backward: if only tabs 0 and 1 are visible, 2 gives 1.
// iTab may lie past the end, and -1 means that no tab is visible.
int CDovoBaseTabWnd::FindNextVisibleFrom(int iTab) const {
  for (int i = iTab; i < m_iTabsNum; i++) {
    if (m_arTabs[i]->m_bVisible) return i;
  }
  for (int i = std::min(iTab, m_iTabsNum) - 1; i >= 0; i--) {
    if (m_arTabs[i]->m_bVisible) return i;
  }
  return -1;
}

// Treats three cases: the only tab, a tab before the active one, and the active tab or one after
// it. Without bRecalcLayout and with other tabs left, the method stops once the list is changed,
// with no layout, activation or notice. The active index can then be -1, and the caller has to
// choose a new tab.
BOOL CDovoBaseTabWnd::RemoveTab(int iTab, BOOL bRecalcLayout) {
  if (!IsTabIndex(iTab)) return FALSE;
  if (m_iTabsNum == 1) {
    RemoveAllTabs();
    return TRUE;
  }
  const int activeBefore = m_iActiveTab;
  DeleteTabRecord(iTab);
  m_arTabIndexes.RemoveAll();
  if (iTab < activeBefore) {
    // A tab before the active one goes: what the user sees stays.
    m_iActiveTab--;
    // With tab 3 active and 2 the previous one, removing 1 makes them 2 and 1; removing 2 leaves
    // no previous tab.
    if (m_iPrevActiveTab == iTab) {
      m_iPrevActiveTab = -1;
    } else if (m_iPrevActiveTab > iTab) {
      m_iPrevActiveTab--;
    }
    OnChangeTabs();
    if (!bRecalcLayout) return TRUE;
    RecalcLayout();
    // The same tab is still active, but the parent must learn its new index.
    FireChangeActiveTab(m_iActiveTab);
    return TRUE;
  }

  int candidate = activeBefore;
  if (iTab == activeBefore) {
    if (m_bActivateLastVisibleTab) {
      GetLastVisibleTab(candidate);
    } else {
      // The first visible tab at or after the removed place; failing that the
      // old index while it still names a tab, else one before it.
      for (int i = m_iTabsNum - 1; i >= 0; i--) {
        // Each visible tab overwrites the candidate on the way down, so the lowest one at or after
        // iTab wins. If the last of five tabs goes, candidate 4 names no tab, so the loop runs on
        // past iTab and takes 3 if that is visible.
        if (i < iTab && IsTabIndex(candidate)) break;
        if (m_arTabs[i]->m_bVisible) candidate = i;
      }
    }
  }
  // Without m_bActivatePrevTab the index is reset even if a later tab went. The candidate is then
  // still the old active index, and that tab, if visible, is activated again below.
  if (iTab == activeBefore || !m_bActivatePrevTab) m_iActiveTab = -1;
  OnChangeTabs();
  if (!bRecalcLayout) return TRUE;

  RecalcLayout();
  // No tab was active before, or GetLastVisibleTab found none: nothing is activated and no notice
  // is sent.
  if (candidate == -1) return TRUE;
  int shown = -1;
  if (!m_bActivatePrevTab || m_iPrevActiveTab == -1) {
    GetFirstVisibleTab(std::min(candidate, m_iTabsNum - 1), shown);
    if (shown >= 0) SetActiveTab(shown);
  } else if (iTab == activeBefore) {
    // A previous tab behind the removed one has moved down by one: with 2 removed, 4 becomes 3.
    // The result is then clamped to the tabs that are left.
    const int previous = m_iPrevActiveTab - (iTab < m_iPrevActiveTab ? 1 : 0);
    GetFirstVisibleTab(std::max(0, std::min(previous, m_iTabsNum - 1)), shown);
    if (shown >= 0) SetActiveTab(shown);
  } else if (m_iPrevActiveTab == iTab) {
    m_iPrevActiveTab = -1;
  } else if (m_iPrevActiveTab > iTab) {
    m_iPrevActiveTab--;
  }
  FireChangeActiveTab(m_iActiveTab);
  return TRUE;
}

void CDovoBaseTabWnd::RemoveAllTabs() {
  m_iActiveTab = -1;
  m_nNextTabID = 1;
  // Runs from the end, so that the indexes still to come stay valid. The active index is already
  // -1, so messages sent by dying windows meet no active tab.
  for (int i = m_iTabsNum - 1; i >= 0; i--) DeleteTabRecord(i);
  m_arTabs.RemoveAll();
  m_arTabIndexes.RemoveAll();
  m_iTabsNum = 0;
  OnChangeTabs();
  RecalcLayout();
  FireChangeActiveTab(-1);
}

BOOL CDovoBaseTabWnd::ShowTab(int iTab, BOOL bShow, BOOL bRecalcLayout, BOOL bActivate) {
  if (!IsTabIndex(iTab)) return FALSE;
  CDovoTabInfo* tab = m_arTabs[iTab];
  // If the visibility does not change, bActivate has no effect either.
  if (tab->m_bVisible == bShow) return TRUE;
  // Counted before the flag changes, so 0 means that this is the first tab to appear.
  const int visibleBefore = GetVisibleTabsNum();
  tab->m_bVisible = bShow;
  int candidate = bShow ? m_iActiveTab : -1;
  if (!bShow) {
    if (m_bHideInactiveWindow && tab->m_pWnd != nullptr && tab->m_pWnd->GetSafeHwnd() != nullptr) {
      tab->m_pWnd->ShowWindow(SW_HIDE);
    }
    if (iTab == m_iActiveTab) {
      candidate = FindNextVisibleFrom(iTab);
      m_iActiveTab = -1;
    }
  } else if (visibleBefore == 0) {
    candidate = iTab;
  }
  if (bRecalcLayout) RecalcLayout();
  // Three cases activate a tab: the active one was hidden and another is visible, the caller asked
  // for it, or the first tab appeared. Hiding the last visible tab leaves candidate -1, so without
  // bActivate no notice is sent.
  if ((IsTabIndex(candidate) && !bShow && m_iActiveTab == -1) || bActivate || visibleBefore == 0) {
    SetActiveTab(bActivate && bShow ? iTab : candidate);
    FireChangeActiveTab(m_iActiveTab);
  }
  return TRUE;
}

int CDovoBaseTabWnd::GetVisibleTabsNum() const {
  int count = 0;
  for (int i = 0; i < m_iTabsNum; i++) count += m_arTabs[i]->m_bVisible ? 1 : 0;
  return count;
}

// Gives the window that was passed to AddTab or InsertTab, and not the wrapper around it.
CWnd* CDovoBaseTabWnd::GetTabWndUnwrapped(int iTab) const {
  CWnd* window = GetTabWnd(iTab);
  auto* wrapper = dynamic_cast<CDovoDockingCBWrapper*>(window);
  return wrapper != nullptr ? wrapper->GetWrappedWnd() : window;
}

BOOL CDovoBaseTabWnd::GetTabRect(int iTab, CRect& rect) const {
  if (!IsTabIndex(iTab) || !m_arTabs[iTab]->m_bVisible) {
    rect.SetRectEmpty();
    return FALSE;
  }
  rect = m_arTabs[iTab]->m_rect;
  return TRUE;
}

BOOL CDovoBaseTabWnd::SetTabDetachable(int iTab, BOOL bDetachable) {
  if (!IsTabIndex(iTab)) return FALSE;
  m_arTabs[iTab]->m_bIsDetachable = bDetachable;
  return TRUE;
}

// An icon-only tab succeeds with an empty label, so an empty string does not mean a bad index.
BOOL CDovoBaseTabWnd::GetTabLabel(int iTab, CString& strLabel) const {
  if (!IsTabIndex(iTab)) return FALSE;
  strLabel = m_arTabs[iTab]->m_bIconOnly ? CString() : m_arTabs[iTab]->m_strText;
  return TRUE;
}

BOOL CDovoBaseTabWnd::SetTabLabel(int iTab, const CString& strLabel) {
  if (!IsTabIndex(iTab) || strLabel.IsEmpty()) return FALSE;
  CDovoTabInfo* tab = m_arTabs[iTab];
  tab->m_strText = strLabel;
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) {
    // With custom tooltips the text comes through the callback, so the tool is registered anew and
    // not given a text.
    if (m_bCustomToolTips) {
      m_pToolTip->DelTool(this, tab->m_iTabID);
      m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), tab->m_iTabID);
    } else {
      m_pToolTip->UpdateTipText(strLabel, this, tab->m_iTabID);
    }
  }
  if (tab->m_pWnd != nullptr && tab->m_pWnd->GetSafeHwnd() != nullptr) tab->m_pWnd->SetWindowText(strLabel);
  RecalcLayout();
  return TRUE;
}

BOOL CDovoBaseTabWnd::SetTabIcon(int iTab, UINT uiIcon) {
  if (!IsTabIndex(iTab)) return FALSE;
  // HasImage looks at the tab's own icon first, so that icon must go before an image number can
  // count.
  m_arTabs[iTab]->DestroyIcons();
  m_arTabs[iTab]->m_uiIcon = uiIcon;
  return TRUE;
}

BOOL CDovoBaseTabWnd::SetTabHicon(int iTab, HICON hIcon) {
  if (!IsTabIndex(iTab)) return FALSE;
  CDovoTabInfo* tab = m_arTabs[iTab];
  tab->DestroyIcons();
  // The record keeps a copy of its own, so the caller remains the owner of hIcon and may destroy
  // it.
  tab->m_hIcon = hIcon != nullptr ? ::CopyIcon(hIcon) : nullptr;
  tab->m_uiIcon = static_cast<UINT>(-1);
  return TRUE;
}

int CDovoBaseTabWnd::GetTabFromPoint(CPoint point) const {
  for (int i = 0; i < m_iTabsNum; i++) {
    if (m_arTabs[i]->m_bVisible && m_arTabs[i]->m_rect.PtInRect(point)) return i;
  }
  return -1;
}

// Matches both the wrapper and the window inside it, so callers need not know whether a tab was
// wrapped.
int CDovoBaseTabWnd::GetTabFromHwnd(HWND hwnd) const {
  if (hwnd == nullptr) return -1;
  for (int i = 0; i < m_iTabsNum; i++) {
    CWnd* window = GetTabWnd(i);
    if (window != nullptr && window->GetSafeHwnd() == hwnd) return i;
    CWnd* unwrapped = GetTabWndUnwrapped(i);
    if (unwrapped != nullptr && unwrapped->GetSafeHwnd() == hwnd) return i;
  }
  return -1;
}

int CDovoBaseTabWnd::GetTabByID(int id) const {
  for (int i = 0; i < m_iTabsNum; i++) {
    if (m_arTabs[i]->m_iTabID == id) return i;
  }
  return -1;
}

// Numbers start at 1 and skip hidden tabs: with tab 0 hidden, number 1 gives tab 1. Number 0 gives
// -1.
int CDovoBaseTabWnd::GetVisibleTabByNumber(int n) const {
  int seen = 0;
  for (int i = 0; i < m_iTabsNum; i++) {
    if (m_arTabs[i]->m_bVisible && ++seen == n) return i;
  }
  return -1;
}

// Searches from iStartFrom to the end and then once more from 0. A visible tab without a window
// also returns null, so callers must test iTab to learn whether a tab was found.
CWnd* CDovoBaseTabWnd::GetFirstVisibleTab(int iStartFrom, int& iTab) const {
  for (int i = std::max(0, iStartFrom); i < m_iTabsNum; i++) {
    if (m_arTabs[i]->m_bVisible) {
      iTab = i;
      return m_arTabs[i]->m_pWnd;
    }
  }
  if (iStartFrom > 0) return GetFirstVisibleTab(0, iTab);
  iTab = -1;
  return nullptr;
}

CWnd* CDovoBaseTabWnd::GetLastVisibleTab(int& iTab) const {
  for (int i = m_iTabsNum - 1; i >= 0; i--) {
    if (m_arTabs[i]->m_bVisible) {
      iTab = i;
      return m_arTabs[i]->m_pWnd;
    }
  }
  iTab = -1;
  return nullptr;
}

// Both parameters are indexes, not the IDs in m_iTabID. Only the records change places; the active
// index and the layout are not touched.
void CDovoBaseTabWnd::SwapTabs(int nFisrtTabID, int nSecondTabID) {
  if (!IsTabIndex(nFisrtTabID) || !IsTabIndex(nSecondTabID)) return;
  // The new-tab placeholder keeps its last place.
  const int last = m_iTabsNum - 1;
  if (IsNewTabEnabled() && m_arTabs[last]->m_bIsNewTab && (nFisrtTabID == last || nSecondTabID == last)) return;
  CDovoTabInfo* first = m_arTabs[nFisrtTabID];
  m_arTabs[nFisrtTabID] = m_arTabs[nSecondTabID];
  m_arTabs[nSecondTabID] = first;
}

// An MDI strip keeps its records in place and changes only m_arTabIndexes, the order of display,
// so the active index stays valid. Any other strip moves the record itself, and the active index
// has to follow.
void CDovoBaseTabWnd::MoveTab(int nSource, int nDest) {
  if (nSource == nDest && !m_bIsMDITab) return;
  if (!IsTabIndex(nSource)) return;
  if (IsNewTabEnabled() && m_iTabsNum > 0 && m_arTabs[m_iTabsNum - 1]->m_bIsNewTab && nDest == m_iTabsNum - 1) {
    nDest--;
  }
  if (m_bIsMDITab) {
    // The order is emptied whenever tabs are added or removed, and so starts again here as 0, 1, 2
    // and so on.
    if (m_arTabIndexes.GetSize() != m_iTabsNum) {
      m_arTabIndexes.SetSize(m_iTabsNum);
      for (int i = 0; i < m_iTabsNum; i++) m_arTabIndexes[i] = i;
    }
    if (nDest == -1) nDest = m_iTabsNum - 1;
    int place = 0;
    while (place < m_iTabsNum && m_arTabIndexes[place] != nSource) place++;
    if (place == m_iTabsNum || nDest < 0 || nDest >= m_iTabsNum) return;
    // Removing comes first, so nDest counts in the shortened list: moving tab 0 to place 2 turns 0
    // 1 2 3 into 1 2 0 3.
    m_arTabIndexes.RemoveAt(place);
    m_arTabIndexes.InsertAt(nDest, nSource);
  } else {
    if (nDest == -1 || nDest >= m_iTabsNum) nDest = m_iTabsNum - 1;
    // Remembered by its record, because its index may shift even when another tab is moved.
    CDovoTabInfo* active = IsTabIndex(m_iActiveTab) ? m_arTabs[m_iActiveTab] : nullptr;
    CDovoTabInfo* moved = m_arTabs[nSource];
    m_arTabs.RemoveAt(nSource);
    m_arTabs.InsertAt(nDest, moved);
    for (int i = 0; active != nullptr && i < m_iTabsNum; i++) {
      if (m_arTabs[i] == active && i != m_iActiveTab) {
        SetActiveTab(i);
        FireChangeActiveTab(i);
        break;
      }
    }
  }
  RecalcLayout();
}

// order[i] is the old index of the tab that goes to place i. With order 2, 0, 1 and tab 0 active,
// the active index becomes 1. The strip is not laid out here and no notice is sent.
BOOL CDovoBaseTabWnd::SetTabsOrder(const CArray<int, int>& order) {
  if (order.GetSize() != m_iTabsNum) return FALSE;
  std::vector<bool> taken(static_cast<size_t>(m_iTabsNum), false);
  for (int i = 0; i < m_iTabsNum; i++) {
    const int from = order[i];
    // With the right count, no index out of range and none used twice, the order names each tab
    // once, so no record is lost or held twice.
    if (!IsTabIndex(from) || taken[static_cast<size_t>(from)]) return FALSE;
    taken[static_cast<size_t>(from)] = true;
  }
  CArray<CDovoTabInfo*, CDovoTabInfo*> reordered;
  reordered.SetSize(m_iTabsNum);
  int active = -1;
  for (int i = 0; i < m_iTabsNum; i++) {
    reordered[i] = m_arTabs[order[i]];
    if (order[i] == m_iActiveTab) active = i;
  }
  m_arTabs.Copy(reordered);
  m_iActiveTab = active;
  return TRUE;
}

CWnd* CDovoBaseTabWnd::GetNotificationFrame() const {
  if (dovoGlobalUtils.m_topLevelFrameOverride != nullptr) return dovoGlobalUtils.m_topLevelFrameOverride;
  return GetSafeHwnd() != nullptr ? GetTopLevelFrame() : nullptr;
}

// The parent is asked first and its non-zero answer wins. If the parent answers 0 and the frame 1,
// the result is 1. A frame that is itself the parent is skipped, so that it does not get the
// message twice.
LRESULT CDovoBaseTabWnd::SendToParentAndFrame(UINT message, WPARAM wParam, LPARAM lParam, BOOL bStopAtNonZero) const {
  CWnd* parent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
  LRESULT answer = parent != nullptr ? parent->SendMessage(message, wParam, lParam) : 0;
  if (answer != 0 && bStopAtNonZero) return answer;
  CWnd* frame = GetNotificationFrame();
  if (frame != nullptr && frame != parent && frame->GetSafeHwnd() != nullptr) {
    const LRESULT frameAnswer = frame->SendMessage(message, wParam, lParam);
    if (answer == 0) answer = frameAnswer;
  }
  return answer;
}

void CDovoBaseTabWnd::FireChangeActiveTab(int nNewTab) {
  SendToParentAndFrame(DOVO_WM_ONCHANGE_ACTIVE_TAB, static_cast<WPARAM>(nNewTab), reinterpret_cast<LPARAM>(this),
                       FALSE);
  // Read by accDoDefaultAction to avoid a second notice.
  m_bActivateTabNotified = TRUE;
  if (dovoGlobalData.m_accessibilitySupport && IsTabIndex(nNewTab)) {
    SetAccData(nNewTab);
    dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_SELECTION, GetSafeHwnd(), OBJID_CLIENT, nNewTab + 1);
  }
}

// A non-zero answer from the parent is final, and the frame is then not asked.
BOOL CDovoBaseTabWnd::FireChangingActiveTab(int nNewTab) {
  return SendToParentAndFrame(DOVO_WM_ON_CHANGING_ACTIVE_TAB, static_cast<WPARAM>(nNewTab),
                              reinterpret_cast<LPARAM>(this), TRUE) != 0;
}

// The frame gets this message even if the parent has answered, and a non-zero answer from either
// gives TRUE.
BOOL CDovoBaseTabWnd::FireNewTab() {
  return SendToParentAndFrame(DOVO_WM_NEW_TAB, 0, reinterpret_cast<LPARAM>(this), FALSE) != 0;
}
