/*
 * Keeps a grid row's cells, its place in the tree of group rows and its share of the grid's line
 * count. Cells may start as one packed block, which MakeItems turns into items when one is needed;
 * labels and images can be read without that. Parent pointers and sub-row lists link the tree but
 * own nothing. Changes to line counts or to the expanded state are passed to the grid's total of
 * extra lines, which must stay in step with the rows.
 */
#include "ui/grid/CDovoGridRow.h"

#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/GridBlockPool.h"

IMPLEMENT_SERIAL(CDovoGridRow, CDovoBaseAccessibleObject, VERSIONABLE_SCHEMA | 1)

namespace {

// The most text lines a row read from an archive may span.
const int kMaxRowLines = 1000;

}  // namespace

void* CDovoGridRow::operator new(size_t size) {
  GridBlockPool* pool = GridBlockPool::ForSize(size);
  return pool != nullptr ? pool->Allocate() : ::operator new(size);
}

// The virtual destructor makes size that of the row's real class, so the block goes back to the
// pool that operator new chose by the same size.
void CDovoGridRow::operator delete(void* block, size_t size) {
  if (GridBlockPool* pool = GridBlockPool::ForSize(size)) {
    pool->Release(block);
  } else {
    ::operator delete(block);
  }
}

CDovoGridRow::CDovoGridRow(int /*columnCount*/, DWORD_PTR data) : m_dwData(data) {}

CDovoGridRow::CDovoGridRow(LPCTSTR /*caption*/, DWORD_PTR data) : m_dwData(data), m_bGroup(TRUE) {}

CDovoGridRow::~CDovoGridRow() {
  if (m_pParent != nullptr) m_pParent->RemoveSubItem(this);
  // A three-line row passes -2; a one-line row passes 0, which is ignored.
  AddExtraLines(-(m_nLines - 1));
  while (!m_lstSubItems.IsEmpty()) m_lstSubItems.RemoveHead()->m_pParent = nullptr;
  for (INT_PTR i = m_arrItems.GetSize() - 1; i >= 0; --i) delete m_arrItems[i];
  m_arrItems.RemoveAll();
}

CDovoGridItem* CDovoGridRow::GetItem(int column) const {
  // The count covers packed cells too, so an index outside the row is refused without making the
  // items.
  if (column < 0 || column >= GetItemCount()) return nullptr;
  MakeItems();
  return m_arrItems[column];
}

void CDovoGridRow::SetCells(const GridCellValue* cells, int count) {
  if (GetItemCount() == 0) {
    m_pPackedCells.reset(GridPackedCells::Pack(cells, count));
    if (m_pPackedCells != nullptr) return;
    // Texts too long for a block: the items are made now.
    m_arrItems.SetSize(0, count);
    for (int i = 0; i < count; ++i) AddCellItem(i, nullptr, -1);
  }
  // Cells past the row's items are ignored: five cells given to a row of three items set columns 0
  // to 2.
  for (int i = 0; i < count && i < GetItemCount(); ++i) {
    CDovoGridItem* item = GetItem(i);
    if (cells[i].hasText) {
      item->SetValue(COleVariant(CString(cells[i].text.data(), static_cast<int>(cells[i].text.size()))), FALSE);
    }
    // An image of -1 means none was given, and the item keeps the one it has.
    if (cells[i].image != -1) item->SetImage(cells[i].image, FALSE);
  }
}

