/*
 * Paints the inside of one column header: border, image, filter button or sort arrow, and last the
 * name. The pieces share one rectangle and cut their part from it, the image from the left and the
 * button or arrow from the right, so the order of the calls makes the layout and the text gets
 * what remains. A column with a filter button shows its sort state in the button and gets no
 * separate arrow. Whether the name was cut off goes back to the caller in the draw info.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);
// The sort arrow loses this share of its width at top and bottom.
const double kArrowInset = 0.134;

}  // namespace

void CDovoGridCtrl::OnDrawHeaderItemContent(CDC* pDC, CRect rect, HeaderColumnDrawInfo* info) {
  if (info->bGroupByBox) {
    CDovoVisualManager::GetInstance()->OnDrawGridGroupByBoxItemBorder(this, pDC, rect, FALSE);
  } else {
    OnDrawHeaderItem(pDC, rect, info->nColumn);
    // The indent moves only the content; the border above has been drawn over the full width.
    if (info->nIndent > 0) rect.left += info->nIndent;
  }
  const int sort = m_Columns.GetColumnSortState(info->nColumn);
  const BOOL sorted = sort != 0 && !info->bNoSortArrow;
  const BOOL withText = !info->strName.IsEmpty() && !(info->bHideName && IsColumnTextHidden(info->nColumn));
  const BOOL hasButton = HasHeaderFilterButton(info->nColumn);
  CRect button;
  if (hasButton) GetHeaderFilterButtonRect(button, rect, info->nColumn);
  if (info->nImage >= 0 && m_pHeaderImages != nullptr && !info->bNoImage) {
    // The button is not yet cut from rect at this point, so its width is passed along for an image
    // without text to keep clear of it.
    DrawHeaderContentImage(pDC, rect, *info, sorted, withText, button.Width());
  }
  if (hasButton) {
    OnDrawHeaderButton(pDC, button, info->nColumn, !info->bNoSortArrow);
    // One pixel stays free between the text and the button.
    rect.right = button.left - 1;
  } else if (sorted) {
    DrawHeaderContentSortArrow(pDC, rect, *info, sort > 0);
  }
  // No text shown is no text cut.
  info->bTextClipped = FALSE;
  if (withText) DrawHeaderContentText(pDC, rect, info);
}

void CDovoGridCtrl::DrawHeaderContentImage(CDC* pDC, CRect& rect, const HeaderColumnDrawInfo& info, BOOL sorted,
                                           BOOL withText, int filterButtonWidth) {
  int cx = 0;
  int cy = 0;
  m_pHeaderImages->GetIconSize(&cx, &cy);
  CPoint at(rect.left + 1, (rect.top + rect.bottom - cy) / 2);
  // Room at the right for the sort arrow, when the item is wide enough.
  int reserved = sorted && rect.Width() >= m_nRowHeight + cx ? m_nRowHeight : 0;
  // The button replaces the sort arrow, so its width replaces the arrow's room too, even in an
  // item that was too narrow for an arrow.
  if (filterButtonWidth > 0) reserved = filterButtonWidth;
  // An image without text follows the header's alignment.
  if (!withText && cx + reserved <= rect.Width()) {
    // With an item 100 wide, an image 16 wide and 20 reserved, a centred image starts at left + 32
    // and a right-aligned one at left + 64.
    if (info.nAlign == HeaderColumnDrawInfo::kAlignCentre) {
      at.x = rect.left + (rect.Width() - reserved - cx) / 2;
    } else if (info.nAlign == HeaderColumnDrawInfo::kAlignRight) {
      at.x = rect.right - reserved - cx;
    }
  }
  ImageList_Draw(m_pHeaderImages->GetSafeHandle(), info.nImage, pDC->GetSafeHdc(), at.x, at.y, ILD_NORMAL);
  // The text starts at the image's right edge wherever the alignment put the image.
  rect.left = at.x + cx;
}

void CDovoGridCtrl::DrawHeaderContentSortArrow(CDC* pDC, CRect& rect, const HeaderColumnDrawInfo& info,
                                               BOOL ascending) {
  const int size = m_nRowHeight - 2 * info.nArrowMargin;
  CRect arrow = rect;
  arrow.DeflateRect(info.nArrowMargin, info.nArrowMargin);
  // An item too narrow for the whole arrow goes without one, and rect stays uncut for the text.
  if (size <= 0 || arrow.Width() < size) return;
  arrow.left = arrow.right - size;
  // With a row height of 22 and a margin of 5 the arrow is 12 wide, and 12 * 0.134 cuts to 1 pixel
  // off top and bottom.
  arrow.DeflateRect(0, static_cast<int>(size * kArrowInset));
  OnDrawSortArrow(pDC, arrow, ascending);
  rect.right = arrow.left - 1;
}

void CDovoGridCtrl::DrawHeaderContentText(CDC* pDC, const CRect& rect, HeaderColumnDrawInfo* info) {
  CRect textRect = rect;
  textRect.DeflateRect(info->nTextMargin, 0);
  const COLORREF selectedText = m_ColorData.m_HeaderSelColors.m_clrText;
  // A selected column falls back to the plain header colour when no selection colour is set. If
  // that one is unset too, the DC's current text colour stays.
  const COLORREF text = IsColumnInSelection(info->nColumn, FALSE) && selectedText != kNoColor
                            ? selectedText
                            : m_ColorData.m_HeaderColors.m_clrText;
  // The group-by box keeps the look's text colour.
  const BOOL applyColour = text != kNoColor && !info->bGroupByBox;
  const COLORREF oldText = applyColour ? pDC->SetTextColor(text) : kNoColor;
  UINT format = DT_END_ELLIPSIS | DT_NOPREFIX | DT_VCENTER;
  if (!info->bGroupByBox) {
    if (info->nAlign == HeaderColumnDrawInfo::kAlignCentre) {
      format |= DT_CENTER;
    } else if (info->nAlign == HeaderColumnDrawInfo::kAlignRight) {
      format |= DT_RIGHT;
    }
  }
  // Win32 honours DT_VCENTER only together with DT_SINGLELINE, so it has no effect on wrapped
  // text. Items in the group-by box stay on one line even when the header is multi-line.
  format |= info->bMultiLine && !info->bGroupByBox ? DT_WORDBREAK : DT_SINGLELINE;
  info->bTextClipped = DrawItemText(pDC, info->strName, textRect, format);
  if (applyColour) pDC->SetTextColor(oldText);
}
