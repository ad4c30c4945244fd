/*
 * Paints the drop feedback, a thin marker or a halftone frame, from rectangles kept in the grid,
 * where an empty rectangle means nothing is drawn.
 */
#include "ui/grid/CDovoGridCtrl.h"

namespace {

// Width of each band of the drop frame.
const int kFrameBand = 3;

}  // namespace

BOOL CDovoGridCtrl::IsShowingDropFeedback() const { return m_bDragFromGrid && m_bDragOver; }

void CDovoGridCtrl::OnDrawDropMarker(CDC* pDC) {
  const CRect& marker = m_rectDropMarker;
  if (marker.IsRectEmpty()) return;
  CPen* oldPen = pDC->SelectObject(&m_penDrag);
  const int middle = marker.CenterPoint().y;
  // Two pixels thick: a bar across the middle between two upright bars.
  for (int i = 0; i < 2; ++i) {
    // A marker from (10, 20) to (110, 40) has its middle at 30: the bar fills rows 29 and 30, the
    // uprights columns 10, 11, 108 and 109, the inner ones a pixel shorter at each end.
    pDC->MoveTo(marker.left, middle + i - 1);
    pDC->LineTo(marker.right, middle + i - 1);
    pDC->MoveTo(marker.left + i, marker.top + i);
    pDC->LineTo(marker.left + i, marker.bottom - i);
    pDC->MoveTo(marker.right - i - 1, marker.top + i);
    pDC->LineTo(marker.right - i - 1, marker.bottom - i);
  }
  pDC->SelectObject(oldPen);
}

void CDovoGridCtrl::OnDrawDropFrame(CDC* pDC) {
  const CRect& frame = m_rectDropFrame;
  if (frame.IsRectEmpty()) return;
  // Keeps the frame inside the list area; RestoreClip below must undo this before other painting.
  SelectClip(pDC, m_rectList);
  const CRect bands[] = {
      CRect(frame.left, frame.top, frame.left + kFrameBand, frame.bottom),
      CRect(frame.right - kFrameBand, frame.top, frame.right, frame.bottom),
      CRect(frame.left, frame.top, frame.right, frame.top + kFrameBand),
      CRect(frame.left, frame.bottom - kFrameBand, frame.right, frame.bottom),
  };
  for (const CRect& band : bands) pDC->FillRect(band, CDC::GetHalftoneBrush());
  RestoreClip(pDC);
}