void CDovoGridRow::MakeItems() const {
  if (m_pPackedCells == nullptr) return;
  // The rows are never made const: only their cells are brought out.
  CDovoGridRow& self = const_cast<CDovoGridRow&>(*this);
  // The block is taken out of the row before any item is made. AddItem calls MakeItems again,
  // which must find null and return at once; otherwise the two would call each other without end.
  const std::unique_ptr<GridPackedCells, GridPackedCells::Deleter> cells = std::move(self.m_pPackedCells);
  const int count = cells->Count();
  // The array stays empty but gets a growth step of count, so the first item added makes room for
  // all of them.
  self.m_arrItems.SetSize(0, count);
  for (int i = 0; i < count; ++i) {
    const CString text = cells->Text(i);
    // A null text keeps a cell that was given no text apart from one whose text is empty; only the
    // second gets a SetValue.
    self.AddCellItem(i, cells->HasText(i) ? &text : nullptr, cells->Image(i));
  }
  // A selected row's packed cells were selected in every shown column.
  if (m_bSelected && m_pGrid != nullptr) {
    const CDovoGridColumnsInfo& columns = m_pGrid->m_Columns;
    for (int pos = columns.Begin(); pos != columns.End();) {
      const int column = columns.Next(pos);
      if (column == -1) break;
      // The grid may show more columns than this row has cells, so those beyond the row are
      // skipped.
      if (column < count) m_pGrid->SelectCell(m_arrItems[column], TRUE, nullptr);
    }
  }
  // The last layout pass may have left the items unplaced because there was no need to read them;
  // now they need rectangles.
  if (m_bItemsPending) self.PlacePendingItems();
}

void CDovoGridRow::AddCellItem(int column, const CString* text, int image) {
  CDovoGridItem* item = CreateItem(m_nRowId, column);
  // Every later operation of the row expects a cell at each column.
  if (item == nullptr) item = new CDovoGridItem;
  AddItem(item);
  if (text != nullptr) item->SetValue(COleVariant(*text), FALSE);
  if (image != -1) item->SetImage(image, FALSE);
}

CString CDovoGridRow::GetItemLabel(int column) const {
  if (m_pPackedCells != nullptr) return m_pPackedCells->Text(column);
  // The label is cached by the item.
  CDovoGridItem* item = GetItem(column);
  return item != nullptr ? item->GetLabel() : CString();
}

int CDovoGridRow::GetItemImage(int column) const {
  if (m_pPackedCells != nullptr) return m_pPackedCells->Image(column);
  const CDovoGridItem* item = GetItem(column);
  return item != nullptr ? item->GetImage() : -1;
}

void CDovoGridRow::AddItem(CDovoGridItem* item) {
  // Packed cells must become items first, as the new column index is the array position: after
  // three packed cells the item gets column 3, not 0.
  MakeItems();
  item->SetOwnerRow(this);
  item->m_iColumn = static_cast<int>(m_arrItems.Add(item));
}

CDovoGridItem* CDovoGridRow::CreateItem(int row, int column) {
  return m_pGrid != nullptr ? m_pGrid->CreateItem(row, column) : nullptr;
}

// The row takes ownership of the new item only on success; after FALSE it still belongs to the
// caller, and nothing has changed.
BOOL CDovoGridRow::ReplaceItem(int column, CDovoGridItem* item, BOOL redraw, BOOL reposition) {
  CDovoGridItem* old = GetItem(column);
  if (old == nullptr || item == nullptr) return FALSE;
  item->SetOwnerRow(this);
  item->m_iColumn = column;
  m_arrItems[column] = item;
  if (m_pGrid != nullptr) {
    // Neither of the grid's item pointers may outlive the old item.
    if (m_pGrid->m_pSelItem == old) m_pGrid->m_pSelItem = item;
    if (m_pGrid->m_pLastSelItem == old) m_pGrid->m_pLastSelItem = item;
    // Reposition takes the next row id from this counter, so it is set back to let the row keep
    // its own.
    m_pGrid->m_nRowIdCounter = m_nRowId;
  }
  // Deleted only after the array and the grid's two pointers have moved on to the new item.
  delete old;
  if (m_pGrid != nullptr && reposition) {
    int y = GetRect().top;
    Reposition(y);
  }
  if (redraw) item->Redraw();
  return TRUE;
}

BOOL CDovoGridRow::CanReplaceItem(int column, CDovoGridItem* item) {
  if (item == nullptr || m_pGrid == nullptr) return FALSE;
  return m_pGrid->CanReplaceItem(m_nRowId, column, item->GetRuntimeClass());
}

BOOL CDovoGridRow::OnItemChanged(CDovoGridItem* item, int row, int column) {
  return m_pGrid != nullptr && m_pGrid->OnItemChanged(item, row, column) != 0;
}

