/*
 * Ties a cell to the block of merged cells it belongs to. The block is reference counted and its
 * pointer sits in the cell's extras: SetMergedRange swaps one reference for another, and the
 * destructor gives back the last by setting null. The other methods read the block through that
 * pointer and take null as not merged.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridMergedRange.h"

CDovoGridItem::~CDovoGridItem() {
  if (CDovoGridCtrl* grid = GetOwnerList()) grid->ForgetPendingEndEdits(this);
  SetMergedRange(nullptr);
  DestroyInPlaceControls();
  ClearValue();
}

void CDovoGridItem::SetMergedRange(GridMergedRange* range) {
  // Held before the old one is let go: the two may be the same.
  if (range != nullptr) range->AddRef();
  GridMergedRange* const old = GetMergedRangeObject();
  if (old != nullptr) old->Release();
  // A cell without extras has no pointer to clear, so a null range leaves it without them.
  if (range != nullptr || m_pExtras != nullptr) WriteExtras().merged = range;
  m_bLabelDirty = true;
}

CRect CDovoGridItem::GetMergedRect() const {
  const GridMergedRange* merged = GetMergedRangeObject();
  return merged != nullptr ? merged->GetRect() : CRect(0, 0, 0, 0);
}

BOOL CDovoGridItem::GetMergedRange(CDovoGridRange& range) const {
  const GridMergedRange* merged = GetMergedRangeObject();
  if (merged == nullptr) return FALSE;
  range = merged->GetRange();
  return TRUE;
}

CDovoGridItem* CDovoGridItem::GetMergedMainItem() const {
  const GridMergedRange* merged = GetMergedRangeObject();
  if (merged == nullptr) return nullptr;
  const CDovoGridItemID main = merged->GetMainID();
  // The main cell answers itself; only the others need the grid to look the row up.
  if (GetID() == main) return const_cast<CDovoGridItem*>(this);
  const CDovoGridCtrl* grid = GetOwnerList();
  const CDovoGridRow* row = grid != nullptr ? grid->GetRow(main.m_nRow) : nullptr;
  return row != nullptr ? row->GetItem(main.m_nColumn) : nullptr;
}

CDovoGridItemID CDovoGridItem::GetID() const {
  // Outside a row the id keeps its column: column 2 gives (-1, 2), which IsColumn reads as a whole
  // column.
  return CDovoGridItemID(m_pGridRow != nullptr ? m_pGridRow->GetRowId() : -1, m_iColumn);
}

void CDovoGridItem::OnMergedItemRedraw() {
  GridMergedRange* merged = GetMergedRangeObject();
  if (merged == nullptr) return;
  CDovoGridCtrl* grid = GetOwnerList();
  if (!m_Rect.IsRectEmpty() && grid != nullptr) grid->QueueMergedItem(m_Rect, this);
  // Only the cell recorded as the block's painted one empties its rectangle, and only while the
  // block is not marked painted.
  if (merged->GetPaintedID() == GetID() && !merged->IsPainted()) merged->EmptyRect();
}
