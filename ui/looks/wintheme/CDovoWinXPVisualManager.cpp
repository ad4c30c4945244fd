/*
 * Sets up the theme-drawn look and keeps its colours in step with the system. The constructor ends
 * in OnUpdateSystemColors, which opens the themes and, where theme colours can be read, writes
 * them over fields of dovoGlobalData and rebuilds the shared brushes and pens. Making this look
 * therefore changes colours that other drawing code reads.
 */
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

#include <vssym32.h>

#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNCREATE(CDovoWinXPVisualManager, CDovoVisualManagerXP)

BOOL CDovoWinXPVisualManager::m_bThemed3DTabs = FALSE;

CDovoWinXPVisualManager::CDovoWinXPVisualManager(BOOL bTemporary) : CDovoVisualManagerXP(bTemporary) {
  m_bShadowHighlightedImage = FALSE;
  m_bOfficeXPStyleMenus = FALSE;
  // The theme draws the tasks pane's group captions.
  SetClassicTasksPaneMetrics();
  // Reads the system colours first, because the theme replaces only the colours it has; the others
  // keep these values.
  dovoGlobalData.UpdateSysColors();
  CDovoWinXPVisualManager::OnUpdateSystemColors();
}

CDovoWinXPVisualManager::~CDovoWinXPVisualManager() = default;

void CDovoWinXPVisualManager::OnUpdateSystemColors() {
  CDovoVisualManagerXP::OnUpdateSystemColors();
  // Images get a shadow only when no window theme turns out to be open.
  m_bShadowHighlightedImage = TRUE;
  OpenThemes();
  if (m_hThemeWindow != nullptr) m_bShadowHighlightedImage = FALSE;
  // Forgets the previous theme's colours, so that a theme without calendar colours leaves -1 and
  // not stale values.
  m_clrCalendarCaption = static_cast<COLORREF>(-1);
  m_clrCalendarCaptionText = static_cast<COLORREF>(-1);
  if (m_pfGetThemeColor != nullptr) ReplaceGlobalColorsFromTheme();
}

CSize CDovoWinXPVisualManager::GetCaptionButtonExtraBorder() const {
  if (m_hThemeWindow == nullptr) return CSize(0, 0);
  return dovoGlobalData.m_isWin8Plus ? CSize(5, 5) : CSize(1, 1);
}

BOOL CDovoWinXPVisualManager::OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) {
  if (m_hThemeButton == nullptr) return CDovoVisualManagerXP::OnDrawPushButton(pDC, rect, pButton, clrText);
  // The theme draws only the button, so the caller still needs a text colour.
  clrText = dovoGlobalData.m_colorBtnText;
  return DrawPushButton(pDC, rect, pButton, 0);
}

template <size_t Count>
void CDovoWinXPVisualManager::ReadThemeColors(HTHEME theme, int part, const ThemeColor (&colors)[Count]) {
  // A closed theme leaves all its targets as they were.
  if (theme == nullptr) return;
  for (const ThemeColor& color : colors) ReadThemeColor(theme, part, 0, color.property, *color.target);
}

// The toolbar and button tables write to different fields, so neither read undoes the other.
void CDovoWinXPVisualManager::ReplaceGlobalColorsFromTheme() {
  CDovoGlobalData& data = dovoGlobalData;
  const ThemeColor toolbar[] = {
      {TMT_TEXTCOLOR, &data.m_colorBarText},         {TMT_FILLCOLOR, &data.m_colorBarFace},
      {TMT_LIGHT3D, &data.m_colorBarLight},          {TMT_EDGEHIGHLIGHTCOLOR, &data.m_colorBarHighlight},
      {TMT_EDGESHADOWCOLOR, &data.m_colorBarShadow}, {TMT_EDGEDKSHADOWCOLOR, &data.m_colorBarDarkShadow},
  };
  const ThemeColor button[] = {
      {TMT_TEXTCOLOR, &data.m_colorBtnText},      {TMT_FILLCOLOR, &data.m_colorFace},
      {TMT_EDGELIGHTCOLOR, &data.m_colorLight},   {TMT_EDGEHIGHLIGHTCOLOR, &data.m_colorBtnHighlight},
      {TMT_EDGESHADOWCOLOR, &data.m_colorShadow}, {TMT_EDGEDKSHADOWCOLOR, &data.m_colorDarkShadow},
  };
  const ThemeColor calendar[] = {{TMT_FILLCOLOR, &m_clrCalendarCaption}, {TMT_TEXTCOLOR, &m_clrCalendarCaptionText}};
  ReadThemeColors(m_hThemeToolBar, TP_BUTTON, toolbar);
  ReadThemeColors(m_hThemeButton, BP_PUSHBUTTON, button);
  ReadThemeColors(m_hThemeExplorerBar, EBP_NORMALGROUPBACKGROUND, calendar);
  // Fills with the global brushes and lines with the global pens must show the new colours too.
  data.RecreateBrushesAndPens();
}
