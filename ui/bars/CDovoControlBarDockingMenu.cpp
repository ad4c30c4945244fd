/*
 * Builds the right-click docking menu of a bar and carries out the choice. A right click first
 * tries ShowDockingContextMenu and goes on to OnShowControlBarMenu only when no docking menu was
 * shown. The menu starts with the full command table, loses or greys what the bar's present state
 * rules out, passes a last hook and is then tracked. The returned command is run on the same bar,
 * provided its window has survived the tracking.
 */
#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// Ties the string resource of an item's text to the command that tracking the menu returns for it.
struct DockingMenuItem {
  UINT textId;
  UINT command;
};

// The negative ids wrap to the top of the unsigned range, so -102 becomes 0xFFFFFF9A. The menu
// calls and the switch below must use these same UINT values to match.
constexpr UINT kFloatingCommand = static_cast<UINT>(-102);
constexpr UINT kDockingCommand = static_cast<UINT>(-103);
constexpr UINT kAutoHideCommand = static_cast<UINT>(-104);
constexpr UINT kHideCommand = static_cast<UINT>(-105);
constexpr UINT kTabbedDocumentCommand = static_cast<UINT>(-106);

// The array order is the order of the items in the menu.
constexpr DockingMenuItem kDockingMenuItems[] = {
    {17039, kFloatingCommand}, {17040, kDockingCommand}, {17088, kTabbedDocumentCommand},
    {17041, kAutoHideCommand}, {17042, kHideCommand},
};

// The tabbed pane that is the bar, or that holds it as a tab, lets its
// active tab go alone when the tab may leave; a pane left with tabs but none
// of them shown hides. FALSE when no tab went.
BOOL DetachActiveTab(CDovoControlBar& bar) {
  CDovoBaseTabbedBar* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(&bar);
  // A bar that is a tabbed pane itself answers with its own tabs; the pane around it is asked only
  // when it is not.
  if (tabbed == nullptr && bar.IsTabbed()) tabbed = bar.GetParentTabbedBar();
  CDovoBaseTabWnd* tabs = tabbed != nullptr ? tabbed->GetUnderlyingTabWnd() : nullptr;
  if (tabs == nullptr) return FALSE;
  const int active = tabs->GetActiveTab();
  CWnd* activeWnd = tabs->GetTabWnd(active);
  if (activeWnd == nullptr || !tabs->IsTabDetachable(active)) return FALSE;
  // Both handles are taken before the detach, which can destroy the pane. After that only a handle
  // can still be tested, and the pointers may be used only if the window remains.
  const HWND tabbedWindow = tabbed->GetSafeHwnd();
  const HWND activeWindow = activeWnd->GetSafeHwnd();
  if (!tabbed->DetachControlBar(activeWnd)) return FALSE;
  // A pane left with one tab gives that tab its place and goes.
  if (!::IsWindow(tabbedWindow)) return TRUE;
  // A pane keeps its only tab.
  if (tabs->GetTabFromHwnd(activeWindow) >= 0) return FALSE;
  if (tabbed->GetTabsNum() > 0 && tabbed->GetVisibleTabsNum() == 0) tabbed->ShowControlBar(FALSE, FALSE, FALSE);
  return TRUE;
}

}  // namespace

void CDovoControlBar::OnContextMenu(CWnd* /*window*/, CPoint point) {
  // A right click must not open a second menu over an open one, nor
  // interrupt the user customizing the bars.
  if (CDovoPopupMenu::GetActiveMenu() != nullptr || CDovoToolBar::IsCustomizeMode()) return;
  // TRUE also covers a menu the user dismissed, so that a second one does not pop up after it.
  if (ShowDockingContextMenu(point)) return;
  CFrameWnd* frame = GetDockSite();
  if (frame == nullptr) frame = GetTopLevelFrame();
  OnShowControlBarMenu(frame, point);
}

// A child frame's own docked bars are its children too: only the one it
// shows as its content is a document.
BOOL CDovoControlBar::IsMDITabbed() const {
  const auto* child = dynamic_cast<CDovoMDIChildWnd*>(GetParent());
  return child != nullptr && static_cast<const CWnd*>(child->m_pHostedBar) == this;
}

// A dock site that is missing or is no MDI frame fails the cast and gives FALSE.
BOOL CDovoControlBar::CanBeTabbedDocument() const {
  if (IsAutoHideMode()) return FALSE;
  auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(GetDockSite());
  return frame != nullptr && frame->GetMDIClientMode(nullptr);
}

// Several conditions may rule out the same command. A second call then changes nothing, because a
// removed command is no longer found and a greyed one stays grey.
void CDovoControlBar::RemoveOrDisableMenuItem(CMenu* menu, UINT command) const {
  if (m_removeDockingMenuItems) {
    menu->RemoveMenu(command, MF_BYCOMMAND);
  } else {
    menu->EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
  }
}

// For a tabbed pane the active tab's bar supplies the text. Without such a bar the string comes
// from the current resources, and emptying the text first keeps a caller's old words from
// outliving a failed load.
BOOL CDovoControlBar::LoadBarString(UINT stringId, CString& text) const {
  text.Empty();
  if (const auto* tabbed = dynamic_cast<const CDovoBaseTabbedBar*>(this)) {
    CDovoBaseTabWnd* tabs = tabbed->GetUnderlyingTabWnd();
    CWnd* active = tabs != nullptr ? tabs->GetActiveWnd() : nullptr;
    if (auto* bar = dynamic_cast<CDovoControlBar*>(active)) return bar->LoadBarString(stringId, text);
  }
  return text.LoadString(stringId);
}

