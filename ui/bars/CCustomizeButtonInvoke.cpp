#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr UINT kSubMenuCommand = static_cast<UINT>(-1);

}  // namespace

BOOL CCustomizeButton::InvokeHiddenButton(CDovoPopupMenuBar* pMenuBar, const CDovoToolbarButton* pItem) {
  if (m_pWndParentToolbar == nullptr || pMenuBar == nullptr) return FALSE;
  const int index = pMenuBar->ButtonToIndex(pItem);
  if (index < 0) return FALSE;
  // The menu left the leading separators out, so its items sit that many
  // places before their hidden buttons.
  const POSITION position = m_lstInvisibleButtons.FindIndex(index + CountLeadingSeparators());
  // Past the hidden buttons lie the customize items, which are no button's.
  if (position == nullptr) return FALSE;
  CDovoToolbarButton* hidden = m_lstInvisibleButtons.GetAt(position);
  if (hidden->m_nID != pItem->m_nID) return FALSE;

  const UINT command = hidden->m_nID;
  if (m_pWndParentToolbar->OnReleaseButton(hidden) || command == 0 || command == kSubMenuCommand) return TRUE;
  CDovoToolBar::AddCommandUsage(command);
  if (hidden->OnClickUp()) return TRUE;
  CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  if (tools != nullptr && tools->InvokeTool(command)) return TRUE;
  CWnd* owner = m_pWndParentToolbar->GetOwner();
  if (owner != nullptr && owner->GetSafeHwnd() != nullptr) owner->PostMessage(WM_COMMAND, command);
  return TRUE;
}
