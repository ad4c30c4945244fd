/*
 * Paints the items of a header control and names their text colour, choosing by state with pressed
 * before highlighted. Controls that do not follow the visual manager's style are left to the older
 * look; a null control counts as following it.
 */
#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

bool UsesLookColours(CDovoHeaderCtrl* pCtrl) { return pCtrl == nullptr || pCtrl->IsVisualManagerStyle(); }

}  // namespace

void CDovoVisualManager2007::OnDrawHeaderCtrlBorder(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                    BOOL bIsHighlighted) {
  if (!CanDrawImage() || !UsesLookColours(pCtrl)) {
    CDovoVisualManager2003::OnDrawHeaderCtrlBorder(pCtrl, pDC, rect, bIsPressed, bIsHighlighted);
    return;
  }
  COLORREF start = m_clrHeaderNormalStart, finish = m_clrHeaderNormalFinish, border = m_clrHeaderNormalBorder;
  if (bIsPressed) {
    start = m_clrHeaderPressedStart, finish = m_clrHeaderPressedFinish, border = m_clrHeaderPressedBorder;
  } else if (bIsHighlighted) {
    start = m_clrHeaderHighlightedStart, finish = m_clrHeaderHighlightedFinish, border = m_clrHeaderHighlightedBorder;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, finish, start, TRUE);
  CPen pen(PS_SOLID, 1, border);
  CPen* oldPen = pDC->SelectObject(&pen);
  // LineTo leaves out its end point, so each stroke's last pixel is drawn by the next one, and the
  // final stroke aims one pixel beyond the edge. The old position is put back afterwards.
  const CPoint oldPos = pDC->MoveTo(rect.right - 1, rect.top);
  pDC->LineTo(rect.right - 1, rect.bottom - 1);
  // A normal item shows only its right and bottom lines, so rows of items read as one bar.
  if (bIsPressed || bIsHighlighted) {
    pDC->LineTo(rect.left, rect.bottom - 1);
    pDC->LineTo(rect.left, rect.top - 1);
  } else {
    pDC->LineTo(rect.left - 1, rect.bottom - 1);
  }
  pDC->MoveTo(oldPos);
  // The local pen must be out of the device context before it is destroyed.
  pDC->SelectObject(oldPen);
}

COLORREF CDovoVisualManager2007::GetHeaderCtrlTextColor(CDovoHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted) {
  // All bits set is no RGB colour, so callers have to test for this value before using the result.
  if (!CanDrawImage() || !UsesLookColours(pCtrl)) return static_cast<COLORREF>(-1);
  if (bIsPressed) return m_clrHeaderPressedText;
  return bIsHighlighted ? m_clrHeaderHighlightedText : m_clrHeaderNormalText;
}
