/*
 * Supplies the colours of grid rows, data bars and the Gantt chart, and paints the data bars. The
 * grid colours are handed out as a copy of what the style parser stored. The Gantt set is worked
 * out from one base colour by scaling its saturation and brightness, with a few entries taken from
 * the global colours. If CanDrawImage fails, an older look answers instead.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/DeriveColorSet.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

constexpr COLORREF kDataBarDark = RGB(99, 195, 132);
constexpr COLORREF kDataBarLight = RGB(223, 243, 229);

// The base colour with its saturation and value scaled, each at most 1.
COLORREF ScaledSaturationValue(COLORREF base, double saturationScale, double valueScale) {
  // Only the upper end is capped: a saturation of 0.7 scaled by 1.6 would be 1.12 and becomes 1.
  // Scaling cannot tint a grey, as its saturation is 0.
  double hue = 0, saturation = 0, value = 0;
  CDovoDrawManager::RGBtoHSV(base, &hue, &saturation, &value);
  return CDovoDrawManager::HSVtoRGB(hue, std::min(saturation * saturationScale, 1.0),
                                    std::min(value * valueScale, 1.0));
}

// A pure colour made pale enough for a bar of the chart.
COLORREF PaledPrimary(COLORREF primary) {
  double hue = 0, saturation = 0, lightness = 0;
  CDovoDrawManager::RGBtoHSL(primary, &hue, &saturation, &lightness);
  // Pure blue has a lightness of 0.5, which is raised to 0.85 and lowered by 0.3 to 0.55. Note
  // that HLStoRGB takes lightness before saturation, while RGBtoHSL returns them the other way
  // round.
  return CDovoDrawManager::HLStoRGB(hue, std::max(lightness, 0.85) - 0.3, saturation);
}

}  // namespace

COLORREF CDovoVisualManager2007::GetGridLeftOffsetColor(CDovoGridCtrl* pGrid) {
  if (!CanDrawImage()) return CDovoVisualManager::GetGridLeftOffsetColor(pGrid);
  return m_clrGridLeftOffset;
}

COLORREF CDovoVisualManager2007::OnFillGridRowBackground(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) {
  // The base class is called in both cases because it paints the row; below, only the text colour
  // it returns is replaced.
  const COLORREF text = CDovoVisualManager::OnFillGridRowBackground(pGrid, pDC, rect, bSelected);
  if (!CanDrawImage()) return text;
  if (pGrid == nullptr || !pGrid->IsGrayTextRows()) return dovoGlobalData.m_colorWindowText;
  return pGrid->IsControlBarColors() ? dovoGlobalData.m_colorBarText : dovoGlobalData.m_colorShadow;
}

void CDovoVisualManager2007::OnFillGridDataBar(CDovoGridCtrl* pGrid, CDC* pDC, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager::OnFillGridDataBar(pGrid, pDC, rect);
    return;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, kDataBarDark, kDataBarLight, FALSE);
  DrawClassicFrame(pDC, rect, kDataBarDark, kDataBarDark);
}

BOOL CDovoVisualManager2007::GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetGridColors(pGrid, colors);
  colors = m_GridColors;
  return TRUE;
}

void CDovoVisualManager2007::GetGanttColors(CWnd* pChart, COLORREF (&colors)[12], COLORREF clrBase) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::GetGanttColors(pChart, colors, clrBase);
    return;
  }
  const BOOL byDefault = clrBase == CLR_DEFAULT;
  const COLORREF base = byDefault ? m_clrPlannerDefault : clrBase;
  // Gives every entry a value first. The lines below then replace all of them except colors[4], so
  // that one depends on this call alone.
  DeriveColorSet(base, colors);
  colors[0] = dovoGlobalData.m_colorWindow;
  colors[1] = RGB(255, 255, 255);
  colors[2] = ScaledSaturationValue(base, 0.2, 1.14);
  colors[6] = ScaledSaturationValue(base, 1.6, 0.85);
  // Days off: the bars' own face on the default set.
  colors[7] = byDefault ? dovoGlobalData.m_colorBarFace : ScaledSaturationValue(base, 0.77, 1.03);
  colors[8] = ScaledSaturationValue(base, 1.88, 0.56);
  colors[9] = m_clrPopupShadow;
  // Copies of entries 6 and 8, which must be set before this point.
  colors[10] = colors[6];
  colors[11] = colors[8];
  colors[3] = PaledPrimary(RGB(0, 0, 255));
  colors[5] = PaledPrimary(RGB(0, 255, 0));
}

COLORREF CDovoVisualManager2007::GetGanttHeaderTextColor(BOOL bHilite) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetGanttHeaderTextColor(bHilite);
  return bHilite ? dovoGlobalData.m_colorLink : dovoGlobalData.m_colorBtnText;
}
