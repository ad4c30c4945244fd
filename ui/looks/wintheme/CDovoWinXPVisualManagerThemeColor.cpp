/*
 * Looks up a theme colour, and gives the fallback when the theme or the lookup function is missing
 * or the lookup fails.
 */
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

COLORREF CDovoWinXPVisualManager::ThemeColorOr(HTHEME theme, int part, int state, int property,
                                               COLORREF fallback) const {
  COLORREF colour = 0;
  if (theme == nullptr || m_pfGetThemeColor == nullptr) return fallback;
  return SUCCEEDED(m_pfGetThemeColor(theme, part, state, property, &colour)) ? colour : fallback;
}