CString CDovoGridRow::GetItemsText() {
  MakeItems();
  if (!HasValueField() || m_arrItems.IsEmpty()) return L"There is no items in this row.";
  CString separator(m_pGrid != nullptr ? m_pGrid->m_chSeparator : L',');
  separator += L' ';
  CString text;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    if (i > 0) text += separator;
    text += m_arrItems[i]->FormatItem();
  }
  return text;
}

void CDovoGridRow::AddExtraLines(int lines) {
  if (m_pGrid == nullptr || lines == 0) return;
  m_pGrid->m_nExtraLines += lines;
  // Rows of other heights: the list is counted again before rows are
  // placed by their index.
  m_pGrid->m_nOneLineRowsCounted = -1;
}

void CDovoGridRow::AllowSubItems(BOOL allow) {
  m_bGroup = allow;
  if (m_pGrid != nullptr) m_pGrid->m_nOneLineRowsCounted = -1;
}

void CDovoGridRow::AttachToGrid(CDovoGridCtrl* grid) {
  if (grid == nullptr) return;
  // Attaching again to the same grid must not count this row's lines twice, yet the sub-rows are
  // still visited, since some may be new.
  if (grid != m_pGrid) {
    m_pGrid = grid;
    AddExtraLines(m_nLines - 1);
  }
  for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != nullptr;) m_lstSubItems.GetNext(pos)->AttachToGrid(grid);
}

void CDovoGridRow::SetLines(int lines) {
  lines = std::max(lines, 1);
  if (lines == m_nLines) return;
  // The parent counts sub-rows of more than one line, so only crossing that border matters: 1 to 3
  // adds one, 3 to 2 changes nothing, 2 to 1 takes one off.
  if (m_pParent != nullptr && (lines > 1) != (m_nLines > 1)) m_pParent->m_nMultiLineSubItems += lines > 1 ? 1 : -1;
  // Only the difference is passed on, so this must come before m_nLines is overwritten: going from
  // 1 line to 3 adds 2.
  AddExtraLines(lines - m_nLines);
  m_nLines = lines;
}

// Moves the multi-line count from the old parent to the new one along with the pointer. The
// parents' sub-row lists are left to the caller.
void CDovoGridRow::SetParent(CDovoGridRow* parent) {
  if (m_nLines > 1 && parent != m_pParent) {
    if (m_pParent != nullptr) --m_pParent->m_nMultiLineSubItems;
    if (parent != nullptr) ++parent->m_nMultiLineSubItems;
  }
  m_pParent = parent;
}

void CDovoGridRow::RemoveSubItem(CDovoGridRow* row) {
  POSITION pos = m_lstSubItems.Find(row);
  if (pos == nullptr) return;
  m_lstSubItems.RemoveAt(pos);
  row->SetParent(nullptr);
}

BOOL CDovoGridRow::AddSubItem(CDovoGridRow* row, BOOL redraw) {
  if (!m_bGroup || row == nullptr) return FALSE;
  row->SetParent(this);
  // Right after this row's whole sub-tree in the grid's list.
  if (m_pGrid != nullptr) m_pGrid->InsertRowAfter(m_nRowId + GetSubItemsCount(TRUE), row, redraw);
  m_lstSubItems.AddTail(row);
  return TRUE;
}

int CDovoGridRow::GetSubItemsCount(BOOL recursive) const {
  if (!recursive) return static_cast<int>(m_lstSubItems.GetCount());
  int count = 0;
  for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != nullptr;) {
    // Each sub-row counts itself and everything below it: two sub-rows, one with three of its own,
    // give 5.
    count += 1 + m_lstSubItems.GetNext(pos)->GetSubItemsCount(TRUE);
  }
  return count;
}

CDovoGridRow* CDovoGridRow::GetSubItem(int index) const {
  POSITION pos = index >= 0 ? m_lstSubItems.FindIndex(index) : nullptr;
  return pos != nullptr ? m_lstSubItems.GetAt(pos) : nullptr;
}

