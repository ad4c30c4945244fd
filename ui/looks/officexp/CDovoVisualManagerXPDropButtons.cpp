/*
 * Paints the drop buttons of toolbar combo boxes and date-time controls, and the combo's border,
 * for this look. A button is built in layers: first a background, then the down glyph centred on
 * top, so the fill has to come before the glyph. Idle buttons share one plain painter, while
 * dropped, pressed or highlighted ones are filled through OnFillHighlightedArea with one of two
 * member brushes.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

constexpr UINT kGlyphDown = 0;

// A plain drop button: the bar face inside a one-pixel frame.
void DrawPlainDropButton(CDC* pDC, const CRect& rect, COLORREF frame, COLORREF glassFrame) {
  // On glass, fill and frame go out in one CDovoDrawManager call with a separate frame colour. The
  // GDI path fills first, because a later fill would cover the frame.
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, dovoGlobalData.m_colorBarFace, glassFrame);
    return;
  }
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  CDovoVisualManager::DrawOnePixelFrame(pDC, rect, frame);
}

}  // namespace

void CDovoVisualManagerXP::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                 BOOL bIsHighlighted, CDovoToolbarComboBoxButton* /*pButton*/) {
  const COLORREF oldText = pDC->GetTextColor();
  if (!bIsDropped && !bIsHighlighted) {
    DrawPlainDropButton(pDC, rect, dovoGlobalData.m_colorWindowCopy, dovoGlobalData.m_colorWindow);
  } else {
    // Dropped wins over highlighted: a button that is both gets m_brHighlightDn.
    OnFillHighlightedArea(pDC, rect, bIsDropped ? &m_brHighlightDn : &m_brHighlight, nullptr);
    if (CDovoToolBarImages::IsDrawingOnGlass()) {
      CDovoDrawManager(*pDC).DrawLine(rect.left, rect.top, rect.left, rect.bottom, m_clrHighlightBorder);
    } else {
      CPen* oldPen = pDC->SelectObject(&m_penHighlightBorder);
      pDC->MoveTo(rect.left, rect.top);
      // LineTo leaves out its end point, so the line stops at rect.bottom - 1, the last row of the
      // fill.
      pDC->LineTo(rect.left, rect.bottom);
      pDC->SelectObject(oldPen);
    }
  }
  int variant = CDovoGlyphImages::kBase;
  // Disabled is tested first, so a disabled button stays gray even while dropped and highlighted.
  // White needs both flags; dropped alone keeps kBase.
  if (bDisabled) {
    variant = CDovoGlyphImages::kGray;
  } else if (bIsDropped && bIsHighlighted) {
    variant = CDovoGlyphImages::kWhite;
  }
  CDovoGlyphImages::DrawCentered(pDC, kGlyphDown, rect, variant);
  pDC->SetTextColor(oldText);
}

void CDovoVisualManagerXP::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsDropped,
                                             BOOL bIsHighlighted, CDovoToolbarComboBoxButton* /*pButton*/) {
  const BOOL highContrast = dovoGlobalData.m_highContrastBlack || dovoGlobalData.m_highContrastWhite;
  // In high contrast the border is drawn even when the combo is idle.
  if (!bIsDropped && !bIsHighlighted && !highContrast) return;
  rect.DeflateRect(1, 1);
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
}

void CDovoVisualManagerXP::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                    BOOL bHighlighted, CDovoDateTimeCtrl* /*pCtrl*/) {
  if (!bPressed && !bHighlighted) {
    DrawPlainDropButton(pDC, rect, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarHighlight);
  } else {
    OnFillHighlightedArea(pDC, rect, bPressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
  }
  const int variant =
      bDisabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::GetStateByColor(dovoGlobalData.m_colorBarFace, TRUE);
  CDovoGlyphImages::DrawCentered(pDC, kGlyphDown, rect, variant);
  // A pressed button that is not highlighted gets the fill but no frame.
  if (bHighlighted) DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
}
