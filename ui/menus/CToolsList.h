#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoEditListBox.h"

class CDovoToolsPage;

// The Tools page's list of user tools: one item per tool, its data the tool.
// Every change of the list goes on to the user tools manager through the page.
class CToolsList : public CDovoEditListBox {
 public:
  explicit CToolsList(CDovoToolsPage& page) : m_Parent(page) {}

  void OnSelectionChanged() override;
  BOOL OnBeforeRemoveItem(int iItem) override;
  void OnAfterAddItem(int iItem) override;
  void OnAfterRenameItem(int iItem) override;
  void OnAfterMoveItemUp(int iItem) override;
  void OnAfterMoveItemDown(int iItem) override;

 private:
  CDovoToolsPage& m_Parent;
};
