/*
 * Paints the classic look's captions and frames for docked bars, floating mini frames, caption
 * bars, Outlook page buttons and status bar panes, and picks their text colours. Nearly all
 * colours are read from the shared dovoGlobalData at each call and none is kept here. The caption
 * painters return the text colour that suits their fill, page buttons hand it back by reference,
 * and caption bars and status panes have separate getters that must be kept in step with the fill.
 * Swapping the two colours passed to DrawClassicFrame turns a raised frame into a sunken one.
 */
#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/bars/CDovoStatusBarPaneInfo.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// One flag picks both the brush and the returned text colour, so callers must pass this result on;
// changing one side alone would put active text on an inactive caption.
COLORREF FillCaption(CDC* pDC, const CRect& rect, BOOL bActive) {
  pDC->FillRect(rect, bActive ? &dovoGlobalData.m_brushActiveCaption : &dovoGlobalData.m_brushInactiveCaption);
  return bActive ? dovoGlobalData.m_colorCaptionText : dovoGlobalData.m_colorInactiveCaptionText;
}

}  // namespace

COLORREF CDovoVisualManager::OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* /*pBar*/, BOOL bActive,
                                                     CRect rectCaption, CRect /*rectButtons*/) {
  return FillCaption(pDC, rectCaption, bActive);
}

// With a null frame, or a first bar that is null or no toolbar, the cast path is not taken and the
// caller's bActive stands.
COLORREF CDovoVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CDovoMiniFrameWnd* pFrameWnd,
                                                    BOOL bActive) {
  // A floating toolbar's caption never looks inactive.
  if (pFrameWnd != nullptr && dynamic_cast<CDovoBaseToolBar*>(pFrameWnd->GetFirstControlBar()) != nullptr) {
    bActive = TRUE;
  }
  return FillCaption(pDC, rectCaption, bActive);
}

void CDovoVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CDovoMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                               CRect rectBorderSize) {
  const CDovoGlobalData& c = dovoGlobalData;
  // A frame over a docking target shows which kind of target it is.
  const int preview = pFrameWnd != nullptr ? pFrameWnd->m_nDockingPreviewState : 0;
  // Dark red stands for state 1. Every other state gets dark blue here, but previewing lets it
  // through for state 2 alone.
  const COLORREF previewColour = preview == 1 ? RGB(127, 0, 0) : RGB(0, 0, 127);
  const BOOL previewing = preview == 1 || preview == 2;
  DrawClassicFrame(pDC, rectBorder, previewing ? previewColour : c.m_colorBarFace, c.m_colorBarDarkShadow);
  rectBorder.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rectBorder, c.m_colorBarHighlight, previewing ? previewColour : c.m_colorBarShadow);
  // The rectangle is already one pixel in, so this brings it to the border size minus one. With
  // sizes of 4, InflateRect(-2, -2) gives an inset of 3 and the next step outwards gives 2, so the
  // four frames cover insets 0, 1, 3 and 2. The right size serves left and right, the top size top
  // and bottom.
  rectBorder.InflateRect(2 - rectBorderSize.right, 2 - rectBorderSize.top);
  DrawClassicFrame(pDC, rectBorder, c.m_colorBarFace, c.m_colorBarFace);
  rectBorder.InflateRect(1, 1);
  DrawClassicFrame(pDC, rectBorder, c.m_colorBarFace, c.m_colorBarFace);
}

void CDovoVisualManager::OnDrawFloatingToolbarBorder(CDC* pDC, CDovoBaseToolBar* /*pToolBar*/, CRect rectBorder,
                                                     CRect /*rectBorderSize*/) {
  // Three nested frames, each one pixel further in; the border size is ignored, so the depth stays
  // three pixels whatever the caller passes.
  DrawClassicFrame(pDC, rectBorder, dovoGlobalData.m_colorBarFace, dovoGlobalData.m_colorBarDarkShadow);
  rectBorder.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rectBorder, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarShadow);
  rectBorder.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rectBorder, dovoGlobalData.m_colorBarFace, dovoGlobalData.m_colorBarFace);
}

