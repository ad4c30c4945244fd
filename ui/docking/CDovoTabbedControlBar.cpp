/*
 * Holds docked panes as the tabs of a child tab window and keeps those tab windows in step with
 * the current look. OnCreate builds the tab window and then adds the bar's handle to a shared
 * list, OnDestroy takes it off again, and ResetTabs walks the list to apply the look afresh.
 * Floating, detaching and closing a tab first check the number of tabs and then leave the main
 * work to the base class.
 */
#include "ui/docking/CDovoTabbedControlBar.h"

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_SERIAL(CDovoTabbedControlBar, CDovoBaseTabbedBar, VERSIONABLE_SCHEMA | 2)

BEGIN_MESSAGE_MAP(CDovoTabbedControlBar, CDovoBaseTabbedBar)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

int CDovoTabbedControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoBaseTabbedBar::OnCreate(lpCreateStruct) == -1) return -1;
  m_pTabWnd = CreateTabWnd(CSize(lpCreateStruct->cx, lpCreateStruct->cy));
  if (m_pTabWnd == nullptr) return -1;
  // Added last, so a bar whose creation fails never enters the list.
  GetLivePanes().AddTail(m_hWnd);
  return 0;
}

CDovoTabWnd* CDovoTabbedControlBar::CreateTabWnd(CSize size) {
  CRuntimeClass* tabClass = m_tabWndClass != nullptr ? m_tabWndClass : RUNTIME_CLASS(CDovoTabWnd);
  CObject* object = tabClass->CreateObject();
  // The class can be set from outside, so its object is checked: one that is no CDovoTabWnd is
  // deleted, and the creation of the bar fails.
  auto* tabs = dynamic_cast<CDovoTabWnd*>(object);
  if (tabs == nullptr) {
    delete object;
    return nullptr;
  }
  const CDovoTabWnd::Location location = m_tabsOnTop ? CDovoTabWnd::LOCATION_TOP : CDovoTabWnd::LOCATION_BOTTOM;
  if (!tabs->Create(m_tabStyle, CRect(CPoint(0, 0), size), this, kTabWndId, location, FALSE)) {
    // Nothing else holds the object yet, so it has to be deleted here.
    delete tabs;
    return nullptr;
  }
  tabs->EnableActivateOnRightClick(TRUE);
  if (m_autoColors) {
    tabs->EnableAutoColor(TRUE);
    tabs->SetAutoColors(m_tabColors);
  }
  // The panes of the tabs outlive their tabs.
  tabs->AutoDestroyWindow(FALSE);
  tabs->HideSingleTab(TRUE);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // The look is read once at creation; after it changes, ResetTabs has to run for existing tabs to
  // follow.
  tabs->SetTabBorderSize(look->GetDockingTabsBorderSize(), TRUE);
  tabs->SetLabelsUpperCase(look->IsTabLabelUpperCase());
  tabs->EnableWrapping(TRUE);
  return tabs;
}

void CDovoTabbedControlBar::OnDestroy() {
  // The handle is not in the list if OnCreate failed before adding it.
  POSITION position = GetLivePanes().Find(m_hWnd);
  if (position != nullptr) GetLivePanes().RemoveAt(position);
  CDovoBaseTabbedBar::OnDestroy();
}

CList<HWND, HWND>& CDovoTabbedControlBar::GetLivePanes() {
  // Built on first use and shared by all bars. CList does no locking, so it has to be used from
  // one thread.
  static CList<HWND, HWND> panes;
  return panes;
}

void CDovoTabbedControlBar::ResetTabs() {
  CList<HWND, HWND>& panes = GetLivePanes();
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    // GetNext moves the position on before the handle is checked, so skipping an entry cannot
    // stall the loop.
    const HWND handle = panes.GetNext(position);
    // A handle whose window went without its destruction reaching us.
    if (!::IsWindow(handle)) continue;
    // Looks up only existing MFC objects and makes no temporary wrapper. If Windows has given the
    // handle to another window since, the cast yields null and the entry is passed over.
    auto* pane = dynamic_cast<CDovoTabbedControlBar*>(CWnd::FromHandlePermanent(handle));
    if (pane != nullptr && pane->GetTabWnd() != nullptr) ApplyLook(*pane->GetTabWnd());
  }
}

