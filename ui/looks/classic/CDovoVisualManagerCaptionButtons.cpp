/*
 * Paints the parts around docked panes: caption text, caption buttons, the slider between panes
 * and the inactive caption box. A caption button is drawn glyph first and frame second, and a
 * disabled one stops between the two. Scroll buttons reuse that routine with the state flags off.
 * The slider fills its background and, in auto-hide mode, adds a line on one side.
 */
#include <algorithm>

#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Disabled wins over everything. A button's own foreground colour comes next, and bActive matters
// only when that colour is -1.
int CaptionGlyphVariant(const CDovoCaptionButton& button, BOOL bActive, BOOL bDisabled) {
  if (bDisabled) return CDovoGlyphImages::kGray;
  if (button.m_clrForeground == static_cast<COLORREF>(-1)) {
    return bActive ? CDovoGlyphImages::kWhite : CDovoGlyphImages::kBase;
  }
  return CDovoGlyphImages::GetStateByColor(button.m_clrForeground, FALSE);
}

}  // namespace

void CDovoVisualManager::OnDrawControlBarCaptionText(CDC* pDC, CDovoDockingControlBar* /*pBar*/, BOOL /*bActive*/,
                                                     const CString& strTitle, CRect rectCaption) {
  // Font, text colour and background mode are not set here, so the caller must have prepared them
  // in the DC.
  pDC->DrawText(strTitle, rectCaption, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void CDovoVisualManager::OnDrawCaptionButton(CDC* pDC, CDovoCaptionButton* pButton, BOOL bActive, BOOL bHorz,
                                             BOOL bMaximized, BOOL bDisabled, int nImageID) {
  if (pButton == nullptr) return;
  const CRect rect = pButton->GetRect();
  // A push counts only while the button is also focused; a dropped-down button looks pressed
  // without either flag.
  const BOOL pressed = (pButton->m_bPushed && pButton->m_bFocused) || pButton->m_bDroppedDown;
  // An image ID of -1 asks the button for its icon. If the result is still negative the glyph is
  // skipped, but the frame is drawn.
  const int glyph = nImageID != -1 ? nImageID : pButton->GetIconID(bHorz, bMaximized);
  if (glyph >= 0) {
    CRect rectGlyph = rect;
    if (pressed) rectGlyph.OffsetRect(1, 1);
    CDovoGlyphImages::DrawCentered(pDC, glyph, rectGlyph, CaptionGlyphVariant(*pButton, bActive, bDisabled));
  }
  if (bDisabled) return;

  const CDovoGlobalData& c = dovoGlobalData;
  CRect rectFrame = rect;
  if (pressed) {
    // Two nested frames, the second one pixel further in, give the deeper sunken edge.
    DrawClassicFrame(pDC, rectFrame, c.m_colorBarDarkShadow, c.m_colorBarLight);
    rectFrame.DeflateRect(1, 1);
    DrawClassicFrame(pDC, rectFrame, c.m_colorBarDarkShadow, c.m_colorBarHighlight);
  } else if (!IsLook2000()) {
    DrawClassicFrame(pDC, rectFrame, c.m_colorBarLight, c.m_colorBarDarkShadow);
    rectFrame.DeflateRect(1, 1);
    DrawClassicFrame(pDC, rectFrame, c.m_colorBarHighlight, c.m_colorBarShadow);
  } else if (pButton->m_bFocused || pButton->m_bPushed) {
    // The flat look raises a button only under the mouse or while pushed.
    DrawClassicFrame(pDC, rectFrame, c.m_colorBarHighlight, c.m_colorBarShadow);
  }
}

void CDovoVisualManager::OnDrawDockingBarScrollButton(CDC* pDC, CDovoCaptionButton* pButton) {
  OnDrawCaptionButton(pDC, pButton, FALSE, FALSE, FALSE, FALSE);
}

void CDovoVisualManager::OnDrawSlider(CDC* pDC, CDovoSlider* pSlider, CRect rect, BOOL bAutoHideMode) {
  // The client rectangle reaches back to the virtual screen's left edge so
  // that a background spanning the screen lines up with the docked bars.
  CPoint virtualOrigin(::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN));
  if (pSlider != nullptr && pSlider->GetSafeHwnd() != nullptr) pSlider->ScreenToClient(&virtualOrigin);
  CRect rectClient = rect;
  // If the virtual screen starts at -1920 and the slider's client area at 300, the origin maps to
  // -2220. A rectangle starting at 0 then reaches back to -2220, while rect itself stays
  // unchanged.
  rectClient.left = std::min(rectClient.left, virtualOrigin.x);
  OnFillBarBackground(pDC, pSlider, rectClient, rect, FALSE);
  if (!bAutoHideMode || pSlider == nullptr) return;

  // The line lies on the side away from the edge the bar is aligned to: a left-aligned slider gets
  // it in its last column. Left and top use the dark colour, right and bottom the light one.
  const DWORD alignment = pSlider->GetCurrentAlignment();
  CRect line = rect;
  COLORREF colour;
  if (alignment & CBRS_ALIGN_LEFT) {
    line.left = line.right - 1;
    colour = dovoGlobalData.m_colorBarDarkShadow;
  } else if (alignment & CBRS_ALIGN_RIGHT) {
    line.right = line.left + 1;
    colour = dovoGlobalData.m_colorBarHighlight;
  } else if (alignment & CBRS_ALIGN_TOP) {
    line.top = line.bottom - 1;
    colour = dovoGlobalData.m_colorBarDarkShadow;
  } else if (alignment & CBRS_ALIGN_BOTTOM) {
    line.bottom = line.top + 1;
    colour = dovoGlobalData.m_colorBarHighlight;
  } else {
    return;
  }
  // The rectangle is one pixel thick, so the frame collapses into a line and both edges need the
  // same colour.
  DrawClassicFrame(pDC, line, colour, colour);
}

COLORREF CDovoVisualManager::OnDrawInactiveCaptionBox(CDC* pDC, CRect rect) {
  FillClassicSolid(pDC, rect, dovoGlobalData.m_colorInactiveCaption);
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorInactiveBorder, dovoGlobalData.m_colorInactiveBorder);
  return dovoGlobalData.m_colorInactiveCaptionText;
}
