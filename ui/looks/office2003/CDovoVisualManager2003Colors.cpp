/*
 * Works out the palette, pens and brushes that the drawing methods of this look use. DeriveColors
 * takes the gradients from the base colour, then the highlight, customize button and line colours
 * from either the visual style or the plain system colours, then the values common to both, which
 * include the task pane. Later stages read members that earlier ones set, so the order matters.
 * The themed stage also writes bar shadow colours back into the shared dovoGlobalData.
 * ApplyFallbackColors lays flat system colours over part of the result.
 */
#include <vssym32.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/ColorUpdateSteps.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

using color_update::Mix;
using color_update::RemakeBrush;
using color_update::RemakePen;
using color_update::Scale;

const COLORREF kVistaHotAccent = RGB(250, 196, 88);
const COLORREF kVistaCloseAccent = RGB(228, 93, 61);
const COLORREF kVistaCustomizeDark = RGB(7, 57, 142);

}  // namespace

void CDovoVisualManager2003::DeriveColors() {
  const COLORREF base = GetBaseThemeColor();
  // Has to come first, because both branches below scale m_clrToolBarGradientDark.
  DeriveGradients(base);
  const DerivedLines lines = m_bIsStandardWinXPTheme ? DeriveThemeColors(base) : DerivePlainColors();
  ApplyCommonColors(lines);
}

// Runs the same stages as DeriveColors but takes the plain branch whatever the theme flag says.
// DeriveTaskPaneColors still tests that flag itself.
void CDovoVisualManager2003::DerivePlainFallbackStart() {
  DeriveGradients(GetBaseThemeColor());
  ApplyCommonColors(DerivePlainColors());
}

void CDovoVisualManager2003::DeriveGradients(COLORREF base) {
  const auto themed = [this](int index) { return GetThemedSysColor(m_hThemeWindow, index); };
  // Schemes 2 and 3 have their own recipes; scheme 1 and other values share the default one, where
  // the bar's light end copies the toolbar's.
  switch (m_nWinXPColorScheme) {
    case 2:
      m_clrToolBarGradientDark = Scale(base, 120);
      m_clrBarGradientDark = Mix(base, themed(COLOR_BTNFACE), 0.87, 1, 3);
      m_clrToolBarGradientLight = Mix(base, themed(COLOR_WINDOW), 1, 2, 1);
      m_clrBarGradientLight = Mix(base, themed(COLOR_WINDOW), 1.03, 1, 1);
      break;
    case 3:
      m_clrToolBarGradientDark = Mix(base, themed(COLOR_BTNFACE), 0.75, 2, 1);
      m_clrBarGradientDark = Scale(base, 120);
      m_clrToolBarGradientLight = Mix(base, themed(COLOR_BTNHIGHLIGHT), 0.98, 1, 1);
      m_clrBarGradientLight = Mix(base, themed(COLOR_WINDOW), 1.03, 1, 1);
      break;
    default:
      m_clrToolBarGradientDark = Mix(base, themed(COLOR_BTNFACE), 0.93, 2, 1);
      m_clrBarGradientDark = Mix(base, themed(COLOR_3DLIGHT), 0.99, 2, 1);
      m_clrToolBarGradientLight = m_nWinXPColorScheme == 1 ? Mix(base, themed(COLOR_WINDOW), 1.03, 1, 1)
                                                           : Mix(base, themed(COLOR_WINDOW), 1, 1, 4);
      m_clrBarGradientLight = m_clrToolBarGradientLight;
      break;
  }
  m_clrToolBarGradientVertLight = m_clrToolBarGradientLight;
  // The themed branch scales the gripper, separator and highlight border from this value, so a
  // change here moves them as well.
  m_clrToolBarGradientVertDark = Scale(m_clrToolBarGradientDark, 98);
}

