/*
 * Fills the look's planner, highlight and bar colours from the shared global data. These are
 * copies, so they go stale until the update runs again after the global colours change.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::OnUpdateSystemColors() { ClassicUpdateSystemColors(); }

// Kept apart from the virtual operation: the constructor runs this class's
// own update even while a derived look is being built.
void CDovoVisualManager::ClassicUpdateSystemColors() {
  m_clrPlannerDefault = RGB(255, 255, 0);
  m_clrPlannerGrey = RGB(128, 128, 128);
  m_clrHighlight = m_clrHighlightLight = m_clrHighlightCopy = dovoGlobalData.m_colorSelection;
  m_clrHighlightText = m_clrHighlightTextLight = dovoGlobalData.m_colorSelectionText;
  // With 8 bits per pixel or less, or in high contrast, the light pair stays equal to the plain
  // selection colours.
  if (dovoGlobalData.m_bitsPerPixel > 8 && !dovoGlobalData.m_highContrastBlack && !dovoGlobalData.m_highContrastWhite) {
    double hue = 0, saturation = 0, lightness = 0;
    CDovoDrawManager::RGBtoHSL(m_clrHighlightLight, &hue, &saturation, &lightness);
    // Both factors are capped at 1.0: a lightness of 0.5 becomes 0.55, while 0.95 would reach
    // 1.045 and is cut to 1.0.
    m_clrHighlightLight =
        CDovoDrawManager::HLStoRGB(hue, std::min(lightness * 1.1, 1.0), std::min(saturation * 1.1, 1.0));
    m_clrHighlightTextLight = CDovoDrawManager::ScaleColorPercent(m_clrHighlightTextLight, 110);
  }
  // The old GDI brush must go before the same object can take a new one.
  m_brBarShadow.DeleteObject();
  m_brBarShadow.CreateSolidBrush(dovoGlobalData.m_colorBarShadow);
  m_clrBarShadowCopy = dovoGlobalData.m_colorBarShadow;
  m_clrBarTextCopy = dovoGlobalData.m_colorBarText;
}
