/*
 * Works out this look's colours, brushes and pens when the system colours are updated.
 * OnUpdateSystemColors lets the 2003 class compute its set first, then AdjustColors scales and
 * mixes those results in place, and RecreateOwnBrushesAndPen turns the final values into GDI
 * objects. Some steps overwrite members that later ones read, so their order affects the result.
 * Without the theme colour scheme the work stops after the inherited update; in fallback mode only
 * the adjustments are skipped.
 */
#include <vssym32.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/ColorUpdateSteps.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"

namespace {

using color_update::Mix;
using color_update::RemakeBrush;
using color_update::RemakePen;
using color_update::Scale;

constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr int kSilverScheme = 3;

}  // namespace

void CDovoVisualManagerVS2005::OnUpdateSystemColors() {
  // Saved because the flag may be switched off just for the inherited update and has to be put
  // back afterwards.
  const BOOL useThemeColorScheme = m_bUseThemeColorScheme;
  // Cleared first, so that a colour from an earlier update cannot linger when AdjustColors is not
  // reached.
  m_clrHighlightBorderAlt = kNone;
  m_nWindowsColorScheme = GetStandardWindowsTheme();
  // Only silver keeps the Office 2003 theme colours; the others start neutral.
  if (m_nWindowsColorScheme != kSilverScheme) m_bUseThemeColorScheme = FALSE;
  CDovoVisualManager2003::OnUpdateSystemColors();
  // Nothing needs restoring on this path: the flag was already FALSE on entry.
  if (!useThemeColorScheme) return;

  // These values stand in fallback mode, where AdjustColors does not run to replace them.
  COLORREF droppedDown = m_clrBarBkgnd;
  COLORREF checked = m_clrHighlightDn;
  m_clrActiveTabBorder = ReadActiveTabBorder();
  if (!IsFallback()) AdjustColors(droppedDown, checked);
  RecreateOwnBrushesAndPen(droppedDown, checked);
  m_bUseThemeColorScheme = useThemeColorScheme;
  m_clrInactiveTabText = dovoGlobalData.m_colorDarkShadow;
  if (!IsFallback()) RemakePen(m_penSeparator, Scale(dovoGlobalData.m_colorBarFace, 84));
}

COLORREF CDovoVisualManagerVS2005::ReadActiveTabBorder() const {
  COLORREF border = kNone;
  // The handle and the function pointer are tested before the call is made, and a failed call
  // gives kNone whatever it left in border.
  if (m_hThemeComboBox == nullptr || m_pfGetThemeColor == nullptr ||
      FAILED(m_pfGetThemeColor(m_hThemeComboBox, CP_BORDER, 0, TMT_BORDERCOLOR, &border)))
    return kNone;
  return border;
}

void CDovoVisualManagerVS2005::AdjustColors(COLORREF& droppedDown, COLORREF& checked) {
  const CDovoGlobalData& data = dovoGlobalData;
  // Uses the dark colour before AdjustSchemeColors changes it; in schemes 1 and 2 that step then
  // scales the light value set here.
  m_clrCustomizeButtonGradientLight = Mix(m_clrCustomizeButtonGradientDark, data.m_colorBarFace, 1.5, 1, 1);
  AdjustToolBarGradients();
  AdjustSchemeColors();
  droppedDown = Scale(m_clrBarBkgnd, 107);
  checked = GetThemedSysColor(m_hThemeWindow, COLOR_HIGHLIGHT);
  if (IsBlueOrOliveScheme()) {
    // Starts from the light toolbar colour that AdjustToolBarGradients has just replaced, so it
    // cannot move ahead of that call.
    m_clrBarGradientLight = Scale(m_clrToolBarGradientLight, 95);
    m_clrBarGradientDark = Scale(m_clrBarGradientDark, 97);
  }
  m_clrToolBarImageHighlight = Mix(m_clrToolBarGradientDark, m_clrToolBarGradientLight, 0.92, 1, 2);
  m_clrHighlightBorderAlt = Mix(m_clrHighlightBorder, data.m_colorBarDarkShadow, 0.8, 1, 2);
}

void CDovoVisualManagerVS2005::AdjustToolBarGradients() {
  if (IsBlueOrOliveScheme()) {
    m_clrToolBarGradientDark = Scale(m_clrToolBarGradientDark, 83);
    m_clrToolBarGradientLight = Mix(GetBaseThemeColor(), GetThemedSysColor(m_hThemeWindow, COLOR_WINDOW), 1.0, 3, 2);
  } else if (!m_bIsStandardWinXPTheme) {
    m_clrToolBarGradientLight = Mix(m_clrToolBarGradientLight, dovoGlobalData.m_colorBarHighlight, 1.05, 1, 1);
  }
}

void CDovoVisualManagerVS2005::AdjustSchemeColors() {
  switch (m_nWindowsColorScheme) {
    case 1:
      m_clrCustomizeButtonGradientDark = Scale(m_clrCustomizeButtonGradientDark, 90);
      m_clrCustomizeButtonGradientLight = Scale(m_clrCustomizeButtonGradientLight, 115);
      m_clrToolBarBottomLine = Scale(m_clrToolBarBottomLine, 85);
      break;
    case 2:
      m_clrToolBarBottomLine = Scale(m_clrToolBarBottomLine, 110);
      // Copied after the scaling above, so the dark customize colour equals the final bottom line
      // colour.
      m_clrCustomizeButtonGradientDark = m_clrToolBarBottomLine;
      m_clrCustomizeButtonGradientLight = Scale(m_clrCustomizeButtonGradientLight, 120);
      m_clrHighlightDn = dovoGlobalData.m_colorSelection;
      CDovoVisualManagerXP::m_clrHighlight = Scale(m_clrHighlightDn, 124);
      m_clrHighlightChecked = Scale(GetThemedSysColor(m_hThemeWindow, COLOR_GRADIENTACTIVECAPTION), 98);
      // A brush keeps the colour it was created with, so changing the members alone would not
      // alter what is painted.
      RemakeBrush(m_brHighlight, CDovoVisualManagerXP::m_clrHighlight);
      RemakeBrush(m_brHighlightDn, m_clrHighlightDn);
      RemakeBrush(m_brHighlightChecked, m_clrHighlightChecked);
      m_clrHighlightGradientDark = m_clrHighlightChecked;
      m_clrHighlightGradientLight = Scale(m_clrHighlightGradientDark, 120);
      break;
    // Without its own case silver would reach the default and have its bottom line overwritten.
    case kSilverScheme:
      break;
    default:
      m_clrToolBarBottomLine = m_clrToolBarGradientDark;
      break;
  }
}

void CDovoVisualManagerVS2005::RecreateOwnBrushesAndPen(COLORREF droppedDown, COLORREF checked) {
  RemakeBrush(m_brMenuButtonDroppedDown, droppedDown);
  RemakeBrush(m_brMenuItemChecked, checked);
  // CreatePen needs an object with no handle attached, so the old pen goes first. Without a border
  // colour the pen stays empty, which OnDrawTab checks before selecting it.
  m_penActiveTabBorder.DeleteObject();
  if (m_clrActiveTabBorder != kNone) m_penActiveTabBorder.CreatePen(PS_SOLID, 1, m_clrActiveTabBorder);
}
