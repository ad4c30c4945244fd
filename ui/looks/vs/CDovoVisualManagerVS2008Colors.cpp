#include <vssym32.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"

namespace {

COLORREF Scale(COLORREF colour, int percent) { return CDovoDrawManager::ScaleColorPercent(colour, percent); }

COLORREF Mix(COLORREF first, COLORREF second, double ratio, int weight1, int weight2) {
  return CDovoDrawManager::SmartMixColors(first, second, ratio, weight1, weight2);
}

void RemakeBrush(CBrush& brush, COLORREF colour) {
  brush.DeleteObject();
  brush.CreateSolidBrush(colour);
}

void RemakePen(CPen& pen, COLORREF colour) {
  pen.DeleteObject();
  pen.CreatePen(PS_SOLID, 1, colour);
}

}  // namespace

void CDovoVisualManagerVS2008::OnUpdateSystemColors() {
  m_bThemedColors = ComputeThemedColors();
  CDovoVisualManagerVS2005::OnUpdateSystemColors();
  if (!m_bThemedColors || m_pfGetThemeColor == nullptr) return;
  m_clrMenuLight = ::GetSysColor(COLOR_MENU);
  RemakeBrush(m_brMenuLight, m_clrMenuLight);
  ReadExplorerBarColors();
  DeriveThemedColors();
}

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
  m_clrBarGradientDark = Mix(dark, light, 1.0, 2, 1);
  m_clrBarGradientLight = light;
  m_clrToolBarGradientVertLight = light;
  m_clrToolBarGradientVertDark = Scale(dark, 98);
  m_clrCustomizeButtonGradientLight = dark;
  m_clrCustomizeButtonGradientDark = m_clrBarGradientDark;
  m_clrToolBarBottomLine = Scale(dark, 85);
  m_clrToolBarGradientDarkShade = dark;
  RemakeBrush(m_brTabBack, light);
  RemakeBrush(m_brToolBarGradientLight, light);
  m_clrToolBarImageHighlight = Mix(dark, light, 0.92, 1, 1);
  RemakePen(m_penToolBarBottomLine, m_clrToolBarBottomLine);
  RemakePen(m_penGridExpandBoxLight, Scale(m_clrToolBarBottomLine, 210));
  RemakePen(m_penGridExpandBoxDark, Scale(m_clrToolBarBottomLine, 75));
}
