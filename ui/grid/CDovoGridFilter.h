#pragma once
#include <afx.h>
#include <afxcoll.h>

#include <map>
#include <memory>

// What the column filter knows of one column.
struct GridColumnFilterInfo {
  int nColumn = -1;
  // Every cell text passes; else only those in lstValues.
  BOOL bAllValues = TRUE;
  CStringList lstValues;
};

// The column filter of a grid, made by CDovoGridCtrl::CreateFilter and
// owned by the grid.
class CDovoGridFilter : public CObject {
 public:
  // The column's record, made empty the first time it is asked for; owned
  // by the filter.
  GridColumnFilterInfo* GetColumnInfo(int column);

 private:
  std::map<int, std::unique_ptr<GridColumnFilterInfo>> m_mapColumns;
};
