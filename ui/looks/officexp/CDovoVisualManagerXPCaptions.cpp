/*
 * Draws docking bar captions, the buttons in them, the scroll buttons of docking bars and the
 * system buttons in a menu bar. The button methods share one scheme: fill the background by state,
 * draw a glyph in a variant that suits that background, then frame the button. The glyph variant
 * is mostly looked up from the colour just filled, so fill and variant must be changed together.
 * High contrast sends caption and menu system buttons to the base class, and caption buttons also
 * go there at 8 bits per pixel or less.
 */
#include <afxext.h>

#include "ui/docking/CDovoCaptionButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

// These are image numbers for CDovoGlyphImages and have to follow the order of its glyphs.
constexpr UINT kGlyphMinimize = 3;
constexpr UINT kGlyphRestore = 4;
constexpr UINT kGlyphClose = 5;

int SystemGlyph(UINT uiSystemCommand) {
  switch (uiSystemCommand) {
    case SC_MINIMIZE:
      return kGlyphMinimize;
    case SC_CLOSE:
      return kGlyphClose;
    case SC_RESTORE:
      return kGlyphRestore;
    default:
      // No glyph: the caller then returns before painting anything, background included.
      return -1;
  }
}

// The point that centres a standard glyph in `rect`.
CPoint GlyphOrigin(const CRect& rect) {
  const CSize glyph = CDovoGlyphImages::Size();
  // Halves are truncated, so a spare pixel falls to the right or bottom: a 9 pixel glyph in a 20
  // pixel width starts at offset 5 and leaves 6 after it.
  return CPoint(rect.left + (rect.Width() - glyph.cx) / 2, rect.top + (rect.Height() - glyph.cy) / 2);
}

}  // namespace

COLORREF CDovoVisualManagerXP::OnDrawControlBarCaption(CDC* pDC, CDovoDockingControlBar* /*pBar*/, BOOL bActive,
                                                       CRect rectCaption, CRect /*rectButtons*/) {
  const CDovoGlobalData& data = dovoGlobalData;
  CPen pen(PS_SOLID, 1, bActive ? data.m_colorBarLight : data.m_colorBarShadow);
  CPen* oldPen = pDC->SelectObject(&pen);
  CBrush* oldBrush = pDC->SelectObject(bActive ? &dovoGlobalData.m_brushActiveCaption : &dovoGlobalData.m_brushBarFace);
  // The active caption grows by one pixel on each side. The rectangle is a copy, so the caller's
  // is unaffected.
  if (bActive) rectCaption.InflateRect(1, 1);
  pDC->RoundRect(rectCaption, CPoint(2, 2));
  pDC->SelectObject(oldBrush);
  pDC->SelectObject(oldPen);
  // The caller gets the text colour that matches the background just painted.
  return bActive ? data.m_colorCaptionText : data.m_colorBarText;
}

void CDovoVisualManagerXP::OnDrawCaptionButton(CDC* pDC, CDovoCaptionButton* pButton, BOOL bActive, BOOL bHorz,
                                               BOOL bMaximized, BOOL bDisabled, int nImageID) {
  if (dovoGlobalData.m_bitsPerPixel <= 8 || dovoGlobalData.IsHighContrast()) {
    CDovoVisualManager::OnDrawCaptionButton(pDC, pButton, bActive, bHorz, bMaximized, bDisabled, nImageID);
    return;
  }
  if (pButton == nullptr) return;
  const CRect rect = pButton->GetRect();
  // A disabled button is never lit, even when focused or pushed, and so gets neither fill nor
  // frame.
  const BOOL lit = (pButton->m_bFocused || pButton->m_bPushed || pButton->m_bDroppedDown) && !bDisabled;
  if (lit && pButton->m_bPushed && (pButton->m_bFocused || pButton->m_bDroppedDown)) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
    bActive = TRUE;
  } else if (lit) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    // From here on bActive only steers the icon. It matters for a button lit by m_bDroppedDown
    // alone, which then takes the base glyph instead of the white one unless it has its own
    // foreground colour.
    bActive = FALSE;
  }
  // An image number from the caller wins over the button's own icon; -1 means that none was given.
  const int glyph = nImageID != -1 ? nImageID : pButton->GetIconID(bHorz, bMaximized);
  if (glyph >= 0) OnDrawCaptionButtonIcon(pDC, pButton, glyph, bActive, bDisabled, GlyphOrigin(rect));
  if (lit) DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarDarkShadow, dovoGlobalData.m_colorBarDarkShadow);
}