void CDovoGridRow::GetSubItems(CList<CDovoGridRow*, CDovoGridRow*>& rows, BOOL recursive) const {
  for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* row = m_lstSubItems.GetNext(pos);
    rows.AddTail(row);
    if (recursive) row->GetSubItems(rows, TRUE);
  }
}

// Searches the whole sub-tree, not just the direct sub-rows; a row is not its own sub-row.
BOOL CDovoGridRow::IsSubItem(const CDovoGridRow* row) const {
  for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != nullptr;) {
    const CDovoGridRow* sub = m_lstSubItems.GetNext(pos);
    if (sub == row || sub->IsSubItem(row)) return TRUE;
  }
  return FALSE;
}

// Looks depth first, each sub-row before its own sub-rows, so of several rows with the same data
// the first in that order is found.
CDovoGridRow* CDovoGridRow::FindSubItemByData(DWORD_PTR data) const {
  for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* sub = m_lstSubItems.GetNext(pos);
    if (sub->m_dwData == data) return sub;
    if (CDovoGridRow* found = sub->FindSubItemByData(data)) return found;
  }
  return nullptr;
}

CDovoGridRow* CDovoGridRow::FindSubItemById(int rowId) const {
  for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* sub = m_lstSubItems.GetNext(pos);
    if (sub->m_nRowId == rowId) return sub;
    if (CDovoGridRow* found = sub->FindSubItemById(rowId)) return found;
  }
  return nullptr;
}

int CDovoGridRow::GetHierarchyLevel() const {
  int level = 0;
  for (const CDovoGridRow* parent = m_pParent; parent != nullptr; parent = parent->m_pParent) ++level;
  return level;
}

// Only the rows above decide; whether this row is itself expanded plays no part.
BOOL CDovoGridRow::IsParentExpanded() const {
  for (const CDovoGridRow* parent = m_pParent; parent != nullptr; parent = parent->m_pParent) {
    if (!parent->m_bExpanded) return FALSE;
  }
  return TRUE;
}

BOOL CDovoGridRow::IsFilteredOut() { return m_pGrid != nullptr && m_pGrid->IsRowFilteredOut(this); }

BOOL CDovoGridRow::IsVisible() { return IsParentExpanded() && !IsFilteredOut(); }

CString CDovoGridRow::GetName() {
  CString caption;
  if (m_pGrid != nullptr && m_pGrid->GetGroupRowCaption(this, caption)) return caption;
  return m_bGroup ? CString(L"Group") : CString();
}

void CDovoGridRow::OnExpand(BOOL /*expand*/) {}