CDovoVisualManager2003::DerivedLines CDovoVisualManager2003::DeriveThemeColors(COLORREF base) {
  CDovoGlobalData& data = dovoGlobalData;
  const int scheme = m_nWinXPColorScheme;
  // Defaults for a theme that leaves a hint undefined.
  COLORREF hotAccent = data.m_colorSelection, radioAccent = data.m_colorSelection;
  COLORREF closeAccent = data.m_colorSelection;
  if (scheme == 1 && data.m_isVistaPlus) {
    // Aero's own hints differ; the look keeps the blue scheme's colours.
    hotAccent = radioAccent = kVistaHotAccent;
    closeAccent = kVistaCloseAccent;
  } else {
    ReadThemeColor(m_hThemeButton, BP_PUSHBUTTON, 0, TMT_ACCENTCOLORHINT, hotAccent);
    ReadThemeColor(m_hThemeButton, BP_RADIOBUTTON, 0, TMT_ACCENTCOLORHINT, radioAccent);
    ReadThemeColor(m_hThemeWindow, WP_CLOSEBUTTON, 0, TMT_FILLCOLORHINT, closeAccent);
  }
  // GetGridColors takes this as its selected row fill under a standard theme and picks black or
  // white text to suit it.
  m_clrHighlightMenuItem = Mix(hotAccent, radioAccent, 1.3, 1, 1);
  m_clrHighlightGradientLight = Mix(hotAccent, closeAccent, 1.55, 2, 1);
  m_clrHighlightGradientDark = Mix(hotAccent, radioAccent, 1.03, 2, 1);
  m_clrHighlightDnGradientLight = Mix(hotAccent, closeAccent, 1.03, 1, 2);

  // Starts from the shared bar shadow in case the hint is missing. Besides the floating border,
  // scheme 2 mixes it into its dark customize colour below.
  COLORREF border = data.m_colorBarShadow;
  ReadThemeColor(m_hThemeButton, BP_RADIOBUTTON, 0, TMT_BORDERCOLORHINT, border);
  RemakeBrush(m_brFloatingToolbarBorder, Mix(border, base, 0.84, 1, 4));

  COLORREF defaultAccent = data.m_colorBarShadow;
  ReadThemeColor(m_hThemeButton, BP_PUSHBUTTON, PBS_DEFAULTED, TMT_ACCENTCOLORHINT, defaultAccent);
  // Scheme 2 builds both ends from theme hints. The others start from a fixed colour on Vista and
  // later, or from a scaled caption colour, and derive the light end from that dark end, so the
  // dark one has to be assigned first.
  if (scheme == 2) {
    m_clrCustomizeButtonGradientDark = Mix(border, base, 0.63, 1, 3);
    m_clrCustomizeButtonGradientLight = Mix(defaultAccent, base, 1.2, 1, 3);
  } else {
    m_clrCustomizeButtonGradientDark = data.m_isVistaPlus ? kVistaCustomizeDark : Scale(data.m_colorActiveCaption, 60);
    m_clrCustomizeButtonGradientLight = Mix(m_clrCustomizeButtonGradientDark, base, scheme == 1 ? 1.61 : 1, 3, 1);
  }
  // Goes into the shared data, so code that reads the bar shadows there follows the theme;
  // ApplyCommonColors later copies this value into m_clrBarShadowCopy.
  data.m_colorBarDarkShadow = m_clrCustomizeButtonGradientDark;
  // Must stay below the reads of m_colorBarShadow that seed border and defaultAccent, or a theme
  // without those hints would start from the mixed colour in the same pass. Scheme 3 keeps the
  // value it found.
  if (scheme != 3) data.m_colorBarShadow = Mix(defaultAccent, base, 1.4, 1, 3);

  m_clrToolBarBottomLine = Scale(m_clrToolBarGradientDark, scheme == 3 ? 80 : 50);
  m_clrToolBarGradientLightShade = Scale(m_clrToolBarGradientLight, 92);
  m_clrToolBarGradientDarkShade = Scale(m_clrToolBarGradientDark, 97);
  m_clrGripper = Scale(m_clrToolBarGradientVertDark, 40);
  // Handed back rather than stored, so that ApplyCommonColors can make the pen in one place for
  // both branches.
  const COLORREF separator = Scale(m_clrToolBarGradientVertDark, 81);
  m_clrHighlightBorder = m_clrGripper;
  m_clrMenuBorder = Scale(base, 80);
  m_clrCaptionBarGradientDark = m_clrCustomizeButtonGradientDark;
  m_clrCaptionBarGradientLight = m_clrCustomizeButtonGradientLight;
  m_clrPlannerTodayCaption = RGB(249, 203, 95);
  m_clrMenuLight = CDovoDrawManager::ScaleColorChannels(data.m_colorWindow, 0.96, 0.96, 0.96);
  RemakeBrush(m_brMenuLight, m_clrMenuLight);
  // The second colour is the one GetCalendarColors uses for the border of today's date.
  return {separator, RGB(187, 85, 3)};
}