void CDovoVisualManagerXP::OnDrawCaptionButtonIcon(CDC* pDC, CDovoCaptionButton* pButton, int nImageID, BOOL bActive,
                                                   BOOL bDisabled, CPoint ptImage) {
  // Sets the weakest choice first. Disabled beats pushed or focused, which beats the button's own
  // foreground colour, which beats active or inactive; a foreground of -1 means none is set.
  int variant = bActive ? CDovoGlyphImages::kWhite : CDovoGlyphImages::kBase;
  if (bDisabled) {
    variant = CDovoGlyphImages::kGray;
  } else if (pButton->m_bPushed || pButton->m_bFocused) {
    variant = CDovoGlyphImages::GetStateByColor(pButton->m_bPushed ? m_clrHighlightDn : m_clrHighlight, TRUE);
  } else if (pButton->m_clrForeground != static_cast<COLORREF>(-1)) {
    variant = CDovoGlyphImages::GetStateByColor(pButton->m_clrForeground, FALSE);
  }
  CDovoGlyphImages::Draw(pDC, nImageID, ptImage, variant);
}

void CDovoVisualManagerXP::OnDrawDockingBarScrollButton(CDC* pDC, CDovoCaptionButton* pButton) {
  const CRect rect = pButton->GetRect();
  const BOOL lit = pButton->m_bFocused || pButton->m_bPushed;
  // fill follows the colour painted in each branch because the glyph variant is looked up from it
  // below. Only focused and pushed together give the darker shade; either one alone gives the
  // lighter.
  COLORREF fill = m_clrScrollButtonFace;
  if (pButton->m_bFocused && pButton->m_bPushed) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlightDn, nullptr);
    fill = m_clrHighlightDn;
  } else if (lit) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    fill = m_clrHighlight;
  } else {
    FillClassicSolid(pDC, rect, fill);
  }
  const int glyph = pButton->GetIconID(FALSE, FALSE);
  if (glyph >= 0) CDovoGlyphImages::DrawCentered(pDC, glyph, rect, CDovoGlyphImages::GetStateByColor(fill, TRUE));
  const COLORREF frame = lit ? m_clrHighlightBorder : m_clrScrollButtonBorder;
  DrawClassicFrame(pDC, rect, frame, frame);
}

void CDovoVisualManagerXP::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                  BOOL bHighlight) {
  if (dovoGlobalData.IsHighContrast()) {
    CDovoVisualManager::OnDrawMenuSystemButton(pDC, rect, uiSystemCommand, nStyle, bHighlight);
    return;
  }
  const int glyph = SystemGlyph(uiSystemCommand);
  if (glyph < 0) return;
  const BOOL disabled = (nStyle & TBBS_DISABLED) != 0;
  const BOOL pressed = (nStyle & TBBS_PRESSED) != 0;
  // This variant suits the plain bar face. If a highlight is painted below, it is looked up again
  // for the new background; a disabled button keeps grey and is never highlighted.
  int variant =
      disabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::GetStateByColor(dovoGlobalData.m_colorBarFace, TRUE);
  if (bHighlight && !disabled) {
    OnFillHighlightedArea(pDC, rect, pressed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    DrawClassicFrame(pDC, rect, m_clrHighlightBorder, m_clrHighlightBorder);
    variant = CDovoGlyphImages::GetStateByColor(pressed ? m_clrHighlightDn : m_clrHighlight, TRUE);
  }
  CDovoGlyphImages::DrawCentered(pDC, glyph, rect, variant);
}
