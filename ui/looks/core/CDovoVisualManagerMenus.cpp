#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Places in the standard glyph strip.
constexpr UINT kGlyphCheck = 2;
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
    default:
      return;
  }
  if (nStyle & TBBS_DISABLED) uiState |= DFCS_INACTIVE;
  if (nStyle & TBBS_PRESSED) uiState |= DFCS_PUSHED;
  pDC->DrawFrameControl(rect, DFC_CAPTION, uiState);
}

COLORREF CDovoVisualManager::GetMenuItemTextColor(CDovoToolbarMenuButton* /*pButton*/, BOOL bHighlighted,
                                                  BOOL bDisabled) {
  if (bHighlighted) return bDisabled ? dovoGlobalData.m_colorFace : dovoGlobalData.m_colorSelectionText;
  return bDisabled ? dovoGlobalData.m_colorGrayText : dovoGlobalData.m_colorWindowText;
}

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
