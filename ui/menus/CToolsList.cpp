/*
 * Turns list events into calls on the page or its manager. Each item's data holds a tool pointer,
 * read back to tell which tool was selected, removed, renamed or moved. The list itself neither
 * creates nor deletes tools.
 */
#include "ui/menus/CToolsList.h"

#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoUserTool.h"

namespace {

CDovoUserTool* ToolOf(const CToolsList& list, int item) {
  return item >= 0 ? reinterpret_cast<CDovoUserTool*>(list.GetItemData(item)) : nullptr;
}

}  // namespace

void CToolsList::OnSelectionChanged() { m_Parent.OnSelectTool(ToolOf(*this, GetSelItem())); }

BOOL CToolsList::OnBeforeRemoveItem(int iItem) {
  m_Parent.OnRemoveTool(ToolOf(*this, iItem));
  return TRUE;
}

void CToolsList::OnAfterAddItem(int iItem) {
  CDovoUserTool* tool = m_Parent.AddNewTool();
  if (tool == nullptr) {
    // Without a tool the new line would stand for nothing, so it goes again.
    RemoveItem(iItem);
    return;
  }
  tool->m_label = GetItemText(iItem);
  SetItemData(iItem, reinterpret_cast<DWORD_PTR>(tool));
  // Comes after SetItemData, because the page is given the tool read from there.
  OnSelectionChanged();
}

void CToolsList::OnAfterRenameItem(int iItem) {
  if (CDovoUserTool* tool = ToolOf(*this, iItem)) tool->m_label = GetItemText(iItem);
}

void CToolsList::OnAfterMoveItemUp(int iItem) {
  CDovoUserToolsManager* manager = m_Parent.GetManager();
  if (manager != nullptr) manager->MoveToolUp(ToolOf(*this, iItem));
}

void CToolsList::OnAfterMoveItemDown(int iItem) {
  CDovoUserToolsManager* manager = m_Parent.GetManager();
  if (manager != nullptr) manager->MoveToolDown(ToolOf(*this, iItem));
}
