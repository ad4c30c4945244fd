/*
 * Tracks which cell of a merged block was painted first, and the references its items hold.
 */
#include "ui/grid/GridMergedRange.h"

void GridMergedRange::MarkPainted(const CRect& rect, const CDovoGridItemID& id) {
  if (rect.IsRectEmpty() || id.IsNull()) return;
  if (!m_bPainted) m_idPainted = id;
  m_bPainted = TRUE;
  m_bDrawPending = TRUE;
}

void GridMergedRange::Release() {
  --m_nRefCount;
  // The object may be gone after this line, so no member may be used past it.
  if (m_bAutoDelete && m_nRefCount < 1) delete this;
}
