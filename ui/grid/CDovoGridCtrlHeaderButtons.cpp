/*
 * Chooses and paints the button at the right end of a column header and works out where it lies.
 * The column's sort state picks an image index; when the strip in use holds that image it is drawn
 * over a header face, otherwise a sorted column gets a plain mark from the visual manager. The
 * button's rectangle is empty when the column has no filter button.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const int kImageUnsorted = 0;
const int kImageAscending = 1;
const int kImageDescending = 2;
// The sort mark drawn without an image keeps clear of the button's edges.
const int kMarkInset = 5;
const double kMarkShrink = 0.134;

}  // namespace

BOOL CDovoGridCtrl::HasHeaderFilterButton(int /*nColumn*/) { return m_bFilterEnabled; }

// Returns -1 when m_HeaderBtnImages is too short for the state's image, which sends
// OnDrawHeaderButton to the mark drawn without one. With two images a descending column asks for
// index 2 and gets -1, while an ascending one still gets 1.
int CDovoGridCtrl::GetHeaderButtonImage(int nColumn, BOOL bSortable) {
  int image = kImageUnsorted;
  if (bSortable) {
    const int sort = m_Columns.GetColumnSortState(nColumn);
    if (sort > 0) image = kImageAscending;
    if (sort < 0) image = kImageDescending;
  }
  return image < m_HeaderBtnImages.GetCount() ? image : -1;
}

void CDovoGridCtrl::OnDrawHeaderButton(CDC* pDC, CRect rect, int nColumn, BOOL bSortable) {
  const int image = GetHeaderButtonImage(nColumn, bSortable);
  CDovoToolBarImages& strip = m_pHeaderBtnImages != nullptr ? *m_pHeaderBtnImages : m_HeaderBtnImages;
  if (image >= 0 && image < strip.GetCount()) {
    // The look's header face, pressed while the pointer is over the button.
    const BOOL highlighted = nColumn == m_Columns.GetHighlightedColumnBtn();
    CDovoVisualManager::GetInstance()->OnDrawGridHeaderItemBorder(this, pDC, rect, highlighted);
    const CSize size = strip.GetImageSize();
    // The face is already painted here, so a button no wider than the image keeps a bare face.
    if (rect.Width() <= size.cx) return;
    const int x = rect.left + 1 + (rect.Width() - size.cx) / 2;
    const int y = rect.top + std::max<int>(0, (rect.Height() - size.cy) / 2);
    strip.DrawEx(pDC, CRect(CPoint(x, y), size), image);
    return;
  }
  const int sort = m_Columns.GetColumnSortState(nColumn);
  if (!bSortable || sort == 0) return;
  rect.DeflateRect(kMarkInset, kMarkInset);
  // The mark becomes a square at the right end, then loses a little at top and bottom. A 30 by 20
  // rectangle becomes 20 by 20, and 20 * 0.134 cuts to 2 pixels off each edge, leaving 20 by 16.
  if (rect.Width() >= rect.Height()) {
    rect.left = rect.right - rect.Height();
    rect.DeflateRect(0, static_cast<int>(rect.Height() * kMarkShrink));
  }
  CDovoVisualManager::GetInstance()->OnDrawGridExpandingBox(pDC, rect, sort > 0, dovoGlobalData.m_colorBtnText);
}

CRect& CDovoGridCtrl::GetHeaderFilterButtonRect(CRect& rect, CRect rectItem, int nColumn) {
  rect.SetRectEmpty();
  if (!HasHeaderFilterButton(nColumn)) return rect;
  rect = rectItem;
  // In a column narrower than the button, the button shrinks to the column's width.
  rect.left = std::max<int>(rect.left, rect.right - m_nButtonWidth);
  return rect;
}
