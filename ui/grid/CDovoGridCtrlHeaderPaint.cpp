/*
 * Paints the column header strip, the row-header cells, the select-all corner and the filter bar.
 * The row-header, corner and column paths describe an item in a HeaderItemDrawInfo and hand it to
 * OnDrawHeaderItemBorder, where a colour block from m_ColorData has the first try and the visual
 * manager paints when that block's Draw answers false. Row-header cells and the corner are filled
 * through OnFillHeaderItem before their border; column headers lie on a background painted once
 * for the whole strip. Clips are set and restored item by item, so one cell's clip does not narrow
 * the next.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);
// The select-all marker keeps this far from the corner's edges.
const int kSelectAllMarkerPadding = 5;
const int kRowNumberMargin = 3;
const int kMultiLineRowNumberInset = 2;
const UINT kRowNumberFormat = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
const int kHeaderTextMargin = 5;
const int kHeaderArrowMargin = 5;

// The DC's clip for the life of the object, narrowed to a rectangle.
class ClipToRect {
 public:
  // The DC is saved in the initialiser, before the body narrows the clip, so that RestoreDC brings
  // back the wider one. It also undoes any pen, font or colour selected in between.
  ClipToRect(CDC* pDC, const CRect& rect) : m_pDC(pDC), m_saved(pDC->SaveDC()) { pDC->IntersectClipRect(rect); }
  ~ClipToRect() { m_pDC->RestoreDC(m_saved); }
  // A copy would restore the same saved state a second time.
  ClipToRect(const ClipToRect&) = delete;
  ClipToRect& operator=(const ClipToRect&) = delete;

 private:
  CDC* m_pDC;
  int m_saved;
};

}  // namespace

// The border takes one pixel at the left, top and right, and the face reaches one pixel further
// down. The range test relies on kColumnHeader and kSelectAll being the lowest and highest kinds
// with padding; a kind outside it gets empty paddings.
void CDovoGridCtrl::OnGetHeaderItemPadding(CRect* border, CRect* face, HeaderItemDrawInfo* info) {
  border->SetRectEmpty();
  face->SetRectEmpty();
  if (info->nKind < HeaderItemDrawInfo::kColumnHeader || info->nKind > HeaderItemDrawInfo::kSelectAll) return;
  border->SetRect(1, 1, 1, 0);
  face->SetRect(0, 0, 0, 1);
}

void CDovoGridCtrl::OnDrawHeader(CDC* pDC) {
  if (m_rectHeader.IsRectEmpty()) return;
  OnFillHeaderBackground(pDC, m_rectHeader);
  const int frozenEdge = m_rectList.left + m_Columns.GetFrozenWidth();
  const int count = m_Columns.GetColumnCount();
  // The last pass draws the header after the last column.
  for (int column = 0; column <= count; ++column) {
    // The test for count comes first because the index after the last column has no visibility to
    // ask for.
    if (column < count && !m_Columns.GetColumnVisible(column)) continue;
    CRect rect;
    m_Columns.GetColumnRect(column, rect);
    // The columns may reach past the header: then nothing follows them.
    if (column == count && rect.IsRectEmpty()) continue;
    // Without a horizontal scroll no column is moved under the frozen ones, so drawing needs no
    // clip.
    if (m_nHorzScrollOffset <= 0) {
      m_Columns.DrawColumn(pDC, column, rect, kHeaderTextMargin, kHeaderArrowMargin);
      continue;
    }
    // A scrolled column never paints over the frozen ones.
    CRect clip = m_rectHeader;
    if (m_Columns.HasFrozenColumns() && !m_Columns.IsColumnFrozen(column)) {
      // Frozen columns wider than the header would put the clip's left edge past its right one;
      // the limit leaves an empty clip instead.
      clip.left = std::min<int>(frozenEdge, clip.right);
    }
    ClipToRect clipped(pDC, clip);
    m_Columns.DrawColumn(pDC, column, rect, kHeaderTextMargin, kHeaderArrowMargin);
  }
}

void CDovoGridCtrl::OnFillHeaderBackground(CDC* pDC, CRect rect) {
  if (m_ColorData.m_HeaderColors.Draw(pDC, rect)) return;
  CDovoVisualManager::GetInstance()->OnFillGridHeaderBackground(this, pDC, rect);
}

BOOL CDovoGridCtrl::OnDrawHeaderItem(CDC* pDC, CRect rect, int column) {
  HeaderItemDrawInfo info;
  info.nKind = HeaderItemDrawInfo::kColumnHeader;
  OnGetHeaderItemPadding(&info.rectBorderPadding, &info.rectFacePadding, &info);
  info.rect = rect;
  info.nColumn = column;
  info.bSelected = IsColumnInSelection(column, FALSE);
  // A column looks pressed only while it is dragged from the header itself, not from the group-by
  // box or the chooser. Pressed wins over hot for the same column, and an item with column -1 is
  // never hot.
  if (m_nDragColumn >= 0 && column == m_nDragColumn && !m_bDragGroupItem && !m_bDragFromChooser) {
    info.nState = HeaderItemDrawInfo::kPressed;
  } else if (column != -1 && column == m_Columns.GetHighlightedColumn()) {
    info.nState = HeaderItemDrawInfo::kHot;
  }
  return OnDrawHeaderItemBorder(pDC, &info);
}

// Returns the look's answer, or TRUE when a colour block painted the item or its kind has no
// border here.
BOOL CDovoGridCtrl::OnDrawHeaderItemBorder(CDC* pDC, HeaderItemDrawInfo* info) {
  // A selected item uses the selection block only when that block has a background of its own;
  // otherwise it keeps the plain header colours.
  const CDovoGridColors::ColorData& block = info->bSelected && m_ColorData.m_HeaderSelColors.m_clrBackground != kNoColor
                                                ? m_ColorData.m_HeaderSelColors
                                                : m_ColorData.m_HeaderColors;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const BOOL pressed = info->nState == HeaderItemDrawInfo::kPressed;
  BOOL answer = TRUE;
  if (!block.Draw(pDC, info->rect)) {
    // The look's border calls take a pressed argument but none for hot, so the hot state is left
    // in the grid before they run.
    m_bHeaderItemHot = info->nState == HeaderItemDrawInfo::kHot;
    switch (info->nKind) {
      case HeaderItemDrawInfo::kColumnHeader:
        answer = look->OnDrawGridHeaderItemBorder(this, pDC, info->rect, pressed);
        // Only a border drawn by the look updates this; after a colour block has painted, the
        // earlier value stands.
        m_Columns.m_bInvertPressedColumn = answer;
        break;
      case HeaderItemDrawInfo::kRowHeader:
        answer = look->OnDrawGridRowHeaderItemBorder(this, pDC, info->rect, pressed);
        break;
      case HeaderItemDrawInfo::kSelectAll:
        answer = look->OnDrawGridSelectAllAreaBorder(this, pDC, info->rect, pressed);
        break;
      default:
        break;
    }
  }
  // Numbers and the select-all marker come after the border, whichever way it was painted, so that
  // the face does not cover them. The filter bar's cells carry no row and therefore get no number.
  if (info->nKind == HeaderItemDrawInfo::kRowHeader && m_bShowRowNumbers && info->pRow != nullptr) {
    OnDrawRowNumber(pDC, info->pRow, info->rect, info->bSelected, pressed);
  }
  if (info->nKind == HeaderItemDrawInfo::kSelectAll && m_bSelectAllMarker) {
    CRect inner = info->rect;
    inner.DeflateRect(kSelectAllMarkerPadding, kSelectAllMarkerPadding);
    // However large the corner, the marker stays button-sized.
    const int side = std::min({inner.Width(), inner.Height(), m_nButtonWidth - kSelectAllMarkerPadding});
    // A corner of 40 by 22 leaves 30 by 12 inside the padding. With a button width of 15 the side
    // is the least of 30, 12 and 10, so a square of 10 sits at the lower right. A corner 10 pixels
    // high or less gets no marker.
    if (side > 0) {
      const CRect square(inner.right - side, inner.bottom - side, inner.right, inner.bottom);
      look->OnDrawGridSelectAllMarker(this, pDC, square, kSelectAllMarkerPadding, info->bSelected);
    }
  }
  return answer;
}

// Column headers take the default branch and are not filled here, since OnDrawHeader has already
// filled the strip behind them.
void CDovoGridCtrl::OnFillHeaderItem(CDC* pDC, HeaderItemDrawInfo* info) {
  const BOOL pressed = info->nState == HeaderItemDrawInfo::kPressed;
  switch (info->nKind) {
    case HeaderItemDrawInfo::kRowHeader:
      if (!m_ColorData.m_HeaderColors.Draw(pDC, info->rect, TRUE)) {
        CDovoVisualManager::GetInstance()->OnFillGridRowHeaderBackground(this, pDC, info->rect);
      }
      break;
    case HeaderItemDrawInfo::kSelectAll:
      if (!m_ColorData.m_HeaderColors.Draw(pDC, info->rect, TRUE)) {
        CDovoVisualManager::GetInstance()->OnFillGridSelectAllAreaBackground(this, pDC, info->rect, pressed);
      }
      break;
    default:
      break;
  }
}

void CDovoGridCtrl::OnDrawSelectAllArea(CDC* pDC) {
  // An empty rectangle means there is no corner to draw.
  if (m_rectSelectAll.IsRectEmpty()) return;
  HeaderItemDrawInfo info;
  info.nKind = HeaderItemDrawInfo::kSelectAll;
  OnGetHeaderItemPadding(&info.rectBorderPadding, &info.rectFacePadding, &info);
  info.rect = m_rectSelectAll;
  info.bSelected = IsAllSelected();
  OnFillHeaderItem(pDC, &info);
  OnDrawHeaderItemBorder(pDC, &info);
}

void CDovoGridCtrl::OnFillRowHeaderArea(CDC* pDC, CRect rect) { OnFillBackground(pDC, rect); }

void CDovoGridCtrl::OnFillBackground(CDC* pDC, CRect rect) {
  // A background brush of the grid's own, once created, takes precedence over the look.
  if (m_brBackground.GetSafeHandle() != nullptr) {
    pDC->FillRect(rect, &m_brBackground);
    return;
  }
  CDovoVisualManager::GetInstance()->OnFillGridBackground(pDC, rect);
}

void CDovoGridCtrl::OnDrawRowHeaderItem(CDC* pDC, CDovoGridRow* pRow) {
  if (m_rectRowHeader.IsRectEmpty() || pRow == nullptr) return;
  const CRect& rowRect = pRow->GetRect();
  HeaderItemDrawInfo info;
  info.nKind = HeaderItemDrawInfo::kRowHeader;
  info.pRow = pRow;
  OnGetHeaderItemPadding(&info.rectBorderPadding, &info.rectFacePadding, &info);
  // The cell takes its width from the row-header area and its height from the row, so rows of
  // different heights line up with their headers.
  info.rect.SetRect(m_rectRowHeader.left, rowRect.top, m_rectRowHeader.right, rowRect.bottom);
  info.bSelected = IsRowInSelection(pRow->GetRowId(), FALSE);
  // The looks draw the face over the line between this cell and the next.
  CRect face(info.rect.left - info.rectFacePadding.left, info.rect.top - info.rectFacePadding.top,
             info.rect.right + info.rectFacePadding.right, info.rect.bottom + info.rectFacePadding.bottom);
  face.NormalizeRect();
  // Cutting to the row-header area keeps a row that is partly scrolled out from painting over its
  // neighbours. With a face padding of one, a row from 100 to 120 may paint down to 121, and a row
  // wholly outside leaves nothing and returns.
  face.IntersectRect(face, m_rectRowHeader);
  if (face.IsRectEmpty()) return;
  ClipToRect clipped(pDC, face);
  OnFillHeaderItem(pDC, &info);
  OnDrawHeaderItemBorder(pDC, &info);
  // Row numbers take the marker's place.
  if (m_bShowRowMarker && m_bRowHeaderVisible && !m_bShowRowNumbers && pRow == GetCurSel())
    pRow->OnDrawRowMarker(pDC, info.rect);
}

void CDovoGridCtrl::OnDrawRowNumber(CDC* pDC, CDovoGridRow* pRow, CRect rect, BOOL selected, BOOL /*pressed*/) {
  const COLORREF selectedText = m_ColorData.m_HeaderSelColors.m_clrText;
  const COLORREF text = selected && selectedText != kNoColor ? selectedText : m_ColorData.m_HeaderColors.m_clrText;
  // The old colour is known only when a new one was set, so the restore at the end repeats this
  // test; without it kNoColor would be set as a colour.
  const COLORREF oldText = text != kNoColor ? pDC->SetTextColor(text) : kNoColor;
  rect.DeflateRect(kRowNumberMargin, 0);
  CString number;
  // Row ids count from zero and the shown numbers from one. A row with a negative id gets an empty
  // text.
  if (pRow->GetRowId() >= 0) number.Format(L"%d", pRow->GetRowId() + 1);
  UINT format = kRowNumberFormat;
  // A number is centred vertically only in a row of one line; in a taller row it stays near the
  // top.
  if (pRow->GetLines() <= 1) {
    format |= DT_VCENTER;
  } else {
    rect.DeflateRect(0, kMultiLineRowNumberInset);
  }
  pDC->DrawText(number, rect, format);
  if (text != kNoColor) pDC->SetTextColor(oldText);
}

