#pragma once
#include <afxwin.h>

// A line in pen that leaves the DC's pen and position as they were; a
// style without the pen draws no line.
inline void DrawPenLine(CDC* pDC, CPen& pen, CPoint from, CPoint to) {
  if (pen.GetSafeHandle() == nullptr) return;
  CPen* previous = pDC->SelectObject(&pen);
  const CPoint previousPosition = pDC->MoveTo(from);
  pDC->LineTo(to);
  pDC->MoveTo(previousPosition);
  pDC->SelectObject(previous);
}
