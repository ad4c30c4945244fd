/*
 * Paints the list: column lines first, then the rows from the top down, then the merged items.
 * Each row goes through OnDrawRow, which works out the shared geometry in a RowPaint and hands it
 * to the drawing steps in a fixed order. A row that starts at or below the clip box ends the walk.
 * m_nLastRowRight carries the right edge of one row's front strip to the next row, so the rows
 * must be drawn in list order and the value may change only after a row's last step.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);
// Set on a group row that the grid made for grouping.
const DWORD kGeneratedGroupRow = 0x100;

}  // namespace

// What the steps of one row's painting share.
struct CDovoGridCtrl::RowPaint {
  // Pixels by which the row's hierarchy level moves its content to the right.
  int indent = 0;
  BOOL groupRow = FALSE;
  // Such a row is painted as a caption even when it has a value field.
  BOOL autoGroup = FALSE;
  BOOL hasItems = FALSE;
  BOOL underline = FALSE;
  // The front strip and the expand box move right by the scroll offset, which cancels the
  // scrolling and keeps them in place.
  BOOL shift = FALSE;
  // The same shift for the caption area and the focus rectangle, for group rows only.
  BOOL shiftGroup = FALSE;
  // The area in front of the cells, and the rest of the row.
  CRect leftOffset;
  // Used for the caption and the name; DrawExpandBox moves its left edge past the box.
  CRect rect;
};

void CDovoGridCtrl::OnDrawList(CDC* dc) {
  // Only this first SelectObject returns the caller's pen; the one for the horizontal pen below
  // returns m_penVLine, so its result is not kept.
  CPen* oldPen = dc->SelectObject(&m_penVLine);
  if (m_bGridLines) DrawColumnLines(dc);
  dc->SelectObject(&m_penHLine);
  if (m_bVirtualMode) {
    DrawVirtualRows(dc);
  } else {
    const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
    // Without a known first visible row the walk starts at the head, and OnDrawRow passes over the
    // rows above the clip box.
    POSITION first = m_nFirstVisibleRow >= 0 ? FindDisplayedRow(m_nFirstVisibleRow) : rows.GetHeadPosition();
    DrawRowsFrom(dc, rows, first);
  }
  dc->SelectObject(oldPen);
  OnDrawMergedItems(dc);
}

void CDovoGridCtrl::DrawColumnLines(CDC* dc) {
  const int treeColumn = m_nTreeColumn != -1 ? m_nTreeColumn : m_Columns.GetFirstVisibleColumn();
  int x = m_rectList.left - m_nHorzScrollOffset;
  for (int pos = m_Columns.Begin(); pos != m_Columns.End();) {
    const int column = m_Columns.Next(pos);
    if (column == -1) break;
    int width = m_Columns.GetColumnWidth(column);
    // The tree column also holds the indent and the extra offset, so the lines after it move right
    // by both.
    if (column == treeColumn) width += GetGroupIndent() + GetRowExtraOffset();
    x += width;
    if (m_bLinesInRowsOnly) continue;
    // The line takes the last pixel of its column: with the list at 0, plain columns 80 and 50
    // wide get lines at 79 and 129.
    dc->MoveTo(x - 1, m_rectList.top - 1);
    dc->LineTo(x - 1, m_rectList.bottom);
  }
}

void CDovoGridCtrl::DrawRowsFrom(CDC* dc, const CList<CDovoGridRow*, CDovoGridRow*>& rows, POSITION first) {
  for (POSITION pos = first; pos != nullptr;) {
    CDovoGridRow* row = rows.GetNext(pos);
    if (row == nullptr || !OnDrawRow(dc, row)) break;
    OnDrawRowHeaderItem(dc, row);
  }
}

// Only the rows on screen are asked for, from the first the scroll position
// shows.
void CDovoGridCtrl::DrawVirtualRows(CDC* dc) {
  // The height is the divisor below.
  if (m_nRowHeight <= 0) return;
  // The division rounds down, so a row cut by the top edge is included: an offset of 45 with rows
  // 20 high starts at index 2, whose first 5 pixels are scrolled away.
  for (int index = m_nVertScrollOffset / m_nRowHeight; index < m_nVirtualRows; ++index) {
    CDovoGridRow* row = GetCachedRow(index);
    if (row == nullptr || !OnDrawRow(dc, row)) break;
    OnDrawRowHeaderItem(dc, row);
  }
}

// Returns FALSE only when the row starts below the clip box, which stops the caller's loop. Rows
// with an empty rectangle or above the clip box return TRUE, so that the rows after them are still
// reached.
BOOL CDovoGridCtrl::OnDrawRow(CDC* dc, CDovoGridRow* row) {
  const CRect rowRect = row->GetRect();
  if (rowRect.IsRectEmpty()) return TRUE;
  if (rowRect.top >= m_rectClip.bottom) return FALSE;
  if (rowRect.bottom < m_rectClip.top) return TRUE;

  RowPaint paint;
  // A list that is sorted but not grouped is shown flat, without indents.
  paint.indent = !IsSorted() || IsGrouping() ? row->GetHierarchyLevel() * GetHierarchyLevelOffset() : 0;
  paint.groupRow = row->IsGroup();
  paint.autoGroup = paint.groupRow && (row->GetFlags() & kGeneratedGroupRow) != 0;
  paint.hasItems = row->HasValueField();
  paint.underline = !m_bPlainGroupRows && !paint.hasItems && CDovoVisualManager::GetInstance()->IsGridGroupUnderline();
  paint.shift = (paint.groupRow && m_bFixedGroupRows) || (m_nHorzScrollOffset > 0 && m_Columns.HasFrozenColumns());
  paint.shiftGroup = paint.groupRow && m_bFixedGroupRows && m_nHorzScrollOffset > 0;

  paint.leftOffset = rowRect;
  // A row's bottom line lies at its rectangle's bottom, which is the next row's top. Moving both
  // edges down by one spares the line above and covers this row's own.
  paint.leftOffset.top += 1;
  if (paint.shift) paint.leftOffset.OffsetRect(m_nHorzScrollOffset, 0);
  // A plain group row keeps the full width as its strip. Any other strip ends where the cells
  // start: an indent of 32 and an extra offset of 16 make it 48 wide.
  if (!(m_bPlainGroupRows && paint.groupRow))
    paint.leftOffset.right = paint.leftOffset.left + paint.indent + GetRowExtraOffset();
  paint.leftOffset.bottom += 1;
  FillRowLeftOffset(dc, row, paint);

  // kNoColor here means that the text colour was not changed and needs no restoring at the end.
  const COLORREF oldText = row->IsEnabled() ? kNoColor : dc->SetTextColor(dovoGlobalData.m_colorGrayText);
  paint.rect = rowRect;
  if (paint.shiftGroup) paint.rect.OffsetRect(m_nHorzScrollOffset, 0);
  const BOOL captionRow = !paint.hasItems || paint.autoGroup;
  if (captionRow) DrawCaptionArea(dc, row, paint);
  DrawExpandBox(dc, row, paint);
  DrawRowMarker(dc, row, paint);
  DrawRowName(dc, row, paint);
  DrawRowItemsAndLines(dc, row, paint);
  // A caption row stores 0, so the next row never counts as narrower than it. Otherwise a strip
  // ending at 32 below one ending at 48 makes the next row repaint the line between them.
  m_nLastRowRight = captionRow ? 0 : paint.leftOffset.right;
  // DrawRowItemsAndLines returns with the row's region still selected after drawing cells; the
  // focus rectangle must not be cut by it.
  RestoreClip(dc);

  if (m_bDrawFocusRect && m_bFocused && m_bWholeRowSel && row == GetCurSel()) {
    CRect focus = rowRect;
    focus.top += 1;
    focus.left += paint.indent;
    if (paint.shiftGroup) focus.OffsetRect(m_nHorzScrollOffset, 0);
    dc->DrawFocusRect(focus);
  }
  if (oldText != kNoColor) dc->SetTextColor(oldText);
  return TRUE;
}

void CDovoGridCtrl::FillRowLeftOffset(CDC* dc, CDovoGridRow* row, const RowPaint& paint) {
  const CRect& rowRect = row->GetRect();
  CRect clip = paint.leftOffset;
  clip.left = std::max<int>(clip.left, m_rectList.left);
  clip.bottom = std::min<int>(clip.bottom, std::min<int>(rowRect.bottom + 2, m_rectList.bottom));
  const int firstColumn = m_Columns.GetFirstVisibleColumn();
  if (firstColumn != -1) {
    const int width = m_Columns.GetColumnWidth(firstColumn);
    // The strip is held within the first visible column, except for a plain group row whose first
    // column has no width, where nothing would be left to paint.
    if (!(width <= 0 && paint.groupRow && m_bPlainGroupRows)) {
      const int right =
          rowRect.left + width + GetGroupIndent() + GetRowExtraOffset() + (paint.shift ? m_nHorzScrollOffset : 0);
      clip.right = std::min<int>(clip.right, right);
    }
  }
  if (clip.IsRectEmpty()) return;
  // The wider row above left its bottom line in the strip this row fills.
  if (paint.leftOffset.right < m_nLastRowRight) clip.top = std::max<int>(clip.top - 1, m_rectList.top);
  SelectClip(dc, clip);
  OnFillLeftOffset(dc, paint.leftOffset, row, m_bGridLines && paint.hasItems && !paint.autoGroup);
  RestoreClip(dc);
}

void CDovoGridCtrl::DrawCaptionArea(CDC* dc, CDovoGridRow* row, const RowPaint& paint) {
  CRect area = paint.rect;
  area.top += 1;
  area.left += paint.indent + (paint.underline ? 0 : GetRowExtraOffset());
  if (!m_bPlainGroupRows) {
    const BOOL report = IsKindOf(RUNTIME_CLASS(CDovoReportCtrl));
    // The group colours come first, except in a report control, then the group brush, then the
    // list's background brush, and the visual manager only when neither brush exists.
    if (report || !m_ColorData.m_GroupColors.Draw(dc, area, FALSE)) {
      if (m_brGroupBackground.GetSafeHandle() != nullptr) {
        dc->FillRect(area, &m_brGroupBackground);
      } else if (m_brBackground.GetSafeHandle() != nullptr) {
        dc->FillRect(area, &m_brBackground);
      } else {
        CDovoVisualManager::GetInstance()->OnFillGridGroupBackground(this, dc, area);
      }
    }
  }
  if (paint.underline && row->IsGroup()) {
    // The strip starts with no height and grows by one pixel each way: a bottom of 40 gives 39 to
    // 41.
    CRect strip(area.left, area.bottom, area.right, area.bottom);
    strip.InflateRect(0, 1);
    CDovoVisualManager::GetInstance()->OnDrawGridGroupUnderline(this, dc, strip);
  }
}

void CDovoGridCtrl::DrawExpandBox(CDC* dc, CDovoGridRow* row, RowPaint& paint) {
  if (!paint.groupRow || IsFlatSortedList() || row->GetSubItemsCount() == 0) return;
  const int width = std::max<int>(m_nButtonWidth, GetRowExtraOffset());
  const CRect& rowRect = row->GetRect();
  CRect box(rowRect.left + paint.indent, rowRect.top, rowRect.left + paint.indent + width,
            std::min<int>(rowRect.bottom, m_rectList.bottom));
  if (paint.shift) box.OffsetRect(m_nHorzScrollOffset, 0);
  // The name is drawn from here on, so this step must run before DrawRowName.
  paint.rect.left = box.right;
  SelectClip(dc, box);
  row->OnDrawExpandBox(dc, box);
  RestoreClip(dc);
}

void CDovoGridCtrl::DrawRowMarker(CDC* dc, CDovoGridRow* row, const RowPaint& paint) {
  const int extra = GetRowExtraOffset();
  if (!m_bShowRowMarker || (m_bRowHeaderVisible && !m_bShowRowNumbers) || paint.groupRow || extra <= 0) return;
  if (row != GetCurSel()) return;
  CRect marker = paint.leftOffset;
  // The marker fills the last part of the front strip, just before the cells, which is why it
  // needs an extra offset above zero.
  marker.left = marker.right - extra;
  marker.IntersectRect(marker, m_rectList);
  row->OnDrawRowMarker(dc, marker);
}

void CDovoGridCtrl::DrawRowName(CDC* dc, CDovoGridRow* row, const RowPaint& paint) {
  if (paint.rect.IsRectEmpty()) return;
  CRect clip = paint.rect;
  clip.bottom = std::min<int>(clip.bottom, m_rectList.bottom);
  SelectClip(dc, clip);
  CFont* oldFont = paint.groupRow ? dc->SelectObject(GetBoldFont(TRUE)) : nullptr;
  row->OnDrawName(dc, paint.rect);
  if (oldFont != nullptr) dc->SelectObject(oldFont);
  RestoreClip(dc);
}

void CDovoGridCtrl::DrawRowItemsAndLines(CDC* dc, CDovoGridRow* row, const RowPaint& paint) {
  const CRect& rowRect = row->GetRect();
  const BOOL repaintTop = paint.leftOffset.right < m_nLastRowRight;
  if (paint.hasItems && !paint.autoGroup) {
    CRect clip = rowRect;
    // A region leaves out its bottom edge, so the extra pixel lets the line at rowRect.bottom
    // through.
    clip.bottom = std::min<int>(clip.bottom, m_rectList.bottom) + 1;
    if (repaintTop) clip.top = std::max<int>(clip.top - 1, m_rectList.top);
    m_rgnRow.DeleteObject();
    m_rgnRow.CreateRectRgnIndirect(clip);
    dc->SelectClipRgn(&m_rgnRow);
    row->OnDrawItems(dc, rowRect);
    if (m_bGridLines && !m_bLinesInRowsOnly) {
      DrawHorzLine(dc, paint.leftOffset.right, m_rectList.right, rowRect.bottom);
      if (repaintTop) DrawHorzLine(dc, paint.leftOffset.right, m_rectList.right, rowRect.top);
    }
    return;
  }
  if (!m_bGridLines || m_bPlainGroupRows || paint.underline) return;
  // Caption rows get their line from behind the indent, so the hierarchy stays visible in the
  // lines.
  const int left = m_rectList.left + GetRowExtraOffset() + paint.indent - m_nHorzScrollOffset;
  RestoreClip(dc);
  DrawHorzLine(dc, left, paint.rect.right, rowRect.bottom);
  if (repaintTop) DrawHorzLine(dc, left, paint.rect.right, rowRect.top);
}

void CDovoGridCtrl::DrawHorzLine(CDC* dc, int left, int right, int y) {
  dc->MoveTo(left, y);
  dc->LineTo(right, y);
}

void CDovoGridCtrl::OnFillLeftOffset(CDC* dc, CRect rect, CDovoGridRow* /*row*/, BOOL drawLine) {
  // In high contrast mode the strip gets neither a fill nor a border.
  if (dovoGlobalData.IsHighContrast()) return;
  const CDovoGridColors::ColorData& block = m_ColorData.m_LeftOffsetColors;
  const int x = rect.left + GetGroupIndent() + GetRowExtraOffset();
  if (block.m_clrBackground != kNoColor && block.m_clrGradient != kNoColor && block.m_nGradientAngle == 0) {
    // The indent runs from the fill to the gradient colour; the rest takes the latter.
    CRect indent = rect;
    indent.right = x;
    block.Draw(dc, indent, TRUE);
    CRect rest = rect;
    rest.left = x;
    dc->FillSolidRect(rest, block.m_clrGradient);
  } else if (!block.Draw(dc, rect, TRUE)) {
    dc->FillSolidRect(rect, m_clrLeftOffset);
  }
  if (!drawLine || block.m_clrBorder == kNoColor) return;
  CPen pen(PS_SOLID, 1, block.m_clrBorder);
  CPen* oldPen = dc->SelectObject(&pen);
  // In a row narrower than the one above, the border starts a pixel higher, in the line that
  // FillRowLeftOffset has just painted over.
  dc->MoveTo(rect.right - 1, rect.right < m_nLastRowRight ? rect.top - 1 : rect.top);
  dc->LineTo(rect.right - 1, rect.bottom);
  // The pen is local and must be out of the device context before it is destroyed.
  dc->SelectObject(oldPen);
}
