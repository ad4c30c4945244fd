#include "ui/bars/CDovoShowAllButton.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// Resting on the item expands the menu after this many menu delays.
const int kExpandDelayFactor = 2;

}  // namespace

BOOL CDovoShowAllButton::OnClick(CWnd* /*pWnd*/, BOOL bDelay) {
  auto* bar = dynamic_cast<CDovoPopupMenuBar*>(m_pWndParent);
  CDovoPopupMenu* menu = bar != nullptr ? bar->GetParentMenu() : nullptr;
  if (menu == nullptr) return FALSE;
  if (bDelay) {
    if (CDovoMenuBar::m_bShowAllMenusAfterDelay) bar->StartPopupMenuTimer(this, kExpandDelayFactor);
    return TRUE;
  }
  menu->ShowAllCommands();
  return TRUE;
}
