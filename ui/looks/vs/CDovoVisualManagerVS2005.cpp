#include "ui/looks/vs/CDovoVisualManagerVS2005.h"

#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoTabbedControlBar.h"

IMPLEMENT_DYNCREATE(CDovoVisualManagerVS2005, CDovoVisualManager2003)

namespace {

// The tab style of tabbed docking bars that draws no border round the tabs.
constexpr int kBorderlessDockingTabStyle = 6;

}  // namespace

CDovoVisualManagerVS2005::CDovoVisualManagerVS2005() {
  m_bAlwaysFillTab = TRUE;
  m_bTab3DEdges = FALSE;
  m_bMenuImageGutterOff = TRUE;
  m_bDroppedButtonShadow = TRUE;
  m_bDrawLastTabSeparator = FALSE;
  m_bMarkHighlightedMenuCheck = TRUE;
  CDovoDockingControlBar::m_captionMenuButton = TRUE;
  CDovoAutoHideButton::m_showText = FALSE;
  CDovoDockManager::SetDockMode(CDovoDockManager::kSmartDocking, 0);
}

// The brushes and the pen are members and release their handles themselves.
CDovoVisualManagerVS2005::~CDovoVisualManagerVS2005() = default;

int CDovoVisualManagerVS2005::GetDockingTabsBorderSize() {
  return CDovoTabbedControlBar::m_tabStyle == kBorderlessDockingTabStyle ? 0 : 3;
}
