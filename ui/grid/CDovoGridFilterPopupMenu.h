#pragma once
#include <afxcoll.h>
#include <afxwin.h>

#include "ui/grid/CDovoGridFilterPopupMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"

class CDovoGridCtrl;
struct GridColumnFilterInfo;

// The filter menu of a grid column: the menu it is opened with, followed by
// one item for each distinct value of the column. Choosing a value makes it
// the only one the column's filter lets through and sends the command to
// the grid, which filters its rows again.
class CDovoGridFilterPopupMenu : public CDovoPopupMenu {
 public:
  // The grid and the record are not owned.
  CDovoGridFilterPopupMenu(UINT commandId, const CStringList& values, GridColumnFilterInfo* info, CDovoGridCtrl* grid);

  UINT GetCommandId() const { return m_nCommandId; }
  const CStringList& GetValues() const { return m_lstValues; }
  GridColumnFilterInfo* GetColumnInfo() const { return m_pColumnInfo; }
  CDovoGridCtrl* GetGrid() const { return m_pGrid; }

  BOOL InitMenuBar() override;
  CDovoPopupMenuBar* GetMenuBar() override { return &m_wndValuesBar; }
  // FALSE when the item is not one of the values.
  BOOL ChooseValue(const CDovoToolbarButton& item);

 private:
  UINT m_nCommandId;
  CStringList m_lstValues;
  GridColumnFilterInfo* m_pColumnInfo;
  CDovoGridCtrl* m_pGrid;
  CDovoGridFilterPopupMenuBar m_wndValuesBar;
};
