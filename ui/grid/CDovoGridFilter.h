#pragma once
#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

class CDovoGridRow;

// What the column filter lets through of one column.
struct DOVO_FILTER_COLUMN_INFO {
  // Back to a record of no column that lets everything through.
  void Reset();

  int nColumn = -1;
  // Kept with the record; the filter does not read it.
  CString strText;
  // Every cell text passes; else only those in lstValues.
  BOOL bAllValues = TRUE;
  CStringList lstValues;
};

// The column filter of a grid, made by CDovoGridCtrl::CreateFilter and
// owned by the grid. It owns one record per filtered column.
class CDovoGridFilter : public CObject {
 public:
  CDovoGridFilter() : m_mapColumns(10) {}
  ~CDovoGridFilter() override;
  CDovoGridFilter(const CDovoGridFilter&) = delete;
  CDovoGridFilter& operator=(const CDovoGridFilter&) = delete;

  // The column's record, made the first time it is asked for; a new record
  // lets everything through. In single-column mode a new record replaces
  // every other one.
  virtual DOVO_FILTER_COLUMN_INFO* GetColumnInfo(int column);
  // Takes the record (null: a new one for the column) in place of the
  // column's record.
  void SetColumnInfo(int column, DOVO_FILTER_COLUMN_INFO* info);
  void RemoveColumnInfo(int column);
  // TRUE when the record hides the row: a row with a cell in the record's
  // column whose text is not among the values, unless every value passes.
  // A group row is never hidden.
  virtual BOOL FilterRow(CDovoGridRow* row, const DOVO_FILTER_COLUMN_INFO* info);

  void SetSingleColumnMode(BOOL single) { m_bSingleColumn = single; }
  BOOL IsSingleColumnMode() const { return m_bSingleColumn; }
  void SetOwner(CObject* owner) { m_pOwner = owner; }
  CObject* GetOwner() const { return m_pOwner; }

 private:
  void DeleteAll();

  CObject* m_pOwner = nullptr;
  CMap<int, int, DOVO_FILTER_COLUMN_INFO*, DOVO_FILTER_COLUMN_INFO*> m_mapColumns;
  BOOL m_bSingleColumn = FALSE;
};
