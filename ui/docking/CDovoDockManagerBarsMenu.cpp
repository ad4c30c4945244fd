#include <afxcmn.h>

#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOutlookBar.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using BarsMenuMap = CMap<UINT, UINT, HWND, HWND>;

// Appends the items of the bars menu, each bar's ID once, and starts a
// group with a separator when asked.
class BarsMenuFiller {
 public:
  BarsMenuFiller(CMenu& menu, BarsMenuMap& map) : m_menu(menu), m_map(map) {}

  // The next item added goes after a separator, unless it is the first.
  void StartGroup() { m_separate = m_menu.GetMenuItemCount() > 0; }

  void Add(CDovoControlBar* bar) {
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
    const UINT id = bar->GetDlgCtrlID();
    HWND listed = nullptr;
    if (m_map.Lookup(id, listed)) return;
    if (m_separate) m_menu.AppendMenu(MF_SEPARATOR);
    m_separate = FALSE;
    CString name;
    bar->GetBarName(name);
    m_menu.AppendMenu(MF_STRING, id, name);
    m_map.SetAt(id, bar->GetSafeHwnd());
  }

  // A tabbed pane stands for the bars of its tabs.
  void AddTabs(const CDovoBaseTabbedBar& tabbed) {
    CDovoBaseTabWnd* tabs = tabbed.GetUnderlyingTabWnd();
    for (int index = 0; tabs != nullptr && index < tabs->GetTabsNum(); index++) {
      auto* tab = dynamic_cast<CDovoControlBar*>(tabs->GetTabWnd(index));
      if (tab != nullptr && tab->IsShownInBarsMenu()) Add(tab);
    }
  }

  // A rebar stands for the bars of its bands.
  void AddBands(CDovoReBar& rebar) {
    const auto count = static_cast<UINT>(rebar.SendMessage(RB_GETBANDCOUNT));
    for (UINT band = 0; band < count; band++) {
      REBARBANDINFO info = {};
      info.cbSize = sizeof(info);
      info.fMask = RBBIM_CHILD;
      if (!rebar.SendMessage(RB_GETBANDINFO, band, reinterpret_cast<LPARAM>(&info))) continue;
      auto* bar = dynamic_cast<CDovoControlBar*>(CWnd::FromHandlePermanent(info.hwndChild));
      if (bar != nullptr && bar->IsShownInBarsMenu()) Add(bar);
    }
  }

 private:
  CMenu& m_menu;
  BarsMenuMap& m_map;
  BOOL m_separate = FALSE;
};

// A bar the user may show and hide from the menu.
CDovoControlBar* ListableBar(CObject* object) {
  auto* bar = dynamic_cast<CDovoControlBar*>(object);
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return nullptr;
  return bar->IsShownInBarsMenu() && bar->CanBeClosed() ? bar : nullptr;
}

void AddBarsOfPass(BarsMenuFiller& filler, CObList& bars, BOOL toolbars) {
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoControlBar* bar = ListableBar(bars.GetNext(position));
    if (bar == nullptr || (dynamic_cast<CDovoToolBar*>(bar) != nullptr) != toolbars) continue;
    auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(bar);
    if (tabbed != nullptr && dynamic_cast<CDovoOutlookBar*>(bar) == nullptr) {
      filler.AddTabs(*tabbed);
    } else if (auto* rebar = dynamic_cast<CDovoReBar*>(bar)) {
      filler.AddBands(*rebar);
    } else {
      filler.Add(bar);
    }
  }
}

// The panes an MDI frame shows as documents, in the children's window
// order, then those a restored layout left closed.
void AddDocumentPanes(BarsMenuFiller& filler, CMDIFrameWnd& frame, const CDovoDockManager::WindowList& hidden) {
  for (HWND child = ::GetWindow(frame.m_hWndMDIClient, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    auto* document = dynamic_cast<CDovoMDIChildWnd*>(CWnd::FromHandlePermanent(child));
    if (document != nullptr) filler.Add(document->m_pHostedBar);
  }
  for (POSITION position = hidden.GetHeadPosition(); position != nullptr;) {
    filler.Add(dynamic_cast<CDovoDockingControlBar*>(CWnd::FromHandlePermanent(hidden.GetNext(position))));
  }
}

}  // namespace

