#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

// Marker theme 2 fades in through layered windows, which only Vista and later
// show well; few colours or high contrast keep the plain markers.
int CDovoVisualManager2007::GetSmartDockingTheme() {
  const BOOL layered = dovoGlobalData.m_pfnSetLayeredWindowAttributes != nullptr;
  return !IsFallback() && layered && dovoGlobalData.m_isVistaPlus ? 2 : 1;
}
