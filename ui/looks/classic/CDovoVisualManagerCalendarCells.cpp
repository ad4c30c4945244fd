/*
 * Paints the calendar's day cells, their text and the single and double arrows. Both selection
 * methods use the same flag test and the same marking routine, and differ only in which edge of
 * the cell they trim. Rectangles arrive by value, so these adjustments never reach the caller.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Flags are compared as whole values, not as bits: 65, which is 64 + 1, matches none of them.
BOOL IsFilledDay(UINT nFlags) { return nFlags == 64 || nFlags == 1 || nFlags == 2048; }

// High contrast keeps the cell's inside: a selection is shown by its frame alone.
void MarkCell(CDC* pDC, const CRect& rect, COLORREF clr) {
  if (dovoGlobalData.IsHighContrast()) {
    DrawClassicFrame(pDC, rect, clr, clr);
  } else {
    FillClassicSolid(pDC, rect, clr);
  }
}

}  // namespace

void CDovoVisualManager::OnDrawCalendarSelection(CDC* pDC, CDovoCalendar* /*pCalendar*/, LPCTSTR /*lpszDay*/,
                                                 CRect rect, UINT nFlags, COLORREF clr) {
  if (!IsFilledDay(nFlags)) return;
  rect.right--;
  MarkCell(pDC, rect, clr);
}

void CDovoVisualManager::OnDrawCalendarDaySelection(CDC* pDC, CDovoCalendar* /*pCalendar*/, LPCTSTR /*lpszDay*/,
                                                    CRect rect, UINT nFlags, COLORREF clr) {
  if (!IsFilledDay(nFlags)) return;
  // The fill gives up its left column, but a high-contrast frame keeps the whole cell.
  if (!dovoGlobalData.IsHighContrast()) rect.left++;
  MarkCell(pDC, rect, clr);
}

void CDovoVisualManager::OnDrawCalendarText(CDC* pDC, CDovoCalendar* /*pCalendar*/, LPCTSTR lpszDay, CRect rect,
                                            UINT nFlags, COLORREF clr) {
  if (lpszDay == nullptr) return;
  rect.DeflateRect(2, 0);
  // Centred text moves by half of what an edge moves, so raising top by 2 lowers the text by one
  // pixel.
  if (nFlags == 1) {
    rect.left++;
    rect.top += 2;
  }
  const COLORREF oldText = pDC->SetTextColor(clr);
  pDC->DrawText(lpszDay, -1, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  pDC->SetTextColor(oldText);
}

void CDovoVisualManager::OnFillCalendarDay(CDC* pDC, CRect rect, UINT nFlags, COLORREF clr) {
  // A narrower test than IsFilledDay: 2048 gets a selection mark but no fill here.
  if (nFlags == 64 || nFlags == 1) FillClassicSolid(pDC, rect, clr);
}

void CDovoVisualManager::OnDrawCalendarArrow(CDC* pDC, CDovoCalendar* /*pCalendar*/, UINT /*nState*/, CRect rect,
                                             int nDir, COLORREF clr) {
  const int cx = (rect.left + rect.right) / 2 + 1;
  const int cy = (rect.top + rect.bottom) / 2;
  // In a 16 by 16 box at the origin the centre is (9, 8), and the down arrow runs (6, 8), (12, 8),
  // (9, 11).
  const POINT down[] = {{cx - 3, cy}, {cx + 3, cy}, {cx, cy + 3}};
  const POINT right[] = {{cx - 2, cy - 3}, {cx - 2, cy + 3}, {cx + 1, cy}};
  CPen pen(PS_SOLID, 1, clr);
  CBrush brush(clr);
  CPen* oldPen = pDC->SelectObject(&pen);
  CBrush* oldBrush = pDC->SelectObject(&brush);
  pDC->Polygon(nDir == 1 ? down : right, 3);
  // The old objects go back before the local pen and brush are destroyed, which must not happen
  // while they are selected.
  pDC->SelectObject(oldBrush);
  pDC->SelectObject(oldPen);
}

void CDovoVisualManager::OnDrawCalendarDoubleArrow(CDC* pDC, UINT /*nState*/, CRect rect, int nDir, COLORREF clr) {
  const int shift = nDir == 1 ? 1 : 0;
  const int cx = (rect.left + rect.right) / 2 + shift;
  const int cy = (rect.top + rect.bottom) / 2 + shift;
  CPen pen(PS_SOLID, 1, clr);
  CPen* oldPen = pDC->SelectObject(&pen);
  // Neighbouring x values double a stroke, so four strokes make two chevrons, each two pixels
  // thick. Polyline omits its end point, so the last visible pixel is (x, cy + 2).
  for (int x : {cx - 2, cx - 1, cx + 2, cx + 3}) {
    const POINT stroke[] = {{x, cy - 2}, {x - 2, cy}, {x + 1, cy + 3}};
    pDC->Polyline(stroke, 3);
  }
  pDC->SelectObject(oldPen);
}
