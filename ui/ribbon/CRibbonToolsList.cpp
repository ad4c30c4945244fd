/*
 * Keeps the user tools in step with the rows of their list by passing row changes on to the page
 * or its manager. A row's item data holds the pointer to its tool; ToolOf reads it back and gives
 * null for a negative index.
 */
#include "ui/ribbon/CRibbonToolsList.h"

#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/menus/CDovoUserTool.h"
#include "ui/ribbon/CDovoRibbonToolsPage.h"

namespace {

CDovoUserTool* ToolOf(const CRibbonToolsList& list, int item) {
  return item >= 0 ? reinterpret_cast<CDovoUserTool*>(list.GetItemData(item)) : nullptr;
}

}  // namespace

void CRibbonToolsList::OnSelectionChanged() { m_Parent.OnSelectTool(ToolOf(*this, GetSelItem())); }

BOOL CRibbonToolsList::OnBeforeRemoveItem(int iItem) {
  // The page hears of it before the row goes, while the item data can still be read.
  m_Parent.OnRemoveTool(ToolOf(*this, iItem));
  return TRUE;
}

void CRibbonToolsList::OnAfterAddItem(int iItem) {
  CDovoUserTool* tool = m_Parent.AddNewTool();
  if (tool == nullptr) {
    // No tool was made, so the new row is taken out again.
    RemoveItem(iItem);
    return;
  }
  tool->m_label = GetItemText(iItem);
  // The pointer has to be stored before OnSelectionChanged, which reads it from the selected row.
  SetItemData(iItem, reinterpret_cast<DWORD_PTR>(tool));
  OnSelectionChanged();
}

void CRibbonToolsList::OnAfterRenameItem(int iItem) {
  if (CDovoUserTool* tool = ToolOf(*this, iItem)) tool->m_label = GetItemText(iItem);
}

void CRibbonToolsList::OnAfterMoveItemUp(int iItem) {
  if (CDovoUserToolsManager* manager = m_Parent.GetManager()) manager->MoveToolUp(ToolOf(*this, iItem));
}

void CRibbonToolsList::OnAfterMoveItemDown(int iItem) {
  if (CDovoUserToolsManager* manager = m_Parent.GetManager()) manager->MoveToolDown(ToolOf(*this, iItem));
}
