/*
 * Draws the classic toolbar and menu button look: a dithered shade behind checked buttons, a
 * raised or sunken border, the text colour and the pin glyph. Fill and border share out the
 * states, so an ordinary highlighted button gets a border but no shade, and a regular one no
 * border. Menu buttons pass through their own border method first and then reach the toolbar one.
 * Colours and the DPI scale come from the shared dovoGlobalData.
 */
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/bars/CDovoShowAllButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);
constexpr UINT kGlyphUnpinned = 15;
constexpr UINT kGlyphPinned = 16;

BOOL IsOutlookButton(const CDovoToolbarButton* pButton) {
  return dynamic_cast<const CDovoOutlookButton*>(pButton) != nullptr;
}

// Menu items keep their shaded checks when toolbar buttons do not.
BOOL IsMenuItem(const CDovoToolbarButton* pButton) {
  // The cast comes first and also guards the second line: a null button fails it, so m_pWndParent
  // is not read.
  return dynamic_cast<const CDovoToolbarMenuButton*>(pButton) != nullptr &&
         dynamic_cast<const CDovoPopupMenuBar*>(pButton->m_pWndParent) != nullptr;
}

BOOL IsDpiScaled() { return dovoGlobalData.m_scaleImagesByDpi && dovoGlobalData.m_dpiScale != 1.0; }

}  // namespace

// The show-all button leaves first, so neither the shading setting nor the check styles affect it.
// For other buttons each test rules out a case, until only a checked or indeterminate one is left
// to shade.
void CDovoVisualManager::OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                              CDovoButtonState state) {
  if (dynamic_cast<CDovoShowAllButton*>(pButton) != nullptr) {
    if (state == ButtonsIsHighlighted) CDovoDrawManager(*pDC).HighlightRect(rect);
    return;
  }
  if (!m_bShadeCheckedButtons && !IsMenuItem(pButton)) return;
  // A hot button shows its frame instead of the shade.
  if (IsOutlookButton(pButton) || CDovoToolBar::IsCustomizeMode() || state == ButtonsIsHighlighted) return;
  if ((pButton->m_nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)) == 0) return;
  // The inset keeps the shade clear of the border: with system borders of 1 pixel, a 23 by 22
  // button is shaded over 19 by 18.
  rect.DeflateRect(2 * ::GetSystemMetrics(SM_CXBORDER), 2 * ::GetSystemMetrics(SM_CYBORDER));
  CDovoToolBarImages::FillDitheredRect(pDC, rect);
}

void CDovoVisualManager::OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect, CDovoButtonState state) {
  if (state == ButtonsIsRegular) return;
  const COLORREF clrDark =
      IsOutlookButton(pButton) ? dovoGlobalData.m_colorBarDarkShadow : dovoGlobalData.m_colorBarShadow;
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, kNoColour, clrDark);
    return;
  }
  // Draw3dRect changes the DC's background colour, so it is saved here and put back for the
  // caller.
  const COLORREF clrBack = pDC->GetBkColor();
  // Dark on the top and left reads as sunken; the same two colours swapped read as raised.
  if (state == ButtonsIsPressed) {
    pDC->Draw3dRect(rect, clrDark, dovoGlobalData.m_colorBarHighlight);
  } else {
    pDC->Draw3dRect(rect, dovoGlobalData.m_colorBarHighlight, clrDark);
  }
  pDC->SetBkColor(clrBack);
}

void CDovoVisualManager::OnDrawMenuButtonBorder(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect,
                                                CDovoButtonState state, BOOL /*bHorz*/) {
  // A flat menu joins its open button, which then has no border of its own.
  if (m_bMenuFlatLook && pButton != nullptr && pButton->IsDroppedDown()) return;
  OnDrawButtonBorder(pDC, pButton, rect, state);
}

// Disabled wins over highlighted, and an Outlook button ignores the highlight altogether.
COLORREF CDovoVisualManager::GetToolbarButtonTextColor(CDovoToolbarButton* pButton, CDovoButtonState state) {
  const BOOL bDisabled = pButton->IsShownDisabled();
  if (IsOutlookButton(pButton)) {
    // Light text on the dark pane, unless the scheme sets its own contrast.
    if (dovoGlobalData.IsHighContrast())
      return bDisabled ? dovoGlobalData.m_colorGrayText : dovoGlobalData.m_colorWindowText;
    return bDisabled ? dovoGlobalData.m_colorFace : dovoGlobalData.m_colorWindow;
  }
  if (bDisabled) return dovoGlobalData.m_colorGrayText;
  if (state == ButtonsIsHighlighted) return CDovoToolBar::GetHotTextColor();
  return dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager::GetGlyphImageSize(CSize& size, BOOL /*bSmall*/) {
  size = CDovoGlyphImages::Size();
  if (!IsDpiScaled()) return;
  // The cast drops the fraction: 9 pixels at a scale of 1.25 give 11, not 11.25.
  size.cx = static_cast<int>(size.cx * dovoGlobalData.m_dpiScale);
  size.cy = static_cast<int>(size.cy * dovoGlobalData.m_dpiScale);
}

// The qualified call stays with this class's size even if a derived class overrides
// GetGlyphImageSize.
void CDovoVisualManager::GetPinSize(CSize& size, CWnd* /*pWnd*/) { CDovoVisualManager::GetGlyphImageSize(size, FALSE); }

void CDovoVisualManager::OnDrawPin(CDC* pDC, const CRect& rect, BOOL bIsPinned, BOOL bBlack, BOOL /*bHot*/,
                                   BOOL /*bPressed*/, BOOL bHighlighted) {
  int variant = bBlack ? CDovoGlyphImages::kBase : CDovoGlyphImages::kWhite;
  // The highlight replaces the variant chosen from bBlack, so that flag counts only for a pin that
  // is not highlighted.
  if (bHighlighted) variant = IsDarkTheme() ? CDovoGlyphImages::kDarkGray : CDovoGlyphImages::kLightGray;
  CSize size(0, 0);
  if (IsDpiScaled()) CDovoVisualManager::GetPinSize(size, nullptr);
  CDovoGlyphImages::DrawCentered(pDC, bIsPinned ? kGlyphPinned : kGlyphUnpinned, rect, variant, size);
}
