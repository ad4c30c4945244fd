#pragma once
#include <afx.h>
#include <afxtempl.h>

// One text of the filter bar: the column it filters and the text a cell of
// that column must contain.
struct GridFilterParam {
  // -1: no column.
  int nColumn = -1;
  // Lower case while the texts are compared case-insensitively.
  CString strFilter;

  BOOL IsEmpty() const { return nColumn == -1 || strFilter.IsEmpty(); }
};

// The texts of the filter bar, at most one per column, in the order the
// columns were first filtered.
struct GridFilterParams {
  BOOL bIgnoreCase = TRUE;
  CList<GridFilterParam, const GridFilterParam&> lstParams;

  void Clear() {
    bIgnoreCase = FALSE;
    lstParams.RemoveAll();
  }
};
