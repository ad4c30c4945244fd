/*
 * Draws the drop button of a date and time control: face, one-pixel edge, then the glyph, which is
 * grey when disabled. Only face and edge differ between glass and plain GDI, and the glyph comes
 * last so that the fill does not cover it.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                  BOOL /*bHighlighted*/, CDovoDateTimeCtrl* /*pCtrl*/) {
  const CDovoGlobalData& global = dovoGlobalData;
  // A disabled button never looks pushed in.
  bPressed = bPressed && !bDisabled;
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager dm(*pDC);
    dm.DrawRect(rect, global.m_colorBarFace, global.m_colorBarHighlight);
    // Goes over the frame just drawn: a pressed button turns it to the shadow colour, otherwise
    // the highlight is repeated.
    dm.DrawRect(rect, static_cast<COLORREF>(-1), bPressed ? global.m_colorBarShadow : global.m_colorBarHighlight);
  } else {
    // Draw3dRect sets the background colour, which belongs to the caller.
    const COLORREF clrBack = pDC->GetBkColor();
    pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
    if (bPressed) {
      pDC->Draw3dRect(rect, global.m_colorBarShadow, global.m_colorBarHighlight);
    } else {
      pDC->Draw3dRect(rect, global.m_colorBarHighlight, global.m_colorBarShadow);
    }
    pDC->SetBkColor(clrBack);
  }
  CDovoGlyphImages::DrawCentered(pDC, 0, rect, bDisabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
}
