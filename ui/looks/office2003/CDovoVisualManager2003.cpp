/*
 * Chooses the look's colours from the Windows theme and writes the bar colours into the global
 * data. Update2003Colors drives the work, from the constructor and from OnUpdateSystemColors: it
 * finds the theme's colour scheme, fills the global bar colours, lets the base class update, and
 * then either derives the look's own colours or applies the fallback ones. The bar colours are
 * shared state, so other code that reads the global data sees them change.
 */
#include "ui/looks/office2003/CDovoVisualManager2003.h"

#include <vssym32.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CDovoMenuBar.h"

IMPLEMENT_DYNCREATE(CDovoVisualManager2003, CDovoVisualManagerXP)

BOOL CDovoVisualManager2003::m_bFollowGlobalTheme = TRUE;
BOOL CDovoVisualManager2003::m_bUseThemeColorScheme = TRUE;
BOOL CDovoVisualManager2003::m_bThemedStatusBar = TRUE;

CDovoVisualManager2003::CDovoVisualManager2003() : CDovoVisualManagerXP(FALSE) {
  m_nWinXPColorScheme = -1;
  m_bIsStandardWinXPTheme = FALSE;
  m_nMenuShadowDepth = 3;
  m_bShadowHighlightedImage = FALSE;
  m_bFadeInactiveImage = FALSE;
  m_nTasksPaneVertMargin = 8;
  m_nTasksPaneHorzMargin = 8;
  m_nTasksGroupVertOffset = 8;
  m_nTasksGroupCaptionHeight = 18;
  m_nTasksGroupCaptionHorzOffset = 3;
  m_nTasksGroupCaptionVertOffset = 3;
  m_nTasksGroupHorzMargin = 8;
  m_nTasksIconHorzOffset = 5;
  m_nTasksIconVertOffset = 4;
  m_bTasksPaneOption = TRUE;
  m_bGripperDotShadow = TRUE;
  m_bTabGradient = TRUE;
  Update2003Colors();
}

// Pens and brushes are members and release their handles themselves.
CDovoVisualManager2003::~CDovoVisualManager2003() = default;

void CDovoVisualManager2003::OnUpdateSystemColors() { Update2003Colors(); }

// The scheme comes first because the bar colours depend on it. The bar colours come before the
// base update, which therefore runs with the new values in the global data.
void CDovoVisualManager2003::Update2003Colors() {
  DetectTheme();
  UpdateGlobalBarColors();
  CDovoVisualManagerXP::OnUpdateSystemColors();
  if (IsFallback()) {
    // A look first made in the fallback still gets every colour and pen,
    // from the system colours: the theme's must not reach the global bar
    // colours in high contrast.
    if (!m_bColorsDerived) DerivePlainFallbackStart();
    ApplyFallbackColors();
    return;
  }
  DeriveColors();
  // Records that a full derivation has run, so a later change to the fallback skips the plain
  // start.
  m_bColorsDerived = TRUE;
}

// Sets the scheme to -1 for no theme, 0 for a theme without a standard scheme and 1 to 3 for the
// standard ones. If the global theme is not followed, a theme handle on the main window decides;
// with no main window the query gets a null window.
void CDovoVisualManager2003::DetectTheme() {
  OpenThemes();
  BOOL themed = m_bFollowGlobalTheme;
  if (!themed && m_pfGetWindowTheme != nullptr) {
    CWnd* mainWnd = AfxGetMainWnd();
    themed = m_pfGetWindowTheme(mainWnd != nullptr ? mainWnd->GetSafeHwnd() : nullptr) != nullptr;
  }
  m_nWinXPColorScheme = themed ? GetStandardWindowsTheme() : -1;
  // With theme schemes switched off, a found scheme of 2 becomes 0 and counts as not standard,
  // while -1 stays.
  if (!m_bUseThemeColorScheme && m_nWinXPColorScheme != -1) m_nWinXPColorScheme = 0;
  m_bIsStandardWinXPTheme = m_nWinXPColorScheme >= 1 && m_nWinXPColorScheme <= 3;
}

