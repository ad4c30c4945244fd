/*
 * Draws small controls (expanding boxes, check boxes, push-style buttons, spin and date drop
 * buttons) with the Windows theme's parts, and picks the calendar's caption colours. Apart from
 * the check box, the drawing methods first test the theme handle they need and pass their
 * arguments on to a base class when it is null. Otherwise they turn the control's flags into a
 * theme state, adjust their own copy of the rectangle and call DrawThemePart.
 */
#include <vssym32.h>

#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoSpinButtonCtrl.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarColors.h"
#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

namespace {

// Below this many pixels along its split the theme's arrows do not fit a spin half.
constexpr int kSmallestThemedSpin = 17;

// nState: 1 pressed, 2 highlighted, else normal.
int PushButtonState(int nState) {
  if (nState == 1) return PBS_PRESSED;
  return nState == 2 ? PBS_HOT : PBS_NORMAL;
}

// Reads one half's theme state out of the flags both halves share. Bit 0x10 disables both and
// wins, then comes the half's pressed bit, then its hot bit. With nState 0x05 the up half (0x01,
// 0x04) gives 3, pressed, and the down half (0x02, 0x08) gives 1, normal.
int SpinHalfState(int nState, int pressedBit, int hotBit) {
  if ((nState & 0x10) != 0) return 4;
  if ((nState & pressedBit) != 0) return 3;
  return (nState & hotBit) != 0 ? 2 : 1;
}

}  // namespace

void CDovoWinXPVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF colorBox) {
  if (m_hThemeTree == nullptr) {
    CDovoVisualManager::OnDrawExpandingBox(pDC, rect, bIsOpened, colorBox);
    return;
  }
  DrawThemePart(m_hThemeTree, pDC, TVP_GLYPH, bIsOpened ? GLPS_OPENED : GLPS_CLOSED, rect);
}

void CDovoWinXPVisualManager::OnDrawCheckBox(CDC* pDC, CRect rect, int nState, BOOL bHighlighted, BOOL bPressed,
                                             BOOL bEnabled) {
  // A false result means that nothing themed was drawn and the base class must do it. The two
  // calls order the flags differently, so keep them apart when editing.
  if (DrawCheckBox(pDC, rect, bHighlighted, nState, bEnabled, bPressed)) return;
  CDovoVisualManager::OnDrawCheckBox(pDC, rect, nState, bHighlighted, bPressed, bEnabled);
}

BOOL CDovoWinXPVisualManager::OnDrawCalculatorButton(CDC* pDC, CRect rect, CWnd* pButton, int nState, int nCommand,
                                                     CDovoCalculator* pCalculator) {
  if (m_hThemeButton == nullptr) {
    return CDovoVisualManagerXP::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommand, pCalculator);
  }
  DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, PushButtonState(nState), rect);
  return TRUE;
}

BOOL CDovoWinXPVisualManager::OnDrawBrowseButton(CDC* pDC, CRect rect, CDovoEdit* pEdit, int nState,
                                                 COLORREF& clrText) {
  if (m_hThemeButton == nullptr) return CDovoVisualManagerXP::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
  rect.InflateRect(0, 1);
  // The window colour goes under the part because a themed push button can leave its corners
  // transparent. On glass plain GDI fills leave the alpha at zero, so the draw manager paints
  // there instead.
  if (pEdit != nullptr && pEdit->IsOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, dovoGlobalData.m_colorWindow, static_cast<COLORREF>(-1));
  } else {
    pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
  }
  DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, PushButtonState(nState), rect);
  return TRUE;
}

void CDovoWinXPVisualManager::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorz,
                                                CDovoSpinButtonCtrl* pSpinCtrl) {
  // The length runs along the split, so a vertical control 16 pixels high goes to the XP look and
  // one 17 high is themed.
  const int length = bHorz ? rect.Width() : rect.Height();
  const BOOL ribbon = pSpinCtrl != nullptr && pSpinCtrl->IsRibbonControl();
  if (m_hThemeSpin == nullptr || ribbon || length < kSmallestThemedSpin) {
    CDovoVisualManagerXP::OnDrawSpinButtons(pDC, rect, nState, bHorz, pSpinCtrl);
    return;
  }
  CRect up = rect;
  CRect down = rect;
  const CPoint centre = rect.CenterPoint();
  // Up is the right half of a horizontal control and the top half of a vertical one. Both halves
  // share the centre coordinate, and as right and bottom edges are exclusive they neither overlap
  // nor leave a gap: a height of 21 from 0 splits into 0 to 10 and 10 to 21.
  if (bHorz) {
    up.left = down.right = centre.x;
  } else {
    up.bottom = down.top = centre.y;
  }
  DrawThemePart(m_hThemeSpin, pDC, bHorz ? SPNP_UPHORZ : SPNP_UP, SpinHalfState(nState, 0x01, 0x04), up);
  DrawThemePart(m_hThemeSpin, pDC, bHorz ? SPNP_DOWNHORZ : SPNP_DOWN, SpinHalfState(nState, 0x02, 0x08), down);
}

void CDovoWinXPVisualManager::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                       BOOL bHighlighted, CDovoDateTimeCtrl* pCtrl) {
  if (m_hThemeComboBox == nullptr) {
    CDovoVisualManagerXP::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pCtrl);
    return;
  }
  int state = CBXS_NORMAL;
  if (bDisabled) {
    state = CBXS_DISABLED;
  } else if (bPressed) {
    state = CBXS_PRESSED;
  } else if (bHighlighted) {
    state = CBXS_HOT;
  }
  // A rectangle 20 pixels high becomes 22 for a tall button and 18 otherwise.
  if (pCtrl != nullptr && pCtrl->m_bTallDropButton) {
    rect.InflateRect(0, 1);
  } else {
    rect.left++;
    rect.top++;
    rect.bottom--;
  }
  DrawThemePart(m_hThemeComboBox, pDC, CP_DROPDOWNBUTTON, state, rect);
}

void CDovoWinXPVisualManager::GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) {
  // The base fills the colours first, so the early return below leaves a complete set.
  CDovoVisualManagerXP::GetCalendarColors(pCalendar, colors);
  const COLORREF none = static_cast<COLORREF>(-1);
  // The caption and its text colour are taken as a pair: if either is unset, the base's colours
  // stay for both.
  if (IsLowColor() || m_clrCalendarCaption == none || m_clrCalendarCaptionText == none) return;
  colors.clrCaption = m_clrCalendarCaption;
  // A calendar without a window cannot be asked whether it is enabled and counts as enabled.
  const BOOL disabled = pCalendar != nullptr && pCalendar->GetSafeHwnd() != nullptr && !pCalendar->IsWindowEnabled();
  colors.clrCaptionText = disabled ? dovoGlobalData.m_colorGrayText : m_clrCalendarCaptionText;
}
