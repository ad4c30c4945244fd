#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoEditListBox.h"
#include "ui/menus/ToolsListOwner.h"

// A Tools page's list of user tools: one item per tool, its data the tool.
// Every change of the list goes on to the page's tools manager.
class CToolsList : public CDovoEditListBox {
 public:
  explicit CToolsList(ToolsListOwner& page) : m_Parent(page) {}

  void OnSelectionChanged() override;
  BOOL OnBeforeRemoveItem(int iItem) override;
  void OnAfterAddItem(int iItem) override;
  void OnAfterRenameItem(int iItem) override;
  void OnAfterMoveItemUp(int iItem) override;
  void OnAfterMoveItemDown(int iItem) override;

 private:
  ToolsListOwner& m_Parent;
};
