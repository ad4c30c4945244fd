/*
 * Paints the drop button and the edit background of a toolbar combo box. Both methods take one of
 * two routes: CDovoDrawManager when drawing on glass, plain GDI otherwise. For the button, a
 * helper paints the face and frame, and the shared code then centres the arrow on top.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const UINT kGlyphArrowDown = 0;
const COLORREF kNoColor = static_cast<COLORREF>(-1);

// The rectangle is passed by reference on purpose: when the list is open the helper moves it, and
// the arrow drawn afterwards moves with it.
void DrawOnGlass(CDC* pDC, CRect& rect, BOOL bIsDropped, BOOL bIsHighlighted) {
  const CDovoGlobalData& data = dovoGlobalData;
  CDovoDrawManager draw(*pDC);
  draw.DrawRect(rect, data.m_colorBarFace, data.m_colorBarHighlight);
  if (bIsDropped) {
    rect.OffsetRect(1, 1);
    draw.DrawRect(rect, kNoColor, data.m_colorBarShadow);
  } else if (bIsHighlighted) {
    draw.DrawRect(rect, kNoColor, data.m_colorBarShadow);
  }
}

void DrawOffGlass(CDC* pDC, CRect& rect, BOOL bIsDropped, BOOL bIsHighlighted) {
  const CDovoGlobalData& data = dovoGlobalData;
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  DrawClassicFrame(pDC, rect, data.m_colorBarHighlight, data.m_colorBarHighlight);
  if (bIsDropped) {
    // A button at (10, 10, 30, 30) gets its sunken frame at (11, 11, 31, 31), one pixel beyond the
    // filled face on the right and bottom.
    rect.OffsetRect(1, 1);
    DrawClassicFrame(pDC, rect, data.m_colorBarShadow, data.m_colorBarHighlight);
  } else if (bIsHighlighted || data.m_highContrastBlack || data.m_highContrastWhite) {
    DrawClassicFrame(pDC, rect, data.m_colorBarHighlight, data.m_colorBarShadow);
  }
}

}  // namespace

void CDovoVisualManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                               BOOL bIsHighlighted, CDovoToolbarComboBoxButton* /*pButton*/) {
  const COLORREF oldText = pDC->GetTextColor();
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    DrawOnGlass(pDC, rect, bIsDropped, bIsHighlighted);
  } else {
    DrawOffGlass(pDC, rect, bIsDropped, bIsHighlighted);
  }
  // This has to follow the helpers, since their fill would cover the arrow and their offset
  // decides its place.
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowDown, rect,
                                 bDisabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
  pDC->SetTextColor(oldText);
}

// An enabled field is plain window colour without a frame; a disabled one gets the face colour and
// a highlight frame, on glass as well as off it.
void CDovoVisualManager::OnFillComboEditArea(CDC* pDC, CRect rect, BOOL bDisabled, BOOL /*bIsDropped*/,
                                             BOOL /*bIsHighlighted*/, CDovoToolbarComboBoxButton* /*pButton*/) {
  const CDovoGlobalData& data = dovoGlobalData;
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager draw(*pDC);
    if (bDisabled) {
      draw.DrawRect(rect, data.m_colorFace, data.m_colorBarHighlight);
    } else {
      draw.DrawRect(rect, data.m_colorWindow, kNoColor);
    }
    return;
  }
  if (!bDisabled) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
    return;
  }
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  DrawClassicFrame(pDC, rect, data.m_colorBarHighlight, data.m_colorBarHighlight);
}
