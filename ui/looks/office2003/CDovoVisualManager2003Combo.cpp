/*
 * Draws combo buttons, combo borders, control borders and radio buttons. The two combo methods
 * drop to the XP look in fallback mode, while the control border and the radio button turn to the
 * base look when the themed way fails. Frames go through Outline, which takes a separate path on
 * glass. The methods that paint frames save the device context's background colour first and put
 * it back afterwards.
 */
#include <vssym32.h>

#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

constexpr UINT kGlyphArrowDown = 0;
constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr int kComboBorderPart = 5;

// A frame that keeps its alpha on glass.
void Outline(CDC* pDC, const CRect& rect, COLORREF colour, BOOL bOnGlass) {
  if (bOnGlass) {
    CDovoDrawManager(*pDC).DrawRect(rect, kNone, colour);
  } else {
    pDC->Draw3dRect(rect, colour, colour);
  }
}

}  // namespace

void CDovoVisualManager2003::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                   BOOL bIsHighlighted, CDovoToolbarComboBoxButton* pButton) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
    return;
  }
  // FillSolidRect and Draw3dRect change the context's background colour as a side effect, hence
  // the save here and the restore before the arrow is drawn.
  const COLORREF previousBack = pDC->GetBkColor();
  const BOOL bOnGlass = CDovoToolBarImages::IsDrawingOnGlass();
  // A combo box control draws its own frame around the button.
  const BOOL bFramed = pButton == nullptr || !pButton->m_bDialogCombo;
  if (bDisabled) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  } else if (!bIsDropped && !bIsHighlighted) {
    FillToolBarGradient(pDC, rect);
    if (bFramed) Outline(pDC, rect, dovoGlobalData.m_colorWindow, bOnGlass);
  } else {
    // Dropped wins over highlighted when both are set.
    OnFillHighlightedArea(pDC, rect, bIsDropped ? &m_brHighlightDn : &m_brHighlight, nullptr);
    // This state gets a one pixel line at the left edge instead of the full frame of the idle
    // state.
    if (bFramed) {
      if (bOnGlass) {
        CDovoDrawManager(*pDC).DrawLine(rect.left, rect.top, rect.left, rect.bottom, m_clrHighlightBorder);
      } else {
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), m_clrHighlightBorder);
      }
    }
  }
  pDC->SetBkColor(previousBack);
  CDovoGlyphImages::DrawCentered(pDC, kGlyphArrowDown, rect,
                                 bDisabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
}

void CDovoVisualManager2003::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                               BOOL bIsHighlighted, CDovoToolbarComboBoxButton* pButton) {
  if (IsFallback()) {
    CDovoVisualManagerXP::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
    return;
  }
  // An idle combo has no border. Among the other states disabled takes precedence and gives the
  // shadow colour, even while dropped.
  if (!bDisabled && !bIsDropped && !bIsHighlighted) return;
  rect.DeflateRect(1, 1);
  const COLORREF previousBack = pDC->GetBkColor();
  Outline(pDC, rect, bDisabled ? dovoGlobalData.m_colorShadow : m_clrHighlightBorder,
          CDovoToolBarImages::IsDrawingOnGlass());
  pDC->SetBkColor(previousBack);
}

void CDovoVisualManager2003::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bDrawOnGlass) {
  COLORREF border = kNone;
  // The function pointer is tested along with the theme handle, since either may be absent; a
  // failed lookup takes the same way out.
  if (m_hThemeComboBox == nullptr || m_pfGetThemeColor == nullptr ||
      m_pfGetThemeColor(m_hThemeComboBox, kComboBorderPart, 0, TMT_BORDERCOLOR, &border) != S_OK) {
    CDovoVisualManager::OnDrawControlBorder(pDC, rect, pWnd, bDrawOnGlass);
    return;
  }
  const COLORREF previousBack = pDC->GetBkColor();
  Outline(pDC, rect, border, bDrawOnGlass);
  // A second ring in the window colour sits inside the themed one, so a 100 by 20 rectangle keeps
  // 96 by 16 within its border.
  rect.DeflateRect(1, 1);
  Outline(pDC, rect, dovoGlobalData.m_colorWindow, bDrawOnGlass);
  pDC->SetBkColor(previousBack);
}

void CDovoVisualManager2003::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                               BOOL bEnabled) {
  // Mind the flag order: the helper takes highlighted, on, enabled, pressed, while the base method
  // takes on, highlighted, pressed, enabled.
  if (!DrawRadioButton(pDC, rect, bHighlighted, bOn, bEnabled, bPressed)) {
    CDovoVisualManager::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
  }
}
