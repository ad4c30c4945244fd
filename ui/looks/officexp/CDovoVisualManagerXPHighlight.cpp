#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

void CDovoVisualManagerXP::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush,
                                                 CDovoToolbarButton* /*pButton*/) {
  if (pBrush == nullptr) return;
  if (!CDovoToolBarImages::IsDrawingOnGlass()) {
    pDC->FillRect(rect, pBrush);
    return;
  }
  // A brush fill would lose its alpha on glass.
  LOGBRUSH logBrush = {};
  if (pBrush->GetLogBrush(&logBrush) == 0) return;
  CDovoDrawManager(*pDC).DrawRect(rect, logBrush.lbColor, static_cast<COLORREF>(-1));
}
