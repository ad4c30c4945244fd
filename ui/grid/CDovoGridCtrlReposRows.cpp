#include <algorithm>
#include <climits>
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridRowPrefetch.h"

namespace {

// Every row the cache holds, with its index.
template <typename Step>
void ForEachCachedRow(const CDovoGridCache& cache, Step step) {
  for (POSITION pos = cache.GetHeadPosition(); pos != nullptr;) {
    const CDovoGridCachePageInfo& page = cache.GetNextPage(pos);
    for (int slot = 0; slot < page.rows.GetSize(); ++slot) {
      if (page.rows[slot] != nullptr) step(page.rows[slot], page.firstRow + slot);
    }
  }
}

}  // namespace

void CDovoGridCtrl::ReposRows() {
  m_nFirstVisibleRow = -1;
  if (m_bVirtualMode) {
    ReposVirtualRows();
    UpdateMergedItems();
    return;
  }
  if (m_InplaceToolTip.GetSafeHwnd() != nullptr) m_InplaceToolTip.Deactivate();
  if (m_bRebuildDisplayList) RebuildDisplayList();
  const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
  if (CanPlaceRowsByIndex()) {
    PlaceRowsByIndex(rows);
  } else {
    PlaceEveryRow(rows);
  }
  m_nOneLineRowsCounted = -1;
  UpdateMergedItems();
}

void CDovoGridCtrl::PlaceEveryRow(const CList<CDovoGridRow*, CDovoGridRow*>& rows) {
  m_nRowIdCounter = 0;
  int y = m_rectList.top - m_nVertScrollOffset - 1;
  int index = 0;
  std::vector<int> bottoms;
  bottoms.reserve(static_cast<size_t>(rows.GetCount()));
  // Only the rows on screen place their cells now.
  const int shownTop = m_rectList.top - std::max(0, m_nListTopMargin);
  const int shownBottom = m_rectList.bottom + std::max(0, m_nListBottomMargin);
  POSITION ahead = rows.GetHeadPosition();
  for (int fetched = 0; fetched < kRowsFetchedAhead && ahead != nullptr; ++fetched) PrefetchRow(rows.GetNext(ahead));
  for (POSITION pos = rows.GetHeadPosition(); pos != nullptr; ++index) {
    CDovoGridRow* row = rows.GetNext(pos);
    if (ahead != nullptr) PrefetchRow(rows.GetNext(ahead));
    row->Place(y, shownTop, shownBottom);
    bottoms.push_back(y);
    NoteFirstVisibleRow(row, index);
  }
  IndexRows(std::move(bottoms));
}

// Printing places the rows of each page itself; the count of the list's
// extent vouches for every row being one line, shown and no group row.
BOOL CDovoGridCtrl::CanPlaceRowsByIndex() const {
  return !m_bIsPrinting && !IsGrouping() && !IsPreviewRowEnabled() && m_nRowHeight > 0 && m_nOneLineRowsCounted > 0 &&
         m_nOneLineRowsCounted == GetDisplayedRows().GetCount();
}

