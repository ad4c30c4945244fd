#include <memory>

#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoUserTool.h"

namespace {

std::unique_ptr<CDovoToolbarMenuButton> NewSeparator() {
  auto separator = std::make_unique<CDovoToolbarMenuButton>();
  separator->m_nStyle = TBBS_SEPARATOR;
  return separator;
}

BOOL IsSeparatorAt(CDovoPopupMenuBar& bar, int index) {
  const CDovoToolbarMenuButton* item = bar.GetItem(index);
  return item != nullptr && item->IsSeparator();
}

// Puts the tools in at the index, fenced off by separators.
void InsertTools(CDovoPopupMenuBar& bar, int index, const CObList& tools) {
  if (index > 0 && !IsSeparatorAt(bar, index - 1) && !tools.IsEmpty()) bar.InsertItem(NewSeparator(), index++);
  for (POSITION position = tools.GetHeadPosition(); position != nullptr;) {
    const auto* tool = static_cast<const CDovoUserTool*>(tools.GetNext(position));
    const int image = GetCmdImage(tool->m_commandId, FALSE);
    bar.InsertItem(std::make_unique<CDovoToolbarMenuButton>(tool->m_commandId, nullptr, image, tool->m_label), index++);
  }
  if (index < bar.GetItemCount()) bar.InsertItem(NewSeparator(), index);
}

}  // namespace

void CDovoPopupMenu::InsertUserTools() {
  const CDovoUserToolsManager* manager = CDovoUserToolsManager::s_instance;
  if (manager == nullptr) return;
  CDovoPopupMenuBar& bar = *GetMenuBar();
  BOOL inserted = FALSE;
  for (int index = 0; index < bar.GetItemCount();) {
    // Separators never come in pairs.
    if (index > 0 && IsSeparatorAt(bar, index) && IsSeparatorAt(bar, index - 1)) {
      bar.DeleteItem(index);
      continue;
    }
    if (bar.GetItem(index)->m_nID != manager->GetToolsEntryCmd()) {
      ++index;
      continue;
    }
    bar.DeleteItem(index);
    // The walk goes on through the tools, so that no separator doubles.
    if (!inserted) InsertTools(bar, index, manager->GetUserTools());
    inserted = TRUE;
  }
}
