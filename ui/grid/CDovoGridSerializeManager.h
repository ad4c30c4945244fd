#pragma once
#include <afx.h>

#include <vector>

#include "ui/grid/CDovoGridItemID.h"
#include "ui/grid/CDovoGridRange.h"
#include "ui/grid/SerializedRange.h"

class CDovoGridCtrl;
class CDovoGridRow;

// Carries the grid's rows and cells to and from the clipboard and drags as
// an archive: the format type, the origin, then each selected block with
// its body, itself an archive of rows and cells. Made by the grid when its
// window is set up and owned by it. Every operation answers FALSE on
// failure; archive, file and memory exceptions never leave it.
//
// What it reads is outside input: a paste or a drop changes the grid only
// once every block has been read and checked, and then in full.
class CDovoGridSerializeManager : public CObject {
 public:
  explicit CDovoGridSerializeManager(CDovoGridCtrl* grid);
  ~CDovoGridSerializeManager() override;
  CDovoGridSerializeManager(const CDovoGridSerializeManager&) = delete;
  CDovoGridSerializeManager& operator=(const CDovoGridSerializeManager&) = delete;

  CDovoGridCtrl* GetOwnerGrid() const { return m_pGrid; }
  // What a copy carries: 1 whole rows, 2 cells. Flag 0x1 chooses rows, else 0x2
  // cells; flags without either are refused.
  virtual BOOL SetClipboardFormatType(DWORD flags);
  DWORD GetClipboardFormatType() const { return m_dwFormatType; }
  // The registered clipboard format of the kind copied.
  virtual UINT GetClipboardFormat() const;
  virtual CString GetClipboardFormatName() const;
  // The union of the blocks with the origin put at offset (row, column
  // position; a -1 keeps the blocks where they are stored), in column
  // indexes; FALSE without blocks or when it leaves the grid.
  virtual BOOL GetRangesBounds(CDovoGridRange& range, CDovoGridItemID offset) const;
  // A block as stored: column positions relative to the origin.
  virtual BOOL GetRange(int index, CDovoGridRange& range) const;

  // The grid's selection, block by block, ready to be written.
  BOOL PrepareDataFromSelection();
  // Forgets the blocks, what was placed from them and the rows read.
  void CleanUp();
  BOOL WriteToFile(CFile& file);
  BOOL ReadFromFile(CFile& file);
  BOOL WriteToArchive(CArchive& ar);
  BOOL ReadFromArchive(CArchive& ar);

  // A paste puts the origin at the cell (row id, column index); a move puts
  // it as far from where it was as the target is from the source cell
  // ((-1, -1): none). cut removes the blocks' source, in this grid, once the
  // data is placed; after puts moved rows below the target row. The Can
  // forms read everything and change nothing.
  BOOL CanPaste(int row, int column, BOOL cut);
  BOOL DoPaste(int row, int column, BOOL cut);
  BOOL CanMove(int targetRow, int targetColumn, int sourceRow, int sourceColumn, BOOL cut, BOOL after);
  BOOL DoMove(int targetRow, int targetColumn, int sourceRow, int sourceColumn, BOOL cut, BOOL after);
  // Where the origin lands for that target and source: (row, column position).
  CDovoGridItemID GetLandingPoint(int targetRow, int targetColumn, int sourceRow, int sourceColumn) const;
  // A drag of this grid's blocks ended in a move: their source is cleared
  // (cells) or removed (rows) once, sparing what a drop on this grid wrote.
  BOOL RemoveMovedSource();

  int GetRangeCount() const { return static_cast<int>(m_ranges.size()); }
  // Null and 0 without such a block.
  const BYTE* GetRangeBody(int index, UINT& size) const;

 private:
  // Collecting and writing.
  BOOL CollectRange(const CDovoGridRange& selected);
  BOOL WriteCellsBody(CArchive& ar, const CDovoGridRange& range);
  BOOL WriteRowsBody(CArchive& ar, const CDovoGridRange& range);
  BOOL ReadBlock(CArchive& ar);

  // Cells: placement of every block at the landing point, then the reading
  // of each body (checking only, or putting the cells in place).
  BOOL PasteCells(CDovoGridItemID landing, BOOL cut, BOOL checkOnly);
  BOOL PlaceBlocks(CDovoGridItemID landing, std::vector<CDovoGridRange>& placed) const;
  BOOL ReadCellsBody(const SerializedRange& block, const CDovoGridRange& placed, BOOL checkOnly);
  BOOL CanClearSource(BOOL& asked);
  void ClearSourceCells();
  void SelectPlacedCells(const std::vector<CDovoGridRange>& placed);
  void RedrawBlocks(CDovoGridItemID at);
  BOOL PositionsToColumns(const CDovoGridRange& positions, CDovoGridRange& columns) const;

  // Rows: the blocks read into new rows, inserted at the landing row.
  BOOL PasteRows(int targetRow, int targetColumn, BOOL hasSource, BOOL cut, BOOL after, BOOL checkOnly);
  BOOL ReadRowBlocks(int landingRow);
  BOOL ReadRowsBody(const SerializedRange& block, int firstRow);
  void InsertReadRows(int landingRow);
  void SelectInsertedRows();
  BOOL RemoveSourceRows();
  void MarkSourceRows();
  void CollectMarkedRows();
  void ForgetMarkedRows();
  void DeleteReadRows();

  CDovoGridCtrl* m_pGrid;
  DWORD m_dwFormatType = 2;
  // The smallest top row and left column position of the blocks.
  CDovoGridItemID m_origin{0, 0};
  std::vector<SerializedRange> m_ranges;
  BOOL m_bAllColumns = FALSE;
  BOOL m_bAllRows = FALSE;
  int m_nLastColumn = -1;
  int m_nLastRow = -1;
  // The source blocks of a rows move in absolute rows, with their rows as
  // they stood before the grid changed: in a sorted or grouped grid no row
  // id says where a row went once others were inserted. Then the rows a
  // rows paste inserted (both held by the grid), and rows read but not given
  // to the grid yet (owned).
  std::vector<CDovoGridRange> m_arrMarkedRanges;
  std::vector<CDovoGridRow*> m_markedRows;
  std::vector<CDovoGridRow*> m_insertedRows;
  std::vector<CDovoGridRow*> m_lstReadRows;
  // Where the last cells paste wrote, in absolute column positions: a later
  // clearing of the source spares these cells.
  std::vector<CDovoGridRange> m_placedRanges;
};
