#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

#include <vssym32.h>

#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNCREATE(CDovoWinXPVisualManager, CDovoVisualManagerXP)

BOOL CDovoWinXPVisualManager::m_bThemed3DTabs = FALSE;

CDovoWinXPVisualManager::CDovoWinXPVisualManager(BOOL bTemporary) : CDovoVisualManagerXP(bTemporary) {
  m_bShadowHighlightedImage = FALSE;
  m_bOfficeXPStyleMenus = FALSE;
  // The theme draws the tasks pane's group captions: the classic spacing fits them.
  m_nTasksPaneVertMargin = 12;
  m_nTasksPaneHorzMargin = 12;
  m_nTasksGroupVertOffset = 15;
  m_nTasksGroupCaptionHeight = 25;
  m_nTasksGroupCaptionHorzOffset = 13;
  m_nTasksGroupCaptionVertOffset = 7;
  m_nTasksGroupHorzMargin = 12;
  m_nTasksIconHorzOffset = 5;
  m_nTasksIconVertOffset = 4;
  m_bTasksPaneOption = TRUE;
  dovoGlobalData.UpdateSysColors();
  CDovoWinXPVisualManager::OnUpdateSystemColors();
}

CDovoWinXPVisualManager::~CDovoWinXPVisualManager() = default;

void CDovoWinXPVisualManager::OnUpdateSystemColors() {
  CDovoVisualManagerXP::OnUpdateSystemColors();
  m_bShadowHighlightedImage = TRUE;
  OpenThemes();
  if (m_hThemeWindow != nullptr) m_bShadowHighlightedImage = FALSE;
  m_clrCalendarCaption = static_cast<COLORREF>(-1);
  m_clrCalendarCaptionText = static_cast<COLORREF>(-1);
  if (m_pfGetThemeColor != nullptr) ReplaceGlobalColorsFromTheme();
}

void CDovoWinXPVisualManager::ReplaceGlobalColorsFromTheme() {
  CDovoGlobalData& data = dovoGlobalData;
  if (m_hThemeToolBar != nullptr) {
    ReadThemeColor(m_hThemeToolBar, TP_BUTTON, 0, TMT_TEXTCOLOR, data.m_colorBarText);
    ReadThemeColor(m_hThemeToolBar, TP_BUTTON, 0, TMT_FILLCOLOR, data.m_colorBarFace);
    ReadThemeColor(m_hThemeToolBar, TP_BUTTON, 0, TMT_LIGHT3D, data.m_colorBarLight);
    ReadThemeColor(m_hThemeToolBar, TP_BUTTON, 0, TMT_EDGEHIGHLIGHTCOLOR, data.m_colorBarHighlight);
    ReadThemeColor(m_hThemeToolBar, TP_BUTTON, 0, TMT_EDGESHADOWCOLOR, data.m_colorBarShadow);
    ReadThemeColor(m_hThemeToolBar, TP_BUTTON, 0, TMT_EDGEDKSHADOWCOLOR, data.m_colorBarDarkShadow);
  }
  if (m_hThemeButton != nullptr) {
    ReadThemeColor(m_hThemeButton, BP_PUSHBUTTON, 0, TMT_TEXTCOLOR, data.m_colorBtnText);
    ReadThemeColor(m_hThemeButton, BP_PUSHBUTTON, 0, TMT_FILLCOLOR, data.m_colorFace);
    ReadThemeColor(m_hThemeButton, BP_PUSHBUTTON, 0, TMT_EDGELIGHTCOLOR, data.m_colorLight);
    ReadThemeColor(m_hThemeButton, BP_PUSHBUTTON, 0, TMT_EDGEHIGHLIGHTCOLOR, data.m_colorBtnHighlight);
    ReadThemeColor(m_hThemeButton, BP_PUSHBUTTON, 0, TMT_EDGESHADOWCOLOR, data.m_colorShadow);
    ReadThemeColor(m_hThemeButton, BP_PUSHBUTTON, 0, TMT_EDGEDKSHADOWCOLOR, data.m_colorDarkShadow);
  }
  if (m_hThemeExplorerBar != nullptr) {
    ReadThemeColor(m_hThemeExplorerBar, EBP_NORMALGROUPBACKGROUND, 0, TMT_FILLCOLOR, m_clrCalendarCaption);
    ReadThemeColor(m_hThemeExplorerBar, EBP_NORMALGROUPBACKGROUND, 0, TMT_TEXTCOLOR, m_clrCalendarCaptionText);
  }
  // Fills with the global brushes and lines with the global pens must show the new colours too.
  data.RecreateBrushesAndPens();
}

void CDovoWinXPVisualManager::ReadThemeColor(HTHEME theme, int part, int state, int property, COLORREF& color) {
  COLORREF themed = 0;
  if (SUCCEEDED(m_pfGetThemeColor(theme, part, state, property, &themed))) color = themed;
}
