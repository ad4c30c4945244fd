/*
 * Measures and draws the pin from the style's image strip, both through StylePins so that they
 * agree on its scale, and falls back to the 2003 look when there is no strip to use.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

constexpr BYTE kHighlightedPinAlpha = 100;

// The style's pin strip at the screen's scale, or null when the style has none.
CDovoToolBarImages* StylePins(CDovoVisualManager2007& look) {
  CDovoToolBarImages& pins = look.m_imgMenuItemPin;
  if (!look.CanDrawImage() || pins.GetCount() == 0) return nullptr;
  const double scale = dovoGlobalData.m_dpiScale;
  // The resize changes the shared strip itself, so the test for a scale of 1.0 keeps later calls
  // from enlarging it again.
  if (dovoGlobalData.m_scaleImagesByDpi && scale != 1.0 && pins.GetScale() == 1.0) pins.SmoothResize(scale);
  return &pins;
}

}  // namespace

void CDovoVisualManager2007::GetPinSize(CSize& size, CWnd* pWnd) {
  CDovoToolBarImages* pPins = StylePins(*this);
  if (pPins == nullptr) {
    CDovoVisualManager2003::GetPinSize(size, pWnd);
    return;
  }
  size = pPins->GetImageSize();
}

void CDovoVisualManager2007::OnDrawPin(CDC* pDC, const CRect& rect, BOOL bIsPinned, BOOL bBlack, BOOL bHot,
                                       BOOL bPressed, BOOL bHighlighted) {
  CDovoToolBarImages* pPins = StylePins(*this);
  if (pPins == nullptr) {
    CDovoVisualManager2003::OnDrawPin(pDC, rect, bIsPinned, bBlack, bHot, bPressed, bHighlighted);
    return;
  }
  // Image 1 is the pinned state and image 0 the unpinned one; a highlighted pin is drawn with
  // alpha 100 instead of 255.
  pPins->DrawEx(pDC, rect, bIsPinned ? 1 : 0, 1, 1, CRect(0, 0, 0, 0), bHighlighted ? kHighlightedPinAlpha : 255);
}
