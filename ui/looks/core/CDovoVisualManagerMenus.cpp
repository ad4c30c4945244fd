/*
 * Draws the classic look's menu parts: system buttons, check marks, the tear-off caption, scroll
 * buttons and the split line of items. Colours and brushes come from the shared global data, and
 * marks and arrows from the glyph strip by index. The drawing methods that use solid fills save
 * the DC's background colour and put it back.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Places in the standard glyph strip.
constexpr UINT kGlyphArrowDown = 0;
// These indexes must follow the order of the images in the strip; a wrong one draws another glyph.
constexpr UINT kGlyphCheck = 2;
constexpr UINT kGlyphArrowUp = 7;
constexpr UINT kGlyphShowAll = 8;
constexpr UINT kGlyphRadio = 12;

}  // namespace

void CDovoVisualManager::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                BOOL /*bHighlight*/) {
  UINT uiState = 0;
  switch (uiSystemCommand) {
    case SC_MINIMIZE:
      uiState = DFCS_CAPTIONMIN;
      break;
    case SC_CLOSE:
      uiState = DFCS_CAPTIONCLOSE;
      break;
    case SC_RESTORE:
      uiState = DFCS_CAPTIONRESTORE;
      break;
    // Other commands, SC_MAXIMIZE among them, draw nothing. The command is compared whole, so
    // extra low bits would also end up here.
    default:
      return;
  }
  // Both flags can be added to the same button, since they are combined with the caption kind.
  if (nStyle & TBBS_DISABLED) uiState |= DFCS_INACTIVE;
  if (nStyle & TBBS_PRESSED) uiState |= DFCS_PUSHED;
  pDC->DrawFrameControl(rect, DFC_CAPTION, uiState);
}

// A disabled item that is highlighted takes the face colour, because it is drawn over the
// selection brush rather than the menu background.
COLORREF CDovoVisualManager::GetMenuItemTextColor(CDovoToolbarMenuButton* /*pButton*/, BOOL bHighlighted,
                                                  BOOL bDisabled) {
  if (bHighlighted) return bDisabled ? dovoGlobalData.m_colorFace : dovoGlobalData.m_colorSelectionText;
  return bDisabled ? dovoGlobalData.m_colorGrayText : dovoGlobalData.m_colorWindowText;
}

// Unlike GetMenuItemTextColor, this gives a disabled item the grey text colour. A null button
// counts as enabled.
COLORREF CDovoVisualManager::GetHighlightedMenuItemTextColor(CDovoToolbarMenuButton* pButton) {
  const BOOL bDisabled = pButton != nullptr && (pButton->m_nStyle & TBBS_DISABLED);
  return bDisabled ? dovoGlobalData.m_colorGrayText : dovoGlobalData.m_colorSelectionText;
}

void CDovoVisualManager::OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* /*pButton*/, CRect rect,
                                             COLORREF& /*clrText*/) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushSelection);
}

void CDovoVisualManager::OnDrawMenuCheck(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, BOOL /*bHighlight*/,
                                         BOOL bIsRadio) {
  const BOOL bDisabled = pButton != nullptr && (pButton->m_nStyle & TBBS_DISABLED);
  CDovoGlyphImages::DrawCentered(pDC, bIsRadio ? kGlyphRadio : kGlyphCheck, rect,
                                 bDisabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
}

void CDovoVisualManager::OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  // Leaves a margin of bar colour around the caption, 2 pixels at the sides and 1 above and below.
  rect.DeflateRect(2, 1);
  // Solid fills set the background colour, which belongs to the caller.
  const COLORREF clrBack = pDC->GetBkColor();
  pDC->FillSolidRect(rect, bIsActive ? dovoGlobalData.m_colorActiveCaption : dovoGlobalData.m_colorInactiveCaption);
  pDC->SetBkColor(clrBack);
}

void CDovoVisualManager::OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlited,
                                                BOOL /*bIsPressed*/, BOOL /*bIsDisabled*/) {
  CRect back = rect;
  // The background reaches 2 pixels above the button, so a top of 10 is filled from 8. Glyph and
  // frame keep the button's own rect.
  back.top -= 2;
  pDC->FillRect(back, &dovoGlobalData.m_brushBarFace);
  CDovoGlyphImages::DrawCentered(pDC, bIsScrollDown ? kGlyphArrowDown : kGlyphArrowUp, rect);
  if (!bIsHighlited) return;
  const COLORREF clrBack = pDC->GetBkColor();
  pDC->Draw3dRect(rect, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarShadow);
  pDC->SetBkColor(clrBack);
}

void CDovoVisualManager::OnDrawShowAllMenuItems(CDC* pDC, CRect rect, CDovoButtonState /*state*/) {
  CDovoGlyphImages::DrawCentered(pDC, kGlyphShowAll, rect);
}

int CDovoVisualManager::GetShowAllMenuItemsHeight(CDC* /*pDC*/, const CSize& /*size*/) {
  // Adds 6 to the glyph height, so a 9 pixel glyph gives 15. DrawCentered then leaves 3 pixels
  // above and below.
  return CDovoGlyphImages::Size().cy + 6;
}

void CDovoVisualManager::OnDrawMenuItemButton(CDC* pDC, CDovoToolbarMenuButton* /*pButton*/, CRect rectButton,
                                              BOOL bHighlight, BOOL /*bDisabled*/) {
  // A strip 2 pixels wide across the button's left edge: for a left of 50 it covers columns 49 and
  // 50. Draw3dRect makes the first shadow and the second highlight, which looks like an etched
  // line.
  CRect rectLine(rectButton.left - 1, rectButton.top, rectButton.left + 1, rectButton.bottom);
  // In a button 20 pixels high the line is 18 long when highlighted and 12 otherwise.
  rectLine.DeflateRect(0, bHighlight ? 1 : 4);
  const COLORREF clrBack = pDC->GetBkColor();
  pDC->Draw3dRect(rectLine, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarHighlight);
  pDC->SetBkColor(clrBack);
}
