/*
 * Holds the ribbon's default measuring functions and the setters that replace them. A null
 * function selects the default, so the stored pointers stay callable and the header's getters use
 * them unchecked. The pointers are static: a replacement affects every user of the class until it
 * is set back.
 */
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

#include "ui/looks/core/CDovoVisualManager.h"

void CDovoRibbonTextMeasure::SetMeasure(ExtentFunction pfnExtent, FontHeightFunction pfnFontHeight) {
  m_pfnExtent = pfnExtent != nullptr ? pfnExtent : &DCExtent;
  m_pfnFontHeight = pfnFontHeight != nullptr ? pfnFontHeight : &DCFontHeight;
}

void CDovoRibbonTextMeasure::SetSystemMeasures(const SystemMeasures& measures) {
  // Members fall back one by one, so a default-constructed SystemMeasures restores the whole set.
  m_system.metric = measures.metric != nullptr ? measures.metric : &SystemMetric;
  m_system.captionButton = measures.captionButton != nullptr ? measures.captionButton : &SystemCaptionButton;
  m_system.composition = measures.composition != nullptr ? measures.composition : &LookComposition;
}

CSize CDovoRibbonTextMeasure::DCExtent(CDC* pDC, const CString& strText) { return pDC->GetTextExtent(strText); }

int CDovoRibbonTextMeasure::DCFontHeight(CDC* pDC) {
  TEXTMETRIC metrics = {};
  pDC->GetTextMetrics(&metrics);
  return metrics.tmHeight;
}

int CDovoRibbonTextMeasure::SystemMetric(int nIndex) { return ::GetSystemMetrics(nIndex); }

CSize CDovoRibbonTextMeasure::SystemCaptionButton() {
  NONCLIENTMETRICS metrics = {};
  metrics.cbSize = sizeof(metrics);
  // The call depends on cbSize being filled in; if it fails, the plain system metrics supply the
  // size.
  if (!::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
    return CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
  }
  return CSize(metrics.iCaptionWidth, metrics.iCaptionHeight);
}

BOOL CDovoRibbonTextMeasure::LookComposition() { return CDovoVisualManager::GetInstance()->IsDwmCompositionEnabled(); }
