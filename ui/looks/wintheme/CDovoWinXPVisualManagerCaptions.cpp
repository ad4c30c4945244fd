/*
 * Paints the captions of docked bars, the buttons on them, and the border and caption of floating
 * frames. The caption methods return the colour in which the caller is to write the title.
 * OnDrawCaptionButton uses the theme's ready-made pin and close parts where it can, and otherwise
 * draws a toolbar button face and centres a glyph on it through OnDrawCaptionButtonIcon. For
 * floating frames the border method paints the caption area as well, so OnFillMiniFrameCaption
 * only reports a colour; both test m_hThemeWindow and have to fall back together.
 */
#include <vssym32.h>

#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

namespace {

// Shared by the button's state and its glyph, so that both change together.
BOOL IsHot(const CDovoCaptionButton& button) { return button.m_bFocused || button.m_bDroppedDown; }

// The numbers follow the order common to the toolbar and window button states: 1 normal, 2 hot, 3
// pressed, 4 disabled. A pushed button that is not hot still gives 1.
int CaptionButtonState(const CDovoCaptionButton& button, BOOL bDisabled) {
  if (bDisabled) return 4;
  if (IsHot(button)) return button.m_bPushed ? 3 : 2;
  return 1;
}

// A docked bar's buttons stand clear of the caption's themed edge.
void ShrinkDockedButton(CRect& rect) { rect.DeflateRect(1, 2); }

// Draws two nested frames, the second one pixel further in; rect is a copy, so the caller's stays
// unchanged.
void DrawThemeFrameEdges(CDC* pDC, CRect rect) {
  const CDovoGlobalData& data = dovoGlobalData;
  DrawClassicFrame(pDC, rect, data.m_colorBarFace, data.m_colorBarDarkShadow);
  rect.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rect, data.m_colorBarHighlight, data.m_colorBarShadow);
}

}  // namespace

COLORREF CDovoWinXPVisualManager::OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* pBar, BOOL bActive,
                                                          CRect rectCaption, CRect rectButtons) {
  // The theme's colour function is needed as well as its handle, because the title colour has to
  // match the themed background.
  if (m_hThemeExplorerBar == nullptr || m_pfGetThemeColor == nullptr) {
    return CDovoVisualManagerXP::OnDrawControlBarCaption(pDC, pBar, bActive, rectCaption, rectButtons);
  }
  const CDovoGlobalData& data = dovoGlobalData;
  // From Vista on the caption is a gradient in the system's caption colours; the explorer bar
  // theme must be open to get here, but none of its parts is drawn.
  if (data.m_isVistaPlus) {
    CDovoDrawManager(*pDC).FillGradient(
        rectCaption, bActive ? data.m_colorActiveCaptionGradient : data.m_colorInactiveCaptionGradient,
        bActive ? data.m_colorActiveCaption : data.m_colorInactiveCaption, TRUE);
    return bActive ? data.m_colorCaptionText : data.m_colorInactiveCaptionText;
  }
  DrawThemePart(m_hThemeExplorerBar, pDC, EBP_HEADERBACKGROUND, 0, rectCaption);
  const COLORREF text =
      ThemeColorOr(m_hThemeExplorerBar, EBP_HEADERBACKGROUND, 0, TMT_TEXTCOLOR, data.m_colorInactiveCaptionText);
  // The brightness test needs all three channels above 100. White text gives 80, while black gives
  // 110, and so does RGB(200, 200, 90), because its blue falls short. The inactive caption keeps
  // the theme part as drawn.
  if (bActive) {
    // Light text keeps its contrast on a darkened caption, dark text on a lightened one.
    const BOOL lightText = GetRValue(text) > 100 && GetGValue(text) > 100 && GetBValue(text) > 100;
    CDovoDrawManager(*pDC).HighlightRect(rectCaption, lightText ? 80 : 110);
  }
  return text;
}

