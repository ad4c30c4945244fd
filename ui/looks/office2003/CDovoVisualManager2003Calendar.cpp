/*
 * Fills a calendar's colour set from the palette that the colour derivation has stored in members,
 * or hands the work to the XP look in fallback mode.
 */
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CDovoCalendarColors.h"

void CDovoVisualManager2003::GetCalendarColors(CDovoCalendar* pCalendar, CDovoCalendarColors& colors) {
  if (IsFallback()) {
    CDovoVisualManagerXP::GetCalendarColors(pCalendar, colors);
    return;
  }
  const CDovoGlobalData& data = dovoGlobalData;
  colors.clrCaption = m_clrBarGradientDark;
  colors.clrCaptionText = data.m_colorBarText;
  if (m_bIsStandardWinXPTheme) {
    colors.clrSelected = RGB(251, 230, 148);
  } else {
    // DerivePlainColors stores -1 to say there is no menu highlight colour, so the plain highlight
    // steps in.
    colors.clrSelected = m_clrHighlightMenuItem != static_cast<COLORREF>(-1) ? m_clrHighlightMenuItem : m_clrHighlight;
  }
  colors.clrSelectedText = data.m_colorBarText;
  colors.clrTodayBorder = RGB(187, 85, 3);
  if (pCalendar == nullptr) return;
  if (pCalendar->m_bVisualManagerStyle) {
    colors.clrBackground = data.m_colorBarFace;
    colors.clrText = data.m_colorBarText;
    colors.clrLine = m_clrSeparator;
  }
  // Comes last so that grey overrides the text colours set above; the handle is tested first
  // because IsWindowEnabled needs a real window.
  if (pCalendar->GetSafeHwnd() != nullptr && !pCalendar->IsWindowEnabled()) {
    colors.clrCaptionText = colors.clrSelectedText = colors.clrText = data.m_colorGrayText;
    colors.clrLine = data.m_colorLight;
  }
}
