/*
 * Sets the switches of the VS2008 look and picks its smart docking theme and grid colours. The
 * constructor sets its flags first and ends with a colour update.
 */
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColors.h"

IMPLEMENT_DYNCREATE(CDovoVisualManagerVS2008, CDovoVisualManagerVS2005)

CDovoVisualManagerVS2008::CDovoVisualManagerVS2008() {
  m_bConnectMenuToParentButton = FALSE;
  m_bDroppedButtonShadow = FALSE;
  m_bThemedColors = FALSE;
  // Virtual calls in a constructor do not reach a derived class, so an override further down does
  // not run here.
  CDovoVisualManagerVS2008::OnUpdateSystemColors();
}

CDovoVisualManagerVS2008::~CDovoVisualManagerVS2008() = default;

// Marker theme 2 fades in through layered windows, which only Vista and later show well.
int CDovoVisualManagerVS2008::GetSmartDockingTheme() {
  const BOOL layered = dovoGlobalData.m_pfnSetLayeredWindowAttributes != nullptr;
  return !IsFallback() && layered && dovoGlobalData.m_isVistaPlus ? 2 : 1;
}

BOOL CDovoVisualManagerVS2008::GetGridColors(CDovoGridCtrl* pGrid, CDovoGridColors& colors) {
  const BOOL result = CDovoVisualManagerXP::GetGridColors(pGrid, colors);
  if (IsFallback()) return result;
  colors.m_EvenColors.m_clrBackground = dovoGlobalData.m_colorWindow;
  colors.m_EvenColors.m_clrText = dovoGlobalData.m_colorWindowText;
  // Grid lines take the background of group rows, so they do not stand out against them.
  colors.m_clrHorzLine = colors.m_clrVertLine = colors.m_GroupColors.m_clrBackground;
  return TRUE;
}
