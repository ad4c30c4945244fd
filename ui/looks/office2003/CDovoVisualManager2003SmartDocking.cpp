#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

void CDovoVisualManager2003::GetSmartDockingBaseMarkerColors(COLORREF& clrBaseBackground, COLORREF& clrBaseBorder) {
  if (IsFallback()) {
    CDovoVisualManager::GetSmartDockingBaseMarkerColors(clrBaseBackground, clrBaseBorder);
    return;
  }
  clrBaseBackground = RGB(228, 228, 228);
  clrBaseBorder = RGB(181, 181, 181);
}

COLORREF CDovoVisualManager2003::GetSmartDockingMarkerToneColor() {
  // The theme is asked again, so the tone follows a theme change before the colours are rebuilt.
  if (!IsFallback()) {
    switch (GetStandardWindowsTheme()) {
      case 1:
        return RGB(61, 123, 241);
      case 2:
        return RGB(190, 146, 109);
      case 3:
        return RGB(134, 130, 169);
      default:
        break;
    }
  }
  return CDovoVisualManager::GetSmartDockingMarkerToneColor();
}
