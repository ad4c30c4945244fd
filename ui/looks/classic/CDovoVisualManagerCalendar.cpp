/*
 * Picks the calendar colours from the shared palette and fills the calendar bar, returning the
 * text colour to use on it. In both methods a disabled window turns the text grey.
 */
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarColors.h"

namespace {

// A null pointer or a window without a handle counts as enabled.
BOOL IsDisabledWindow(CWnd* pWnd) {
  return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && !pWnd->IsWindowEnabled();
}

}  // namespace

// Writes only part of the structure: clrText and clrLine are set for a disabled calendar alone and
// otherwise keep the caller's values.
void CDovoVisualManager::GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) {
  const CDovoGlobalData& global = dovoGlobalData;
  const BOOL highContrast = global.m_highContrastWhite || global.m_highContrastBlack;
  colors.clrCaption = global.m_colorFace;
  colors.clrSelected = highContrast ? global.m_colorBtnText : global.m_colorFace;
  colors.clrTodayBorder = RGB(187, 85, 3);
  if (IsDisabledWindow(pCalendar)) {
    colors.clrCaptionText = colors.clrSelectedText = colors.clrText = global.m_colorGrayText;
    colors.clrLine = global.m_colorLight;
    return;
  }
  colors.clrCaptionText = global.m_colorBtnText;
  // High contrast swaps the pair used for the selection, so text and background stay apart.
  colors.clrSelectedText = highContrast ? global.m_colorFace : global.m_colorBtnText;
}

COLORREF CDovoVisualManager::OnFillCalendarBarBackground(CDC* pDC, CWnd* pWnd, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
  return IsDisabledWindow(pWnd) ? dovoGlobalData.m_colorGrayText : dovoGlobalData.m_colorWindowText;
}
