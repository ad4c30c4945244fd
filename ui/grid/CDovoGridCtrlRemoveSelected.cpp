/*
 * Deletes the rows covered by the selection when the grid selects whole rows. The selected ranges
 * are first rewritten so that no two share a row, then their display indexes are turned into row
 * pointers, and the collected rows are deleted together, with at most one layout pass at the end.
 */
#include <algorithm>
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"

namespace {

const DWORD kWholeRowsFormat = 1;

// The parts of the pieces outside the rows of `taken`, in row order.
std::vector<CDovoGridRange> CutOutRows(const std::vector<CDovoGridRange>& pieces, const CDovoGridRange& taken) {
  std::vector<CDovoGridRange> rest;
  // With a piece of 2..9 and taken rows 4..6, the result is 2..3 and 7..9; a piece wholly inside
  // the taken rows leaves nothing.
  for (const CDovoGridRange& piece : pieces) {
    if (piece.m_nBottom < taken.m_nTop || piece.m_nTop > taken.m_nBottom) {
      rest.push_back(piece);
      continue;
    }
    if (piece.m_nTop < taken.m_nTop) {
      CDovoGridRange above = piece;
      above.m_nBottom = taken.m_nTop - 1;
      rest.push_back(above);
    }
    if (piece.m_nBottom > taken.m_nBottom) {
      CDovoGridRange below = piece;
      below.m_nTop = taken.m_nBottom + 1;
      rest.push_back(below);
    }
  }
  return rest;
}

}  // namespace

BOOL CDovoGridCtrl::NormalizeRowSelection() {
  if (!m_bWholeRowSel || m_pSerializeManager == nullptr ||
      m_pSerializeManager->GetClipboardFormatType() != kWholeRowsFormat) {
    return FALSE;
  }
  // Later ranges keep their rows; earlier ones keep what is left of theirs.
  std::vector<CDovoGridRange> disjoint;
  for (POSITION pos = m_lstSel.GetTailPosition(); pos != nullptr;) {
    const CDovoGridRange* range = m_lstSel.GetPrev(pos);
    // A malformed range gives up before m_lstSel is touched, so the selection stays as it was.
    if (range == nullptr || range->m_nTop < 0 || range->m_nBottom < range->m_nTop) return FALSE;
    std::vector<CDovoGridRange> pieces{*range};
    for (size_t i = 0; i < disjoint.size() && !pieces.empty(); ++i) pieces = CutOutRows(pieces, disjoint[i]);
    disjoint.insert(disjoint.end(), pieces.begin(), pieces.end());
  }
  // The list now runs from the latest range to the earliest: 0..5 followed by 3..8 becomes 3..8,
  // 0..2.
  FreeSelectionRanges(FALSE, FALSE);
  for (const CDovoGridRange& range : disjoint) m_lstSel.AddTail(new CDovoGridRange(range));
  return TRUE;
}

int CDovoGridCtrl::RemoveSelectedRows(BOOL adjustLayout) {
  if (!NormalizeRowSelection()) return 0;
  // By pointer: deleting the first rows clears the selection and the ids.
  CList<CDovoGridRow*, CDovoGridRow*> rows;
  // Ranges may reach past the list; for an empty list this is -1 and no row is collected.
  const int lastRow = static_cast<int>(GetDisplayedRows().GetCount()) - 1;
  for (POSITION pos = m_lstSel.GetHeadPosition(); pos != nullptr;) {
    const CDovoGridRange* range = m_lstSel.GetNext(pos);
    for (int row = range->m_nTop; row <= std::min(range->m_nBottom, lastRow); ++row) CollectRowsToRemove(row, rows);
  }
  const int removed = RemoveCollectedRows(rows);
  m_bRebuildDisplayList = TRUE;
  if (adjustLayout && GetSafeHwnd() != nullptr) AdjustLayout();
  return removed;
}