COLORREF CDovoVisualManager::GetCaptionBarTextColor(CDovoCaptionBar* pBar) {
  // High contrast is tested first so that it overrides both the message bar colour and the light
  // default.
  if (dovoGlobalData.m_highContrastBlack || dovoGlobalData.m_highContrastWhite) return dovoGlobalData.m_colorBarText;
  if (pBar != nullptr && pBar->IsMessageBarMode()) return ::GetSysColor(COLOR_INFOTEXT);
  // Light text on the caption bar's dark background.
  return dovoGlobalData.m_colorWindow;
}

void CDovoVisualManager::OnDrawCaptionBarInfoArea(CDC* pDC, CDovoCaptionBar* pBar, CRect rect) {
  // A background of -1 means that the bar has no colour of its own, and a null bar is treated the
  // same way.
  const COLORREF own = pBar != nullptr ? pBar->m_clrBarBackground : static_cast<COLORREF>(-1);
  if (own != static_cast<COLORREF>(-1)) {
    FillClassicSolid(pDC, rect, own);
    const COLORREF frame = CDovoDrawManager::ScaleColorPercent(own, 80);
    DrawClassicFrame(pDC, rect, frame, frame);
    return;
  }
  ::FillRect(pDC->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_INFOBK));
  // A sunken outer frame with a raised one inside it reads as an etched groove.
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarHighlight);
  rect.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarShadow);
}

void CDovoVisualManager::OnFillOutlookPageButton(CDC* pDC, const CRect& rect, BOOL /*bIsHighlighted*/,
                                                 BOOL /*bIsPressed*/, COLORREF& clrText) {
  // Highlight and press are ignored here; they show in the border, which
  // OnDrawOutlookPageButtonBorder draws.
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  clrText = dovoGlobalData.m_colorBarText;
}

// Shrinks the caller's rectangle to what is left inside the border: two pixels a side when either
// flag is set, one when neither is. A button 100 wide leaves 96 or 98 for its content.
void CDovoVisualManager::OnDrawOutlookPageButtonBorder(CDC* pDC, CRect& rectBtn, BOOL bIsHighlighted, BOOL bIsPressed) {
  const CDovoGlobalData& c = dovoGlobalData;
  if (bIsHighlighted && bIsPressed) {
    DrawClassicFrame(pDC, rectBtn, c.m_colorBarDarkShadow, c.m_colorBarFace);
    rectBtn.DeflateRect(1, 1);
    DrawClassicFrame(pDC, rectBtn, c.m_colorBarShadow, c.m_colorBarHighlight);
  } else {
    if (bIsHighlighted || bIsPressed) {
      DrawClassicFrame(pDC, rectBtn, c.m_colorBarFace, c.m_colorBarDarkShadow);
      rectBtn.DeflateRect(1, 1);
    }
    DrawClassicFrame(pDC, rectBtn, c.m_colorBarHighlight, c.m_colorBarShadow);
  }
  rectBtn.DeflateRect(1, 1);
}

void CDovoVisualManager::OnDrawStatusBarPaneBorder(CDC* pDC, CDovoStatusBar* /*pBar*/, CRect rectPane, UINT /*uiID*/,
                                                   UINT nStyle) {
  // SBPS_NOBORDERS wins over SBPS_POPOUT when both bits are set; with neither, the pane is sunken.
  if (nStyle & SBPS_NOBORDERS) return;
  if (nStyle & SBPS_POPOUT) {
    DrawClassicFrame(pDC, rectPane, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarShadow);
  } else {
    DrawClassicFrame(pDC, rectPane, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarHighlight);
  }
}

COLORREF CDovoVisualManager::GetStatusBarPaneTextColor(CDovoStatusBar* /*pStatusBar*/, CDovoStatusBarPaneInfo* pPane) {
  if (pPane == nullptr) return dovoGlobalData.m_colorBtnText;
  // Disabled outranks the pane's own colour, and a clrText of -1 falls back to the button text
  // colour.
  if (pPane->nStyle & SBPS_DISABLED) return dovoGlobalData.m_colorGrayText;
  return pPane->clrText != static_cast<COLORREF>(-1) ? pPane->clrText : dovoGlobalData.m_colorBtnText;
}
