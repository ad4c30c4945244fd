/*
 * Paints docking bar captions and the buttons on them. The caption method fills the rectangle and
 * returns the colour for the text, choosing by active state and by whether the colour scheme is 1,
 * 2 or 3. In fallback mode both methods hand over to the XP class. The button method also leaves
 * active captions and mini-frame buttons to it, so its own drawing serves inactive captions only.
 */
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"

namespace {

// Text on an inactive caption stays readable: black on a light fill, white on a dark one.
COLORREF TextOn(COLORREF fill) {
  const int brightest = 192;
  // One channel above 192 is enough: RGB(200, 0, 0) gets black text, while RGB(192, 192, 192)
  // still gets white because the comparison is strict.
  const BOOL light = GetRValue(fill) > brightest || GetGValue(fill) > brightest || GetBValue(fill) > brightest;
  return light ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

void FillSolid(CDC* pDC, const CRect& rect, COLORREF color) {
  CBrush brush(color);
  pDC->FillRect(rect, &brush);
}

}  // namespace

COLORREF CDovoVisualManagerVS2005::OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive,
                                                           CRect rectCaption, CRect rectButtons) {
  if (IsFallback()) return CDovoVisualManagerXP::OnDrawControlBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
  const CDovoGlobalData& data = dovoGlobalData;
  rectCaption.bottom++;
  if (bActive && IsStandardScheme()) {
    CDovoDrawManager(*pDC).FillGradient(rectCaption, data.m_colorSelection,
                                        CDovoDrawManager::ScaleColorPercent(data.m_colorSelection, 130), TRUE);
    return data.m_colorSelectionText;
  }
  if (bActive) {
    pDC->FillRect(rectCaption, &dovoGlobalData.m_brushActiveCaption);
    return data.m_colorCaptionText;
  }
  // From here on the caption is inactive. Outside schemes 1 to 3 the fill and text colours come as
  // a ready pair, so TextOn is not needed.
  if (!IsStandardScheme()) {
    FillSolid(pDC, rectCaption, data.m_colorInactiveCaption);
    return data.m_colorInactiveCaptionText;
  }
  const COLORREF fill = CDovoDrawManager::ScaleColorPercent(m_clrBarGradientDark, 87);
  FillSolid(pDC, rectCaption, fill);
  DrawClassicFrame(pDC, rectCaption, data.m_colorBarShadow, data.m_colorBarShadow);
  return TextOn(fill);
}

void CDovoVisualManagerVS2005::OnDrawCaptionButton(CDC* pDC, CDovoCaptionButton* pButton, BOOL bActive, BOOL bHorz,
                                                   BOOL bMaximized, BOOL bDisabled, int nImageID) {
  // The null test has to stay ahead of m_bMiniFrameButton, which is read through the pointer.
  if (bActive || pButton == nullptr || pButton->m_bMiniFrameButton || IsFallback()) {
    CDovoVisualManagerXP::OnDrawCaptionButton(pDC, pButton, bActive, bHorz, bMaximized, bDisabled, nImageID);
    return;
  }
  const CRect rect = pButton->GetRect();
  const BOOL hot = (pButton->m_bPushed || pButton->m_bFocused || pButton->m_bDroppedDown) && !bDisabled;
  if (hot) pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  // An image ID of -1 leaves the choice to the button. If the glyph is still negative no icon is
  // drawn, but a hot button keeps its fill and frame.
  const int glyph = nImageID != -1 ? nImageID : pButton->GetIconID(bHorz, bMaximized);
  if (glyph >= 0) {
    const CSize size = CDovoGlyphImages::Size();
    // Centres the glyph: a button 16 wide with a glyph 9 wide gives an offset of (16 - 9) / 2 = 3.
    const CPoint origin(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    OnDrawCaptionButtonIcon(pDC, pButton, glyph, bActive, bDisabled, origin);
  }
  if (hot) DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarDarkShadow, dovoGlobalData.m_colorBarDarkShadow);
}