void CDovoControlBar::OnHideCommand() {
  CDovoMiniFrameWnd* frame = GetParentMiniFrame();
  if (frame != nullptr && frame->CanBeClosed()) frame->CloseMiniFrame();
}

BOOL CDovoControlBar::ShowDockingContextMenu(CPoint screenPoint) {
  const BOOL inMiniFrame = GetParentMiniFrame() != nullptr;
  // Inside a mini frame auto-hide is ruled out even if CanAutoHide agrees.
  const BOOL autoHides = CanAutoHide() && !inMiniFrame;
  const BOOL docks = (GetEnabledAlignment() & CBRS_ALIGN_ANY) != 0;
  if (g_pContextMenuManager == nullptr || (!docks && !CanFloat() && !autoHides)) return FALSE;

  CMenu menu;
  if (!menu.CreatePopupMenu()) return FALSE;
  {
    // The inner scope ends the local resource object once the texts are loaded, so neither the
    // hook nor the tracking below runs under it.
    CDovoLocalResource libraryResources;
    for (const DockingMenuItem& item : kDockingMenuItems) {
      CString text;
      LoadBarString(item.textId, text);
      menu.AppendMenu(MF_STRING, item.command, text);
    }
  }
  if (!CanFloat()) RemoveOrDisableMenuItem(&menu, kFloatingCommand);
  if (!autoHides) RemoveOrDisableMenuItem(&menu, kAutoHideCommand);
  // For an auto-hidden bar only the checked auto-hide command can stay available, since
  // CanBeTabbedDocument refuses this state as well. Choosing it again toggles the mode.
  if (IsAutoHideMode()) {
    RemoveOrDisableMenuItem(&menu, kFloatingCommand);
    RemoveOrDisableMenuItem(&menu, kDockingCommand);
    RemoveOrDisableMenuItem(&menu, kHideCommand);
    menu.CheckMenuItem(kAutoHideCommand, MF_BYCOMMAND | MF_CHECKED);
  }
  auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(GetDockSite());
  if (!CanBeTabbedDocument() || mdiFrame == nullptr || !mdiFrame->CanConvertBarsToTabbedDocuments()) {
    RemoveOrDisableMenuItem(&menu, kTabbedDocumentCommand);
  }
  if (IsMDITabbed()) {
    RemoveOrDisableMenuItem(&menu, kFloatingCommand);
    RemoveOrDisableMenuItem(&menu, kDockingCommand);
    menu.CheckMenuItem(kTabbedDocumentCommand, MF_BYCOMMAND | MF_CHECKED);
  }
  // At most one of the floating and docking marks is set. Docked means here neither floating,
  // auto-hidden nor a tabbed document.
  if (IsFloating()) {
    menu.CheckMenuItem(kFloatingCommand, MF_BYCOMMAND | MF_CHECKED);
  } else if (!IsAutoHideMode() && !IsMDITabbed()) {
    menu.CheckMenuItem(kDockingCommand, MF_BYCOMMAND | MF_CHECKED);
  }
  if (!docks) RemoveOrDisableMenuItem(&menu, kDockingCommand);
  if (!CanBeClosed()) RemoveOrDisableMenuItem(&menu, kHideCommand);

  // The hook sees the menu after all removals and can still change or veto it. A veto returns
  // FALSE, so OnContextMenu goes on to its other menu.
  if (!OnBeforeShowDockingMenu(&menu)) return FALSE;
  // Tracking handles messages until the menu closes, so the bar may be gone afterwards. The
  // IsWindow test must stay ahead of any use of a member.
  const HWND window = GetSafeHwnd();
  const UINT command =
      g_pContextMenuManager->TrackPopupMenu(menu.GetSafeHmenu(), screenPoint.x, screenPoint.y, this, FALSE);
  // The chosen command may have closed the bar with its frame.
  if (!::IsWindow(window) || !IsDockingMenuCommandAllowed(command)) return TRUE;
  switch (command) {
    case kFloatingCommand:
      // Detaching a tab takes precedence, so a tabbed pane gives up its active tab instead of
      // floating whole.
      if (!DetachActiveTab(*this)) FloatControlBar(m_recentDockInfo.m_rectRecentFloatingRect, DM_UNKNOWN, true);
      break;
    case kDockingCommand:
      // Without a mini frame there is no recent place to return to, and the command does nothing.
      if (CDovoMiniFrameWnd* frame = GetParentMiniFrame()) frame->OnDockToRecentPos();
      break;
    case kAutoHideCommand:
      ToggleAutoHide();
      break;
    case kHideCommand:
      OnHideCommand();
      break;
    case kTabbedDocumentCommand:
      // The command works both ways: a bar becomes a tabbed document, and a tabbed document
      // becomes a bar again.
      if (!IsMDITabbed()) {
        ConvertToTabbedDocument(TRUE);
      } else if (mdiFrame != nullptr) {
        mdiFrame->ConvertTabbedDocumentToBar(dynamic_cast<CDovoMDIChildWnd*>(GetParent()));
      }
      break;
    default:
      break;
  }
  return TRUE;
}
