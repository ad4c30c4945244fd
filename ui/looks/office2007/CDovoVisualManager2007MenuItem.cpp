/*
 * Draws the parts of a menu item: system buttons, highlight, check and radio marks and the split
 * line of a button, and supplies the text colours. Each method falls back to the 2003 look when
 * skin images can't be used, and the marks and the split line also do so when their own images are
 * missing. Disabled state selects another skin or another row of a glyph strip rather than being
 * tinted here.
 */
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"

void CDovoVisualManager2007::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                    BOOL bHighlight) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawMenuSystemButton(pDC, rect, uiSystemCommand, nStyle, bHighlight);
    return;
  }
  CDovoToolBarImages* pGlyphs = nullptr;
  switch (uiSystemCommand) {
    case SC_MINIMIZE:
      pGlyphs = m_imgSysBtnMinimize;
      break;
    case SC_CLOSE:
      pGlyphs = m_imgSysBtnClose;
      break;
    case SC_RESTORE:
      pGlyphs = m_imgSysBtnRestore;
      break;
    // Other commands have no glyph strip, so nothing is drawn, not even a background.
    default:
      return;
  }
  // Each strip pointer leads to an array of two sizes. The small set at index 1 is used if the
  // style option is on and the small close strip has images; that one strip is tested for the
  // whole set.
  CDovoToolBarImages& glyphs = (IsStyleOption() && m_imgSysBtnClose[1].GetCount() > 0) ? pGlyphs[1] : pGlyphs[0];

  int row = 0;
  if (nStyle & TBBS_DISABLED) {
    // Only the disabled state has its own glyph row here; hot and pressed buttons show through the
    // background drawn behind row 0. For glyphs 9 pixels high, row 3 starts at y = 27.
    row = 3;
  } else if (bHighlight && SkinHasImage(m_ctrlRibbonBtn[0])) {
    m_ctrlRibbonBtn[0].Draw(pDC, rect, (nStyle & TBBS_PRESSED) ? 1 : 0);
  }
  // The glyph strips hold their states one under another.
  const CSize size = glyphs.GetImageSize();
  glyphs.DrawEx(pDC, rect, 0, 1, 1, CRect(CPoint(0, row * size.cy), size));
}

COLORREF CDovoVisualManager2007::GetMenuItemTextColor(CDovoToolbarMenuButton* pButton, BOOL bHighlighted,
                                                      BOOL bDisabled) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetMenuItemTextColor(pButton, bHighlighted, bDisabled);
  return bDisabled ? m_clrMenuTextDisabled : m_clrMenuText;
}

COLORREF CDovoVisualManager2007::GetHighlightedMenuItemTextColor(CDovoToolbarMenuButton* pButton) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetHighlightedMenuItemTextColor(pButton);
  return m_clrMenuTextHighlighted;
}

COLORREF CDovoVisualManager2007::GetDisabledTextColor() {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetDisabledTextColor();
  return m_clrToolBarBtnTextDisabled;
}

COLORREF CDovoVisualManager2007::GetDisabledImageTint() const {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetDisabledImageTint();
  return m_clrToolBarBtnTextDisabled;
}

void CDovoVisualManager2007::OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect,
                                                 COLORREF& clrText) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnHighlightMenuItem(pDC, pButton, rect, clrText);
    return;
  }
  const BOOL bDisabled = pButton != nullptr && (pButton->m_nStyle & TBBS_DISABLED);
  // Skin 0 is for enabled items and skin 1 for disabled ones. A null button counts as enabled, and
  // clrText keeps the caller's value.
  m_ctrlMenuHighlighted[bDisabled ? 1 : 0].Draw(pDC, rect);
}

void CDovoVisualManager2007::OnDrawMenuCheck(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect, BOOL bHighlight,
                                             BOOL bIsRadio) {
  CDovoToolBarImages& marks = bIsRadio ? m_imgMenuItemMarkerR : m_imgMenuItemMarkerC;
  if (!CanDrawImage() || marks.GetCount() == 0) {
    CDovoVisualManager2003::OnDrawMenuCheck(pDC, pButton, rect, bHighlight, bIsRadio);
    return;
  }
  const BOOL bDisabled = pButton != nullptr && (pButton->m_nStyle & TBBS_DISABLED);
  const CSize size = marks.GetImageSize();
  // The strip is shared, so it is mirrored only for this one draw.
  const BOOL bMirror = dovoGlobalData.m_layoutRTL != 0;
  // The second Mirror call turns the strip back. Returning between the two calls would leave the
  // marks reversed for later draws.
  if (bMirror) marks.Mirror();
  // The disabled mark lies in the second row, one image height down.
  marks.DrawEx(pDC, rect, 0, 1, 1, CRect(CPoint(0, bDisabled ? size.cy : 0), size));
  if (bMirror) marks.Mirror();
}

void CDovoVisualManager2007::OnDrawMenuItemButton(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rectButton,
                                                  BOOL bHighlight, BOOL bDisabled) {
  if (!CanDrawImage() || !SkinHasImage(m_ctrlMenuButtonBorder)) {
    CDovoVisualManager2003::OnDrawMenuItemButton(pDC, pButton, rectButton, bHighlight, bDisabled);
    return;
  }
  // The line straddles the button's left edge. For left 100, top 20 and bottom 42 it covers x 99
  // to 101 and y 21 to 41; without highlight it shrinks to x 99 to 100 and y 24 to 38.
  CRect rectLine(rectButton.left - 1, rectButton.top + 1, rectButton.left + 1, rectButton.bottom - 1);
  if (bHighlight) {
    m_ctrlMenuButtonBorder.Draw(pDC, rectLine);
    return;
  }
  rectLine.DeflateRect(0, 3);
  rectLine.right = rectLine.left + 1;
  // FillSolidRect works through the device context's background colour, so the caller's colour is
  // saved and put back.
  const COLORREF clrBack = pDC->GetBkColor();
  pDC->FillSolidRect(rectLine, dovoGlobalData.m_colorShadow);
  pDC->SetBkColor(clrBack);
}
