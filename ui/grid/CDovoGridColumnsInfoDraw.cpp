/*
 * Paints one grid header item and works out where each column lies. DrawColumn draws the
 * background first, then passes a shrinking rectangle to the image, the filter button or sort
 * arrow, and the text, so a step takes its room before the next one measures. The text step stores
 * in the column whether its name was cut short, and the tooltip is answered from that flag.
 * GetColumnRect needs no painting: it adds up the widths in shown order and applies the scroll
 * offset.
 */
#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridColumnsItem.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// All bits set is a value RGB cannot produce, so it can stand for a theme colour that is not set.
const COLORREF kNoColor = static_cast<COLORREF>(-1);
const int kAlignRight = 1;
const int kAlignCentre = 2;
// The sort arrow loses this share of its width at top and bottom.
const double kArrowInset = 0.134;
const UINT kHeaderTextFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_VCENTER;

// The outline a printed header item gets, in the DC's pen.
void DrawOutline(CDC* pDC, const CRect& rect) {
  pDC->MoveTo(rect.left, rect.top);
  pDC->LineTo(rect.right - 1, rect.top);
  pDC->LineTo(rect.right - 1, rect.bottom - 1);
  pDC->MoveTo(rect.left, rect.top);
  pDC->LineTo(rect.left, rect.bottom - 1);
  // LineTo leaves out its end point, so this line runs to rect.right: in a 10 by 10 rect at the
  // origin, the lines above miss the pixel at 9, 9 and this one paints it.
  pDC->LineTo(rect.right, rect.bottom - 1);
}

}  // namespace

int CDovoGridColumnsInfo::GetHeaderAlign(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr ? record->m_nHeaderAlign : 0;
}

BOOL CDovoGridColumnsInfo::GetHeaderMultiLine(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr && record->m_bHeaderMultiLine;
}

BOOL CDovoGridColumnsInfo::IsHeaderTextTruncated(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr && record->m_bHeaderTruncated;
}

BOOL CDovoGridColumnsInfo::SetHeaderTextTruncated(int column, BOOL truncated) {
  CDovoGridColumnsItem* record = GetColumn(column);
  if (record == nullptr) return FALSE;
  record->m_bHeaderTruncated = truncated;
  return TRUE;
}

// Text comes back empty unless the truncated flag is set, so a name that fits gets no tooltip.
void CDovoGridColumnsInfo::GetColumnTooltip(int column, CString& text) {
  text.Empty();
  if (IsHeaderTextTruncated(column)) text = GetColumnName(column);
}

void CDovoGridColumnsInfo::GetColumnRect(int column, CRect& rect) const {
  rect.SetRectEmpty();
  if (m_pGrid == nullptr) return;
  const int count = GetColumnCount();
  // A hidden column keeps the empty rect, while an index at or past the count goes on and gets the
  // space behind the last column.
  if (column < count && !GetColumnVisible(column)) return;
  const CRect& header = m_pGrid->m_rectHeader;
  const int scroll = m_pGrid->m_nHorzScrollOffset;
  // The first column also spans the indents in front of the cells.
  int extra = m_pGrid->GetGroupIndent() + m_pGrid->GetRowExtraOffset();
  int x = header.left;
  int position = 0;
  for (int pos = Begin(); pos != End(); ++position) {
    const int shown = Next(pos);
    if (shown == -1) break;
    const int width = GetColumnWidth(shown) + extra;
    extra = 0;
    if (shown == column) {
      rect.SetRect(x, header.top, x + width, header.bottom);
      // Frozen positions stay put: with two frozen columns, position 2 is the first to move with
      // the scroll offset.
      if (position >= m_nFrozenColumns) rect.OffsetRect(-scroll, 0);
      return;
    }
    x += width;
  }
  if (column >= count) rect.SetRect(x - scroll, header.top, header.right + 2, header.bottom);
}

void CDovoGridColumnsInfo::DrawColumn(CDC* pDC, int column, CRect rect, int textMargin, int arrowMargin, BOOL printing,
                                      BOOL noSortArrow, BOOL groupByStyle) {
  if (m_pGrid == nullptr) return;
  // The steps below shrink rect, and the inversion at the end needs the whole item.
  const CRect item = rect;
  // Set anew before the border calls, so that a look which clears it does so for this item alone.
  m_bInvertPressedColumn = TRUE;
  if (printing) {
    DrawOutline(pDC, rect);
  } else if (groupByStyle) {
    CDovoVisualManager::GetInstance()->OnDrawGridGroupByBoxItemBorder(m_pGrid, pDC, rect, FALSE);
  } else {
    m_pGrid->OnDrawHeaderItem(pDC, rect, column);
  }
  const CDovoGridColumnsItem* record = GetColumn(column);
  if (record == nullptr) return;

  // The background covers the indents, but the content starts after them, in line with the cells
  // below.
  if (!groupByStyle && !printing && column == GetFirstVisibleColumn()) {
    rect.left += m_pGrid->GetGroupIndent() + m_pGrid->GetRowExtraOffset();
  }
  const BOOL dragSource = m_pGrid->m_bDragGroupItem || m_pGrid->m_bDragFromChooser;
  const int sort = GetColumnSortState(column);
  const BOOL showArrow = sort != 0 && !noSortArrow;
  const BOOL dragged = column == m_pGrid->m_nDragColumn || groupByStyle;
  CRect button;
  if (!dragged) m_pGrid->GetHeaderFilterButtonRect(button, rect, column);
  // A group-by item shows its image just in a drag image, and then not when the drag began in the
  // group box or the chooser.
  if (record->m_nImage >= 0 && m_pGrid->m_pHeaderImages != nullptr &&
      (!groupByStyle || (m_bDrawingDragImage && !dragSource))) {
    DrawColumnImage(pDC, *record, rect, showArrow, button.Width());
  }
  // The filter button takes the place of the sort arrow, and the text ends one pixel before it.
  if (!dragged && m_pGrid->HasHeaderFilterButton(column)) {
    m_pGrid->OnDrawHeaderButton(pDC, button, column, !noSortArrow);
    rect.right = button.left - 1;
  } else if (showArrow) {
    DrawSortArrow(pDC, rect, arrowMargin, sort > 0);
  }
  if (!record->m_bHideNameWithImage || groupByStyle) {
    DrawColumnText(pDC, column, rect, textMargin, printing, groupByStyle);
  }
  // A header being dragged looks pressed; the look may say otherwise.
  if (m_bInvertPressedColumn && column == m_pGrid->m_nDragColumn && !groupByStyle && !dragSource) {
    pDC->InvertRect(item);
  }
}

