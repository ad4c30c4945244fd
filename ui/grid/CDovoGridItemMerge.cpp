#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridMergedRange.h"

CDovoGridItem::~CDovoGridItem() {
  if (CDovoGridCtrl* grid = GetOwnerList()) grid->ForgetPendingEndEdits(this);
  SetMergedRange(nullptr);
  DestroyInPlaceControls();
}

void CDovoGridItem::SetMergedRange(GridMergedRange* range) {
  // Held before the old one is let go: the two may be the same.
  if (range != nullptr) range->AddRef();
  if (m_pMerged != nullptr) m_pMerged->Release();
  m_pMerged = range;
  m_bLabelDirty = TRUE;
}

CRect CDovoGridItem::GetMergedRect() const { return m_pMerged != nullptr ? m_pMerged->GetRect() : CRect(0, 0, 0, 0); }

BOOL CDovoGridItem::GetMergedRange(CDovoGridRange& range) const {
  if (m_pMerged == nullptr) return FALSE;
  range = m_pMerged->GetRange();
  return TRUE;
}

CDovoGridItem* CDovoGridItem::GetMergedMainItem() const {
  if (m_pMerged == nullptr) return nullptr;
  const CDovoGridItemID main = m_pMerged->GetMainID();
  if (GetID() == main) return const_cast<CDovoGridItem*>(this);
  const CDovoGridCtrl* grid = GetOwnerList();
  const CDovoGridRow* row = grid != nullptr ? grid->GetRow(main.m_nRow) : nullptr;
  return row != nullptr ? row->GetItem(main.m_nColumn) : nullptr;
}

CDovoGridItemID CDovoGridItem::GetID() const {
  return CDovoGridItemID(m_pGridRow != nullptr ? m_pGridRow->GetRowId() : -1, m_iColumn);
}

void CDovoGridItem::OnMergedItemRedraw() {
  if (m_pMerged == nullptr) return;
  CDovoGridCtrl* grid = GetOwnerList();
  if (!m_Rect.IsRectEmpty() && grid != nullptr) grid->QueueMergedItem(m_Rect, this);
  if (m_pMerged->GetPaintedID() == GetID() && !m_pMerged->IsPainted()) m_pMerged->EmptyRect();
}