// The rows meeting the band shown are placed now; the others only take
// their index and the pass's number, one word of each row written, rather
// than all of a row read from wherever a sorted list finds it.
void CDovoGridCtrl::PlaceRowsByIndex(const CList<CDovoGridRow*, CDovoGridRow*>& rows) {
  IndexedPlacement& placement = m_indexedPlacement;
  placement.pass = placement.pass == INT_MAX ? 1 : placement.pass + 1;
  placement.top = m_rectList.top - m_nVertScrollOffset - 1;
  placement.height = m_nRowHeight;
  placement.left = m_rectList.left - m_nHorzScrollOffset;
  placement.width = m_Columns.GetTotalWidth();
  placement.horzScroll = m_nHorzScrollOffset;
  placement.rowShift = m_ptRowShift;
  const int shownTop = m_rectList.top - std::max(0, m_nListTopMargin);
  const int shownBottom = m_rectList.bottom + std::max(0, m_nListBottomMargin);
  std::vector<int> bottoms;
  bottoms.reserve(static_cast<size_t>(rows.GetCount()));
  int y = placement.top;
  int index = 0;
  POSITION ahead = rows.GetHeadPosition();
  for (int fetched = 0; fetched < kRowsFetchedAhead && ahead != nullptr; ++fetched)
    __builtin_prefetch(&rows.GetNext(ahead)->m_nRowId, 1);
  for (POSITION pos = rows.GetHeadPosition(); pos != nullptr; ++index) {
    CDovoGridRow* row = rows.GetNext(pos);
    if (ahead != nullptr) __builtin_prefetch(&rows.GetNext(ahead)->m_nRowId, 1);
    if (y + placement.height >= shownTop && y <= shownBottom) {
      m_nRowIdCounter = index;
      row->Place(y, shownTop, shownBottom);
    } else {
      row->m_nRowId = index;
      row->m_nPendingPass = placement.pass;
      y += placement.height;
    }
    bottoms.push_back(y);
    if (m_nFirstVisibleRow == -1 && y >= m_rectList.top) m_nFirstVisibleRow = index;
  }
  m_nRowIdCounter = index;
  IndexRows(std::move(bottoms));
}

// The rows are placed by the caller.
void CDovoGridCtrl::RebuildDisplayList() {
  if (m_bVirtualMode) return;
  ClearRowIndex();
  SetCurSel(CDovoGridItemID(), 0, FALSE);
  m_pLastSelItem = nullptr;
  ClearGeneratedRows(1);
  m_lstDisplayRows.RemoveAll();
  if (IsSorted() || IsGrouping()) ReSort();
  // Retired group rows outlive a rebuild that made no display list.
  ClearGeneratedRows(2);
  m_bRebuildDisplayList = FALSE;
}

// A cached row lies where its index puts it, whatever is cached above it.
void CDovoGridCtrl::ReposVirtualRows() {
  ForEachCachedRow(m_Cache, [this](CDovoGridRow* row, int index) {
    PlaceVirtualRow(row, index);
    NoteFirstVisibleRow(row, index);
  });
}

// On paper the rows start at the page's list top, in the print row height.
void CDovoGridCtrl::PlaceVirtualRow(CDovoGridRow* row, int index) {
  if (m_bIsPrinting) {
    int y = m_PrintParams.listRect.top + index * m_PrintParams.rowHeight - 1;
    m_PrintParams.rowCounter = index;
    row->Reposition(y);
    return;
  }
  int y = m_rectList.top + index * m_nRowHeight - m_nVertScrollOffset - 1;
  m_nRowIdCounter = index;
  row->Reposition(y);
}

// The cache walks its pages newest first, so a later row may lie higher up.
void CDovoGridCtrl::NoteFirstVisibleRow(CDovoGridRow* row, int index) {
  if (row->GetBandRect().bottom < m_rectList.top) return;
  if (m_nFirstVisibleRow == -1 || index < m_nFirstVisibleRow) m_nFirstVisibleRow = index;
}

// The rows on screen move now; the others follow the shift when they are
// read, so that a scroll step costs what it shows.
void CDovoGridCtrl::ShiftRows(int dx, int dy) {
  if (m_InplaceToolTip.GetSafeHwnd() != nullptr) m_InplaceToolTip.Deactivate();
  m_nFirstVisibleRow = -1;
  m_ptRowShift.Offset(dx, dy);
  if (m_bVirtualMode) {
    ForEachCachedRow(m_Cache, [this](CDovoGridRow* row, int index) {
      row->FollowRowShift();
      NoteFirstVisibleRow(row, index);
    });
  } else if (IsRowIndexUsable()) {
    FollowShiftOnScreen();
  } else {
    // Rows added or removed since the last layout pass: no bands to go by.
    const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
    int index = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr; ++index) {
      CDovoGridRow* row = rows.GetNext(pos);
      row->FollowRowShift();
      NoteFirstVisibleRow(row, index);
    }
  }
  UpdateMergedItems();
}