void CDovoGridColumnsInfo::DrawColumnImage(CDC* pDC, const CDovoGridColumnsItem& record, CRect& rect, BOOL showArrow,
                                           int filterButtonWidth) const {
  CImageList* images = m_pGrid->m_pHeaderImages;
  int cx = 0;
  int cy = 0;
  images->GetIconSize(&cx, &cy);
  CPoint at(rect.left + 1, (rect.top + rect.bottom - cy) / 2);
  const int width = rect.Width();
  const int buttonWidth = m_pGrid->m_nButtonWidth;
  // The arrow yields before the image. With a 20 pixel button and a 16 pixel image, a 30 pixel
  // item reserves nothing and draws the image; DrawSortArrow then finds too little room left. A
  // filter button's width is reserved in any case.
  int reserved = showArrow && width >= buttonWidth + cx ? buttonWidth : 0;
  if (filterButtonWidth > 0) reserved = filterButtonWidth;
  // No room for image and arrow: the image goes.
  if (cx + reserved >= width) return;
  if (!m_bDrawingDragImage) {
    // In an item from 0 to 100 with 20 reserved and a 16 pixel image, centring gives x = 1 + 64 /
    // 2 = 33 and right alignment gives 100 - 20 - 16 - 1 = 63.
    if (record.m_nHeaderAlign == kAlignCentre) {
      at.x += (width - reserved - cx) / 2;
    } else if (record.m_nHeaderAlign == kAlignRight) {
      at.x = rect.right - reserved - cx - 1;
    }
    rect.left = at.x;
  }
  ImageList_Draw(images->GetSafeHandle(), record.m_nImage, pDC->GetSafeHdc(), at.x, at.y, ILD_NORMAL);
  rect.left += cx;
}

void CDovoGridColumnsInfo::DrawSortArrow(CDC* pDC, CRect& rect, int arrowMargin, BOOL ascending) const {
  const int width = m_pGrid->m_nButtonWidth - 2 * arrowMargin;
  CRect arrow = rect;
  arrow.DeflateRect(arrowMargin, arrowMargin);
  // A narrower item gets no arrow, and neither does a button too small for one.
  if (width <= 0 || arrow.Width() < width) return;
  // With a 20 pixel button and a margin of 3 the arrow is 14 wide. In an item ending at 100 it
  // spans 83 to 97, loses one pixel at top and bottom, and leaves the text a right edge of 82.
  arrow.left = arrow.right - width;
  arrow.DeflateRect(0, static_cast<int>(width * kArrowInset));
  m_pGrid->OnDrawSortArrow(pDC, arrow, ascending);
  rect.right = arrow.left - 1;
}

// DrawColumn has already returned for a missing record, so the record is used here without a
// check. Group-by items ignore the column's alignment and multi-line setting and draw one
// left-aligned line.
void CDovoGridColumnsInfo::DrawColumnText(CDC* pDC, int column, const CRect& rect, int textMargin, BOOL printing,
                                          BOOL groupByStyle) {
  const CDovoGridColumnsItem* record = GetColumn(column);
  CRect textRect = rect;
  textRect.DeflateRect(textMargin, 0);
  const CDovoGridColors& colours = m_pGrid->GetColorTheme();
  const COLORREF selectedText = colours.m_HeaderSelColors.m_clrText;
  const COLORREF text = m_pGrid->IsColumnInSelection(column, FALSE) && selectedText != kNoColor
                            ? selectedText
                            : colours.m_HeaderColors.m_clrText;
  // Printed and group-by items keep the DC's own text colour. The same flag guards the restore
  // below, as oldText holds a real colour just when one was applied.
  const BOOL applyColour = text != kNoColor && !printing && !groupByStyle;
  const COLORREF oldText = applyColour ? pDC->SetTextColor(text) : kNoColor;
  UINT format = kHeaderTextFormat;
  if (!groupByStyle) {
    if (record->m_nHeaderAlign == kAlignCentre) {
      format |= DT_CENTER;
    } else if (record->m_nHeaderAlign == kAlignRight) {
      format |= DT_RIGHT;
    }
  }
  format |= record->m_bHeaderMultiLine && !groupByStyle ? DT_WORDBREAK : DT_SINGLELINE;
  // Each drawing refreshes the truncated flag, which GetColumnTooltip reads later.
  SetHeaderTextTruncated(column, m_pGrid->DrawItemText(pDC, record->m_strName, textRect, format));
  if (applyColour) pDC->SetTextColor(oldText);
}