// Expects m_clrHighlight, m_clrHighlightDn and m_clrHighlightBorder to be set already, since it
// reads them without deriving them.
CDovoVisualManager2003::DerivedLines CDovoVisualManager2003::DerivePlainColors() {
  const CDovoGlobalData& data = dovoGlobalData;
  // A marker, not a colour: test for -1 before painting with it.
  m_clrHighlightMenuItem = static_cast<COLORREF>(-1);
  m_clrHighlightGradientLight = CDovoVisualManagerXP::m_clrHighlight;
  m_clrHighlightGradientDark = m_clrHighlightDn;
  m_clrHighlightDnGradientLight = Scale(m_clrHighlightGradientLight, 120);
  m_clrCustomizeButtonGradientDark = data.m_colorBarShadow;
  m_clrCustomizeButtonGradientLight = Mix(data.m_colorBarShadow, data.m_colorBarFace, 1, 1, 1);
  m_clrToolBarBottomLine = Scale(m_clrToolBarGradientDark, 75);
  m_clrToolBarGradientLightShade = data.m_colorBarLight;
  m_clrToolBarGradientDarkShade = m_clrToolBarGradientDark;
  m_clrGripper = m_clrCaptionBarGradientLight = data.m_colorBarShadow;
  m_clrCaptionBarGradientDark = data.m_colorBarDarkShadow;
  m_clrPlannerTodayCaption = CDovoVisualManagerXP::m_clrHighlight;
  return {data.m_colorBarShadow, m_clrHighlightBorder};
}

void CDovoVisualManager2003::ApplyCommonColors(const DerivedLines& lines) {
  const CDovoGlobalData& data = dovoGlobalData;
  // The highlight roles chain here: the pressed dark end equals the hot one, the checked light end
  // equals the pressed dark one, and the checked dark end is the pressed light one scaled by 120.
  // In the plain branch that light end was itself scaled by 120, so the factor applies twice.
  m_clrHighlightDnGradientDark = m_clrHighlightGradientDark;
  m_clrHighlightCheckedGradientLight = m_clrHighlightDnGradientDark;
  m_clrHighlightCheckedGradientDark = Scale(m_clrHighlightDnGradientLight, 120);
  RemakeBrush(m_brTabBack, m_clrToolBarGradientLight);
  // A GDI pen or brush keeps the colour it was created with, so these are remade whenever the
  // palette is derived.
  RemakePen(m_penSeparatorLight, data.m_colorBarHighlight);
  RemakeBrush(m_brBarFace, data.m_colorBarFace);
  RemakeBrush(m_brToolBarGradientLight, m_clrToolBarGradientLight);
  RemakePen(m_penSeparator, lines.separator);
  m_clrPopupShadow = data.m_colorBarFace;
  m_clrToolBarImageHighlight = Mix(m_clrToolBarGradientDark, m_clrToolBarGradientLight, 0.92, 1, 1);
  RemakePen(m_penToolBarBottomLine, m_clrToolBarBottomLine);
  // Sets m_clrTaskPaneGroupBorder, so it has to run before the border pen is made from it.
  DeriveTaskPaneColors();
  RemakePen(m_penTaskPaneGroupBorder, m_clrTaskPaneGroupBorder);
  m_clrTaskHotText = data.m_colorSelection;
  RemakePen(m_penGridExpandBoxLight, Scale(m_clrToolBarBottomLine, 210));
  RemakePen(m_penGridExpandBoxDark, Scale(m_clrToolBarBottomLine, 75));
  m_clrPlannerDefault = RGB(255, 255, 213);
  m_clrPlannerTodayLine = lines.todayLine;
  RemakePen(m_penPlannerTodayLine, m_clrPlannerTodayLine);
  m_clrScrollButtonFace = m_clrBarGradientDark;
  m_clrGridSelectAllAreaPressed = m_clrHighlightDn;
  m_clrBarShadowCopy = data.m_colorBarDarkShadow;
}

