/*
 * Fills in the calendar's colours in layers: the 2003 look's values first, then this style's
 * caption and selection colours, then dialog and toolbar colours for a calendar that follows the
 * visual manager, and last the greys of a disabled one.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarColors.h"

namespace {

COLORREF BrushColour(CBrush& brush) {
  LOGBRUSH logBrush = {};
  brush.GetLogBrush(&logBrush);
  return logBrush.lbColor;
}

}  // namespace

void CDovoVisualManager2007::GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) {
  CDovoVisualManager2003::GetCalendarColors(pCalendar, colors);
  if (!CanDrawImage()) return;
  colors.clrCaption = m_clrCaptionBarGradientDark;
  colors.clrCaptionText = m_clrCaptionBarText;
  colors.clrSelected = m_clrHighlightGradientDark;
  colors.clrSelectedText = m_clrOutlookPageTextHighlighted;
  const BOOL lookStyle = pCalendar != nullptr && pCalendar->m_bVisualManagerStyle;
  if (lookStyle) {
    colors.clrBackground = BrushColour(GetDlgBackBrush(pCalendar));
    colors.clrInactiveText = m_clrToolBarBtnTextDisabled;
    colors.clrLine = m_clrToolBarBottomLine;
  }
  // Comes last so that grey replaces the caption and selection text set above. The handle test
  // keeps IsWindowEnabled from being asked about a calendar without a window.
  if (pCalendar != nullptr && pCalendar->GetSafeHwnd() != nullptr && !pCalendar->IsWindowEnabled()) {
    colors.clrCaptionText = colors.clrSelectedText = dovoGlobalData.m_colorGrayText;
    colors.clrText = lookStyle ? dovoGlobalData.m_colorBarShadow : dovoGlobalData.m_colorGrayText;
  }
}
