#pragma once
#include <afxwin.h>

#include "ui/grid/CDovoGridItemID.h"
#include "ui/grid/CDovoGridRange.h"

// A block of cells shown as one. Every item of the block holds the same
// object; the grid marks which item was painted first in a pass and draws the
// whole block once, after the rows.
class GridMergedRange {
 public:
  explicit GridMergedRange(const CDovoGridRange& range, BOOL autoDelete = TRUE)
      : m_range(range), m_bAutoDelete(autoDelete) {}
  virtual ~GridMergedRange() = default;
  GridMergedRange(const GridMergedRange&) = delete;
  GridMergedRange& operator=(const GridMergedRange&) = delete;

  // The top-left cell of the block.
  CDovoGridItemID GetMainID() const { return CDovoGridItemID(m_range.m_nTop, m_range.m_nLeft); }
  CDovoGridItemID GetPaintedID() const { return m_idPainted; }
  void SetRect(const CRect& rect) { m_rect = rect; }
  void EmptyRect() { m_rect.SetRectEmpty(); }
  const CRect& GetRect() const { return m_rect; }
  const CDovoGridRange& GetRange() const { return m_range; }

  // Only the first item painted in a pass is remembered; an empty rectangle
  // or a cell id that names no cell marks nothing.
  void MarkPainted(const CRect& rect, const CDovoGridItemID& id);
  void ClearPainted() { m_bPainted = FALSE; }
  BOOL IsPainted() const { return m_bPainted; }
  BOOL IsDrawPending() const { return m_bDrawPending; }
  int GetRefCount() const { return m_nRefCount; }

  void AddRef() { ++m_nRefCount; }
  // An auto-delete block deletes itself when its last item lets it go.
  void Release();

 private:
  CRect m_rect;
  CDovoGridRange m_range;
  CDovoGridItemID m_idPainted;
  BOOL m_bPainted = FALSE;
  BOOL m_bDrawPending = FALSE;
  int m_nRefCount = 0;
  BOOL m_bAutoDelete;
};
