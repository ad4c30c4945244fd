/*
 * Decides from process-wide settings and usage counts which commands a menu leaves out. A single
 * command is looked at only once the menu as a whole may hide some.
 */
#include "ui/menus/DovoPersonalizedMenus.h"

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/DovoButtonLabel.h"
#include "ui/menus/CCmdUsageCount.h"
#include "ui/menus/CDovoMenuBar.h"

BOOL DovoMenuHidesRarelyUsedCommands(BOOL showAll, BOOL paletteMode) {
  // Any one of the first three flags is enough to show everything; the statistics are asked last.
  return !showAll && !paletteMode && !CDovoMenuBar::m_bShowAllCommands && CDovoMenuBar::m_bRecentlyUsedMenus &&
         CDovoToolBar::m_UsageCount.HasEnoughStatistic();
}

BOOL DovoMenuHidesCommand(UINT command, BOOL showAll, BOOL paletteMode) {
  return DovoMenuHidesRarelyUsedCommands(showAll, paletteMode) && CDovoToolBar::IsCommandRarelyUsed(command);
}

UINT DovoHiddenItemAccessKey(LPCTSTR text) { return text != nullptr ? LabelAccessKey(text) : 0; }

void DovoResetPersonalizedMenus() {
  CDovoToolBar::m_UsageCount.Reset();
  g_nMinUsagePercentage = 5;
  g_nStartCount = 0;
  CDovoToolBar::m_basicCommands.RemoveAll();
  CDovoMenuBar::m_bRecentlyUsedMenus = TRUE;
  CDovoMenuBar::m_bShowAllMenusAfterDelay = TRUE;
  CDovoMenuBar::m_bShowAllCommands = FALSE;
}
