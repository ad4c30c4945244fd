#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

void CDovoVisualManagerXP::OnFillSpinButton(CDC* pDC, CDovoSpinButtonCtrl* /*pSpinCtrl*/, CRect rect, BOOL bDisabled) {
  const COLORREF face = bDisabled ? dovoGlobalData.m_colorFace : dovoGlobalData.m_colorBarFace;
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, face, dovoGlobalData.m_colorBarHighlight);
    return;
  }
  pDC->FillRect(rect, bDisabled ? &dovoGlobalData.m_brushFace : &dovoGlobalData.m_brushBarFace);
  DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarHighlight);
}
