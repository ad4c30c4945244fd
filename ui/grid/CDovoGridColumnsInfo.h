#pragma once
#include <afx.h>
#include <afxtempl.h>

class CDovoGridColumnsItem;
class CDovoGridCtrl;

// The column set of one grid. Owns its column records; every column is
// shown, in index order.
class CDovoGridColumnsInfo : public CObject {
 public:
  CDovoGridColumnsInfo() = default;
  ~CDovoGridColumnsInfo() override;
  CDovoGridColumnsInfo(const CDovoGridColumnsInfo&) = delete;
  CDovoGridColumnsInfo& operator=(const CDovoGridColumnsInfo&) = delete;

  void SetOwner(CDovoGridCtrl* grid) { m_pGrid = grid; }

  // Appends at the position equal to the count, inserts before an existing
  // column, and refuses any other position with -1.
  int InsertColumn(int position, LPCTSTR name, int width, int image = -1, BOOL hideNameWithImage = FALSE);
  void DeleteAllColumns();
  int GetColumnCount() const { return static_cast<int>(m_arrColumns.GetSize()); }

  // Null, FALSE, -1 or 0 out of range.
  LPCTSTR GetColumnName(int column) const;
  BOOL GetColumnTextHidden(int column) const;
  int GetColumnImage(int column) const;
  int GetColumnWidth(int column) const;

  // The walk over the shown columns in display order:
  //   for (int pos = Begin(); pos != End();) { int column = Next(pos); if (column == -1) break; ... }
  int Begin() const { return 0; }
  int End() const { return GetColumnCount(); }
  int Next(int& position) const;
  // -1 without columns.
  int GetFirstVisibleColumn() const;
  int GetLastVisibleColumn() const;

  // The header width of the shown columns with the area in front of the
  // first one (the grid's row extra offset).
  int GetTotalWidth() const { return m_nTotalWidth; }
  void RecalcWidths(int availableWidth, int changedColumn);

 private:
  CDovoGridColumnsItem* GetColumn(int column) const;

  CArray<CDovoGridColumnsItem*, CDovoGridColumnsItem*> m_arrColumns;
  int m_nTotalWidth = 0;
  CDovoGridCtrl* m_pGrid = nullptr;
};
