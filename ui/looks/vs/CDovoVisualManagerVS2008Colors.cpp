/*
 * Sets the colours, brushes and pens of the VS2008 look after a system colour change. The
 * inherited update runs first, and only with themed colours are some of its results replaced. Two
 * colours read from the Explorer bar theme are then the base from which the toolbar, tab and grid
 * colours are derived.
 */
#include <vssym32.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/ColorUpdateSteps.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"

namespace {

using color_update::Mix;
using color_update::RemakeBrush;
using color_update::RemakePen;
using color_update::Scale;

}  // namespace

// The inherited update comes before the themed assignments, so the values set here are the ones
// that stay. ReadExplorerBarColors has to precede DeriveThemedColors, which computes from the two
// gradient colours it reads.
void CDovoVisualManagerVS2008::OnUpdateSystemColors() {
  m_bThemedColors = ComputeThemedColors();
  CDovoVisualManagerVS2005::OnUpdateSystemColors();
  if (!m_bThemedColors || m_pfGetThemeColor == nullptr) return;
  m_clrMenuLight = ::GetSysColor(COLOR_MENU);
  RemakeBrush(m_brMenuLight, m_clrMenuLight);
  ReadExplorerBarColors();
  DeriveThemedColors();
}

// Needs Vista or later, an open Explorer bar theme and no fallback; the painting methods branch on
// the stored result.
BOOL CDovoVisualManagerVS2008::ComputeThemedColors() const {
  return dovoGlobalData.m_isVistaPlus && m_hThemeExplorerBar != nullptr && !IsFallback();
}

void CDovoVisualManagerVS2008::ReadExplorerBarColors() {
  ReadThemeColor(m_hThemeExplorerBar, 0, 0, TMT_EDGEHIGHLIGHTCOLOR, m_clrToolBarGradientLight);
  ReadThemeColor(m_hThemeExplorerBar, 0, 0, TMT_GRADIENTCOLOR2, m_clrToolBarGradientDark);
}

void CDovoVisualManagerVS2008::DeriveThemedColors() {
  const COLORREF dark = m_clrToolBarGradientDark;
  const COLORREF light = m_clrToolBarGradientLight;
  // Computed before the customize button's gradient, which reuses it as its dark end.
  m_clrBarGradientDark = Mix(dark, light, 1.0, 2, 1);
  m_clrBarGradientLight = light;
  m_clrToolBarGradientVertLight = light;
  m_clrToolBarGradientVertDark = Scale(dark, 98);
  m_clrCustomizeButtonGradientLight = dark;
  m_clrCustomizeButtonGradientDark = m_clrBarGradientDark;
  // The toolbar and grid pens below are built from this colour, so it must be set before them.
  m_clrToolBarBottomLine = Scale(dark, 85);
  m_clrToolBarGradientDarkShade = dark;
  RemakeBrush(m_brTabBack, light);
  RemakeBrush(m_brToolBarGradientLight, light);
  m_clrToolBarImageHighlight = Mix(dark, light, 0.92, 1, 1);
  RemakePen(m_penToolBarBottomLine, m_clrToolBarBottomLine);
  RemakePen(m_penGridExpandBoxLight, Scale(m_clrToolBarBottomLine, 210));
  RemakePen(m_penGridExpandBoxDark, Scale(m_clrToolBarBottomLine, 75));
}