void CDovoDockManager::BuildControlBarsMenu(CMenu& menu, BOOL bToolbarsOnly) {
  m_mapBarsMenu.RemoveAll();
  CObList bars;
  GetControlBarList(bars, TRUE, nullptr, FALSE);
  BarsMenuFiller filler(menu, m_mapBarsMenu);
  AddBarsOfPass(filler, bars, TRUE);
  if (!bToolbarsOnly) {
    filler.StartGroup();
    AddBarsOfPass(filler, bars, FALSE);
    auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(m_pParentWnd);
    if (mdiFrame != nullptr) AddDocumentPanes(filler, *mdiFrame, m_lstHiddenBars);
  }
  if (m_uiCustomizeCmd != 0) {
    if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, m_uiCustomizeCmd, m_strCustomizeText);
  }
}

void CDovoDockManager::EnableControlBarContextMenu(BOOL bEnable, UINT uiCustomizeCmd, LPCTSTR lpszCustomizeText,
                                                   BOOL bToolbarsOnly) {
  m_bControlBarsContextMenu = bEnable;
  m_bControlBarsContextMenuToolbarsOnly = bToolbarsOnly;
  m_uiCustomizeCmd = uiCustomizeCmd;
  m_strCustomizeText = lpszCustomizeText != nullptr ? lpszCustomizeText : _T("");
}

BOOL CDovoDockManager::OnControlBarContextMenu(CPoint point) {
  if (!m_bControlBarsContextMenu || m_pParentWnd == nullptr || m_pParentWnd->GetSafeHwnd() == nullptr) return FALSE;
  CWnd* frame = dovoGlobalUtils.GetTopLevelFrame(*m_pParentWnd);
  CMenu menu;
  if (frame == nullptr || !menu.CreatePopupMenu()) return FALSE;
  BuildControlBarsMenu(menu, m_bControlBarsContextMenuToolbarsOnly);
  // An empty menu would only be in the way.
  if (menu.GetMenuItemCount() == 0) return FALSE;
  auto* popup = new CDovoPopupMenu;
  // Raised before the menu exists, so that its first update already finds
  // the bars' commands handled.
  m_bControlBarsMenuIsShown = TRUE;
  // The popup destroys the menu it is given; one that never got a window
  // is still ours to delete.
  if (!popup->Create(frame, point.x, point.y, menu.Detach())) {
    m_bControlBarsMenuIsShown = FALSE;
    delete popup;
    return FALSE;
  }
  popup->m_bAutoDelete = TRUE;
  return TRUE;
}

BOOL CDovoDockManager::ProcessControlBarContextMenuCommand(UINT nID, int nCode, void* pExtra,
                                                           AFX_CMDHANDLERINFO* /*pHandlerInfo*/) {
  if (!m_bControlBarsContextMenu || m_mapBarsMenu.IsEmpty()) return FALSE;
  const BOOL update = nCode == static_cast<int>(CN_UPDATE_COMMAND_UI);
  if (update && !m_bControlBarsMenuIsShown) return FALSE;
  HWND window = nullptr;
  if (!m_mapBarsMenu.Lookup(nID, window)) return FALSE;
  auto* bar = dynamic_cast<CDovoBaseControlBar*>(CWnd::FromHandlePermanent(window));
  if (bar == nullptr) return FALSE;
  if (update) {
    auto* commandUI = static_cast<CCmdUI*>(pExtra);
    if (commandUI == nullptr) return FALSE;
    commandUI->SetCheck(bar->IsVisible());
    return TRUE;
  }
  // Only the command itself toggles; a probe for a handler carries the
  // asker in pExtra.
  const UINT message = HIWORD(static_cast<UINT>(nCode));
  if ((message == 0 || message == WM_COMMAND) && pExtra == nullptr) {
    bar->ShowControlBar(!bar->IsVisible(), FALSE, TRUE);
    CWnd* topLevel = m_pParentWnd != nullptr ? dovoGlobalUtils.GetTopLevelFrame(*m_pParentWnd) : nullptr;
    if (auto* frame = dynamic_cast<CFrameWnd*>(topLevel)) {
      frame->RecalcLayout(TRUE);
    } else {
      RecalcLayout(TRUE);
    }
    m_mapBarsMenu.RemoveAll();
  }
  return TRUE;
}