void CDovoWinXPVisualManager::OnDrawCaptionButton(CDC* pDC, CDovoCaptionButton* pButton, BOOL bActive, BOOL bHorz,
                                                  BOOL bMaximized, BOOL bDisabled, int nImageID) {
  if (m_hThemeToolBar == nullptr || pButton == nullptr) {
    CDovoVisualManagerXP::OnDrawCaptionButton(pDC, pButton, bActive, bHorz, bMaximized, bDisabled, nImageID);
    return;
  }
  const int state = CaptionButtonState(*pButton, bDisabled);
  const BOOL vista = dovoGlobalData.m_isVistaPlus;
  const BOOL miniFrame = pButton->m_bMiniFrameButton;
  CRect rect = pButton->GetRect();
  // Trims the right and bottom edges, so a 20 by 20 button is drawn 18 wide and 17 high.
  if (miniFrame) {
    rect.bottom -= 3;
    rect.right -= 2;
  }
  // With -1 the caller names no glyph, and only then may a ready-made pin or close part stand in
  // for face and glyph.
  if (nImageID == -1) {
    const UINT hit = pButton->m_nHit;
    // The pin part has two runs of states, the second starting at 4: a hot button (2) draws state
    // 2 when bMaximized is set and state 5 when it is not.
    if (hit == CDovoCaptionButton::kHitPin && !vista && m_hThemeExplorerBar != nullptr) {
      DrawThemePart(m_hThemeExplorerBar, pDC, EBP_HEADERPIN, bMaximized ? state : state + 3, rect);
      return;
    }
    const BOOL close = hit == CDovoCaptionButton::kHitClose || hit == CDovoCaptionButton::kHitMiniFrameClose;
    // Floating frames and Vista use the window theme's small close button; docked bars on older
    // systems use the explorer bar's below. If the matching theme is not open, the close button is
    // drawn as a toolbar button with a glyph.
    if (close && (miniFrame || vista) && m_hThemeWindow != nullptr) {
      if (!miniFrame) ShrinkDockedButton(rect);
      DrawThemePart(m_hThemeWindow, pDC, WP_SMALLCLOSEBUTTON, state, rect);
      return;
    }
    if (close && !miniFrame && !vista && m_hThemeExplorerBar != nullptr) {
      DrawThemePart(m_hThemeExplorerBar, pDC, EBP_HEADERCLOSE, state, rect);
      return;
    }
  }
  // The close branch above returns after its own shrinking, so a rect is not shrunk twice.
  if (!vista && !miniFrame) ShrinkDockedButton(rect);
  DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, state, rect);
  // A glyph named by the caller takes precedence over the button's own; a negative result leaves
  // the bare button face.
  const int glyph = nImageID != -1 ? nImageID : pButton->GetIconID(bHorz, bMaximized);
  if (glyph < 0) return;
  const CSize size = CDovoGlyphImages::Size();
  // Half of the spare space goes on each side, rounded down: a glyph 9 wide in a rect 20 wide
  // starts 5 pixels in.
  const CPoint origin(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
  OnDrawCaptionButtonIcon(pDC, pButton, glyph, bActive, bDisabled, origin);
}

void CDovoWinXPVisualManager::OnDrawCaptionButtonIcon(CDC* pDC, CDovoCaptionButton* pButton, int nImageID, BOOL bActive,
                                                      BOOL bDisabled, CPoint ptImage) {
  // pButton is dereferenced here, so it must not be null once the button theme is open;
  // OnDrawCaptionButton has ruled that out before it calls.
  if (m_hThemeButton == nullptr || !IsHot(*pButton)) {
    CDovoVisualManagerXP::OnDrawCaptionButtonIcon(pDC, pButton, nImageID, bActive, bDisabled, ptImage);
    return;
  }
  CDovoGlyphImages::Draw(pDC, nImageID, ptImage, CDovoGlyphImages::kBase);
}

COLORREF CDovoWinXPVisualManager::OnFillMiniFrameCaption(CDC* pDC, CRect rectCaption, CDovoMiniFrameWnd* pFrameWnd,
                                                         BOOL bActive) {
  // The window theme has painted the frame's caption already.
  if (m_hThemeWindow != nullptr) return dovoGlobalData.m_colorCaptionText;
  return CDovoVisualManager::OnFillMiniFrameCaption(pDC, rectCaption, pFrameWnd, bActive);
}

void CDovoWinXPVisualManager::OnDrawMiniFrameBorder(CDC* pDC, CDovoMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                    CRect rectBorderSize) {
  if (m_hThemeWindow == nullptr) {
    CDovoVisualManager::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
    return;
  }
  // The caption part fills the whole border rect, so the frame edges have to come after it or they
  // would be painted over.
  DrawThemePart(m_hThemeWindow, pDC, WP_SMALLCAPTION, 0, rectBorder);
  DrawThemeFrameEdges(pDC, rectBorder);
}

void CDovoWinXPVisualManager::OnDrawFloatingToolbarBorder(CDC* pDC, CDovoBaseToolBar* pToolBar, CRect rectBorder,
                                                          CRect rectBorderSize) {
  if (m_hThemeWindow == nullptr) {
    CDovoVisualManager::OnDrawFloatingToolbarBorder(pDC, pToolBar, rectBorder, rectBorderSize);
    return;
  }
  DrawThemePart(m_hThemeWindow, pDC, WP_SMALLCAPTION, 0, rectBorder);
  DrawThemeFrameEdges(pDC, rectBorder);
}
