#include "ui/ribbon/CDovoRibbonTextMeasure.h"

void CDovoRibbonTextMeasure::SetMeasure(ExtentFunction pfnExtent, FontHeightFunction pfnFontHeight) {
  m_pfnExtent = pfnExtent != nullptr ? pfnExtent : &DCExtent;
  m_pfnFontHeight = pfnFontHeight != nullptr ? pfnFontHeight : &DCFontHeight;
}

CSize CDovoRibbonTextMeasure::DCExtent(CDC* pDC, const CString& strText) { return pDC->GetTextExtent(strText); }

int CDovoRibbonTextMeasure::DCFontHeight(CDC* pDC) {
  TEXTMETRIC metrics = {};
  pDC->GetTextMetrics(&metrics);
  return metrics.tmHeight;
}
