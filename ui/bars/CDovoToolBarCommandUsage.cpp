/*
 * Decides which commands a personalized menu may treat as rarely used. AddCommandUsage feeds the
 * usage counter, AddBasicCommand the list of basic commands, and IsCommandRarelyUsed weighs both
 * after ruling out system commands and fixed exceptions.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoUserToolsManager.h"

namespace {

// Commands of the task pane's navigation, which a personalized menu never hides.
constexpr UINT kTaskPaneNavigationCommands[] = {17020, 17021, 17024};

BOOL IsUserToolsPlaceholder(UINT command) {
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  return tools != nullptr && command == tools->GetToolsEntryCmd();
}

}  // namespace

void CDovoToolBar::AddCommandUsage(UINT command) { m_UsageCount.AddCmd(command); }

BOOL CDovoToolBar::IsCommandRarelyUsed(UINT command) {
  // An empty basic list makes no command rare: without it, a menu with no basic commands set would
  // count each little-used command as rare.
  if (m_bCustomizeMode || command == 0 || command == static_cast<UINT>(-1) || IsSystemCommand(command) ||
      m_basicCommands.IsEmpty()) {
    return FALSE;
  }
  for (const UINT navigation : kTaskPaneNavigationCommands) {
    if (command == navigation) return FALSE;
  }
  return !IsBasicCommand(command) && !m_UsageCount.IsFrequentlyUsedCmd(command);
}

BOOL CDovoToolBar::IsSystemCommand(UINT command) {
  const bool recentFile = command >= 0xE110 && command <= 0xE11F;
  const bool systemMenu = command >= 0xF000 && command <= 0xF1EF;
  // The signed cast keeps huge values out: 0xFF05 passes, while 0xFFFFFFFF becomes -1 and fails.
  const bool windowList = static_cast<int>(command) >= 0xFF00;
  const bool objectVerb = command >= 0xE210 && command <= 0xE21F;
  return recentFile || systemMenu || windowList || objectVerb || IsUserToolsPlaceholder(command);
}

void CDovoToolBar::AddBasicCommand(UINT command) {
  if (!IsBasicCommand(command)) m_basicCommands.AddTail(command);
}