COLORREF CDovoVisualManager2003::GetThemedSysColor(HTHEME hTheme, int nIndex) const {
  if (hTheme != nullptr && m_pfGetThemeSysColor != nullptr) return m_pfGetThemeSysColor(hTheme, nIndex);
  return ::GetSysColor(nIndex);
}

COLORREF CDovoVisualManager2003::GetWindowColor() const { return GetThemedSysColor(m_hThemeWindow, COLOR_WINDOW); }

CBrush* CDovoVisualManager2003::GetGridCaptionBrush(CDovoGridCtrl* pGrid) {
  // Until the gradient brush exists the base class's brush is used. The brush returned below is a
  // member, so the caller must not delete it.
  if (m_brToolBarGradientLight.GetSafeHandle() == nullptr) return CDovoVisualManagerXP::GetGridCaptionBrush(pGrid);
  return &m_brToolBarGradientLight;
}

// The menu bar keeps square corners.
BOOL CDovoVisualManager2003::IsToolBarShapeRounded(CDovoToolBar* pBar) {
  // A null bar also counts as rounded, since the cast gives null for it.
  return dynamic_cast<CDovoMenuBar*>(pBar) == nullptr;
}

COLORREF CDovoVisualManager2003::GetBaseThemeColor() {
  if (m_bIsStandardWinXPTheme && m_hThemeWindow != nullptr) return GetThemedSysColor(m_hThemeWindow, COLOR_MENUHILIGHT);
  return dovoGlobalData.m_colorBarFace;
}

void CDovoVisualManager2003::UpdateGlobalBarColors() {
  CDovoGlobalData& data = dovoGlobalData;
  if (!IsFallback() && m_bIsStandardWinXPTheme) {
    const COLORREF base = GetBaseThemeColor();
    const auto themed = [this](int index) { return GetThemedSysColor(m_hThemeWindow, index); };
    const auto mix = CDovoDrawManager::SmartMixColors;
    switch (m_nWinXPColorScheme) {
      case 2:
        data.m_colorBarFace =
            mix(CDovoDrawManager::ScaleColorPercent(base, 120), mix(base, themed(COLOR_WINDOW), 1, 2, 1), 1, 2, 1);
        break;
      case 3:
        data.m_colorBarFace = CDovoDrawManager::ScaleColorPercent(
            mix(mix(base, themed(COLOR_BTNFACE), 0.75, 2, 1), mix(base, themed(COLOR_WINDOW), 1.03, 1, 1), 1, 1, 1),
            95);
        break;
      // Scheme 1 lands here, as the standard flag tested above admits only 1 to 3.
      default:
        data.m_colorBarFace = mix(themed(COLOR_MENUHILIGHT), themed(COLOR_WINDOW), 1, 1, 1);
        break;
    }
    // The edge colours are percentages of the face, so the face must be final by now.
    data.m_colorBarShadow = CDovoDrawManager::ScaleColorPercent(data.m_colorBarFace, 70);
    data.m_colorBarHighlight = CDovoDrawManager::ScaleColorPercent(data.m_colorBarFace, 130);
    data.m_colorBarDarkShadow = CDovoDrawManager::ScaleColorPercent(data.m_colorBarFace, 50);
    data.m_colorBarLight = CDovoDrawManager::ScaleColorPercent(data.m_colorBarFace, 110);
  } else {
    data.m_colorBarFace = GetThemedSysColor(m_hThemeButton, COLOR_BTNFACE);
    data.m_colorBarShadow = GetThemedSysColor(m_hThemeButton, COLOR_BTNSHADOW);
    data.m_colorBarHighlight = GetThemedSysColor(m_hThemeButton, COLOR_BTNHIGHLIGHT);
    data.m_colorBarDarkShadow = GetThemedSysColor(m_hThemeButton, COLOR_3DDKSHADOW);
    data.m_colorBarLight = GetThemedSysColor(m_hThemeButton, COLOR_3DLIGHT);
  }
  // The brush must match the new face. The old handle is deleted first because a CBrush holds only
  // one.
  data.m_brushBarFace.DeleteObject();
  data.m_brushBarFace.CreateSolidBrush(data.m_colorBarFace);
}