void CDovoVisualManager2003::DeriveTaskPaneColors() {
  if (m_bIsStandardWinXPTheme && m_hThemeExplorerBar != nullptr) {
    // There are no local defaults in this branch: the reads go straight into the members.
    ReadThemeColor(m_hThemeExplorerBar, 0, 0, TMT_GRADIENTCOLOR1, m_clrTaskPaneGradientLight);
    ReadThemeColor(m_hThemeExplorerBar, 0, 0, TMT_GRADIENTCOLOR2, m_clrTaskPaneGradientDark);
    ReadThemeColor(m_hThemeExplorerBar, EBP_NORMALGROUPBACKGROUND, 0, TMT_FILLCOLOR, m_clrTaskPaneGroupCaptionDark);
    ReadThemeColor(m_hThemeExplorerBar, EBP_SPECIALGROUPHEAD, 0, TMT_FILLCOLOR, m_clrTaskPaneGroupCaptionSpecialDark);
    // This copy and those below depend on the reads above them. The special caption's light end is
    // the normal caption's dark colour, and both ends of a group area are equal, which makes the
    // area flat.
    m_clrTaskPaneGroupCaptionSpecialLight = m_clrTaskPaneGroupCaptionDark;
    ReadThemeColor(m_hThemeExplorerBar, EBP_NORMALGROUPBACKGROUND, 0, TMT_FILLCOLOR, m_clrTaskPaneGroupAreaLight);
    m_clrTaskPaneGroupAreaDark = m_clrTaskPaneGroupAreaLight;
    ReadThemeColor(m_hThemeExplorerBar, EBP_SPECIALGROUPBACKGROUND, 0, TMT_FILLCOLORHINT,
                   m_clrTaskPaneGroupAreaSpecialLight);
    m_clrTaskPaneGroupAreaSpecialDark = m_clrTaskPaneGroupAreaSpecialLight;
    ReadThemeColor(m_hThemeExplorerBar, EBP_NORMALGROUPBACKGROUND, 0, TMT_BORDERCOLOR, m_clrTaskPaneGroupBorder);
    m_clrTaskPaneGroupCaptionLight = m_clrTaskPaneGroupBorder;
    // Runs after the reads so that, for scheme 1 on Vista and later, the bar and toolbar gradients
    // replace the Explorer bar's background and special caption colours.
    if (m_nWinXPColorScheme == 1 && dovoGlobalData.m_isVistaPlus) {
      m_clrTaskPaneGradientDark = m_clrBarGradientDark;
      m_clrTaskPaneGradientLight = m_clrBarGradientLight;
      m_clrTaskPaneGroupCaptionSpecialDark = m_clrToolBarGradientDark;
      m_clrTaskPaneGroupCaptionSpecialLight = m_clrToolBarGradientLight;
    }
    return;
  }
  // Without a usable Explorer bar theme the pane borrows the bar gradients, so it matches the
  // toolbars.
  m_clrTaskPaneGradientDark = m_clrTaskPaneGroupCaptionDark = m_clrBarGradientDark;
  m_clrTaskPaneGradientLight = m_clrTaskPaneGroupCaptionLight = m_clrToolBarGradientLight;
  // m_colorBarShadow may be the value DeriveThemeColors has just written, so this must follow that
  // step.
  m_clrTaskPaneGroupCaptionSpecialDark =
      Mix(m_clrCustomizeButtonGradientDark, Scale(dovoGlobalData.m_colorBarShadow, 125), 1, 1, 1);
  m_clrTaskPaneGroupCaptionSpecialLight = m_clrCustomizeButtonGradientLight;
  // Area and border share one colour, so the border blends into its group.
  m_clrTaskPaneGroupAreaLight = m_clrTaskPaneGroupAreaDark = m_clrTaskPaneGroupAreaSpecialLight =
      m_clrTaskPaneGroupAreaSpecialDark = m_clrTaskPaneGroupBorder = m_clrToolBarGradientLight;
}

// Overwrites just part of the palette: the dark toolbar and bar ends and the highlight colours
// stay as they were. Each task pane pair gets equal ends, so a gradient between them comes out
// flat. The three pens are remade because they still hold their former colours.
void CDovoVisualManager2003::ApplyFallbackColors() {
  const CDovoGlobalData& data = dovoGlobalData;
  m_clrTaskPaneGradientDark = m_clrTaskPaneGradientLight = data.m_colorWindow;
  m_clrTaskPaneGroupCaptionDark = m_clrTaskPaneGroupCaptionLight = m_clrTaskPaneGroupCaptionSpecialDark =
      m_clrTaskPaneGroupCaptionSpecialLight = data.m_colorBarFace;
  m_clrTaskPaneGroupAreaLight = m_clrTaskPaneGroupAreaDark = m_clrTaskPaneGroupAreaSpecialLight =
      m_clrTaskPaneGroupAreaSpecialDark = data.m_colorWindow;
  m_clrTaskPaneGroupBorder = data.m_colorShadow;
  m_clrToolBarGradientLight = m_clrBarGradientLight = data.m_colorBarLight;
  RemakePen(m_penTaskPaneGroupBorder, m_clrTaskPaneGroupBorder);
  RemakePen(m_penGridExpandBoxLight, data.m_colorLight);
  RemakePen(m_penGridExpandBoxDark, data.m_colorShadow);
  m_clrToolBarImageHighlight = data.m_colorBtnHighlight;
}
