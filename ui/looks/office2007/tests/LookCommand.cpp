/*
 * Lists the looks that can be switched to and performs the switch. A command holds the run-time
 * class, the 2007 style or -1, and the mask that selects rows of the operation table. SwitchLook
 * makes the class the default, sets the style if there is one and returns the current look.
 */
#include "ui/looks/office2007/tests/LookCommand.h"

#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

const std::vector<LookCommand>& LookCommands() {
  using L = LookOperation;
  // Built on the first call and kept, so the returned reference and pointers to its elements stay
  // valid.
  static const std::vector<LookCommand> commands = {
      {"Office 2000 Look", "office2000", RUNTIME_CLASS(CDovoVisualManager), -1, L::kClassic},
      {"Office XP Look", "officexp", RUNTIME_CLASS(CDovoVisualManagerXP), -1, L::kOfficeXP},
      {"Office 2003 Look", "office2003", RUNTIME_CLASS(CDovoVisualManager2003), -1, L::kOffice2003},
      {"Windows XP Look", "windowsxp", RUNTIME_CLASS(CDovoWinXPVisualManager), -1, L::kWindowsTheme},
      {"VS 2005 Look", "vs2005", RUNTIME_CLASS(CDovoVisualManagerVS2005), -1, L::kVS2005},
      {"VS 2008 Look", "vs2008", RUNTIME_CLASS(CDovoVisualManagerVS2008), -1, L::kVS2008},
      {"Office 2007 Look (Blue)", "office2007-blue", RUNTIME_CLASS(CDovoVisualManager2007),
       CDovoVisualManager2007::kBlue, L::kOffice2007},
      {"Office 2007 Look (Black)", "office2007-black", RUNTIME_CLASS(CDovoVisualManager2007),
       CDovoVisualManager2007::kBlack, L::kOffice2007},
      {"Office 2007 Look (Silver)", "office2007-silver", RUNTIME_CLASS(CDovoVisualManager2007),
       CDovoVisualManager2007::kSilver, L::kOffice2007},
      {"Office 2007 Look (Aqua)", "office2007-aqua", RUNTIME_CLASS(CDovoVisualManager2007),
       CDovoVisualManager2007::kAqua, L::kOffice2007},
  };
  return commands;
}

CDovoVisualManager* SwitchLook(const LookCommand& command) {
  // A static flag of the class, set before the switch and left TRUE afterwards.
  if (command.lookClass == RUNTIME_CLASS(CDovoWinXPVisualManager)) CDovoWinXPVisualManager::m_bThemed3DTabs = TRUE;
  // The style is chosen once the old look is gone: an Office 2007 look still
  // current would load it too, only to be deleted by the switch.
  CDovoVisualManager::SetDefaultManager(command.lookClass);
  // Looks without styles carry -1 and skip this.
  if (command.office2007Style >= 0) CDovoVisualManager2007::SetStyle(command.office2007Style);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // The class must match exactly, a derived look does not count; otherwise the caller gets null.
  return look->GetRuntimeClass() == command.lookClass ? look : nullptr;
}
