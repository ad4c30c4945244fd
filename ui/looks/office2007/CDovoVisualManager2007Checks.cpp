/*
 * Draws check boxes and radio buttons from ribbon skins, and gives their size and some ribbon text
 * colours. Both controls turn their state into a frame number with CheckRadioFrame and pass it to
 * DrawCentredSkin. Where style images are unavailable, the drawing, size and colour methods use
 * the 2003 look.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

// Draws a skin's interior centred; a right-to-left layout draws it mirrored
// and leaves the skin as it was.
void DrawCentredSkin(CDovoControlRenderer& skin, CDC* pDC, const CRect& rect, int frame) {
  const bool mirror = dovoGlobalData.m_layoutRTL != 0;
  if (mirror) skin.Mirror();
  skin.FillInterior(pDC, rect, 1, 1, frame, 255);
  // Mirroring a second time undoes the first. The skin is a shared member, so leaving it mirrored
  // would flip every other drawing of it.
  if (mirror) skin.Mirror();
}

}  // namespace

// Each state owns four consecutive frames: normal, highlighted, pressed and disabled. State 1
// while highlighted and pressed gives 4 + 2 = 6, and disabled gives 7. Pressed counts only
// together with highlighted, and disabled overrides both.
int CDovoVisualManager2007::CheckRadioFrame(int nState, BOOL bHighlighted, BOOL bEnabled, BOOL bPressed) {
  int step = 0;
  if (!bEnabled)
    step = 3;
  else if (bHighlighted)
    step = bPressed ? 2 : 1;
  return 4 * nState + step;
}

BOOL CDovoVisualManager2007::DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled,
                                          BOOL bPressed) {
  if (!CanDrawImage()) return CDovoVisualManager2003::DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed);
  DrawCentredSkin(m_ctrlRibbonBtnCheck, pDC, rect, CheckRadioFrame(nState, bHighlighted, bEnabled, bPressed));
  return TRUE;
}

BOOL CDovoVisualManager2007::DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled,
                                             BOOL bPressed) {
  if (!CanDrawImage()) {
    return CDovoVisualManager2003::DrawRadioButton(pDC, rect, bHighlighted, bChecked, bEnabled, bPressed);
  }
  // bChecked is reduced to 0 or 1 because a BOOL may hold another nonzero value, which would
  // multiply into a frame far outside the checked group.
  DrawCentredSkin(m_ctrlRibbonBtnRadio, pDC, rect, CheckRadioFrame(bChecked ? 1 : 0, bHighlighted, bEnabled, bPressed));
  return TRUE;
}

CSize CDovoVisualManager2007::GetCheckRadioDefaultSize() {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetCheckRadioDefaultSize();
  // The skin's image size with two pixels added to both width and height.
  return m_ctrlRibbonBtnCheck.GetParams().m_rectImage.Size() + CSize(2, 2);
}

int CDovoVisualManager2007::GetRibbonQATRightMargin() { return m_nType == 10 ? 0 : 13; }

COLORREF CDovoVisualManager2007::GetRibbonTabTextColor(BOOL bDisabled) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetRibbonTabTextColor(bDisabled);
  return bDisabled ? m_clrRibbonCategoryTextDisabled : m_clrRibbonCategoryText;
}

COLORREF CDovoVisualManager2007::GetRibbonButtonTextColor(BOOL bDisabled) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetRibbonButtonTextColor(bDisabled);
  return bDisabled ? m_clrRibbonBarBtnTextDisabled : m_clrRibbonBarBtnText;
}
