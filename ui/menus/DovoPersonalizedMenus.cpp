#include "ui/menus/DovoPersonalizedMenus.h"

#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CCmdUsageCount.h"
#include "ui/menus/CDovoMenuBar.h"

BOOL DovoMenuHidesRarelyUsedCommands(BOOL showAll, BOOL paletteMode) {
  return !showAll && !paletteMode && !CDovoMenuBar::m_bShowAllCommands && CDovoMenuBar::m_bRecentlyUsedMenus &&
         CDovoToolBar::m_UsageCount.HasEnoughStatistic();
}

BOOL DovoMenuHidesCommand(UINT command, BOOL showAll, BOOL paletteMode) {
  return DovoMenuHidesRarelyUsedCommands(showAll, paletteMode) && CDovoToolBar::IsCommandRarelyUsed(command);
}

UINT DovoHiddenItemAccessKey(LPCTSTR text) {
  if (text == nullptr) return 0;
  const CString label(text);
  const int ampersand = label.Find(L'&');
  if (ampersand < 0 || ampersand + 1 >= label.GetLength()) return 0;
  TCHAR key[2] = {label[ampersand + 1], 0};
  ::CharUpper(key);
  return key[0];
}

void DovoResetPersonalizedMenus() {
  CDovoToolBar::m_UsageCount.Reset();
  g_nMinUsagePercentage = 5;
  g_nStartCount = 0;
  CDovoToolBar::m_basicCommands.RemoveAll();
  CDovoMenuBar::m_bRecentlyUsedMenus = TRUE;
  CDovoMenuBar::m_bShowAllMenusAfterDelay = TRUE;
  CDovoMenuBar::m_bShowAllCommands = FALSE;
}
