/*
 * Switches the column header, row header and group-by box, storing each one's settings before
 * AdjustLayout makes room for it. The column header and group-by box first end an edit in the
 * current row.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridFilter.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// Header flags.
const DWORD kHeaderDragColumns = 0x01;
const DWORD kHeaderSortByClick = 0x04;
const DWORD kHeaderMultiSort = 0x08;
const DWORD kHeaderFullHeightSeparators = 0x100;
const DWORD kRowHeaderFirstFlag = 0x01;

}  // namespace

void CDovoGridCtrl::EndCurrentRowEdit() {
  CDovoGridRow* row = GetCurSel();
  if (row != nullptr) row->OnEndEdit();
}

void CDovoGridCtrl::EnableHeader(BOOL enable, DWORD flags) {
  EndCurrentRowEdit();
  // The value -1 asks for all flags but these two: 0xFFFFFFFF becomes 0xFFFFFEF7.
  if (flags == static_cast<DWORD>(-1)) flags &= ~(kHeaderFullHeightSeparators | kHeaderMultiSort);
  m_bHeaderVisible = enable;
  // Recomputed at every call, so that turning dragging back on brings the
  // reordering back as well.
  m_bColumnReorder = (flags & kHeaderSortByClick) == 0 || (flags & kHeaderDragColumns) != 0;
  // Sorting by click excludes the multiple-sort flag: 0x0D is stored as 0x05.
  if ((flags & kHeaderSortByClick) != 0) flags &= ~kHeaderMultiSort;
  m_dwHeaderFlags = flags;
  AdjustLayout();
}

void CDovoGridCtrl::EnableRowHeader(BOOL enable, DWORD flags, int width) {
  m_bRowHeaderVisible = enable;
  m_dwRowHeaderFlags = flags == static_cast<DWORD>(-1) ? ~kRowHeaderFirstFlag : flags;
  // No redraw here, so the layout runs only once, below.
  SetRowHeaderWidth(width, FALSE);
  AdjustLayout();
}

void CDovoGridCtrl::SetRowHeaderWidth(int width, BOOL redraw) {
  m_nRowHeaderWidth = width;
  if (redraw) AdjustLayout();
}

void CDovoGridCtrl::EnableGroupByBox(BOOL enable) {
  EndCurrentRowEdit();
  m_bGroupByBox = enable;
  AdjustLayout();
}

// The grid keeps no pointer to the new filter; it belongs to the caller.
CDovoGridFilter* CDovoGridCtrl::CreateFilter() { return new CDovoGridFilter; }