void CDovoTabbedControlBar::ApplyLook(CDovoTabWnd& tabs) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  tabs.SetTabBorderSize(look->GetDockingTabsBorderSize(), TRUE);
  tabs.SetDrawFrame(look->IsDockingTabFrameDrawn());
  tabs.SetFullFrameLine(look->IsTabFrameLineFull());
  tabs.SetLabelsUpperCase(look->IsTabLabelUpperCase());
  tabs.ModifyTabStyle(m_tabStyle);
  // Comes after the border, frame and style settings so that the layout takes them into account.
  tabs.RecalcLayout();
  tabs.EnableAutoColor(m_autoColors);
  const CArray<COLORREF, COLORREF> builtIn;
  // With automatic colours off, an empty array is passed in place of m_tabColors. Both choices are
  // existing objects, so no CArray is copied, which MFC does not allow.
  tabs.SetAutoColors(m_autoColors ? m_tabColors : builtIn);
}

BOOL CDovoTabbedControlBar::FloatTab(CWnd* pBar, int nTabID, int dockMethod, BOOL bHide) {
  // Floating the only tab would leave an empty bar behind, so at least two are needed.
  if (GetTabsNum() < 2) return FALSE;
  return CDovoBaseTabbedBar::FloatTab(pBar, nTabID, dockMethod, bHide);
}

BOOL CDovoTabbedControlBar::DetachControlBar(CWnd* pBar, BOOL bHide) {
  if (GetTabsNum() == 0) return FALSE;
  return CDovoBaseTabbedBar::DetachControlBar(pBar, bHide);
}

BOOL CDovoTabbedControlBar::OnPressCloseButton() {
  CDovoTabWnd* tabs = GetTabWnd();
  if (tabs == nullptr) return FALSE;
  // The frame the pane docks in hears of every close, as for a lone pane.
  CFrameWnd* site = GetDockSite();
  const auto activeWnd = reinterpret_cast<LPARAM>(tabs->GetActiveWnd());
  // The message carries the active pane's window in lParam, and a nonzero answer vetoes the close
  // before anything has changed.
  if (site != nullptr && site->SendMessage(DOVO_WM_ON_PRESS_CLOSE_BUTTON, 0, activeWnd) != 0) return FALSE;
  // The last visible tab closes the pane with it; a pane the frame keeps
  // keeps its tab too, rather than stand empty.
  if (tabs->GetVisibleTabsNum() == 1 && !CDovoBaseTabbedBar::OnPressCloseButton()) return FALSE;
  // The tab is hidden, not removed. With two visible tabs only the active one goes and the bar
  // stays; with one, the base class has already agreed to close the bar.
  tabs->ShowTab(tabs->GetActiveTab(), FALSE, TRUE, FALSE);
  return TRUE;
}

void CDovoTabbedControlBar::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
  // Both are emptied first, so at most one comes back filled, and neither does when there is no
  // tab window.
  rectTabAreaTop.SetRectEmpty();
  rectTabAreaBottom.SetRectEmpty();
  CDovoTabWnd* tabs = GetTabWnd();
  if (tabs == nullptr || tabs->GetSafeHwnd() == nullptr) return;
  CRect strip;
  tabs->GetTabsRect(strip);
  // The caller gets screen coordinates, while GetTabsRect works in those of the tab window.
  tabs->ClientToScreen(strip);
  (AreTabsAtBottom() ? rectTabAreaBottom : rectTabAreaTop) = strip;
}

BOOL CDovoTabbedControlBar::AreTabsAtBottom() const {
  return GetTabWnd() != nullptr && GetTabWnd()->GetLocation() == CDovoTabWnd::LOCATION_BOTTOM;
}
