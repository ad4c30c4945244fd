/*
 * Forwards the pane's tab queries to its tab window and ties that window's life, size and focus to
 * the pane's own. The tab window may be absent, before it is made or after OnNcDestroy, and the
 * methods here allow for that. A change of active tab arrives as a registered message, which
 * updates the caption, calls the OnActivateTab hook and, where minimum sizes are handled, lays out
 * the surroundings again.
 */
#include "ui/docking/CDovoBaseTabbedBar.h"

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/DovoArchiveCount.h"

IMPLEMENT_DYNAMIC(CDovoBaseTabbedBar, CDovoDockingControlBar)

BEGIN_MESSAGE_MAP(CDovoBaseTabbedBar, CDovoDockingControlBar)
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_NCDESTROY()
ON_REGISTERED_MESSAGE(DOVO_WM_ONCHANGE_ACTIVE_TAB, OnChangeActiveTab)
END_MESSAGE_MAP()

CDovoBaseTabbedBar::CDovoBaseTabbedBar(BOOL autoDestroy) : m_bAutoDestroy(autoDestroy) {
  SetEnabledAlignment(CBRS_ALIGN_ANY);
}

// OnNcDestroy clears the pointer, and deleting null does nothing, so this frees the tab window
// only if that handler never ran.
CDovoBaseTabbedBar::~CDovoBaseTabbedBar() { delete m_pTabWnd; }

// The loops over tabs use m_pTabWnd untested because this count is 0 without it. An override must
// keep that rule.
int CDovoBaseTabbedBar::GetTabsNum() const { return m_pTabWnd != nullptr ? m_pTabWnd->GetTabsNum() : 0; }

int CDovoBaseTabbedBar::GetVisibleTabsNum() const { return m_pTabWnd != nullptr ? m_pTabWnd->GetVisibleTabsNum() : 0; }

BOOL CDovoBaseTabbedBar::IsHideSingleTab() const { return m_pTabWnd != nullptr && m_pTabWnd->IsHideSingleTab(); }

CDovoBaseControlBar* CDovoBaseTabbedBar::FindBarByID(UINT uBarID) const {
  for (int tab = 0; tab < GetTabsNum(); tab++) {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(m_pTabWnd->GetTabWnd(tab));
    if (bar != nullptr && static_cast<UINT>(bar->GetDlgCtrlID()) == uBarID) return bar;
  }
  return nullptr;
}

CWnd* CDovoBaseTabbedBar::GetTab(int nIndex, BOOL inner) const {
  if (nIndex < 0 || nIndex >= GetTabsNum()) return nullptr;
  return inner ? m_pTabWnd->GetTabWndUnwrapped(nIndex) : m_pTabWnd->GetTabWnd(nIndex);
}

CWnd* CDovoBaseTabbedBar::GetFirstVisibleTab(int& iTabNum) const {
  iTabNum = -1;
  return m_pTabWnd != nullptr ? m_pTabWnd->GetFirstVisibleTab(iTabNum) : nullptr;
}

void CDovoBaseTabbedBar::SerializeTabWnd(CArchive& ar) {
  if (m_pTabWnd != nullptr) m_pTabWnd->Serialize(ar);
}

BOOL CDovoBaseTabbedBar::ApplyRestoredTabInfo(BOOL bUseTabIndexes) {
  return m_pTabWnd != nullptr && m_pTabWnd->ApplyRestoredTabInfo(bUseTabIndexes);
}

void CDovoBaseTabbedBar::SaveSiblingBarIDs(CArchive& ar) const {
  if (!ar.IsStoring() || m_pTabWnd == nullptr) return;
  const int count = GetTabsNum();
  ar << count;
  for (int tab = 0; tab < count; tab++) {
    CWnd* window = m_pTabWnd->GetTabWnd(tab);
    // A tab without a window still writes an ID, 0, so the number of IDs matches the count before
    // them.
    ar << (window != nullptr ? window->GetDlgCtrlID() : 0);
  }
}

void CDovoBaseTabbedBar::LoadSiblingBarIDs(CArchive& ar, CList<int, int>& ids) {
  const int count = ReadBoundedCount(ar, sizeof(int));
  for (int tab = 0; tab < count; tab++) {
    int id = 0;
    ar >> id;
    ids.AddTail(id);
  }
}

// The result counts tabs, not panes appended: three tabs of which one holds no docking pane append
// two and return 3.
int CDovoBaseTabbedBar::GetControlBarList(CObList& lst, CRuntimeClass* pRTCFilter) const {
  for (int tab = 0; tab < GetTabsNum(); tab++) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(m_pTabWnd->GetTabWnd(tab));
    if (pane != nullptr && (pRTCFilter == nullptr || pane->GetRuntimeClass() == pRTCFilter)) lst.AddTail(pane);
  }
  return GetTabsNum();
}

// The flag travels as an int after the base record. Both branches must keep that order and width,
// since the archive does not mark its fields.
void CDovoBaseTabbedBar::Serialize(CArchive& ar) {
  CDovoDockingControlBar::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<int>(m_bAutoDestroy);
  } else {
    int autoDestroy = 0;
    ar >> autoDestroy;
    m_bAutoDestroy = autoDestroy != 0;
  }
}

void CDovoBaseTabbedBar::RecordDefaultTabOrder() {
  m_arDefaultTabsOrder.RemoveAll();
  for (int tab = 0; tab < GetTabsNum(); tab++) m_arDefaultTabsOrder.Add(m_pTabWnd->GetTabID(tab));
}

void CDovoBaseTabbedBar::OnSize(UINT nType, int cx, int cy) {
  CDovoDockingControlBar::OnSize(nType, cx, cy);
  // A size message can come before the tab window exists.
  if (m_pTabWnd == nullptr || m_pTabWnd->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  m_pTabWnd->SetWindowPos(nullptr, client.left, client.top, client.Width(), client.Height(),
                          SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CDovoBaseTabbedBar::OnSetFocus(CWnd* pOldWnd) {
  CDovoDockingControlBar::OnSetFocus(pOldWnd);
  if (m_pTabWnd != nullptr && m_pTabWnd->GetSafeHwnd() != nullptr) m_pTabWnd->SetFocus();
}

// The base handler leads to PostNcDestroy, which may delete this object. The tab window must
// therefore go first, and no member may be touched after the base call.
void CDovoBaseTabbedBar::OnNcDestroy() {
  // The tab window's own window went with the pane's children.
  delete m_pTabWnd;
  m_pTabWnd = nullptr;
  CDovoDockingControlBar::OnNcDestroy();
}

void CDovoBaseTabbedBar::PostNcDestroy() {
  CDovoDockingControlBar::PostNcDestroy();
  if (m_bAutoDestroy) delete this;
}

LRESULT CDovoBaseTabbedBar::OnChangeActiveTab(WPARAM wParam, LPARAM /*lParam*/) {
  const int tab = static_cast<int>(wParam);
  CString label;
  if (m_pTabWnd != nullptr && m_pTabWnd->GetTabLabel(tab, label) && IsCaptionFromActiveTab()) SetWindowText(label);
  OnActivateTab(tab);
  if (!m_handleMinSize) return 0;
  // The new tab may need more room than the last one.
  if (CDovoMiniFrameWnd* frame = GetParentMiniFrame()) {
    frame->RecalcLayout();
  } else {
    // A docked pane shares its space with others, so the whole dock site is laid out, not just one
    // frame.
    dovoGlobalUtils.ForceAdjustLayout(dovoGlobalUtils.GetDockManager(GetDockSite()));
  }
  return 0;
}