void CDovoGridCtrl::OnDrawSortArrow(CDC* pDC, CRect rect, BOOL ascending) {
  CDovoVisualManager::GetInstance()->OnDrawGridSortArrow(this, pDC, rect, ascending);
}

// Paints in layers: the cell edge on the bar's last pixel row, the corner over it, the image on
// the corner, and then the strip to the right with its lines. An empty bar skips the first layer
// and the strip, while the corner call still runs.
void CDovoGridCtrl::OnDrawFilterBar(CDC* pDC) {
  const int left = m_rectFilterBar.left;
  const int right = left + m_rectRowHeader.Width();
  // A row-header cell, drawn as the row header draws its cells: within the
  // cell grown by the face padding, and within `limit`.
  auto drawCell = [this, pDC](const CRect& rect, const CRect& limit) {
    HeaderItemDrawInfo info;
    info.nKind = HeaderItemDrawInfo::kRowHeader;
    OnGetHeaderItemPadding(&info.rectBorderPadding, &info.rectFacePadding, &info);
    info.rect = rect;
    CRect face(rect.left - info.rectFacePadding.left, rect.top - info.rectFacePadding.top,
               rect.right + info.rectFacePadding.right, rect.bottom + info.rectFacePadding.bottom);
    face.NormalizeRect();
    // The limit is what cuts off the part of a cell that reaches beyond the bar.
    face.IntersectRect(face, limit);
    if (face.IsRectEmpty()) return;
    ClipToRect clipped(pDC, face);
    OnFillHeaderItem(pDC, &info);
    OnDrawHeaderItemBorder(pDC, &info);
  };
  // Both cells below keep to the bar's height and the header's last line.
  const int lastRow = m_rectFilterBar.bottom - 1;
  const CRect under(left, m_rectFilterBar.top - 1, right, m_rectFilterBar.bottom);
  // The first row starts on the bar's last pixel row, where only the bar
  // paints: under the row header that row shows the top edge of a cell, as
  // between any two cells. The corner then draws over it whatever of its
  // own edge the look puts there.
  if (!m_rectFilterBar.IsRectEmpty()) {
    // With the bar from 40 to 60 and rows 20 high, this cell runs from 59 to 79 but is limited to
    // 59 to 60, so only its top pixel row is painted.
    drawCell(CRect(left, lastRow, right, lastRow + m_nRowHeight), CRect(left, lastRow, right, under.bottom));
  }
  // The corner under the row header is drawn as a row-header cell.
  const CRect corner(left, under.top, right, lastRow);
  // In the same example the corner runs from 39 to 59, and the face padding of one pixel takes it
  // down to 60, over the row painted just before.
  drawCell(corner, under);
  // While a filter is active the clear button covers the corner instead.
  if (m_FilterParams.lstParams.IsEmpty() && m_FilterBarImages.GetCount() > 0) {
    const int centred = 1;
    m_FilterBarImages.DrawEx(pDC, corner, 0, centred, centred);
  }
  if (m_rectFilterBar.IsRectEmpty()) return;
  CRect strip = m_rectFilterBar;
  // The part under the row header belongs to the corner, so the background fill starts to the
  // right of it.
  strip.left += m_rectRowHeader.Width();
  OnFillBackground(pDC, strip);
  CPen* oldPen = pDC->SelectObject(&m_penHLine);
  pDC->MoveTo(m_rectRowHeader.right, strip.bottom - 1);
  pDC->LineTo(strip.right, strip.bottom - 1);
  // This call returns the horizontal pen, so only the result of the first selection is kept; the
  // DC's own pen goes back in at the end.
  pDC->SelectObject(&m_penVLine);
  for (int column = 0; column < m_Columns.GetColumnCount(); ++column) {
    CRect rect;
    m_Columns.GetColumnRect(column, rect);
    if (rect.IsRectEmpty()) continue;
    pDC->MoveTo(rect.right - 1, strip.top);
    // LineTo leaves out its end point, so the line stops on the strip's last pixel row.
    pDC->LineTo(rect.right - 1, strip.bottom);
  }
  pDC->SelectObject(oldPen);
}
