#pragma once
#include <afxwin.h>

// Draw3dRect and FillSolidRect leave their colour as the DC's background
// colour; the classic look hands the DC back as it found it.
inline void DrawClassicFrame(CDC* pDC, const CRect& rect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  const COLORREF clrBack = pDC->GetBkColor();
  pDC->Draw3dRect(rect, clrTopLeft, clrBottomRight);
  pDC->SetBkColor(clrBack);
}

inline void FillClassicSolid(CDC* pDC, const CRect& rect, COLORREF clr) {
  const COLORREF clrBack = pDC->GetBkColor();
  pDC->FillSolidRect(rect, clr);
  pDC->SetBkColor(clrBack);
}