void CDovoGridRow::Expand(BOOL expand) {
  // Any non-zero BOOL becomes TRUE, so that the comparison with the stored state holds for a value
  // such as 2.
  expand = expand ? TRUE : FALSE;
  // A row without sub-rows keeps its state, and OnExpand is not called for it.
  if (expand == m_bExpanded || m_lstSubItems.IsEmpty()) return;
  CWaitCursor wait;
  OnExpand(expand);
  m_bExpanded = expand;

  // Counted with or without a window, so that a collapse before the window
  // exists is undone by the expand after it.
  if (m_nMultiLineSubItems > 0) {
    // Sums the lines beyond the first of each direct sub-row: sub-rows of 3, 1 and 2 lines give 3,
    // taken off on collapse and added back on expand.
    int lines = 0;
    for (POSITION pos = m_lstSubItems.GetHeadPosition(); pos != nullptr;)
      lines += m_lstSubItems.GetNext(pos)->m_nLines - 1;
    AddExtraLines(expand ? lines : -lines);
  }
  if (m_pGrid == nullptr || m_pGrid->GetSafeHwnd() == nullptr) return;

  // The rows stay where they are in the list; the layout only hides them.
  const BOOL rebuild = m_pGrid->m_bRebuildDisplayList;
  // Switched off only while the layout runs, then put back to what it was.
  m_pGrid->m_bRebuildDisplayList = FALSE;
  m_pGrid->AdjustLayout();
  if (m_nLines > 1) m_pGrid->AdjustLayout();
  m_pGrid->m_bRebuildDisplayList = rebuild;

  const CRect& list = m_pGrid->GetListRect();
  // Rows above this one do not move, so only the part from its top to the bottom of the list is
  // redrawn.
  CRect below(list.left, GetRect().top, list.right, list.bottom);
  m_pGrid->RedrawWindow(below, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

BOOL CDovoGridRow::IsSelected() const { return m_bSelected || (m_pGrid != nullptr && m_pGrid->GetCurSel() == this); }

BOOL CDovoGridRow::IsSelectable() const { return TRUE; }

CDovoGridRow* CDovoGridRow::HitTest(CPoint point, int& column, CDovoGridItem*& item, int* area) {
  // For a point outside the row, column, item and area are left as the caller set them.
  if (!GetRect().PtInRect(point)) return nullptr;
  column = -1;
  item = nullptr;
  // The expand box lies inside the row's rectangle and is tested before the cells, so a click on
  // it does not count as one on a cell.
  if (m_bGroup && m_pGrid != nullptr && !m_pGrid->IsFlatSortedList() && GetExpandBoxArea().PtInRect(point)) {
    if (area != nullptr) *area = 0;
    return this;
  }
  if (HasValueField()) {
    MakeItems();
    for (int i = 0; i < GetItemCount(); ++i) {
      if (m_arrItems[i]->HitTest(point, area) != nullptr) {
        column = i;
        item = m_arrItems[i];
        return this;
      }
    }
  }
  if (area != nullptr) *area = 1;
  return this;
}

// Needs a grid, which HitTest checks before calling.
CRect CDovoGridRow::GetExpandBoxArea() const {
  CRect area = GetRect();
  const CDovoGridCtrl& grid = *m_pGrid;
  // Group rows that stay put, and rows under frozen columns, do not scroll.
  const bool scrolled = grid.m_nHorzScrollOffset > 0 && grid.m_Columns.HasFrozenColumns();
  // Moving right by the scroll offset cancels the scroll for a row whose box stays put.
  if ((m_bGroup && grid.m_bFixedGroupRows) || scrolled) area.OffsetRect(grid.m_nHorzScrollOffset, 0);
  // Each level indents the box: level 2 with an offset of 16 starts it 32 further right.
  if (!grid.IsFlatSortedList()) area.left += GetHierarchyLevel() * grid.GetHierarchyLevelOffset();
  const int width = std::max(grid.m_nButtonWidth, grid.GetRowExtraOffset());
  if (width < area.Width()) area.right = area.left + width;
  return area;
}

void CDovoGridRow::ReadFromArchive(CArchive& ar, BOOL testOnly) {
  DWORD data = 0;
  BOOL group = FALSE;
  BOOL enabled = FALSE;
  BOOL allowEdit = FALSE;
  DWORD flags = 0;
  int lines = 1;
  // The writer always writes the line count, so it is always read.
  ar >> data >> group >> enabled >> allowEdit >> flags >> lines;
  // A count no row spans overflows the row's height and the scroll range:
  // the record is refused, and with it the paste or drop that carries it.
  if (lines < 1 || lines > kMaxRowLines) AfxThrowArchiveException(CArchiveException::badIndex);
  // Nothing has been assigned up to here, so a refused record or a test-only read leaves the row
  // as it was.
  if (testOnly) return;
  m_dwData = data;
  m_bGroup = group;
  m_bEnabled = enabled;
  m_bAllowEdit = allowEdit;
  m_dwFlags = flags;
  // Goes through SetLines so that the parent's multi-line count and the grid's extra lines follow
  // the new value.
  SetLines(lines);
}

void CDovoGridRow::WriteToArchive(CArchive& ar) {
  // ReadFromArchive takes these fields in the same order and types; a change here needs the same
  // change there.
  ar << static_cast<DWORD>(m_dwData) << m_bGroup << m_bEnabled << m_bAllowEdit << m_dwFlags << m_nLines;
}

void CDovoGridRow::Serialize(CArchive& ar) {
  if (ar.IsLoading()) {
    ReadFromArchive(ar, FALSE);
  } else {
    WriteToArchive(ar);
  }
}
